/*
 * Turns inotify events into a question or message about a changed document file. Rewatch opens a
 * fresh event descriptor, WatchPaths puts watches on the folder and the file, and the notifier
 * wakes ReadEvents, which drains the events and goes on to Check. The events are only a hint:
 * Check asks the document whether the file on disk differs, and stays silent if that state was
 * already told.
 */
#include "editor/window/FileChangeWatch.h"

#include <sys/inotify.h>

#include <QDir>
#include <QSocketNotifier>
#include <array>
#include <cstring>
#include <utility>

#include "dialogs/FileNames.h"
#include "dialogs/ModalDialogs.h"
#include "editor/core/MazeDocument.h"
#include "editor/window/EditorTitle.h"
#include "mapfile/FileCalls.h"

namespace {

// Everything that can change what a name in the folder holds.
constexpr std::uint32_t FolderEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// The file itself, where a link leads it out of the folder.
constexpr std::uint32_t FileEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB;

// "maze.map" gives ".", "/maze.map" gives "/", and "/a/b/maze.map" gives "/a/b".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileChangeWatch::FileChangeWatch(MazeDocument& document, ModalDialogs& dialogs, QObject* parent)
    : QObject(parent), document_(document), dialogs_(dialogs) {}

FileChangeWatch::~FileChangeWatch() {
    notifier_.reset();
}

void FileChangeWatch::Rewatch() {
    // A new watch list: the old file's watches go with the old descriptor.
    notifier_.reset();
    // Closed after the notifier is gone, so that no notifier is left on a descriptor number the
    // next open may reuse.
    eventsFd_.Close();
    toldAbout_.reset();
    unsavedWorkTold_ = false;
    const std::string& path = document_.FileName();
    if (path.empty()) return;
    // Non-blocking, because ReadEvents reads until nothing is left and would otherwise hang the
    // window on its last read.
    eventsFd_ = FileDescriptor(CurrentFileCalls().OpenChangeEvents(IN_NONBLOCK | IN_CLOEXEC));
    if (!eventsFd_.IsOpen()) return;
    const auto slash = path.find_last_of('/');
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    WatchPaths();
    notifier_ = std::make_unique<QSocketNotifier>(eventsFd_.Get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &FileChangeWatch::ReadEvents);
}

void FileChangeWatch::WatchPaths() {
    const std::string& path = document_.FileName();
    const FileCalls& calls = CurrentFileCalls();
    calls.WatchFolder(eventsFd_.Get(), FolderOf(path).c_str(), FolderEvents | IN_ONLYDIR);
    // The file a save replaced by renaming is a new one: watched again at every look.
    calls.WatchFolder(eventsFd_.Get(), path.c_str(), FileEvents);
}

void FileChangeWatch::ReadEvents() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    // Stays false when only other names in the folder changed. An overflow of the event queue
    // comes without a name too, so it counts as a touch.
    bool touched = false;
    for (;;) {
        const ssize_t got = CurrentFileCalls().Read(eventsFd_.Get(), buffer.data(), buffer.size());
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            // Events on the file's own watch carry no name; the folder's name the file.
            if (event.len == 0 || name_ == name) touched = true;
            // The length counts the null bytes that pad the name: a 16-byte header with a 16-byte
            // name field puts the next event 32 bytes on.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (!touched) return;
    // Watched before the look, so that a change to a newly made file just after the look still
    // raises an event.
    WatchPaths();
    Check();
}

void FileChangeWatch::Check() {
    // A dialog can run its own event loop, in which further events arrive; they must not open a
    // second dialog over the first.
    if (telling_) return;
    const auto now = document_.ChangedStateOnDisk();
    if (!now || now == toldAbout_) return;
    toldAbout_ = now;
    const QString name = QDir::toNativeSeparators(ShownFileName(document_.FileName()));
    telling_ = true;
    if (document_.IsClean()) {
        if (dialogs_.AskYesNo(EditorTitle(),
                              tr("%1\nが、ほかで変更されました。読み込み直しますか？").arg(name),
                              ModalDialogs::DefaultAnswer::Yes, ModalDialogs::QuestionTone::Plain))
            emit ReloadWanted();
    } else if (!std::exchange(unsavedWorkTold_, true)) {
        dialogs_.Message(EditorTitle(),
                         tr("%1\nが、ほかで変更されました。保存するときは、上書きするかどうかを"
                            "たずねます。")
                             .arg(name));
    }
    telling_ = false;
}

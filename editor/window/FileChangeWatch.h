#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "mapfile/FileDescriptor.h"
#include "mapfile/MapFile.h"

class MazeDocument;
class ModalDialogs;
class QSocketNotifier;

// Watches the document's file, and the folder that holds it, for changes made by another
// program or another editor. With nothing unsaved it offers to read the file again; with
// unsaved work it says so once, and Save asks before replacing the file. The folder is watched
// by its bytes, so a file that was deleted and made anew, or whose name is no valid UTF-8, is
// still seen.
class FileChangeWatch : public QObject {
    Q_OBJECT
  public:
    FileChangeWatch(MazeDocument& document, ModalDialogs& dialogs, QObject* parent = nullptr);
    ~FileChangeWatch() override;

    // Watches the document's file as it is now; nothing is told of that state.
    void Rewatch();
    // Looks at the file now, as a change would.
    void Check();

  signals:
    // The work is clean and the user wants the changed file read again.
    void ReloadWanted();

  private:
    void WatchPaths();
    void ReadEvents();

    MazeDocument& document_;
    ModalDialogs& dialogs_;
    FileDescriptor eventsFd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::string name_;                       // the file's name within its folder
    std::optional<MapFileState> toldAbout_;  // the file as it was when last told of a change
    bool telling_ = false;
    bool unsavedWorkTold_ = false;  // once until the next load or save
};

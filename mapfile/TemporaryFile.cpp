#include "mapfile/TemporaryFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <ctime>
#include <random>

#include "mapfile/FileCalls.h"
#include "mapfile/FileError.h"

namespace {

// Room for the temporary file's dot and suffix within a file name's 255 bytes.
constexpr std::size_t MaxTemporaryStem = 240;
// A temporary file this old that cannot be opened was left by a write that never finished.
constexpr time_t StaleTemporarySeconds = 60;

// How the names of a target's temporary files start: ".NAME.", then six characters.
std::string TemporaryStem(const std::string& targetName) {
    std::string stem(1, '.');
    stem.append(targetName, 0, MaxTemporaryStem);
    stem.push_back('.');
    return stem;
}

// Whether no write holds the temporary file `name`: every write locks its own until it is
// renamed. Where the file cannot be opened (another user's), one untouched for a minute is
// taken for left over.
bool LeftOver(const FolderCalls& folder, const std::string& name, const struct stat& info,
              time_t now) {
    const FileCalls& calls = CurrentFileCalls();
    const FileDescriptor file(folder.Open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (!file.IsOpen()) return now - info.st_mtime > StaleTemporarySeconds;
    struct stat opened {};
    return calls.FileStat(file.Get(), &opened) == 0 && opened.st_ino == info.st_ino &&
           calls.Lock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

TemporaryFile::TemporaryFile(const FolderCalls& folder, const std::string& targetName)
    : folder_(folder), target_(targetName) {
    file_ = FileDescriptor(folder.OpenUnnamed(O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file_.IsOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        file_ = FileDescriptor(folder.MakeTemporary(TemporaryStem(target_), name_));
    if (!file_.IsOpen()) ThrowFileError(FileStep::Open, folder.PathOf(target_));
    CurrentFileCalls().Lock(file_.Get(), LOCK_EX);
}

TemporaryFile::~TemporaryFile() {
    if (!name_.empty()) folder_.Unlink(name_);
}

void TemporaryFile::Write(std::string_view bytes) const {
    WriteWholeFile(file_.Get(), bytes, folder_.PathOf(target_));
}

bool TemporaryFile::CommitOver() {
    const std::string path = folder_.PathOf(target_);
    if (CurrentFileCalls().Sync(file_.Get()) != 0) ThrowFileError(FileStep::Sync, path);
    if (name_.empty()) Name();
    if (folder_.Rename(name_, target_) != 0) return false;
    name_.clear();  // it is the target now
    if (const int error = file_.Close()) throw FileError(FileStep::Close, error, path);
    return true;
}

// Gives the unnamed file a ".NAME.XXXXXX" name, ready to be renamed.
void TemporaryFile::Name() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryStem(target_);
        for (int i = 0; i < 6; ++i)
            name += letters[random() % (sizeof letters - 1)];
        if (folder_.LinkOpenFile(file_.Get(), name) == 0) {
            name_ = std::move(name);
            return;
        }
        if (errno != EEXIST) ThrowFileError(FileStep::Rename, folder_.PathOf(target_));
    }
    throw FileError(FileStep::Rename, EEXIST, folder_.PathOf(target_));
}

void WriteWholeFile(int fd, std::string_view bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = CurrentFileCalls().WriteAt(
            fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(FileStep::Write, path);
        }
        if (wrote == 0) throw FileError(FileStep::Write, ENOSPC, path);
        done += static_cast<std::size_t>(wrote);
    }
}

void RemoveLeftOverTemporaries(const FolderCalls& folder, const std::string& targetName) {
    const FileCalls& calls = CurrentFileCalls();
    const std::string stem = TemporaryStem(targetName);
    DIR* entries = folder.List();
    if (!entries) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = calls.ReadFolder(entries)) {
        const std::string name = entry->d_name;
        if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) continue;
        struct stat info {};
        if (folder.LinkStat(name, info) == 0 && S_ISREG(info.st_mode) &&
            LeftOver(folder, name, info, now))
            folder.Unlink(name);
    }
    calls.CloseFolder(entries);
}

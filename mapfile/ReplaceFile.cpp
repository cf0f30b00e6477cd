#include "mapfile/ReplaceFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "mapfile/FileCalls.h"
#include "mapfile/FileError.h"
#include "mapfile/TemporaryFile.h"

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

void RefuseUnlessPlainFile(const struct stat& info, const std::string& path) {
    if (!S_ISREG(info.st_mode)) throw FileError::NotAFile(TypeOfMode(info.st_mode), path);
}

// Where no new file may take the old one's place, the file itself is rewritten, as QSaveFile's
// direct-write fallback does: the content in one write, so that a kill leaves the old content
// or the new.
void WriteInPlace(const std::string& target, std::string_view bytes) {
    const FileCalls& calls = CurrentFileCalls();
    FileDescriptor file(
        calls.Open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!file.IsOpen()) ThrowFileError(FileStep::Open, target);
    struct stat info {};
    if (calls.FileStat(file.Get(), &info) != 0) ThrowFileError(FileStep::Check, target);
    RefuseUnlessPlainFile(info, target);
    WriteWholeFile(file.Get(), bytes, target);
    if (calls.Truncate(file.Get(), static_cast<off_t>(bytes.size())) != 0)
        ThrowFileError(FileStep::Write, target);
    if (calls.Sync(file.Get()) != 0) ThrowFileError(FileStep::Sync, target);
    if (const int error = file.Close()) throw FileError(FileStep::Close, error, target);
}

// Copies every extended attribute of the file at `from` (its ACL among them) onto `fd`; false
// when one cannot be read or set.
bool CopyAttributes(const std::string& from, int fd) {
    const FileCalls& calls = CurrentFileCalls();
    const ssize_t listed = calls.ListAttributes(from.c_str(), nullptr, 0);
    if (listed < 0) return errno == ENOTSUP;  // a file system without them has none to keep
    std::vector<char> names(static_cast<std::size_t>(listed));
    const ssize_t got = calls.ListAttributes(from.c_str(), names.data(), names.size());
    if (got < 0) return false;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = calls.GetAttribute(from.c_str(), name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t read = calls.GetAttribute(from.c_str(), name, value.data(), value.size());
        if (read < 0 || calls.SetAttribute(fd, name, value.data(), static_cast<size_t>(read)) != 0)
            return false;
    }
    return true;
}

// Gives the new file everything the old one had that decides who may use it: owner, group,
// mode, ACL and other extended attributes. False where any cannot be kept: only root gives a
// file to another user, and only a member gives it to a group.
bool TakeOverOwnership(int fd, const struct stat& old, const std::string& target) {
    const FileCalls& calls = CurrentFileCalls();
    if (old.st_uid != calls.EffectiveUser() || old.st_gid != calls.EffectiveGroup()) {
        const uid_t owner =
            old.st_uid == calls.EffectiveUser() ? static_cast<uid_t>(-1) : old.st_uid;
        if (calls.ChangeOwner(fd, owner, old.st_gid) != 0) return false;
    }
    // After the owner: a change of owner clears the set-id bits. Before the ACL, which holds
    // the group bits of the mode.
    if (calls.ChangeMode(fd, old.st_mode & 07777) != 0 || !CopyAttributes(target, fd)) return false;
    struct stat now {};
    return calls.FileStat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The plain file at the target, when there is one; refuses anything else, and a file the user
// may not write, as opening it would.
std::optional<struct stat> ExistingFile(const std::string& target) {
    const FileCalls& calls = CurrentFileCalls();
    struct stat old {};
    if (calls.Stat(target.c_str(), &old) != 0) return std::nullopt;
    RefuseUnlessPlainFile(old, target);
    if (calls.Access(target.c_str(), W_OK) != 0) ThrowFileError(FileStep::Check, target);
    return old;
}

void ReplaceProgramFile(const FolderCalls& folder, const std::string& name,
                        std::string_view bytes) {
    RemoveLeftOverTemporaries(folder, name);
    TemporaryFile temporary(folder, name);
    temporary.Write(bytes);
    if (!temporary.CommitOver()) ThrowFileError(FileStep::Rename, folder.PathOf(name));
    folder.Sync();
}

// Renames a new file over the target where the new file can be all the old one was to its
// users; otherwise, and where no new file may be made beside it, writes it in place.
void ReplaceUserFile(const std::string& path, std::string_view bytes) {
    const std::string target = FinalTarget(path);
    const std::optional<struct stat> old = ExistingFile(target);
    // A second name would keep the old content: only writing the file itself changes both.
    if (old && old->st_nlink > 1) return WriteInPlace(target, bytes);
    const FolderCalls folder = FolderCalls::OfPath(target);
    const std::string name = BaseName(target);
    RemoveLeftOverTemporaries(folder, name);
    std::optional<TemporaryFile> temporary;
    try {
        temporary.emplace(folder, name);
    } catch (const FileError& error) {
        if (old && (error.Error() == EACCES || error.Error() == EPERM))
            return WriteInPlace(target, bytes);
        throw;
    }
    if (!old) {
        if (CurrentFileCalls().ChangeMode(temporary->Get(), UmaskFileMode()) != 0)
            ThrowFileError(FileStep::Keep, target);
    } else if (!TakeOverOwnership(temporary->Get(), *old, target)) {
        return WriteInPlace(target, bytes);
    }
    temporary->Write(bytes);
    if (!temporary->CommitOver()) {
        const int error = errno;
        // A sticky folder lets only the owner replace a file that others may write.
        if (!old || (error != EPERM && error != EACCES))
            throw FileError(FileStep::Rename, error, target);
        return WriteInPlace(target, bytes);
    }
    folder.Sync();
}

}  // namespace

std::string FinalTarget(const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    std::string current = path;
    for (int hops = 0; hops <= MaxLinkHops; ++hops) {
        struct stat info {};
        if (calls.LinkStat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) return current;
            ThrowFileError(FileStep::Check, current);
        }
        if (!S_ISLNK(info.st_mode)) return current;
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = calls.ReadLink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0) ThrowFileError(FileStep::Check, current);
        if (static_cast<std::size_t>(length) == buffer.size())
            throw FileError(FileStep::Check, ENAMETOOLONG, current);
        const std::string target(buffer.data(), static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : ParentFolder(current) + "/" + target;
    }
    throw FileError(FileStep::Check, ELOOP, path);
}

void ReplaceFile(const std::string& path, std::string_view bytes, FileOwner owner) {
    if (owner == FileOwner::User) return ReplaceUserFile(path, bytes);
    ReplaceProgramFile(FolderCalls::OfPath(path), BaseName(path), bytes);
}

void CheckUserFileWritable(const std::string& path) {
    const std::string target = FinalTarget(path);
    const std::optional<struct stat> old = ExistingFile(target);
    try {
        const FolderCalls folder = FolderCalls::OfPath(target);
        const TemporaryFile probe(folder, BaseName(target));
    } catch (const FileError& error) {
        // Where no new file may be made, a file that may be written is written in place.
        if (!old || (error.Error() != EACCES && error.Error() != EPERM)) throw;
    }
}

void ReplaceFileIn(int folder, const std::string& folderPath, const std::string& name,
                   std::string_view bytes) {
    ReplaceProgramFile(FolderCalls(folder, folderPath), name, bytes);
}

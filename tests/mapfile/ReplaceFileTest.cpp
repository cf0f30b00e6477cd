// The one file writer: what becomes of what stands at the name, the error's step and errno for
// each call that fails, and a folder held open that is never left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/FileCalls.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/FileError.h"
#include "mapfile/PlainFileReader.h"
#include "mapfile/ReplaceFile.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Follows a link, so for a link this is the mode of its target. The mask drops the file type and
// keeps the permission bits together with set-id and sticky.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The two differ in length as well as content, so a file only partly overwritten or not cut to
// size would show.
const std::vector<std::uint8_t> Old{1, 2, 3}, New{4, 5, 6, 7};
const std::string_view NewText("\x04\x05\x06\x07", 4);

}  // namespace

// A link at the name: the program's own file replaces it, the user's is written through it.
TEST(ReplaceFile, ALinkIsReplacedForTheProgramAndFollowedForTheUser) {
    for (const FileOwner owner : {FileOwner::Program, FileOwner::User}) {
        TempFolder folder;
        WriteAllBytes(folder.File("target"), Old);
        ::chmod(folder.File("target").c_str(), 0644);
        // The target is relative and so resolves against the link's own folder, not the working
        // directory.
        fs::create_symlink("target", folder.File("link"));
        ReplaceFile(folder.File("link"), NewText, owner);
        const bool user = owner == FileOwner::User;
        EXPECT_EQ(fs::is_symlink(folder.File("link")), user);
        EXPECT_EQ(ReadAllBytes(folder.File("target")), user ? New : Old);
        EXPECT_EQ(ReadAllBytes(folder.File("link")), New);
        // Written through the link, the target keeps its 0644; the program's file is a new one,
        // private to its owner.
        EXPECT_EQ(ModeOf(folder.File("link")), user ? 0644u : 0600u);
        // The exact listing also proves that no temporary file stays behind.
        EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"link", "target"}));
    }
}

TEST(ReplaceFile, ANewUsersFileTakesItsModeFromTheUmask) {
    TempFolder folder;
    // The umask belongs to the whole process, so it is put back right after the write. 0666
    // without the bits of 027 leaves 0640.
    const mode_t before = ::umask(027);
    ReplaceFile(folder.File("new.demo"), NewText, FileOwner::User);
    ::umask(before);
    EXPECT_EQ(ModeOf(folder.File("new.demo")), 0640u);
    EXPECT_EQ(ReadAllBytes(folder.File("new.demo")), New);
}

TEST(ReplaceFile, AUsersPipeOrFolderIsRefusedUntouched) {
    TempFolder folder;
    // Opening a pipe for writing can block until a reader comes, so the refusal has to come at the
    // check step; a write that got as far as such an open could hang the test.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    fs::create_directory(folder.File("folder"));
    for (const auto& [name, type] :
         {std::pair{"pipe", FileType::NamedPipe}, std::pair{"folder", FileType::Folder}}) {
        try {
            ReplaceFile(folder.File(name), NewText, FileOwner::User);
            // Reached only if nothing was thrown; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << name << " written";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.IsNotAFile()) << name;
            EXPECT_EQ(error.Type(), type) << name;
            EXPECT_EQ(error.Step(), FileStep::Check) << name;
        }
    }
    EXPECT_TRUE(fs::is_fifo(folder.File("pipe")));
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"folder", "pipe"}));
}

// Every call the writer makes can fail through the seam: the error names its step and errno,
// and the old file is left whole with nothing beside it.
TEST(ReplaceFile, EachFailingCallIsToldWithItsStepAndErrno) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*fail)(FileCalls&);
        FileStep step;
    };
    // Static because lambdas without captures can still use it; the replaced calls set errno from
    // it.
    static int error;
    const Case cases[] = {
        {"no temporary",
         [](FileCalls& c) {
             // A temporary can be had through Open or through MakeTemporary, so both have to fail
             // before the writer gives up. The comma sets errno first and then returns -1, as a
             // failing system call does.
             c.Open = [](const char*, int, mode_t) { return errno = error, -1; };
             c.MakeTemporary = [](char*) { return errno = error, -1; };
         },
         FileStep::Open},
        {"write",
         [](FileCalls& c) {
             // The return type is spelled out because -1 alone would make it int, which does not
             // match the pointer's ssize_t.
             c.WriteAt = [](int, const void*, size_t, off_t) -> ssize_t {
                 return errno = error, -1;
             };
         },
         FileStep::Write},
        {"sync", [](FileCalls& c) { c.Sync = [](int) { return errno = error, -1; }; },
         FileStep::Sync},
        {"rename",
         [](FileCalls& c) {
             c.Rename = [](const char*, const char*) { return errno = error, -1; };
         },
         FileStep::Rename},
    };
    for (const FileOwner owner : {FileOwner::Program, FileOwner::User}) {
        for (const Case& c : cases) {
            TempFolder folder;
            WriteAllBytes(folder.File("file"), Old);
            error = EIO;
            // Starts from the real calls, so only the one under test fails and the steps before it
            // do their work.
            FileCalls calls = SystemFileCalls();
            c.fail(calls);
            try {
                // Declared inside the try, so the real calls are back before the handler runs and
                // before the folder is read below.
                ScopedFileCalls scoped(calls);
                ReplaceFile(folder.File("file"), NewText, owner);
                ADD_FAILURE() << c.name << ": written";
            } catch (const FileError& caught) {
                EXPECT_EQ(caught.Step(), c.step) << c.name;
                EXPECT_EQ(caught.Error(), EIO) << c.name;
                EXPECT_EQ(caught.code(), std::error_code(EIO, std::generic_category())) << c.name;
            }
            // Holds for a failed rename too: the new content is complete by then, but it must not
            // have touched the old file.
            EXPECT_EQ(ReadAllBytes(folder.File("file")), Old) << c.name;
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"file"}) << c.name;
        }
    }
}

// A folder held open is written into even after another folder took its name, and a link at
// the file's name is replaced, never followed out of it.
TEST(ReplaceFile, AFolderHeldOpenIsNeverLeft) {
    TempFolder folder;
    fs::create_directory(folder.File("held"));
    // The descriptor stays with the folder itself, whatever name that folder has later.
    const FileDescriptor held(::open(folder.File("held").c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(held.IsOpen());
    fs::rename(folder.File("held"), folder.File("moved"));
    // A decoy under the old name: a writer that went by the path would put the file here.
    fs::create_directory(folder.File("held"));
    WriteAllBytes(folder.File("outside"), Old);
    // The link's target is outside the held folder, so following it would overwrite "outside".
    fs::create_symlink(folder.File("outside"), folder.File("moved/copy"));
    ReplaceFileIn(held.Get(), folder.File("held"), "copy", NewText);
    EXPECT_EQ(ReadAllBytes(folder.File("moved/copy")), New);
    EXPECT_FALSE(fs::is_symlink(folder.File("moved/copy")));
    EXPECT_EQ(ReadAllBytes(folder.File("outside")), Old);
    // Nothing landed in the decoy, although its path was passed along with the descriptor.
    EXPECT_TRUE(FolderEntries(folder.File("held")).empty());
    EXPECT_EQ(FolderEntries(folder.File("moved")), std::vector<std::string>{"copy"});
}

TEST(FileDescriptor, ClosesThroughTheSeamOnceAndTellsAFailedClose) {
    static int closes;
    // Reset here because a static keeps its count if the test is repeated in one process.
    closes = 0;
    FileCalls calls = SystemFileCalls();
    calls.Close = [](int fd) {
        ++closes;
        // Really closes the descriptor before reporting failure, so the simulated error leaks
        // nothing.
        SystemFileCalls().Close(fd);
        return errno = EIO, -1;
    };
    ScopedFileCalls scoped(calls);
    {
        // Duplicates standard input to get a descriptor of its own that may be closed freely.
        FileDescriptor first(::dup(0));
        FileDescriptor second(std::move(first));
        EXPECT_FALSE(first.IsOpen());
        EXPECT_TRUE(second.IsOpen());
    }
    // Two objects but one close: the moved-from one no longer owns anything. The failure reported
    // here has no caller to go to, as it happens in a destructor.
    EXPECT_EQ(closes, 1);
    FileDescriptor third(::dup(0));
    errno = 0;
    // An explicit Close returns the error number instead of leaving it in errno.
    EXPECT_EQ(third.Close(), EIO);
    EXPECT_EQ(errno, 0);  // kept for the caller
    // A second Close finds nothing open, returns 0 and makes no call, so the count stays at 2: one
    // for the moved pair and one here.
    EXPECT_EQ(third.Close(), 0);
    EXPECT_EQ(closes, 2);
}

// What a demo is recorded into is checked before the game: refused as a write would refuse it,
// and nothing is left by the check.
TEST(ReplaceFile, AUsersFileIsCheckedBeforeItsWorkAndNothingIsLeft) {
    enum class Place {
        New,
        Existing,
        Link,
        Pipe,
        Folder,
        MissingFolder,
        ClosedFolder,
        ClosedWithFile
    };
    struct Case {
        const char* name;
        Place place;
        int error;  // 0: writable
    };
    const Case cases[] = {
        {"a new file", Place::New, 0},
        {"a file", Place::Existing, 0},
        {"a link to a file", Place::Link, 0},
        {"a pipe", Place::Pipe, EINVAL},
        {"a folder", Place::Folder, EINVAL},
        {"in a missing folder", Place::MissingFolder, ENOENT},
        {"in a folder that takes no new file", Place::ClosedFolder, EACCES},
        {"a writable file in such a folder", Place::ClosedWithFile, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        std::string path = folder.File("game.demo");
        FileCalls calls = SystemFileCalls();
        switch (c.place) {
            case Place::New:
                break;
            case Place::Existing:
                WriteAllBytes(path, Old);
                break;
            case Place::Link:
                WriteAllBytes(folder.File("target"), Old);
                fs::create_symlink("target", path);
                break;
            case Place::Pipe:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            case Place::Folder:
                fs::create_directory(path);
                break;
            case Place::MissingFolder:
                // The parent folder is missing as well, so there is nowhere to make the file:
                // ENOENT.
                path = folder.File("missing/game.demo");
                break;
            case Place::ClosedWithFile:
                WriteAllBytes(path, Old);
                // Shares the blocked calls with the next case and differs only in the file already
                // there, which alone turns the expected EACCES into 0.
                [[fallthrough]];
            case Place::ClosedFolder:
                // As a user meets it (root passes a folder's mode): no new file may be made.
                calls.Open = [](const char* at, int flags, mode_t mode) {
                    // On Linux O_TMPFILE includes the bit of O_DIRECTORY, so all its bits have to
                    // be compared; testing for any of them would also fail a plain open of a
                    // folder.
                    if ((flags & O_TMPFILE) == O_TMPFILE) return errno = EACCES, -1;
                    return SystemFileCalls().Open(at, flags, mode);
                };
                // The named temporary has to fail too, or the check could still make a new file
                // that way.
                calls.MakeTemporary = [](char*) { return errno = EACCES, -1; };
                break;
        }
        // Taken after the case is set up, so any difference later is the work of the check.
        const std::vector<std::string> before = FolderEntries(folder.Path());
        int error = 0;
        try {
            ScopedFileCalls scoped(calls);
            CheckUserFileWritable(path);
        } catch (const FileError& caught) {
            error = caught.Error();
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(FolderEntries(folder.Path()), before) << c.name;
        if (c.place == Place::Link) {
            // The check may open the target but must not cut or change it.
            EXPECT_EQ(ReadAllBytes(folder.File("target")), Old);
        }
    }
}

// The block reader's descriptor is closed through the seam, once, however the file turned out.
TEST(PlainFileReader, ClosesItsDescriptorOnceThroughTheSeam) {
    // Static so that the lambdas, which capture nothing and so fit the function pointers, can
    // count in them.
    static int opens, closes;
    FileCalls calls = SystemFileCalls();
    calls.Open = [](const char* path, int flags, mode_t mode) {
        const int fd = SystemFileCalls().Open(path, flags, mode);
        // Counts only opens that gave a descriptor, as a failed one leaves nothing to close.
        if (fd >= 0) ++opens;
        return fd;
    };
    calls.Close = [](int fd) {
        ++closes;
        return SystemFileCalls().Close(fd);
    };
    const ScopedFileCalls scoped(calls);
    TempFolder folder;
    WriteAllBytes(folder.File("file"), Old);
    fs::create_directory(folder.File("folder"));
    const std::pair<const char*, SmallFile::Fault> cases[] = {
        {"file", SmallFile::Fault::None},
        {"folder", SmallFile::Fault::NotAFile},
        {"missing", SmallFile::Fault::CannotOpen},
    };
    for (const auto& [name, fault] : cases) {
        // Writing the sample file above may have gone through the same seam, so both counts start
        // afresh for each case.
        opens = closes = 0;
        {
            // The inner block ends the reader's life before the counts are compared, so a close in
            // its destructor is included.
            PlainFileReader reader(folder.File(name), 100);
            EXPECT_EQ(reader.Fault(), fault) << name;
            std::uint8_t buffer[8] = {};
            // The buffer is larger than the file: all 3 bytes of Old arrive, and a faulty reader
            // gives 0.
            EXPECT_EQ(reader.Read(buffer, sizeof buffer), fault == SmallFile::Fault::None ? 3u : 0u)
                << name;
        }
        EXPECT_EQ(closes, opens) << name;
        // A folder can be opened for reading and is refused only afterwards, so it costs one open
        // that has to be closed again; the missing file costs none.
        EXPECT_EQ(opens, fault == SmallFile::Fault::CannotOpen ? 0 : 1) << name;
    }
}

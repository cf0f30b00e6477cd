/*
 * Checks how a maze grid and its enemy number are written to a map file and read back, which
 * numbers the failures carry, and what a save does to the file, its links, its mode and its
 * folder. Two helpers run an operation and turn a thrown MapFileError into a value to compare: a
 * bare number, or the number with its kind and file type. Failures that are hard to cause on a
 * real disk are made by copying the system call table, replacing entries in the copy and
 * installing it for one scope. Fixtures store a good map with the real calls first, so a test can
 * then show that a refused save left its bytes and the folder's entries as they were.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <sys/sysmacros.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "mapfile/FileCalls.h"
#include "mapfile/MapFile.h"
#include "testing/TempFolder.h"

namespace {

// Fills the grid with bytes that tell positions apart: each is 7 more than the one before, modulo
// 256, so index 20 holds 143 and index 21 holds 150. As 7 is odd, a value comes back only after
// 256 cells, and a shifted or swapped row or column shows up in a comparison.
MazeGrid PatternGrid() {
    MazeGrid grid;
    for (int i = 0; i < GridBytes; ++i)
        grid.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return grid;
}

// Gives 0 when nothing is thrown, so 0 stands for success in the tables below. An exception of
// another type is not caught and fails the test.
int ErrorNumberOf(auto&& operation) {
    try {
        operation();
    } catch (const MapFileError& error) {
        return error.Number();
    }
    return 0;
}

}  // namespace

TEST(MapFile, WritesTheGridThenTheEnemyNumberLittleEndian) {
    TempFolder folder;
    const MazeGrid grid = PatternGrid();
    WriteMapFile(folder.File("a.wad"), grid, 0x12345678);

    const auto bytes = ReadAllBytes(folder.File("a.wad"));
    // 609 grid bytes and 4 for the number.
    ASSERT_EQ(bytes.size(), 613u);
    // The cells go down each column in turn, 21 to a column: (x, y) is at x * 21 + y. So (1, 0) is
    // byte 21, (0, 20) is byte 20, and the last cell (28, 20) is byte 28 * 21 + 20 = 608.
    EXPECT_EQ(bytes[21], grid.At(1, 0));
    EXPECT_EQ(bytes[608], grid.At(28, 20));
    EXPECT_EQ(bytes[20], grid.At(0, 20));
    EXPECT_TRUE(std::equal(grid.bytes.begin(), grid.bytes.end(), bytes.begin()));
    // The lowest byte of 0x12345678 comes first, whatever the byte order of the machine.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 609, bytes.end())),
              (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
}

TEST(MapFile, RoundTripKeepsEveryByteAndTheName) {
    TempFolder folder;
    const MazeGrid grid = PatternGrid();
    const std::string path = folder.File("no-extension");
    WriteMapFile(path, grid, 7);
    WriteMapFile(path, grid, 7);  // replacing an existing file works the same

    MazeGrid read;
    std::int32_t enemyNumber = 0;
    ReadMapFile(path, read, enemyNumber);
    EXPECT_EQ(read, grid);
    EXPECT_EQ(enemyNumber, 7);
    // A single entry also shows that neither save left a temporary file behind.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"no-extension"});
}

// The four bytes are a signed 32-bit number in two's complement, lowest byte first: all 0xFF is
// -1, and 0x80 in the last byte alone is the smallest value.
TEST(MapFile, EnemyNumberBytesDecode) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int32_t value;
    };
    // The smallest value is spelled as a subtraction because 2147483648 does not fit an int, so
    // its negation would not be an int constant.
    const Case cases[] = {{{0x07, 0, 0, 0}, 7},
                          {{0, 0, 0, 0}, 0},
                          {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
                          {{0xFF, 0xFF, 0xFF, 0x7F}, 2147483647},
                          {{0x00, 0x00, 0x00, 0x80}, -2147483647 - 1}};
    TempFolder folder;
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(613, CellFloor);
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + 609);
        WriteAllBytes(folder.File("m.wad"), bytes);
        MazeGrid grid;
        // A value that no case expects, so a read that stored nothing would be noticed.
        std::int32_t enemyNumber = 99;
        ReadMapFile(folder.File("m.wad"), grid, enemyNumber);
        EXPECT_EQ(enemyNumber, c.value);
    }
}

// Anything under 613 bytes is error 100, even 609, where the grid is whole and only the number is
// missing. Bytes past the 613th are ignored, so 700 loads.
TEST(MapFile, FileSizes) {
    struct Case {
        std::size_t size;
        int error;  // 0: loads
    };
    TempFolder folder;
    for (const Case c : {Case{0, 100}, Case{608, 100}, Case{609, 100}, Case{612, 100}, Case{613, 0},
                         Case{700, 0}}) {
        std::vector<std::uint8_t> bytes(c.size, 9);
        // The number's bytes become 3, 0, 0, 0, which decode to 3; left at the fill value 9 they
        // would give a different number.
        if (c.size >= 613) bytes[609] = 3, bytes[610] = bytes[611] = bytes[612] = 0;
        WriteAllBytes(folder.File("m.wad"), bytes);

        MazeGrid grid;
        // Neither the 1s nor the -5 below occur in the file, so a partly stored result can be told
        // from an untouched one.
        grid.bytes.fill(1);
        const MazeGrid before = grid;
        std::int32_t enemyNumber = -5;
        const int error =
            ErrorNumberOf([&] { ReadMapFile(folder.File("m.wad"), grid, enemyNumber); });
        EXPECT_EQ(error, c.error) << "size " << c.size;
        if (c.error) {
            EXPECT_EQ(grid, before) << "a failed read changes nothing, size " << c.size;
            EXPECT_EQ(enemyNumber, -5);
        } else {
            EXPECT_EQ(grid.At(28, 20), 9);
            EXPECT_EQ(enemyNumber, 3);
        }
    }
}

// A missing file in an existing folder is 2, but a missing folder on the way is 3, for reading and
// saving alike. A folder standing at the map's own name is 5.
TEST(MapFile, ErrorNumbersForMissingFilesAndFolders) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("sub.wad"));
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    const auto read = [&](const std::string& path) {
        return ErrorNumberOf([&] { ReadMapFile(path, grid, enemyNumber); });
    };
    const auto write = [&](const std::string& path) {
        return ErrorNumberOf([&] { WriteMapFile(path, grid, 0); });
    };
    EXPECT_EQ(read(folder.File("missing.wad")), 2);
    EXPECT_EQ(read(folder.File("nowhere/map.wad")), 3);
    EXPECT_EQ(read(folder.File("sub.wad")), 5);
    EXPECT_EQ(write(folder.File("nowhere/map.wad")), 3);
    EXPECT_EQ(write(folder.File("sub.wad")), 5);
}

TEST(MapFile, ErrorCarriesNumberAndFileName) {
    const MapFileError error(2, "/tmp/x/map02.wad");
    EXPECT_EQ(error.Number(), 2);
    EXPECT_EQ(error.FileName(), "/tmp/x/map02.wad");
    EXPECT_EQ(std::string(error.what()), "map file error 2: /tmp/x/map02.wad");
}

// Failures a root user never meets, made through the system call table.
class FailingCalls : public ::testing::Test {
  protected:
    // Runs before a test installs its failing calls, so the map is stored by the real ones. The
    // bytes are kept as read from disk, to be compared after the failed save.
    void SetUp() override {
        storedGrid = MazeGrid{};
        storedGrid.bytes.fill(CellFloor);
        WriteMapFile(folder.File("map.wad"), storedGrid, 4);
        before = ReadAllBytes(folder.File("map.wad"));
    }

    // Compares the folder's entries as well as the bytes: a save that failed but left its
    // temporary file would pass on the bytes alone.
    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadAllBytes(folder.File("map.wad")), before);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"});
    }

    TempFolder folder;
    MazeGrid storedGrid;
    std::vector<std::uint8_t> before;
};

// A short count is not an error to the system and sets no errno, so the writer itself has to take
// a write that makes no progress as a full disk, 101.
TEST_F(FailingCalls, ShortWriteIsDiskFullAndKeepsTheOldFile) {
    FileCalls calls = SystemFileCalls();
    // Every write lands one byte short, until nothing more goes down.
    calls.WriteAt = [](int, const void*, size_t count, off_t) -> ssize_t {
        // Nothing is written; only the count is reported. Asked for 613 bytes it claims 612, and
        // asked for the 1 that remains it claims 0, so a loop that waited for the rest would never
        // end.
        return static_cast<ssize_t>(count) - 1;
    };
    ScopedFileCalls scoped(calls);
    EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }), 101);
    ExpectOldFileIntact();
}

// A full disk and an exhausted quota share the number 101; EIO has no number of its own here and
// comes through as the system's.
TEST_F(FailingCalls, SystemErrorsMapToTheirNumbers) {
    struct Case {
        int systemError;
        int number;
    };
    for (const Case c : {Case{ENOSPC, 101}, Case{EIO, EIO}, Case{EDQUOT, 101}}) {
        // Static, so the lambda can read it without a capture; it is set anew for each case.
        static int error;
        error = c.systemError;
        FileCalls calls = SystemFileCalls();
        calls.WriteAt = [](int, const void*, size_t, off_t) -> ssize_t {
            errno = error;
            return -1;
        };
        ScopedFileCalls scoped(calls);
        EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }),
                  c.number);
        ExpectOldFileIntact();
    }
}

// EIO is 5 on Linux, the same number as access denied. The number alone cannot tell the two apart,
// so the kind has to say that it is the system's.
TEST_F(FailingCalls, AHardwareErrorIsTheSystemsNotAccessDenied) {
    FileCalls calls = SystemFileCalls();
    calls.Read = [](int, void*, size_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    ScopedFileCalls scoped(calls);
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    try {
        ReadMapFile(folder.File("map.wad"), grid, enemyNumber);
        // Reached only if the read did not throw.
        FAIL() << "read";
    } catch (const MapFileError& error) {
        EXPECT_EQ(error.GetKind(), MapFileError::Kind::System);
        EXPECT_EQ(error.Number(), EIO);
    }
}

TEST_F(FailingCalls, AccessDeniedOnWriteAndRead) {
    FileCalls calls = SystemFileCalls();
    calls.Access = [](const char*, int mode) {
        // The file is still seen to exist; only using it is denied. This keeps the case apart from
        // a missing file, which is 2.
        if (mode == F_OK) return 0;
        errno = EACCES;
        return -1;
    };
    calls.Open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    ScopedFileCalls scoped(calls);
    EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }), 5);
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    EXPECT_EQ(ErrorNumberOf([&] { ReadMapFile(folder.File("map.wad"), grid, enemyNumber); }), 5);
    ExpectOldFileIntact();
}

// EMFILE is reported as 4, not as the system's own number.
TEST_F(FailingCalls, TooManyOpenFiles) {
    FileCalls calls = SystemFileCalls();
    calls.Open = [](const char*, int, mode_t) {
        errno = EMFILE;
        return -1;
    };
    ScopedFileCalls scoped(calls);
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    EXPECT_EQ(ErrorNumberOf([&] { ReadMapFile(folder.File("map.wad"), grid, enemyNumber); }), 4);
}

// The rename is the last step that can fail once the new bytes are written. The old map must still
// be in place then, and the temporary file gone. EXDEV is passed on as it is.
TEST_F(FailingCalls, FailedRenameRemovesTheTemporary) {
    FileCalls calls = SystemFileCalls();
    calls.Rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    ScopedFileCalls scoped(calls);
    EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }), EXDEV);
    ExpectOldFileIntact();
}

TEST(MapFile, ReadOnlyMapLoadsAndSavedFileKeepsItsMode) {
    TempFolder folder;
    const std::string path = folder.File("ro.wad");
    WriteMapFile(path, PatternGrid(), 2);
    ::chmod(path.c_str(), 0444);
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    // Loading must not ask for write access, or a map with mode 0444 would be refused.
    ReadMapFile(path, grid, enemyNumber);
    EXPECT_EQ(grid, PatternGrid());

    ::chmod(path.c_str(), 0640);
    // A save that puts a new file in the old one's place has to give it the old mode, or 0640
    // would turn into whatever the new file was created with.
    WriteMapFile(path, MazeGrid{}, 2);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A folder that forbids new files, holding a file that may be written: the save writes the
// file in place, since no temporary file can be made beside it.
TEST_F(FailingCalls, WritableFileInAClosedFolderIsWrittenInPlace) {
    // Both ways to a temporary file are closed: one made from a name template, and one without a
    // name through O_TMPFILE.
    FileCalls calls = SystemFileCalls();
    calls.MakeTemporary = [](char*) {
        errno = EACCES;
        return -1;
    };
    calls.Open = [](const char* path, int flags, mode_t mode) {
        // O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask is compared; a test for any
        // common bit would also catch the plain opening of a folder.
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = EACCES;
            return -1;
        }
        // Other opens go to the real call, so the existing map can still be opened and written.
        return SystemFileCalls().Open(path, flags, mode);
    };
    ScopedFileCalls scoped(calls);
    MazeGrid grid = PatternGrid();
    WriteAllBytes(folder.File("map.wad"), std::vector<std::uint8_t>(700, 1));  // longer than a map
    WriteMapFile(folder.File("map.wad"), grid, 9);
    MazeGrid read;
    std::int32_t enemyNumber = 0;
    ReadMapFile(folder.File("map.wad"), read, enemyNumber);
    EXPECT_EQ(read, grid);
    EXPECT_EQ(enemyNumber, 9);
    // Written in place, the file must also be cut: without that the last 87 of the 700 old bytes
    // would stay behind the new map.
    EXPECT_EQ(ReadAllBytes(folder.File("map.wad")).size(), 613u);
    // A new file cannot be made there at all.
    EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("new.wad"), grid, 1); }), 5);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"});
}

namespace {

// What a save or a load through each kind of path does, on real files.
class SpecialPaths : public ::testing::Test {
  protected:
    // The stored grid differs from the empty MazeGrid that many tests save, so a save that got
    // through would change the bytes.
    SpecialPaths() {
        WriteMapFile(folder.File("map.wad"), PatternGrid(), 4);
        before = ReadAllBytes(folder.File("map.wad"));
    }

    // Uses lstat, which looks at the link itself; stat would follow it and report the target. A
    // path that does not exist is no link.
    static bool IsLink(const std::string& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }

    // Every entry of the folder, so that a left-over temporary file shows.
    std::vector<std::string> Entries() const {
        auto names = FolderEntries(folder.Path());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    std::vector<std::uint8_t> before;
};

// The kind, number and type mean something only when failed is true.
struct Outcome {
    bool failed;
    MapFileError::Kind kind;
    int number;
    FileType type;
};

// Keeps the kind and the file type too, for cases that the number does not settle.
Outcome Try(auto&& operation) {
    try {
        operation();
    } catch (const MapFileError& error) {
        return {true, error.GetKind(), error.Number(), error.Type()};
    }
    // Fillers for success, which is why the tests look at failed along with the kind.
    return {false, MapFileError::Kind::Listed, 0, FileType::Other};
}

}  // namespace

TEST_F(SpecialPaths, PipesFoldersAndDevicesAreRefusedUnchangedAndNeverBlock) {
    ASSERT_EQ(::mkfifo(folder.File("pipe.wad").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.File("folder.wad"));
    // Character device 1, 3 is the null device on Linux. Without the right to make it, the case is
    // left out of the table and the others still run.
    const bool device =
        ::mknod(folder.File("null.wad").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (!device) std::printf("no device node: mknod needs root here; that case is skipped\n");
    struct Case {
        const char* name;
        FileType type;
    };
    std::vector<Case> cases = {{"pipe.wad", FileType::NamedPipe}, {"folder.wad", FileType::Folder}};
    if (device) cases.push_back({"null.wad", FileType::CharacterDevice});
    for (const Case& c : cases) {
        const std::string path = folder.File(c.name);
        MazeGrid grid = PatternGrid();
        // Known values go in, so the checks below show that a refused read stored nothing.
        std::int32_t enemyNumber = 3;
        // A read that blocked would hang the test here.
        const Outcome read = Try([&] { ReadMapFile(path, grid, enemyNumber); });
        EXPECT_TRUE(read.failed && read.kind == MapFileError::Kind::NotAFile) << c.name;
        EXPECT_EQ(read.type, c.type) << c.name;
        EXPECT_EQ(grid, PatternGrid());
        EXPECT_EQ(enemyNumber, 3);

        // Renaming a finished temporary file over a pipe or device would succeed and destroy it,
        // so the type must be checked before the save. The lstat below shows that the entry is
        // still what it was.
        const Outcome written = Try([&] { WriteMapFile(path, MazeGrid{}, 1); });
        EXPECT_TRUE(written.failed && written.kind == MapFileError::Kind::NotAFile) << c.name;
        EXPECT_EQ(written.type, c.type) << c.name;
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.type == FileType::Folder      ? S_IFDIR
                                         : c.type == FileType::NamedPipe ? S_IFIFO
                                                                         : S_IFCHR)
            << c.name << " was replaced";
    }
    // The added 1 is the fixture's map.wad.
    EXPECT_EQ(Entries().size(), cases.size() + 1) << "a temporary file was left";
}

TEST_F(SpecialPaths, SavingThroughLinksWritesTheTargetAndKeepsTheLinks) {
    // link.wad -> chain.wad -> map.wad, one of them relative to a folder of its own.
    std::filesystem::create_directory(folder.File("sub"));
    // A relative target counts from the folder that holds the link, so "../map.wad" is resolved
    // from sub, not from where the save started.
    std::filesystem::create_symlink("../map.wad", folder.File("sub/chain.wad"));
    std::filesystem::create_symlink("sub/chain.wad", folder.File("link.wad"));
    std::filesystem::create_symlink("missing.wad", folder.File("dangling.wad"));
    std::filesystem::create_symlink("loop-b.wad", folder.File("loop-a.wad"));
    std::filesystem::create_symlink("loop-a.wad", folder.File("loop-b.wad"));

    // A rename over link.wad itself would turn the link into a file and leave map.wad old; the
    // links must be followed to the end first.
    WriteMapFile(folder.File("link.wad"), MazeGrid{}, 8);
    EXPECT_TRUE(IsLink(folder.File("link.wad")));
    EXPECT_TRUE(IsLink(folder.File("sub/chain.wad")));
    MazeGrid read;
    std::int32_t enemyNumber = 0;
    ReadMapFile(folder.File("map.wad"), read, enemyNumber);
    EXPECT_EQ(read, MazeGrid{});
    EXPECT_EQ(enemyNumber, 8);

    // A dangling link saves the file it names.
    WriteMapFile(folder.File("dangling.wad"), PatternGrid(), 2);
    EXPECT_TRUE(IsLink(folder.File("dangling.wad")));
    EXPECT_EQ(ReadAllBytes(folder.File("missing.wad")).size(), 613u);

    // A loop is an error, and nothing is written.
    const Outcome loop = Try([&] { WriteMapFile(folder.File("loop-a.wad"), MazeGrid{}, 1); });
    EXPECT_TRUE(loop.failed);
    // Following links has to stop by itself: two links naming each other give the system's ELOOP,
    // for saving and loading alike.
    EXPECT_EQ(loop.kind, MapFileError::Kind::System);
    EXPECT_EQ(loop.number, ELOOP);
    EXPECT_TRUE(IsLink(folder.File("loop-a.wad")) && IsLink(folder.File("loop-b.wad")));
    const Outcome readLoop =
        Try([&] { ReadMapFile(folder.File("loop-a.wad"), read, enemyNumber); });
    EXPECT_EQ(readLoop.number, ELOOP);

    // missing.wad is the one new file, made through the dangling link.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.wad", "link.wad", "loop-a.wad",
                                                   "loop-b.wad", "map.wad", "missing.wad", "sub"}));
}

TEST_F(SpecialPaths, ReadOnlyFileIsRefusedForSavingAndKept) {
    ::chmod(folder.File("map.wad").c_str(), 0444);
    // Root passes the permission bits, so for root the save would not be refused and there is
    // nothing to test.
    if (::access(folder.File("map.wad").c_str(), W_OK) == 0)
        GTEST_SKIP() << "root may write a read-only file; the seam test covers access denied";
    // Replacing a file by rename needs write access to the folder only, so the save must check the
    // file's own permission or it would overwrite a read-only map.
    const Outcome written = Try([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); });
    EXPECT_EQ(written.number, ErrorAccessDenied);
    EXPECT_EQ(ReadAllBytes(folder.File("map.wad")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.wad"});
}

TEST_F(SpecialPaths, SavingAnotherUsersFileKeepsItsOwnerAndMode) {
    const uid_t other = 65534;  // nobody
    if (::chown(folder.File("map.wad").c_str(), other, other) != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ::chmod(folder.File("map.wad").c_str(), 0604);
    // A new file made by root would belong to root, so the owner and group must be handed over
    // along with the mode.
    WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1);
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("map.wad").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, other);
    EXPECT_EQ(info.st_gid, other);
    // The wider mask takes in the set-id and sticky bits as well. 0604 lets others read but not
    // the group, a mode that default creation is unlikely to give by chance.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadAllBytes(folder.File("map.wad")).size(), 613u);
}

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "mapfile/FileCalls.h"
#include "mapfile/MapFile.h"
#include "testing/TempFolder.h"

namespace {

MazeGrid PatternGrid() {
    MazeGrid grid;
    for (int i = 0; i < GridBytes; ++i)
        grid.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return grid;
}

int ErrorNumberOf(auto&& operation) {
    try {
        operation();
    } catch (const MapFileError& error) {
        return error.Number();
    }
    return 0;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(MapFile, WritesTheGridThenTheEnemyNumberLittleEndian) {
    TempFolder folder;
    const MazeGrid grid = PatternGrid();
    WriteMapFile(folder.File("a.wad"), grid, 0x12345678);

    const auto bytes = ReadAllBytes(folder.File("a.wad"));
    ASSERT_EQ(bytes.size(), 613u);
    EXPECT_EQ(bytes[21], grid.At(1, 0));
    EXPECT_EQ(bytes[608], grid.At(28, 20));
    EXPECT_EQ(bytes[20], grid.At(0, 20));
    EXPECT_TRUE(std::equal(grid.bytes.begin(), grid.bytes.end(), bytes.begin()));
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
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"no-extension"});
}

TEST(MapFile, EnemyNumberBytesDecode) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int32_t value;
    };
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
        std::int32_t enemyNumber = 99;
        ReadMapFile(folder.File("m.wad"), grid, enemyNumber);
        EXPECT_EQ(enemyNumber, c.value);
    }
}

TEST(MapFile, FileSizes) {
    struct Case {
        std::size_t size;
        int error;  // 0: loads
    };
    TempFolder folder;
    for (const Case c : {Case{0, 100}, Case{608, 100}, Case{609, 100}, Case{612, 100}, Case{613, 0},
                         Case{700, 0}}) {
        std::vector<std::uint8_t> bytes(c.size, 9);
        if (c.size >= 613) bytes[609] = 3, bytes[610] = bytes[611] = bytes[612] = 0;
        WriteAllBytes(folder.File("m.wad"), bytes);

        MazeGrid grid;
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
    void SetUp() override {
        original = MazeGrid{};
        original.bytes.fill(CellFloor);
        WriteMapFile(folder.File("map.wad"), original, 4);
        before = ReadAllBytes(folder.File("map.wad"));
    }

    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadAllBytes(folder.File("map.wad")), before);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"});
    }

    TempFolder folder;
    MazeGrid original;
    std::vector<std::uint8_t> before;
};

TEST_F(FailingCalls, ShortWriteIsDiskFullAndKeepsTheOldFile) {
    FileCalls calls = SystemFileCalls();
    calls.Write = [](int, const void*, size_t count) -> ssize_t {
        return static_cast<ssize_t>(count) - 1;
    };
    ScopedFileCalls scoped(calls);
    EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }), 101);
    ExpectOldFileIntact();
}

TEST_F(FailingCalls, SystemErrorsMapToTheirNumbers) {
    struct Case {
        int systemError;
        int number;
    };
    for (const Case c : {Case{ENOSPC, 101}, Case{EIO, EIO}}) {
        static int error;
        error = c.systemError;
        FileCalls calls = SystemFileCalls();
        calls.Write = [](int, const void*, size_t) -> ssize_t {
            errno = error;
            return -1;
        };
        ScopedFileCalls scoped(calls);
        EXPECT_EQ(ErrorNumberOf([&] { WriteMapFile(folder.File("map.wad"), MazeGrid{}, 1); }),
                  c.number);
        ExpectOldFileIntact();
    }
}

TEST_F(FailingCalls, AccessDeniedOnWriteAndRead) {
    FileCalls calls = SystemFileCalls();
    calls.Access = [](const char*, int mode) {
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
    ReadMapFile(path, grid, enemyNumber);
    EXPECT_EQ(grid, PatternGrid());

    ::chmod(path.c_str(), 0640);
    WriteMapFile(path, MazeGrid{}, 2);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

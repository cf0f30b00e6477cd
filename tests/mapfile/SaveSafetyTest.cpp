// Saves in shared folders and under crashes: who may use the file afterwards, writes in one
// piece, and nothing left behind.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include "mapfile/FileCalls.h"
#include "mapfile/MapFile.h"
#include "testing/TempFolder.h"

namespace {

MazeGrid Filled(std::uint8_t value) {
    MazeGrid grid;
    grid.bytes.fill(value);
    return grid;
}

std::vector<std::uint8_t> Bytes(const MazeGrid& grid, std::int32_t enemyNumber) {
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    return {content.begin(), content.end()};
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The system's calls, but no new file may be made: a save must write the file in place.
const FileCalls& NoNewFileCalls() {
    static const FileCalls calls = [] {
        FileCalls made = SystemFileCalls();
        made.Open = [](const char* path, int flags, mode_t mode) {
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = EACCES;
                return -1;
            }
            return SystemFileCalls().Open(path, flags, mode);
        };
        made.MakeTemporary = [](char*) {
            errno = EACCES;
            return -1;
        };
        return made;
    }();
    return calls;
}

// Runs `save` in a child process as user `uid` with group `gid` and the supplementary groups
// given; returns the map file error number it met, 0 for none.
int SaveAs(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(250);
        try {
            save();
        } catch (const MapFileError& error) {
            ::_exit(error.Number() & 0xff);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

}  // namespace

TEST(SharedFolders, WhoSavesAndWhoMayUseTheFileAfterwards) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the users of a shared folder";
    constexpr uid_t Alice = 4101, Bob = 4102;
    constexpr gid_t Team = 4200, AliceOwn = 4101, BobOwn = 4102;
    struct Case {
        const char* name;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        uid_t saver;
        gid_t saverGroup;
        std::vector<gid_t> saverGroups;
        int error;  // 0: saved
        gid_t groupAfter;
        mode_t modeAfter;
        bool inPlace;  // the file keeps its owner: it was written where it was
    };
    const Case cases[] = {
        {"a team folder: a member saves root's team file",
         0,
         Team,
         0775,
         0,
         Team,
         0660,
         Alice,
         AliceOwn,
         {Team},
         0,
         Team,
         0660,
         false},
        {"a set-group folder: a member saves another member's file",
         0,
         Team,
         02775,
         Bob,
         Team,
         0664,
         Alice,
         AliceOwn,
         {Team},
         0,
         Team,
         0664,
         false},
        {"a sticky folder: another user saves root's open file",
         0,
         0,
         01777,
         0,
         0,
         0666,
         Alice,
         AliceOwn,
         {},
         0,
         0,
         0666,
         true},
        {"a sticky folder: the owner saves their own file",
         0,
         0,
         01777,
         Bob,
         BobOwn,
         0640,
         Bob,
         BobOwn,
         {},
         0,
         BobOwn,
         0640,
         false},
        {"a team file a stranger may write, in an open folder",
         0,
         0,
         0777,
         0,
         Team,
         0666,
         Bob,
         BobOwn,
         {},
         0,
         Team,
         0666,
         true},
        {"a team file a stranger may not write",
         0,
         Team,
         02775,
         0,
         Team,
         0660,
         Bob,
         BobOwn,
         {},
         5,
         Team,
         0660,
         true},
    };
    for (const Case& c : cases) {
        TempFolder scratch;
        ::chmod(scratch.Path().c_str(), 0755);
        const std::string folder = scratch.File("shared");
        const std::string file = folder + "/maze.wad";
        std::filesystem::create_directory(folder);
        WriteMapFile(file, Filled(6), 1);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);

        const int error =
            SaveAs(c.saver, c.saverGroup, c.saverGroups, [&] { WriteMapFile(file, Filled(0), 2); });
        EXPECT_EQ(error, c.error) << c.name;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_gid, c.groupAfter) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.modeAfter) << c.name;
        EXPECT_EQ(ReadAllBytes(file), c.error ? Bytes(Filled(6), 1) : Bytes(Filled(0), 2))
            << c.name;
        EXPECT_EQ(after.st_uid, c.inPlace ? c.fileOwner : c.saver) << c.name;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"maze.wad"}) << c.name;
    }
}

TEST(SaveInPlace, AllBytesGoDownInOneWrite) {
    TempFolder folder;
    const std::string file = folder.File("map.wad");
    WriteAllBytes(file, std::vector<std::uint8_t>(700, 9));  // longer than a map
    static std::vector<std::size_t> writes;
    writes.clear();
    // No new file may be made beside it; every write takes 300 bytes at most.
    FileCalls calls = NoNewFileCalls();
    calls.WriteAt = [](int fd, const void* buffer, size_t count, off_t offset) -> ssize_t {
        writes.push_back(count);
        return ::pwrite(fd, buffer, std::min<size_t>(count, 300), offset);
    };
    {
        ScopedFileCalls scoped(calls);
        WriteMapFile(file, Filled(0), 3);
    }
    EXPECT_EQ(writes, (std::vector<std::size_t>{613, 313, 13}));  // one write, then the rest
    EXPECT_EQ(ReadAllBytes(file), Bytes(Filled(0), 3));
}

TEST(SaveInPlace, ARenameTheFolderRefusesFallsBackToWritingInPlace) {
    TempFolder folder;
    const std::string file = folder.File("map.wad");
    WriteMapFile(file, Filled(6), 1);
    ::chmod(file.c_str(), 0604);
    FileCalls calls = SystemFileCalls();
    calls.Rename = [](const char*, const char*) {
        errno = EPERM;  // a sticky folder, a file of someone else's
        return -1;
    };
    {
        ScopedFileCalls scoped(calls);
        WriteMapFile(file, Filled(0), 2);
    }
    EXPECT_EQ(ReadAllBytes(file), Bytes(Filled(0), 2));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"map.wad"});
    // A new file has nothing to fall back on.
    EXPECT_THROW(
        {
            ScopedFileCalls scoped(calls);
            WriteMapFile(folder.File("new.wad"), Filled(0), 2);
        },
        MapFileError);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"map.wad"});
}

TEST(SaveLitter, StaleTemporariesOfThisTargetGoAndNothingElse) {
    TempFolder folder;
    const std::string file = folder.File("map.wad");
    WriteMapFile(file, Filled(6), 1);
    const auto make = [&](const std::string& name, time_t age) {
        WriteAllBytes(folder.File(name), {1, 2, 3});
        const time_t then = ::time(nullptr) - age;
        const utimbuf times{then, then};
        ::utime(folder.File(name).c_str(), &times);
    };
    make(".map.wad.abc123", 120);    // left by a killed save: goes
    make(".map.wad.fresh1", 5);      // a save in progress elsewhere: stays
    make(".other.wad.abc123", 120);  // another target's: stays
    make(".map.wad.toolong1", 120);  // not a temporary name: stays
    std::filesystem::create_directory(folder.File(".map.wad.dir123"));
    WriteMapFile(file, Filled(0), 2);
    EXPECT_EQ(Entries(folder.Path()),
              (std::vector<std::string>{".map.wad.dir123", ".map.wad.fresh1", ".map.wad.toolong1",
                                        ".other.wad.abc123", "map.wad"}));
}

TEST(SaveErrors, TrueTextsForReadOnlyFileSystemsAndMissingFolders) {
    TempFolder folder;
    FileCalls calls = SystemFileCalls();
    calls.Open = [](const char*, int, mode_t) {
        errno = EROFS;
        return -1;
    };
    calls.MakeTemporary = [](char*) {
        errno = EROFS;
        return -1;
    };
    try {
        ScopedFileCalls scoped(calls);
        WriteMapFile(folder.File("map.wad"), Filled(0), 1);
        FAIL() << "saved on a read-only file system";
    } catch (const MapFileError& error) {
        EXPECT_EQ(error.GetKind(), MapFileError::Kind::System);
        EXPECT_EQ(error.Number(), EROFS);
    }
    // A link whose target lies in a folder that does not exist.
    ::symlink("gone/map.wad", folder.File("link.wad").c_str());
    try {
        WriteMapFile(folder.File("link.wad"), Filled(0), 1);
        FAIL() << "saved into a missing folder";
    } catch (const MapFileError& error) {
        EXPECT_EQ(error.Number(), ErrorPathNotFound);
    }
}

// kill -9 at random moments of saves, a thousand times each way: the file is always the old
// content or the new one, whole; a kill leaves no temporary file that a later save keeps.
TEST(SaveUnderKills, NeverTornNothingLeftForGood) {
    TempFolder folder;
    const std::string file = folder.File("map.wad");
    const auto a = Bytes(Filled(6), 1), b = Bytes(Filled(0), 2);
    std::mt19937 random(12345);
    for (const bool inPlace : {true, false}) {
        WriteMapFile(file, Filled(6), 1);
        int torn = 0;
        for (int kill = 0; kill < 1000; ++kill) {
            const pid_t child = ::fork();
            if (child == 0) {
                ScopedFileCalls scoped(inPlace ? NoNewFileCalls() : SystemFileCalls());
                for (int i = 0;; ++i)
                    WriteMapFile(file, i % 2 ? Filled(6) : Filled(0), i % 2 ? 1 : 2);
            }
            ::usleep(static_cast<useconds_t>(random() % 3000));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const auto now = ReadAllBytes(file);
            torn += now != a && now != b;
        }
        EXPECT_EQ(torn, 0) << (inPlace ? "in place" : "through a temporary file");
    }
    // Whatever a kill left is a temporary of this target; once a minute old, a save removes it.
    std::printf("left behind by 2000 kills: %zu temporary files\n",
                Entries(folder.Path()).size() - 1);
    for (const std::string& name : Entries(folder.Path())) {
        if (name == "map.wad") continue;
        EXPECT_EQ(name.rfind(".map.wad.", 0), 0u) << name;
        const time_t then = ::time(nullptr) - 120;
        const utimbuf times{then, then};
        ::utime(folder.File(name).c_str(), &times);
    }
    WriteMapFile(file, Filled(6), 1);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"map.wad"});
}

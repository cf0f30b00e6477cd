// Saves in shared folders and under crashes: who may use the file afterwards, writes in one
// piece, and nothing left behind.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// The system's calls, where an unnamed temporary file fails with `error`.
template <int error>
FileCalls RefusingUnnamedFiles() {
    FileCalls made = SystemFileCalls();
    made.Open = [](const char* path, int flags, mode_t mode) {
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = error;
            return -1;
        }
        return SystemFileCalls().Open(path, flags, mode);
    };
    return made;
}

// The system's calls, but no new file may be made: a save must write the file in place.
const FileCalls& NoNewFileCalls() {
    static const FileCalls calls = [] {
        FileCalls made = RefusingUnnamedFiles<EACCES>();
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

// An access ACL giving `user` read and write, as setfacl -m u:USER:rw would.
std::vector<char> AclGranting(uid_t user) {
    const auto entry = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        std::vector<char> bytes(8);
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &perm, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    std::vector<char> acl(4);
    const std::uint32_t version = 2;
    std::memcpy(acl.data(), &version, 4);
    for (const auto& e : {entry(0x01, 6, ~0u), entry(0x02, 6, user), entry(0x04, 6, ~0u),
                          entry(0x10, 6, ~0u), entry(0x20, 0, ~0u)})
        acl.insert(acl.end(), e.begin(), e.end());
    return acl;
}

std::vector<char> Attribute(const std::string& path, const char* name) {
    std::vector<char> value(256);
    const ssize_t size = ::lgetxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

}  // namespace

// Who may use a shared file after a save: its owner, group, mode, ACL and extended attributes
// stay, and a second name for it still names it. A save replaces the file by renaming only when
// the new one can be all of that; otherwise it writes the file in place.
TEST(SharedFolders, WhoSavesAndWhoMayUseTheFileAfterwards) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the users of a shared folder";
    constexpr uid_t Alice = 4101, Bob = 4102, Root = 0;
    constexpr gid_t Team = 4200, AliceOwn = 4101, BobOwn = 4102;
    enum Extra { None, Acl, UserAttribute, SecondLink };
    struct Case {
        const char* name;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        Extra extra;
        uid_t saver;
        gid_t saverGroup;
        std::vector<gid_t> saverGroups;
        int error;     // 0: saved
        bool inPlace;  // written where it was, rather than replaced by renaming
    };
    // clang-format off
    const Case cases[] = {
        {"a team folder: a member saves root's team file",          Root, Team, 0775,  Root, Team, 0660, None, Alice, AliceOwn, {Team}, 0, true},
        {"a set-group folder: a member saves another member's file", Root, Team, 02775, Bob,  Team, 0664, None, Alice, AliceOwn, {Team}, 0, true},
        {"a sticky folder: another user saves root's open file",    Root, Root, 01777, Root, Root, 0666, None, Alice, AliceOwn, {},     0, true},
        {"a sticky folder: the owner saves their own file",         Root, Root, 01777, Bob,  BobOwn, 0640, None, Bob, BobOwn,   {},     0, false},
        {"a team file a stranger may write, in an open folder",     Root, Root, 0777,  Root, Team, 0666, None, Bob,   BobOwn,   {},     0, true},
        {"a team file a stranger may not write",                     Root, Team, 02775, Root, Team, 0660, None, Bob,   BobOwn,   {},     5, true},
        {"root saves a member's file",                               Root, Team, 0775,  Bob,  Team, 0660, None, Root,  Root,     {},     0, false},
        {"the owner saves a team file in a team folder",             Root, Team, 0775,  Bob,  Team, 0660, None, Bob,   BobOwn,   {Team}, 0, false},
        {"root saves a file with an ACL",                            Root, Team, 0775,  Bob,  Team, 0660, Acl,  Root,  Root,     {},     0, false},
        {"the owner saves a file with an ACL",                       Root, Team, 0775,  Bob,  Team, 0660, Acl,  Bob,   BobOwn,   {Team}, 0, false},
        {"the owner saves a file with an attribute",                 Root, Team, 0775,  Bob,  Team, 0660, UserAttribute, Bob, BobOwn, {Team}, 0, false},
        {"root saves a file with a second name",                     Root, Team, 0775,  Bob,  Team, 0660, SecondLink, Root, Root, {},     0, true},
        {"the owner saves a file with a second name",                Root, Team, 0775,  Bob,  Team, 0660, SecondLink, Bob, BobOwn, {Team}, 0, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        TempFolder scratch;
        ::chmod(scratch.Path().c_str(), 0755);
        const std::string folder = scratch.File("shared");
        const std::string file = folder + "/maze.wad", second = folder + "/also.wad";
        std::filesystem::create_directory(folder);
        WriteMapFile(file, Filled(6), 1);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        const std::vector<char> acl = AclGranting(Alice), attribute{'m', 'a', 'z', 'e'};
        if (c.extra == Acl) {
            ASSERT_EQ(
                ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
        }
        if (c.extra == UserAttribute) {
            ASSERT_EQ(
                ::setxattr(file.c_str(), "user.origin", attribute.data(), attribute.size(), 0), 0);
        }
        if (c.extra == SecondLink) {
            ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
        }
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);

        const int error =
            SaveAs(c.saver, c.saverGroup, c.saverGroups, [&] { WriteMapFile(file, Filled(0), 2); });
        EXPECT_EQ(error, c.error) << c.name;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_uid, c.fileOwner) << c.name;
        EXPECT_EQ(after.st_gid, c.fileGroup) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.fileMode) << c.name;
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace) << c.name;
        EXPECT_EQ(ReadAllBytes(file), c.error ? Bytes(Filled(6), 1) : Bytes(Filled(0), 2))
            << c.name;
        if (c.extra == Acl) {
            EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl) << c.name;
        } else if (c.extra == UserAttribute) {
            EXPECT_EQ(Attribute(file, "user.origin"), attribute) << c.name;
        }
        if (c.extra == SecondLink) {
            EXPECT_EQ(ReadAllBytes(second), ReadAllBytes(file)) << c.name;
            EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"also.wad", "maze.wad"}))
                << c.name;
        } else {
            EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"maze.wad"}) << c.name;
        }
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
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"});
    // A new file has nothing to fall back on.
    EXPECT_THROW(
        {
            ScopedFileCalls scoped(calls);
            WriteMapFile(folder.File("new.wad"), Filled(0), 2);
        },
        MapFileError);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"});
}

// A temporary file that no save holds any more is removed by the next save of its target,
// whoever left it; one a save still writes stays, and so does everything else.
TEST(SaveLitter, LeftOverTemporariesOfThisTargetGoAndNothingElse) {
    TempFolder folder;
    const std::string file = folder.File("map.wad");
    WriteMapFile(file, Filled(6), 1);
    const auto make = [&](const std::string& name, time_t age) {
        WriteAllBytes(folder.File(name), {1, 2, 3});
        const time_t then = ::time(nullptr) - age;
        const utimbuf times{then, then};
        ::utime(folder.File(name).c_str(), &times);
    };
    make(".map.wad.abc123", 0);      // left by a killed save a moment ago: goes
    make(".map.wad.held12", 0);      // a save in progress elsewhere: stays
    make(".other.wad.abc123", 120);  // another target's: stays
    make(".map.wad.toolong1", 120);  // not a temporary name: stays
    std::filesystem::create_directory(folder.File(".map.wad.dir123"));
    ::symlink(file.c_str(), folder.File(".map.wad.link12").c_str());
    const int held = ::open(folder.File(".map.wad.held12").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::vector<std::string> stay{".map.wad.dir123",   ".map.wad.held12",   ".map.wad.link12",
                                        ".map.wad.toolong1", ".other.wad.abc123", "map.wad"};
    WriteMapFile(file, Filled(0), 2);
    EXPECT_EQ(FolderEntries(folder.Path()), stay);
    ::close(held);
    if (::geteuid() != 0) return;
    // Another user's, which this saver cannot open to see whether a save holds it: once it is a
    // minute old.
    for (const time_t age : {0, 120}) {
        make(".map.wad.their1", age);
        ::chmod(folder.File(".map.wad.their1").c_str(), 0600);
        ::chown(folder.File(".map.wad.their1").c_str(), 4102, 4102);
        ::chmod(folder.Path().c_str(), 0777);
        ::chown(file.c_str(), 4101, 4101);
        EXPECT_EQ(SaveAs(4101, 4101, {}, [&] { WriteMapFile(file, Filled(6), 1); }), 0);
        EXPECT_EQ(std::filesystem::exists(folder.File(".map.wad.their1")), age == 0) << age;
    }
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

// The system's calls on a file system that makes no unnamed files.
const FileCalls& NoUnnamedFileCalls() {
    static const FileCalls calls = RefusingUnnamedFiles<EOPNOTSUPP>();
    return calls;
}

// kill -9 at random moments of saves, a thousand times each way (in place, by renaming an
// unnamed file, by renaming a named one; as root and as a user): the file is always the old
// content or the new one, whole, and whatever a kill left is gone after the next save.
TEST(SaveUnderKills, NeverTornNothingLeftAfterTheNextSave) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t User = 4101;
    struct Way {
        const char* name;
        const FileCalls& (*calls)();
        bool asUser;
    };
    const Way ways[] = {
        {"in place", NoNewFileCalls, false},
        {"an unnamed file, as root", SystemFileCalls, false},
        {"an unnamed file, as a user", SystemFileCalls, true},
        {"a named file, as a user", NoUnnamedFileCalls, true},
    };
    const auto a = Bytes(Filled(6), 1), b = Bytes(Filled(0), 2);
    std::mt19937 random(12345);
    for (const Way& way : ways) {
        if (way.asUser && !root) continue;
        TempFolder folder;
        const std::string file = folder.File("map.wad");
        WriteMapFile(file, Filled(6), 1);
        if (way.asUser) {
            ASSERT_EQ(::chown(folder.Path().c_str(), User, User), 0);
            ASSERT_EQ(::chown(file.c_str(), User, User), 0);
        }
        const auto save = [&](int i) {
            WriteMapFile(file, i % 2 ? Filled(6) : Filled(0), i % 2 ? 1 : 2);
        };
        int torn = 0;
        for (int kill = 0; kill < 1000; ++kill) {
            const pid_t child = ::fork();
            if (child == 0) {
                if (way.asUser &&
                    (::setresgid(User, User, User) != 0 || ::setresuid(User, User, User) != 0))
                    ::_exit(250);
                ScopedFileCalls scoped(way.calls());
                for (int i = 0;; ++i)
                    save(i);
            }
            ::usleep(static_cast<useconds_t>(random() % 3000));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const auto now = ReadAllBytes(file);
            torn += now != a && now != b;
        }
        const std::size_t left = FolderEntries(folder.Path()).size() - 1;
        std::printf("%s: 1000 kills, %d torn, %zu temporary files left\n", way.name, torn, left);
        EXPECT_EQ(torn, 0) << way.name;
        for (const std::string& name : FolderEntries(folder.Path()))
            EXPECT_TRUE(name == "map.wad" || name.rfind(".map.wad.", 0) == 0) << name;
        // The next save, by the same user, takes whatever is left.
        if (way.asUser)
            EXPECT_EQ(SaveAs(User, User, {},
                             [&] {
                                 ScopedFileCalls scoped(way.calls());
                                 save(0);
                             }),
                      0);
        else
            save(0);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"map.wad"}) << way.name;
    }
}

// The programs' settings files are written by the one file writer: when a value changes, over
// what another program changed meanwhile, through a link, and never over what is no settings
// file; a write that fails is told in one line and leaves the file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <string>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "mapfile/FileCalls.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void Write(const std::string& path, const std::string& text) {
    WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// A store of the file at `path`, with the lines it tells.
struct StoreOf {
    explicit StoreOf(const std::string& path)
        : store(ReadSettingsFile(QString::fromStdString(path)),
                [this](const QString& line) { told << line; }) {}
    QStringList told;
    SettingsStore store;
};

}  // namespace

TEST(SettingsStore, WrittenWhenAValueChangesAndOnlyThen) {
    TempFolder folder;
    const std::string file = folder.File("mazegame.conf");
    Write(file, "[choices]\nkeep = yes\nenemySpeed = 2\n");
    StoreOf of(file);
    SettingsStore& store = of.store;
    EXPECT_EQ(store.Value("choices/enemySpeed").toInt(), 2);
    // The same value as the file holds: the user's spacing stays.
    store.Set({{"choices/enemySpeed", 2}});
    EXPECT_EQ(Text(file), "[choices]\nkeep = yes\nenemySpeed = 2\n");
    // Only the value changed: the user's spacing stays, and the line the program did not
    // change is kept byte for byte.
    store.Set({{"choices/enemySpeed", 4}, {"sound/on", true}});
    EXPECT_EQ(Text(file), "[choices]\nkeep = yes\nenemySpeed = 4\n\n[sound]\non=true\n");
    EXPECT_EQ(store.Value("choices/enemySpeed").toInt(), 4);
    EXPECT_TRUE(store.Contains("sound/on"));
    EXPECT_FALSE(store.Contains("sound/volume"));
    EXPECT_TRUE(of.told.isEmpty()) << of.told.join(u'\n').toStdString();
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"mazegame.conf"});
}

// Another window of the game, or the user, changed the file since: what is there is read
// again, and only what was set here since is laid over it.
TEST(SettingsStore, WhatAnotherProgramWroteMeanwhileIsKept) {
    TempFolder folder;
    const std::string file = folder.File("mazegame.conf");
    Write(file, "[choices]\nkeep=true\n");
    StoreOf of(file);
    of.store.Set({{"choices/viewSize", 1}});
    Write(file, "[choices]\nkeep=false\nviewSize=1\n[other]\nnote=from elsewhere\n");
    of.store.Set({{"choices/enemySpeed", 5}});
    EXPECT_EQ(Text(file),
              "[choices]\nenemySpeed=5\nkeep=false\nviewSize=1\n[other]\nnote=from elsewhere\n");
    // Removed meanwhile: only what is set from now on.
    fs::remove(file);
    of.store.Set({{"choices/viewSize", 2}});
    EXPECT_EQ(Text(file), "[choices]\nviewSize=2\n");
    EXPECT_TRUE(of.told.isEmpty()) << of.told.join(u'\n').toStdString();
}

// Every failing call of the write is told in one line naming the file and the reason; the old
// file stays whole, nothing is left beside it, and the value is written with the next change.
TEST(SettingsStore, AFailedWriteIsToldAndTheOldFileKept) {
    struct Case {
        const char* name;
        void (*fail)(FileCalls&);
        const char* reason;
        bool inMissingFolder;
    };
    const Case cases[] = {
        {"a full disk",
         [](FileCalls& c) {
             c.WriteAt = [](int, const void*, size_t, off_t) -> ssize_t {
                 return errno = ENOSPC, -1;
             };
         },
         "No space left on device", false},
        {"a failing sync", [](FileCalls& c) { c.Sync = [](int) { return errno = EIO, -1; }; },
         "Input/output error", false},
        {"a refused rename",
         [](FileCalls& c) {
             c.Rename = [](const char*, const char*) { return errno = EROFS, -1; };
         },
         "Read-only file system", false},
        {"a folder that cannot be made",
         [](FileCalls& c) {
             c.MakeFolder = [](const char*, mode_t) { return errno = EACCES, -1; };
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = c.inMissingFolder ? folder.File("mazegame/mazegame.conf")
                                                   : folder.File("mazegame.conf");
        if (!c.inMissingFolder) Write(file, "[choices]\nkeep=true\n");
        StoreOf of(file);
        {
            FileCalls calls = SystemFileCalls();
            c.fail(calls);
            const ScopedFileCalls scoped(calls);
            of.store.Set({{"choices/keep", false}});
        }
        EXPECT_EQ(of.told, QStringList(QString::fromStdString(file) + ": cannot be written (" +
                                       c.reason + ")"))
            << c.name;
        if (c.inMissingFolder) {
            EXPECT_TRUE(FolderEntries(folder.Path()).empty()) << c.name;
        } else {
            EXPECT_EQ(Text(file), "[choices]\nkeep=true\n") << c.name;
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"mazegame.conf"})
                << c.name;
        }
        of.store.Set({{"choices/viewSize", 3}});
        EXPECT_EQ(Text(file), "[choices]\nkeep=false\nviewSize=3\n") << c.name;
        EXPECT_EQ(of.told.size(), 1) << c.name;
    }
}

TEST(SettingsStore, AFailedWriteIsToldOnStandardErrorByDefaultAndTriedAgainAtTheEnd) {
    TempFolder folder;
    const std::string file = folder.File("mazeedit.conf");
    {
        SettingsStore store{ReadSettingsFile(QString::fromStdString(file))};
        FileCalls calls = SystemFileCalls();
        calls.Rename = [](const char*, const char*) { return errno = EIO, -1; };
        const ScopedFileCalls scoped(calls);
        testing::internal::CaptureStderr();
        store.Set({{"view/zoom", 2}});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  file + ": cannot be written (Input/output error)\n");
        EXPECT_FALSE(fs::exists(file));
    }
    // The store went with the program, after the file calls came back.
    EXPECT_EQ(Text(file), "[view]\nzoom=2\n");
}

// The file is the user's, as it was when QSettings wrote it: a link to it stays a link and its
// target is written, an existing file keeps its mode, a new one gets the umask's mode in the
// folders it lacked.
TEST(SettingsStore, TheFileIsTheUsersALinkIsFollowed) {
    TempFolder folder;
    fs::create_directories(folder.File("dotfiles"));
    fs::create_directories(folder.File("config/mazegame"));
    const std::string target = folder.File("dotfiles/mazegame.conf");
    const std::string link = folder.File("config/mazegame/mazegame.conf");
    Write(target, "[choices]\nkeep=true\n");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, link);
    StoreOf linked(link);
    linked.store.Set({{"choices/viewSize", 2}});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Text(target), "[choices]\nkeep=true\nviewSize=2\n");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(FolderEntries(folder.File("dotfiles")), std::vector<std::string>{"mazegame.conf"});
    EXPECT_TRUE(linked.told.isEmpty()) << linked.told.join(u'\n').toStdString();

    const std::string fresh = folder.File("new/mazeedit/mazeedit.conf");
    StoreOf created(fresh);
    const mode_t before = ::umask(027);
    created.store.Set({{"view/zoom", 3}});
    ::umask(before);
    EXPECT_EQ(Text(fresh), "[view]\nzoom=3\n");
    EXPECT_EQ(ModeOf(fresh), 0640u);
    EXPECT_EQ(ModeOf(folder.File("new/mazeedit")), 0750u);
}

// What stands at the name since the start and is no settings file is neither waited on nor
// written over: told in one line, left as it is.
TEST(SettingsStore, WhatIsNoLongerASettingsFileIsNotWrittenOver) {
    enum class Kind { Pipe, Binary, Diary };
    struct Case {
        const char* name;
        Kind kind;
        const char* said;
    };
    const Case cases[] = {
        {"a pipe", Kind::Pipe, ": not a plain file; not written"},
        {"binary", Kind::Binary, ": not a text file; not written"},
        {"text that is no settings", Kind::Diary, ": does not read as settings; not written"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = folder.File("mazegame.conf");
        Write(file, "[choices]\nkeep=true\n");
        StoreOf of(file);
        fs::remove(file);
        const std::string diary = "my diary, no settings\nsecond line\n";
        const std::string binary(
            "\x7f"
            "ELF\0\0\x01[choices]\n",
            16);
        switch (c.kind) {
            case Kind::Pipe:
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                break;
            case Kind::Binary:
                Write(file, binary);
                break;
            case Kind::Diary:
                Write(file, diary);
                break;
        }
        of.store.Set({{"choices/keep", false}});
        EXPECT_EQ(of.told, QStringList(QString::fromStdString(file) + c.said)) << c.name;
        if (c.kind == Kind::Pipe) {
            EXPECT_TRUE(fs::is_fifo(file)) << c.name;
        } else {
            EXPECT_EQ(Text(file), c.kind == Kind::Binary ? binary : diary) << c.name;
        }
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"mazegame.conf"})
            << c.name;
    }
}

// Two programs on one file (two windows of the game), each changing keys of its own, in
// either order: each write lays only what its program changed over what the file holds, so
// both changes stay; storing what a program read, or what it assumed for a key the file did
// not hold, writes nothing.
TEST(SettingsStore, TwoStoresOnOneFileKeepEachOthersChanges) {
    for (const bool firstWritesFirst : {true, false}) {
        TempFolder folder;
        const std::string file = folder.File("mazegame.conf");
        Write(file, "[choices]\nkeep=true   # both keep\nmapShown=false\n");
        StoreOf first(file), second(file);
        // What each window shows for the keys the file lacks.
        for (StoreOf* of : {&first, &second})
            of->store.Assume({{"sound/on", false}, {"choices/mapShown", true}});
        // The first turns the sound on; the second shows the map.
        const auto firstChanges = [&] {
            first.store.Set({{"sound/on", true}, {"choices/mapShown", false}});
        };
        const auto secondChanges = [&] {
            second.store.Set({{"sound/on", false}, {"choices/mapShown", true}});
        };
        if (firstWritesFirst) firstChanges();
        secondChanges();
        if (!firstWritesFirst) firstChanges();
        // Both quit, each storing all its choices once more: nothing changed, nothing written.
        firstChanges();
        secondChanges();
        EXPECT_EQ(Text(file),
                  "[choices]\nkeep=true   # both keep\nmapShown=true\n\n[sound]\non=true\n")
            << firstWritesFirst;
        EXPECT_TRUE(first.told.isEmpty() && second.told.isEmpty()) << firstWritesFirst;
    }
}

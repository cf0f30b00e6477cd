// The state folder: used only when it is the user's own, nothing in it followed or waited on,
// stale sessions cleaned in one pass, and a restore that never leaves the folder without a copy.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "editor/window/EditorSession.h"
#include "editor/window/EditorWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string OwnId(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder))
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0)
            return name.substr(0, name.size() - 5);
    return {};
}

const RecoveryCopy SomeWork{OpenField(), 4, "/maps/a.wad", true, std::nullopt};

}  // namespace

TEST(EditorSession, UsesOnlyAFolderOfTheUsersOwnAndNeverChangesIt) {
    const bool root = ::geteuid() == 0;
    enum class Kind { Missing, Ours, LinkToOurs, LinkToAnothers, Anothers, OpenToAll, AFile };
    struct Case {
        const char* name;
        Kind kind;
        bool used;
    };
    const Case cases[] = {
        {"missing", Kind::Missing, true},
        {"ours, 0755", Kind::Ours, true},
        {"a link to ours", Kind::LinkToOurs, true},
        {"a link to another's", Kind::LinkToAnothers, false},
        {"another's", Kind::Anothers, false},
        {"writable by all", Kind::OpenToAll, false},
        {"a file", Kind::AFile, false},
    };
    for (const Case& c : cases) {
        if (!root && (c.kind == Kind::Anothers || c.kind == Kind::LinkToAnothers)) continue;
        TempFolder folder;
        const std::string state = folder.File("state"), real = folder.File("real");
        switch (c.kind) {
            case Kind::Missing:
                break;
            case Kind::Ours:
                fs::create_directory(state);
                ::chmod(state.c_str(), 0755);
                break;
            case Kind::LinkToOurs:
            case Kind::LinkToAnothers:
                fs::create_directory(real);
                ::chmod(real.c_str(), 0750);
                if (c.kind == Kind::LinkToAnothers) {
                    ASSERT_EQ(::chown(real.c_str(), 4321, 4321), 0);
                }
                fs::create_directory_symlink(real, state);
                break;
            case Kind::Anothers:
                fs::create_directory(state);
                ::chmod(state.c_str(), 0700);
                ASSERT_EQ(::chown(state.c_str(), 4321, 4321), 0);
                break;
            case Kind::OpenToAll:
                fs::create_directory(state);
                ::chmod(state.c_str(), 0777);
                break;
            case Kind::AFile:
                WriteAllBytes(state, {1, 2, 3});
                break;
        }
        const std::string shown = fs::exists(real) ? real : state;
        const mode_t before = ModeOf(shown);
        EditorSession session(state);
        EXPECT_EQ(!session.Refusal(), c.used) << c.name;
        EXPECT_EQ(session.WriteRecoveryCopy(SomeWork), c.used) << c.name;
        EXPECT_EQ(session.HasRecoveryCopy(), c.used) << c.name;
        const auto map = session.WritePlayMap(EncodeMapFile(OpenField(), 1));
        ASSERT_TRUE(map) << c.name;  // the game can be played either way
        EXPECT_EQ(ReadAllBytes(*map).size(), 613u) << c.name;
        EXPECT_EQ(map->rfind(state + "/", 0) == 0, c.used) << c.name << ": " << *map;
        // A missing folder is made private; an existing one is never chmod-ed.
        EXPECT_EQ(ModeOf(shown), c.kind == Kind::Missing ? 0700u : before) << c.name;
        if (!c.used && fs::is_directory(shown)) {
            EXPECT_TRUE(FolderEntries(shown).empty()) << c.name;  // nothing written into it
        }
        session.RemovePlayMap(*map);
        EXPECT_FALSE(fs::exists(*map)) << c.name;
    }
}

// What stands at a session's names is never followed, waited on or read past a copy's size:
// links, dangling links, pipes, folders and huge files, at the names of an editor that ended.
TEST(EditorSession, FilesOfAnEndedEditorAreNeverFollowedOrWaitedOn) {
    enum class Thing { Link, DanglingLink, Pipe, Folder, HugeFile };
    const struct {
        const char* name;
        Thing thing;
    } things[] = {{"link", Thing::Link},
                  {"dangling link", Thing::DanglingLink},
                  {"pipe", Thing::Pipe},
                  {"folder", Thing::Folder},
                  {"huge file", Thing::HugeFile}};
    for (const char* suffix : {".recovery", ".lock", ".play-1.wad"}) {
        for (const auto& t : things) {
            TempFolder folder;
            const std::string state = folder.File("state"), outside = folder.File("outside");
            fs::create_directory(state);
            ::chmod(state.c_str(), 0700);
            WriteAllBytes(outside, {7, 7, 7});
            const std::string planted = state + "/99-dead" + suffix;
            switch (t.thing) {
                case Thing::Link:
                    fs::create_symlink(outside, planted);
                    break;
                case Thing::DanglingLink:
                    fs::create_symlink(folder.File("created-elsewhere"), planted);
                    break;
                case Thing::Pipe:
                    ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
                    break;
                case Thing::Folder:
                    fs::create_directory(planted);
                    break;
                case Thing::HugeFile:
                    WriteAllBytes(planted, std::vector<std::uint8_t>(MaxRecoveryCopyBytes() + 1));
                    break;
            }
            const std::string what = std::string(suffix) + ", " + t.name;
            EditorSession session(state);
            ASSERT_FALSE(session.Refusal()) << what;
            EXPECT_TRUE(session.TakeOverLeftBehind().empty()) << what;
            EXPECT_EQ(ReadAllBytes(outside), (std::vector<std::uint8_t>{7, 7, 7})) << what;
            EXPECT_FALSE(fs::exists(folder.File("created-elsewhere"))) << what;
            EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"outside", "state"}))
                << what;
            // A huge copy is set aside unread, not thrown away.
            if (t.thing == Thing::HugeFile && std::string(suffix) == ".recovery") {
                EXPECT_TRUE(fs::exists(state + "/99-dead.recovery-too-large")) << what;
            }
        }
    }
}

// A link or anything else planted at this editor's own next names is passed over: the game
// still gets its map, and nothing is written through the link.
TEST(EditorSession, PlayMapsAndCopiesNeverWriteThroughWhatStandsAtTheirNames) {
    TempFolder folder;
    const std::string state = folder.File("state"), outside = folder.File("outside");
    fs::create_directory(state);
    ::chmod(state.c_str(), 0700);
    WriteAllBytes(outside, {7, 7, 7});
    EditorSession session(state);
    const std::string id = OwnId(state);
    ASSERT_FALSE(id.empty());
    fs::create_symlink(outside, state + "/" + id + ".play-1.wad");
    ASSERT_EQ(::mkfifo((state + "/" + id + ".play-2.wad").c_str(), 0600), 0);
    fs::create_symlink(outside, state + "/" + id + ".recovery-new");
    const auto map = session.WritePlayMap(EncodeMapFile(OpenField(), 2));
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, state + "/" + id + ".play-3.wad");
    EXPECT_TRUE(session.WriteRecoveryCopy(SomeWork));
    EXPECT_EQ(ReadAllBytes(outside), (std::vector<std::uint8_t>{7, 7, 7}));
    // A link where the copy goes is replaced by the copy, not written through.
    session.RemoveRecoveryCopy();
    fs::create_symlink(outside, state + "/" + id + ".recovery");
    EXPECT_TRUE(session.WriteRecoveryCopy(SomeWork));
    EXPECT_FALSE(fs::is_symlink(state + "/" + id + ".recovery"));
    EXPECT_EQ(ReadAllBytes(outside), (std::vector<std::uint8_t>{7, 7, 7}));
}

TEST(EditorSession, StaleLocksGoInOnePassAndCopiesStay) {
    TempFolder folder;
    const std::string state = folder.File("state");
    fs::create_directory(state);
    ::chmod(state.c_str(), 0700);
    for (int i = 0; i < 2000; ++i)
        WriteAllBytes(state + "/" + std::to_string(i) + "-stale.lock", {});
    {
        EditorSession crashed(state);
        crashed.WriteRecoveryCopy(SomeWork);
        crashed.AbandonForTest();
    }
    EditorSession session(state);
    const auto left = session.TakeOverLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy, SomeWork);
    // The stale locks are gone; the taken-over copy, its lock and this editor's lock stay.
    EXPECT_EQ(FolderEntries(state).size(), 3u);
}

// Restoring writes this editor's copy before the old one goes: a crash at any moment of it
// leaves a copy in the folder.
TEST(EditorSession, ARestoreNeverLeavesTheFolderWithoutACopy) {
    TempFolder folder;
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(folder.File("state")));
    const std::string state = folder.File("state/mazeedit");
    {
        EditorSession crashed;
        ASSERT_TRUE(crashed.WriteRecoveryCopy(SomeWork));
        crashed.AbandonForTest();
    }
    auto dialogs = std::make_unique<FakeDialogs>();
    dialogs->yesNoAnswers = {true};
    EditorWindow window(std::move(dialogs));
    const auto copies = [&] {
        int count = 0;
        for (const std::string& name : FolderEntries(state))
            count += name.size() > 9 && name.compare(name.size() - 9, 9, ".recovery") == 0;
        return count;
    };
    std::vector<int> seen;
    window.Session().WatchChangesForTest([&](const std::string&) { seen.push_back(copies()); });
    window.OfferRecovery();
    seen.push_back(copies());
    ASSERT_GE(seen.size(), 3u);  // the new copy written, the old one removed, the end
    for (int count : seen)
        EXPECT_GE(count, 1);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(window.Session().HasRecoveryCopy());
    EXPECT_EQ(window.Document().Maze(), SomeWork.maze);
}

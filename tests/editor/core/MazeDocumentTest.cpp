#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "editor/core/MazeDocument.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapFileError.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"

namespace {

// What the document holds for the user: the maze and the number.
struct Held {
    MazeGrid maze;
    int count;
    bool operator==(const Held&) const = default;
};

Held HeldBy(const MazeDocument& document) {
    return {document.Maze(), document.EnemyCount()};
}

MazeGrid Cleared() {
    MazeGrid maze;
    ClearMaze(maze);
    return maze;
}

}  // namespace

TEST(MazeDocument, StartsClearedCleanAndWithoutAFile) {
    const MazeDocument document;
    EXPECT_EQ(HeldBy(document), (Held{Cleared(), 7}));
    EXPECT_TRUE(document.IsClean());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.FileName(), "");
}

TEST(MazeDocument, UndoAndRedoWalkThroughEveryKindOfStep) {
    TempFolder folder;
    MazeGrid other = OpenField();
    other.At(0, 4) = CellFloor;  // an open border cell, for the border step to wall
    other.At(3, 3) = CellWall;
    WriteMapFile(folder.File("other.wad"), other, 12);
    MazeDocument document;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"toggle",
         [&] {
             document.ToggleCell({2, 2});
         }},
        {"toggle back elsewhere",
         [&] {
             document.ToggleCell({27, 19});
         }},
        {"count", [&] { document.SetEnemyCount(3); }},
        {"clear", [&] { document.Clear(); }},
        {"load", [&] { document.Load(folder.File("other.wad")); }},
        {"border", [&] { document.WallBorder(); }},
        {"count clamped", [&] { document.SetEnemyCount(99); }},
    };
    std::vector<Held> states = {HeldBy(document)};
    for (const auto& [name, step] : steps) {
        step();
        states.push_back(HeldBy(document));
        ASSERT_NE(states.back(), states[states.size() - 2]) << name << " changed nothing";
    }
    EXPECT_EQ(document.EnemyCount(), 30);
    EXPECT_EQ(document.StepCount(), steps.size());
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i) {
        document.Undo();
        EXPECT_EQ(HeldBy(document), states[i]) << "undo of " << steps[i].first;
    }
    EXPECT_FALSE(document.CanUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        document.Redo();
        EXPECT_EQ(HeldBy(document), states[i]) << "redo of " << steps[i - 1].first;
    }
    EXPECT_FALSE(document.CanRedo());
}

TEST(MazeDocument, StepsThatChangeNothingAreNoSteps) {
    MazeDocument document;
    document.Clear();             // already clear
    document.WallBorder();        // already walled
    document.SetEnemyCount(7);    // already 7
    document.ToggleCell({0, 3});  // border: not the user's to change
    document.ToggleCell({28, 20});
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_TRUE(document.IsClean());
}

TEST(MazeDocument, CountStepsMerge) {
    struct Case {
        const char* name;
        std::function<void(MazeDocument&)> edit;
        std::size_t steps;
        int count;
    };
    const Case cases[] = {
        {"three numbers are one step",
         [](MazeDocument& d) {
             d.SetEnemyCount(8);
             d.SetEnemyCount(9);
             d.SetEnemyCount(12);
         },
         1, 12},
        {"back to the start is no step",
         [](MazeDocument& d) {
             d.SetEnemyCount(8);
             d.SetEnemyCount(7);
         },
         0, 7},
        {"a toggle between numbers keeps them apart",
         [](MazeDocument& d) {
             d.SetEnemyCount(8);
             d.ToggleCell({4, 4});
             d.SetEnemyCount(9);
         },
         3, 9},
        {"an undone number is not merged into",
         [](MazeDocument& d) {
             d.SetEnemyCount(8);
             d.ToggleCell({4, 4});
             d.SetEnemyCount(9);
             d.Undo();
             d.SetEnemyCount(10);
         },
         3, 10},
    };
    for (const Case& c : cases) {
        MazeDocument document;
        c.edit(document);
        EXPECT_EQ(document.StepCount(), c.steps) << c.name;
        EXPECT_EQ(document.EnemyCount(), c.count) << c.name;
    }
}

TEST(MazeDocument, CleanStateFollowsSavesAndLoads) {
    TempFolder folder;
    MazeDocument document;
    document.ToggleCell({4, 4});
    EXPECT_FALSE(document.IsClean());
    document.Save(folder.File("a.wad"));
    EXPECT_TRUE(document.IsClean());
    EXPECT_EQ(document.FileName(), folder.File("a.wad"));

    // A number after a save is a step of its own, and undoing it is clean again.
    document.SetEnemyCount(3);
    document.SetEnemyCount(4);
    EXPECT_EQ(document.StepCount(), 2u);
    EXPECT_FALSE(document.IsClean());
    document.Undo();
    EXPECT_TRUE(document.IsClean());
    document.Undo();
    EXPECT_FALSE(document.IsClean());
    document.Redo();
    EXPECT_TRUE(document.IsClean());

    // A new step where the saved one had been undone: the saved state is gone for good.
    document.Undo();
    document.ToggleCell({5, 5});
    document.Undo();
    EXPECT_FALSE(document.IsClean());
    document.Redo();
    EXPECT_FALSE(document.IsClean());

    document.Load(folder.File("a.wad"));
    EXPECT_TRUE(document.IsClean());
    EXPECT_TRUE(document.CanUndo());  // the load itself can be undone
    document.Open(folder.File("a.wad"));
    EXPECT_TRUE(document.IsClean());
    EXPECT_EQ(document.StepCount(), 0u);
}

TEST(MazeDocument, LoadClampsTheNumberAndSaveWritesWhatIsHeld) {
    TempFolder folder;
    for (const auto& [stored, held] : {std::pair{50, 30}, {-3, 0}, {30, 30}, {0, 0}}) {
        WriteMapFile(folder.File("n.wad"), OpenField(), stored);
        MazeDocument document;
        document.Load(folder.File("n.wad"));
        EXPECT_EQ(document.EnemyCount(), held) << stored;
        document.Save(folder.File("m.wad"));
        MazeGrid maze;
        std::int32_t written = -1;
        ReadMapFile(folder.File("m.wad"), maze, written);
        EXPECT_EQ(written, held);
        EXPECT_EQ(maze, OpenField());
    }
}

TEST(MazeDocument, FailedLoadsAndSavesChangeNothing) {
    TempFolder folder;
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, 6));
    std::filesystem::create_directory(folder.File("folder.wad"));
    WriteMapFile(folder.File("kept.wad"), OpenField(), 4);
    MazeDocument document;
    document.ToggleCell({6, 6});
    document.Save(folder.File("kept.wad"));
    document.ToggleCell({7, 7});
    const Held before = HeldBy(document);
    const std::vector<std::uint8_t> keptBytes = ReadAllBytes(folder.File("kept.wad"));
    int told = 0;
    document.SetListener([&](const DocumentChange&) { ++told; });

    for (const char* name : {"missing.wad", "short.wad", "folder.wad"}) {
        EXPECT_THROW(document.Load(folder.File(name)), MapFileError) << name;
        EXPECT_THROW(document.Open(folder.File(name)), MapFileError) << name;
    }
    EXPECT_THROW(document.Save(folder.File("no/such/folder.wad")), MapFileError);
    EXPECT_THROW(document.Save(folder.File("folder.wad")), MapFileError);
    EXPECT_EQ(HeldBy(document), before);
    EXPECT_EQ(document.StepCount(), 2u);
    EXPECT_FALSE(document.IsClean());
    EXPECT_EQ(document.FileName(), folder.File("kept.wad"));
    EXPECT_EQ(ReadAllBytes(folder.File("kept.wad")), keptBytes);
    EXPECT_EQ(told, 0);
}

TEST(MazeDocument, TellsWhatChanged) {
    MazeDocument document;
    std::vector<DocumentChange> told;
    document.SetListener([&](const DocumentChange& change) { told.push_back(change); });
    document.ToggleCell({3, 2});
    document.SetEnemyCount(2);
    document.Clear();
    document.Undo();
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[0].cellsChanged, 1);
    EXPECT_EQ(told[0].cell, (GridCell{3, 2}));
    EXPECT_FALSE(told[0].countChanged);
    EXPECT_EQ(told[1].cellsChanged, 0);
    EXPECT_TRUE(told[1].countChanged);
    EXPECT_EQ(told[2].cellsChanged, 1);  // the toggled cell is all that Clear changed
    EXPECT_TRUE(told[2].countChanged);
    EXPECT_EQ(told[3].cell, (GridCell{3, 2}));

    MazeGrid walled;
    document.Reset(walled, 0);
    EXPECT_EQ(told.back().cellsChanged, 19 * 27 - 1);  // (3, 2) was wall already
    EXPECT_EQ(document.StepCount(), 0u);
}

TEST(MazeDocument, WarnsAboutMazesThatCannotBePlayedOrFinished) {
    MazeGrid twoRooms = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;
    MazeDocument document;
    EXPECT_FALSE(document.WarningBeforeSaving());
    document.Reset(twoRooms, 7);
    const auto apart = document.WarningBeforeSaving();
    ASSERT_TRUE(apart);
    EXPECT_FALSE(apart->refusal);
    EXPECT_EQ(apart->unreachableFloorCells, 171);
    document.Reset(MazeGrid{}, 0);
    const auto walled = document.WarningBeforeSaving();
    ASSERT_TRUE(walled && walled->refusal);
    EXPECT_EQ(walled->refusal->kind, MapRefusal::Kind::NoStartCell);
}

TEST(RecoveryCopy, KeepsTheWorkAndRefusesWhatIsNoCopy) {
    MazeGrid maze = OpenField();
    maze.At(0, 3) = 9;  // kept as it is: no border is forced on unsaved work
    for (const std::string& name : {std::string(), std::string("/maps/caf\xe9.wad")}) {
        const RecoveryCopy copy{maze, 17, name};
        const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(copy);
        EXPECT_EQ(bytes.size(), 613 + name.size());
        EXPECT_EQ(DecodeRecoveryCopy(bytes), copy);
    }
    // A path too long to be a path is left out rather than cut short.
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy({maze, 1, std::string(5000, 'a')}))->fileName,
              "");
    const std::vector<std::uint8_t> good = EncodeRecoveryCopy({maze, 3, "a.wad"});
    std::vector<std::uint8_t> badCount = good;
    badCount[609] = 31;
    std::vector<std::uint8_t> withNul = good;
    withNul.back() = 0;
    for (const auto& bad :
         {std::vector<std::uint8_t>(612, 6), badCount, withNul, std::vector<std::uint8_t>(9000, 6)})
        EXPECT_FALSE(DecodeRecoveryCopy(bad)) << bad.size();
}

TEST(MazeDocument, RestoringACopyIsAnUnsavedStepWithItsFile) {
    MazeDocument document;
    MazeGrid maze = OpenField();
    maze.At(5, 5) = CellWall;
    document.Restore({maze, 4, "/maps/a.wad"});
    EXPECT_EQ(HeldBy(document), (Held{maze, 4}));
    EXPECT_EQ(document.FileName(), "/maps/a.wad");
    EXPECT_FALSE(document.IsClean());
    document.Undo();
    EXPECT_EQ(HeldBy(document), (Held{Cleared(), 7}));
}

TEST(MazeDocument, KnowsWhenItsFileWasSavedElsewhere) {
    TempFolder folder;
    const std::string file = folder.File("shared.wad"), other = folder.File("other.wad");
    WriteMapFile(file, OpenField(), 3);
    MazeDocument document;
    document.Load(file);
    EXPECT_FALSE(document.SaveWouldReplaceAnotherSave(file));
    MazeGrid changed = OpenField();
    changed.At(2, 2) = CellWall;
    WriteMapFile(file, changed, 3);  // another editor's save
    EXPECT_TRUE(document.FileChangedOnDisk());
    EXPECT_TRUE(document.SaveWouldReplaceAnotherSave(file));
    EXPECT_FALSE(document.SaveWouldReplaceAnotherSave(other));
    document.Save(file);  // saved over knowingly
    EXPECT_FALSE(document.SaveWouldReplaceAnotherSave(file));
    // The same bytes written again by someone else are still another save.
    WriteMapFile(file, document.Maze(), document.EnemyCount());
    EXPECT_TRUE(document.SaveWouldReplaceAnotherSave(file));
    std::filesystem::remove(file);  // nothing there to lose
    EXPECT_FALSE(document.SaveWouldReplaceAnotherSave(file));
}

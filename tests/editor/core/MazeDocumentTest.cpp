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

TEST(RecoveryCopy, KeepsTheWorkAndWhatItsFileHeldAndRefusesWhatIsNoCopy) {
    MazeGrid maze = OpenField();
    maze.At(0, 3) = 9;  // kept as it is: no border is forced on unsaved work
    const MapFileState state{7, 8, 613, -5, std::vector<std::uint8_t>(614, 0xab)};
    const RecoveryCopy copies[] = {
        {maze, 17, "", true, std::nullopt},
        {maze, 17, "/maps/caf\xe9.wad", true, state},
        {maze, 0, "/maps/gone.wad", true, std::nullopt},   // no file was there
        {maze, 30, "/maps/old.wad", false, std::nullopt},  // what it held is not known
    };
    for (const RecoveryCopy& copy : copies)
        EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(copy)), copy) << copy.fileName;
    // A copy kept before the file's state was: the map and the path alone.
    std::vector<std::uint8_t> older = EncodeRecoveryCopy(copies[3]);
    EXPECT_EQ(older.size(), 613u + 13);
    const auto decoded = DecodeRecoveryCopy(older);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->fileStateKnown);
    EXPECT_EQ(decoded->fileName, "/maps/old.wad");
    // A path too long to be a path is left out rather than cut short.
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy({maze, 1, std::string(5000, 'a'), true, {}}))
                  ->fileName,
              "");
    const std::vector<std::uint8_t> good = EncodeRecoveryCopy(copies[1]);
    EXPECT_EQ(good.size(),
              MaxRecoveryCopyBytes() - MaxRecoveredPathBytes + copies[1].fileName.size());
    std::vector<std::uint8_t> badCount = good;
    badCount[609] = 31;
    std::vector<std::uint8_t> nulInPath = older;
    nulInPath.back() = 0;
    std::vector<std::uint8_t> badTag = good;
    badTag[613 + copies[1].fileName.size() + 1] = 'X';
    std::vector<std::uint8_t> longerThanItSays = good;
    longerThanItSays.push_back(0);
    std::vector<std::uint8_t> cut = good;
    cut.pop_back();
    for (const auto& bad : {std::vector<std::uint8_t>(612, 6), badCount, nulInPath, badTag,
                            longerThanItSays, cut, std::vector<std::uint8_t>(9000, 6)})
        EXPECT_FALSE(DecodeRecoveryCopy(bad)) << bad.size();
}

TEST(MazeDocument, RestoringACopyIsAnUnsavedStepWithItsFile) {
    MazeDocument document;
    MazeGrid maze = OpenField();
    maze.At(5, 5) = CellWall;
    document.Restore({maze, 4, "/maps/a.wad", true, std::nullopt});
    EXPECT_EQ(HeldBy(document), (Held{maze, 4}));
    EXPECT_EQ(document.FileName(), "/maps/a.wad");
    EXPECT_FALSE(document.IsClean());
    document.Undo();
    EXPECT_EQ(HeldBy(document), (Held{Cleared(), 7}));
}

// After a crash and a restore, a save over the file still asks when anyone else wrote it: before
// the restart or after the restore. A copy that does not say what the file held asks always.
TEST(MazeDocument, ARestoredDocumentKnowsWhetherItsFileWasSavedElsewhere) {
    TempFolder folder;
    const std::string file = folder.File("x.wad");
    MazeGrid other = OpenField();
    other.At(2, 2) = CellWall;
    enum class Elsewhere { Nothing, BeforeRestart, AfterRestore };
    struct Case {
        const char* name;
        Elsewhere change;
        bool recordKept;
        bool asks;
    };
    const Case cases[] = {
        {"untouched", Elsewhere::Nothing, true, false},
        {"written before the restart", Elsewhere::BeforeRestart, true, true},
        {"written after the restore", Elsewhere::AfterRestore, true, true},
        {"an older copy, untouched", Elsewhere::Nothing, false, true},
    };
    for (const Case& c : cases) {
        WriteMapFile(file, OpenField(), 3);
        RecoveryCopy copy;
        {
            MazeDocument crashed;
            crashed.Load(file);
            crashed.ToggleCell({4, 4});
            copy = *DecodeRecoveryCopy(EncodeRecoveryCopy(crashed.CopyForRecovery()));
        }
        if (!c.recordKept) copy.fileStateKnown = false;
        if (c.change == Elsewhere::BeforeRestart) WriteMapFile(file, other, 3);
        MazeDocument restored;
        restored.Restore(copy);
        if (c.change == Elsewhere::AfterRestore) WriteMapFile(file, other, 3);
        EXPECT_EQ(restored.SaveWouldReplaceAnotherSave(file), c.asks) << c.name;
        EXPECT_EQ(restored.FileChangedOnDisk(), c.asks && c.recordKept) << c.name;
        // The copy of a restored document says what the first one knew.
        EXPECT_EQ(restored.CopyForRecovery().fileStateKnown, c.recordKept) << c.name;
        restored.Save(file);
        EXPECT_FALSE(restored.SaveWouldReplaceAnotherSave(file)) << c.name;
    }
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

TEST(MazeDocument, BytesFromNoFileLoadAsOneCleanStepOfNoFile) {
    TempFolder folder;
    MazeDocument document;
    document.Save(folder.File("before.wad"));
    document.ToggleCell({3, 3});
    const Held before = HeldBy(document);
    // The number is clamped as a file's is: 50 stands for 30, -3 for 0.
    for (const auto& [stored, held] : {std::pair{50, 30}, {-3, 0}, {12, 12}}) {
        const std::size_t steps = document.StepCount();
        document.LoadContent(EncodeMapFile(SampleMaze(), stored));
        EXPECT_EQ(HeldBy(document), (Held{SampleMaze(), held})) << stored;
        EXPECT_EQ(document.StepCount(), steps + 1) << stored;
        EXPECT_TRUE(document.IsClean()) << stored;
        EXPECT_EQ(document.FileName(), "") << stored;
    }
    // No file is behind the work now: nothing on disk is told as changed elsewhere.
    EXPECT_FALSE(document.FileChangedOnDisk());
    document.Undo();
    document.Undo();
    document.Undo();
    EXPECT_EQ(HeldBy(document), before);
    EXPECT_FALSE(document.IsClean());
}

TEST(MazeDocument, AWorkMarkedSavedIsCleanUntilItsNextStep) {
    MazeDocument document;
    document.StartStroke();
    document.PaintDuringStroke({4, 4}, false);
    document.MarkSaved();  // ends the stroke as a save does
    EXPECT_FALSE(document.InStroke());
    EXPECT_EQ(document.StepCount(), 1u);
    EXPECT_TRUE(document.IsClean());
    document.SetEnemyCount(3);
    EXPECT_FALSE(document.IsClean());
    document.Undo();
    EXPECT_TRUE(document.IsClean());
}

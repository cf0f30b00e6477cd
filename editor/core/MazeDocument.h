#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/core/EditHistory.h"
#include "editor/core/EditorRules.h"
#include "editor/core/MazeCheck.h"
#include "editor/core/RecoveryCopy.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"

// What a change did, for whoever shows the document.
struct DocumentChange {
    int cellsChanged = 0;
    GridCell cell{0, 0};  // the changed cell when exactly one changed
    bool countChanged = false;
};

// Why a maze should not be saved without asking: the game would refuse it, or some floor
// cannot be reached, so no game on it can be finished.
struct SaveWarning {
    std::optional<MapRefusal> refusal;
    int unreachableFloorCells = 0;
};

// The maze being edited, its enemy number, the history of changes, whether the work is saved,
// and the file it belongs to. Every change is one step of the history, except Reset and Open,
// where a new history starts.
class MazeDocument {
  public:
    // A cleared maze with the enemy number 7, clean, belonging to no file.
    MazeDocument();

    // Told after every change to the maze or the number.
    void SetListener(std::function<void(const DocumentChange&)> listener) {
        listener_ = std::move(listener);
    }

    const MazeGrid& Maze() const { return maze_; }
    int EnemyCount() const { return count_; }
    // The file last loaded or saved; empty before either.
    const std::string& FileName() const { return fileName_; }

    void ToggleCell(GridCell cell);
    // An open field inside a wall border, and the enemy number 7.
    void Clear();
    // The border ring becomes wall, as every saved file has it.
    void WallBorder();
    // Clamped to 0..30.
    void SetEnemyCount(int count);
    // A new maze in one step; the number stays.
    void ReplaceMaze(const MazeGrid& maze);
    // Takes the maze and the number as they are, with a new, clean history.
    void Reset(const MazeGrid& maze, int count);

    // A stroke: cells painted one by one, each shown at once, and one step of the history for
    // all of them when it ends (none when they changed nothing). Any other change, an undo or
    // a save ends the stroke first.
    void StartStroke();
    // Sets the cell's kind (inside the border only), starting a stroke when none runs.
    void PaintDuringStroke(GridCell cell, bool open);
    // Returns how many cells the stroke changed.
    int EndStroke();
    // Puts back every cell the stroke changed; no step.
    void CancelStroke();
    bool InStroke() const { return strokeStart_.has_value(); }

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void Undo();
    void Redo();
    std::size_t StepCount() const { return history_.Count(); }
    // True while the maze and the number are what was last saved or loaded.
    bool IsClean() const;

    // Reads a map file as one step, its number clamped to 0..30; the work is then clean.
    // Throws MapFileError and changes nothing when the file cannot be read.
    void Load(const std::string& path);
    // Load, with the history starting at the file.
    void Open(const std::string& path);
    // A map file's bytes taken as Load takes a file's, from no file on this system (a page's
    // upload): one step, the number clamped to 0..30; the work then belongs to no file and is
    // clean.
    void LoadContent(const MapFileContent& content);
    // The work was written where this document cannot follow it (a page's download): clean.
    void MarkSaved();
    // Writes the maze and the number; the work is then clean. Throws MapFileError and changes
    // nothing of the document when the file cannot be written.
    void Save(const std::string& path);
    // True when saving to `path` would replace a save made by someone else since this
    // document last loaded or saved its file: the file there is no longer what it was then.
    bool SaveWouldReplaceAnotherSave(const std::string& path) const;
    // True when the document's file is no longer what this document last loaded or saved.
    bool FileChangedOnDisk() const;
    // The file as it is now, when that is no longer what this document last loaded or saved.
    std::optional<MapFileState> ChangedStateOnDisk() const;

    // Nothing when the maze can be saved without asking.
    std::optional<SaveWarning> WarningBeforeSaving() const;
    static std::optional<SaveWarning> WarningFor(const MazeGrid& maze, int enemyCount);
    // The maze as it stands, checked as a save would check it.
    MazeCheck Check() const;

    // The maze as Save would write it: with a wall border.
    MazeGrid WalledMaze() const;
    // The bytes Save would write with `enemyCount`.
    MapFileContent ContentToSave(int enemyCount) const;

    // The work as a recovery copy keeps it, with what its file held when last loaded or saved.
    RecoveryCopy CopyForRecovery() const;
    // The copy's maze and number in one step, belonging to its file, and unsaved. What the file
    // held comes back too; where the copy does not say, the file may have changed since.
    void Restore(const RecoveryCopy& copy);

  private:
    // What changes from the document as it is to `maze` and `count`.
    EditStep StepTo(const MazeGrid& maze, int count) const;
    // Makes the change to `maze` and `count` one step.
    void Change(const MazeGrid& maze, int count);
    void Apply(const EditStep& step, bool forward);
    void Tell(const DocumentChange& change) const;

    MazeGrid maze_;
    int count_ = ClearedEnemyCount;
    std::string fileName_;
    std::optional<MapFileState> onDisk_;  // the file as last loaded or saved
    bool onDiskUnknown_ = false;          // restored from a copy that did not say
    EditHistory history_;
    std::optional<MazeGrid> strokeStart_;  // the maze before the stroke that runs
    std::function<void(const DocumentChange&)> listener_;
};

/*
 * Keeps the edited maze and its enemy number and turns their changes into history steps by
 * comparing two states. Change ends a running stroke, lets StepTo list the differences, applies
 * them, which tells the listener, and pushes the step; Undo and Redo apply recorded steps the same
 * way. A stroke instead writes to the maze at once and becomes a step only in EndStroke, measured
 * against the snapshot from its start. The file's state at the last load or save is kept too, so
 * that a later save can notice a change on disk.
 */
#include "editor/core/MazeDocument.h"

#include <algorithm>

#include "editor/core/GridTools.h"
#include "mapfile/MapFile.h"

namespace {

// Clamps while still 64 bits wide, before narrowing; the result also fits the 8-bit counts of an
// EditStep.
int ClampCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, MaxEnemyNumber));
}

GridCell CellOf(int index) {
    return {index / GridRows, index % GridRows};
}

}  // namespace

MazeDocument::MazeDocument() {
    ::ClearMaze(maze_);
}

void MazeDocument::Tell(const DocumentChange& change) const {
    if (listener_ && (change.cellsChanged > 0 || change.countChanged)) listener_(change);
}

// Compares with the maze as it stands, so a running stroke must be ended first or its cells count
// as already there.
EditStep MazeDocument::StepTo(const MazeGrid& maze, int count) const {
    EditStep step;
    step.countBefore = static_cast<std::int8_t>(count_);
    step.countAfter = static_cast<std::int8_t>(count);
    for (int i = 0; i < GridBytes; ++i)
        if (maze_.bytes[i] != maze.bytes[i])
            step.cells.push_back({static_cast<std::uint16_t>(i), maze_.bytes[i], maze.bytes[i]});
    return step;
}

void MazeDocument::Change(const MazeGrid& maze, int count) {
    EndStroke();
    EditStep step = StepTo(maze, count);
    if (step.ChangesNothing()) return;
    Apply(step, true);
    history_.Push(std::move(step));
}

// The maze and the number are both updated before Tell, so a listener that reads the document sees
// the new state.
void MazeDocument::Apply(const EditStep& step, bool forward) {
    DocumentChange change;
    for (const CellChange& cell : step.cells)
        maze_.bytes[cell.index] = forward ? cell.after : cell.before;
    change.cellsChanged = static_cast<int>(step.cells.size());
    if (step.cells.size() == 1) change.cell = CellOf(step.cells[0].index);
    const int count = forward ? step.countAfter : step.countBefore;
    change.countChanged = count != count_;
    count_ = count;
    Tell(change);
}

void MazeDocument::ToggleCell(GridCell cell) {
    if (!IsInteriorCell(cell)) return;
    // Works on a copy, because Change needs the old maze still in place to find the difference.
    MazeGrid maze = maze_;
    ::ToggleCell(maze, cell);
    Change(maze, count_);
}

void MazeDocument::Clear() {
    MazeGrid maze;
    ::ClearMaze(maze);
    Change(maze, ClearedEnemyCount);
}

void MazeDocument::WallBorder() {
    MazeGrid maze = maze_;
    SetBorderWalls(maze);
    Change(maze, count_);
}

void MazeDocument::SetEnemyCount(int count) {
    Change(maze_, ClampCount(count));
}

void MazeDocument::ReplaceMaze(const MazeGrid& maze) {
    Change(maze, count_);
}

RecoveryCopy MazeDocument::CopyForRecovery() const {
    return {maze_, count_, fileName_, !onDiskUnknown_, onDisk_};
}

void MazeDocument::Restore(const RecoveryCopy& copy) {
    Change(copy.maze, ClampCount(copy.enemyCount));
    fileName_ = copy.fileName;
    // An unknown state is kept apart from an empty one: the flag makes any file found at that path
    // count as another's. Without a file name there is nothing to doubt, so the flag stays off.
    onDisk_ = copy.fileStateKnown ? copy.fileState : std::nullopt;
    onDiskUnknown_ = !copy.fileStateKnown && !fileName_.empty();
}

void MazeDocument::Reset(const MazeGrid& maze, int count) {
    // Drops the stroke without a step, as the history is cleared anyway; its painted cells are
    // still in the maze and StepTo compares against them.
    strokeStart_.reset();
    Apply(StepTo(maze, ClampCount(count)), true);
    history_.Clear();
}

void MazeDocument::StartStroke() {
    EndStroke();
    strokeStart_ = maze_;
}

void MazeDocument::PaintDuringStroke(GridCell cell, bool open) {
    // A stroke may run past the grid's edge; only the interior is ever painted.
    if (!IsInteriorCell(cell)) return;
    if (!strokeStart_) StartStroke();
    // SetKind may leave the value alone, and the listener should hear only of real changes.
    const std::uint8_t before = maze_.At(cell.x, cell.y);
    SetKind(maze_, cell, open);
    if (maze_.At(cell.x, cell.y) == before) return;
    DocumentChange change;
    change.cellsChanged = 1;
    change.cell = cell;
    Tell(change);
}

int MazeDocument::EndStroke() {
    if (!strokeStart_) return 0;
    const MazeGrid start = *strokeStart_;
    strokeStart_.reset();
    EditStep step;
    // A stroke never spans a change of the number, since SetEnemyCount goes through Change, which
    // ends the stroke.
    step.countBefore = step.countAfter = static_cast<std::int8_t>(count_);
    // Only the net effect counts: a cell painted and then painted back is not in the step. The
    // listener is not told here, having heard of each cell as it was painted.
    for (int i = 0; i < GridBytes; ++i)
        if (start.bytes[i] != maze_.bytes[i])
            step.cells.push_back({static_cast<std::uint16_t>(i), start.bytes[i], maze_.bytes[i]});
    // Counted before the step is moved away.
    const int changed = static_cast<int>(step.cells.size());
    history_.Push(std::move(step));
    return changed;
}

void MazeDocument::CancelStroke() {
    if (!strokeStart_) return;
    const MazeGrid start = *strokeStart_;
    strokeStart_.reset();
    // Applied forward from the present maze to the snapshot, so the listener hears of the cells
    // put back, but never pushed.
    EditStep back = StepTo(start, count_);
    Apply(back, true);
}

bool MazeDocument::IsClean() const {
    // The history knows nothing of a running stroke, so its cells are compared with the snapshot.
    return history_.IsClean() && (!strokeStart_ || *strokeStart_ == maze_);
}

void MazeDocument::Undo() {
    // A running stroke that changed cells becomes the newest step first, so it is what gets
    // undone.
    EndStroke();
    if (const EditStep* step = history_.Undo()) Apply(*step, false);
}

void MazeDocument::Redo() {
    EndStroke();
    if (const EditStep* step = history_.Redo()) Apply(*step, true);
}

void MazeDocument::Load(const std::string& path) {
    MazeGrid maze;
    std::int32_t enemyNumber = 0;
    // Reads into locals, so an exception leaves the document as it was.
    ReadMapFile(path, maze, enemyNumber);
    Change(maze, ClampCount(enemyNumber));
    fileName_ = path;
    onDisk_ = ReadMapFileState(path);
    onDiskUnknown_ = false;
    // Must follow Change, so that the clean mark falls on the loaded maze and not on the one
    // before.
    history_.MarkClean();
}

void MazeDocument::LoadContent(const MapFileContent& content) {
    MazeGrid maze;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(content, maze, enemyNumber);
    Change(maze, ClampCount(enemyNumber));
    fileName_.clear();
    onDisk_.reset();
    onDiskUnknown_ = false;
    history_.MarkClean();
}

void MazeDocument::MarkSaved() {
    EndStroke();
    history_.MarkClean();
}

void MazeDocument::Open(const std::string& path) {
    Load(path);
    history_.Clear();
}

void MazeDocument::Save(const std::string& path) {
    EndStroke();
    WriteMapFile(path, maze_, count_);
    // Reached only once the write has succeeded; after a failure the document keeps its old file
    // and clean mark.
    fileName_ = path;
    onDisk_ = ReadMapFileState(path);
    onDiskUnknown_ = false;
    history_.MarkClean();
}

std::optional<MapFileState> MazeDocument::ChangedStateOnDisk() const {
    if (fileName_.empty() || onDiskUnknown_) return std::nullopt;
    auto now = ReadMapFileState(fileName_);
    // A file whose state cannot be read is not reported as changed. One that appears where none
    // was recorded is, because a present state never equals an empty `onDisk_`.
    if (!now || now == onDisk_) return std::nullopt;
    return now;
}

bool MazeDocument::FileChangedOnDisk() const {
    return ChangedStateOnDisk().has_value();
}

bool MazeDocument::SaveWouldReplaceAnotherSave(const std::string& path) const {
    // Only the document's own file is judged; any other path gives false even if a file is there.
    if (path != fileName_) return false;
    // Nobody knows what the file held when the work began: any file there may be another's.
    if (onDiskUnknown_) return ReadMapFileState(path).has_value();
    return FileChangedOnDisk();
}

std::optional<SaveWarning> MazeDocument::WarningBeforeSaving() const {
    return WarningFor(maze_, count_);
}

std::optional<SaveWarning> MazeDocument::WarningFor(const MazeGrid& maze, int enemyCount) {
    const MazeCheck check = CheckMaze(maze, enemyCount);
    // A refusal hides the cut-off floor: with both, the warning carries the refusal and a count of
    // 0.
    if (check.refusal) return SaveWarning{check.refusal, 0};
    if (check.reach.cutOffCells > 0) return SaveWarning{std::nullopt, check.reach.cutOffCells};
    return std::nullopt;
}

MazeCheck MazeDocument::Check() const {
    return CheckMaze(maze_, count_);
}

MazeGrid MazeDocument::WalledMaze() const {
    MazeGrid walled = maze_;
    SetBorderWalls(walled);
    return walled;
}

MapFileContent MazeDocument::ContentToSave(int enemyCount) const {
    // Takes the number from the caller, leaving the document's own as it is.
    return EncodeMapFile(WalledMaze(), ClampCount(enemyCount));
}

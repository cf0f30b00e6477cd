// The editor below the page: the desktop editor's document and tools, compiled to WebAssembly.
// The page hands in the pointer and the keys as cells and the bytes of files and pasted text,
// and reads back what each cell shows and what each action did, as small blocks of numbers.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/BlockFormats.h"
#include "editor/core/MazeDocument.h"
#include "editor/core/tools/EditingTools.h"
#include "editor/core/tools/ToolTable.h"
#include "mapfile/MapFile.h"
#include "mapfile/MazeLink.h"
#include "mapfile/RandomMaze.h"

namespace {

// The share of doors a random maze opens beyond its perfect maze, as the desktop editor's.
constexpr int RandomLoopPercent = 15;

// What a cell shows, as the page draws it.
enum class Look : std::uint8_t { Wall, Floor, CutOff, PreviewWall, PreviewFloor };

struct Editor {
    MazeDocument document;
    EditingTools tools{document};
};

Editor& Page() {
    static Editor* editor = new Editor;  // lives as long as the page
    return *editor;
}

std::array<std::uint8_t, GridBytes> looks{};
std::array<int, 8> answer{};
std::vector<std::uint8_t> inbox;
std::string text;
MapFileContent content{};

const int* Answer(const ToolReport& report) {
    answer = {static_cast<int>(report.kind), report.cells, report.width, report.height};
    return answer.data();
}

int RefusalCode(const std::optional<MapRefusal>& refusal) {
    return refusal ? static_cast<int>(refusal->kind) : -1;
}

const int* Answer(const MazeCheck& check) {
    answer = {check.reach.floorCells,
              check.reach.cutOffCells,
              RefusalCode(check.refusal),
              check.refusal ? check.refusal->enemyNumber : 0,
              check.refusal ? check.refusal->column : 0,
              check.refusal ? check.refusal->row : 0};
    return answer.data();
}

// An undo or a redo: the cells it changed, whether the number changed, and the number now.
const int* HistoryAnswer(const MazeGrid& before, int countBefore) {
    const MazeDocument& document = Page().document;
    int cells = 0;
    for (int i = 0; i < GridBytes; ++i)
        cells += before.bytes[i] != document.Maze().bytes[i];
    answer = {cells, document.EnemyCount() != countBefore, document.EnemyCount()};
    return answer.data();
}

GridCell Cell(int x, int y) {
    return {x, y};
}

}  // namespace

extern "C" {

// A buffer of `size` bytes the page fills before a call that reads it (a file, pasted text).
EMSCRIPTEN_KEEPALIVE std::uint8_t* EditorInbox(int size) {
    inbox.assign(static_cast<std::size_t>(size < 0 ? 0 : size), 0);
    return inbox.data();
}

// The last text an export made, ended by a zero byte.
EMSCRIPTEN_KEEPALIVE const char* EditorText() {
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int EditorColumns() {
    return GridColumns;
}
EMSCRIPTEN_KEEPALIVE int EditorRows() {
    return GridRows;
}

// The value of cell (x, y).
EMSCRIPTEN_KEEPALIVE int EditorCell(int x, int y) {
    return IsOnGrid(x, y) ? Page().document.Maze().At(x, y) : -1;
}

// What every cell shows now, in the grid's own order (column by column): wall, floor, floor cut
// off from the rest, or what the action under way would make it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* EditorLooks() {
    const Editor& page = Page();
    const MazeGrid& maze = page.document.Maze();
    const MazeCheck check = page.document.Check();
    const std::optional<MazeGrid> preview = page.tools.Preview();
    for (int i = 0; i < GridBytes; ++i) {
        Look look = !IsOpen(maze.bytes[i])  ? Look::Wall
                    : check.reach.cutOff[i] ? Look::CutOff
                                            : Look::Floor;
        if (preview && preview->bytes[i] != maze.bytes[i])
            look = IsOpen(preview->bytes[i]) ? Look::PreviewFloor : Look::PreviewWall;
        looks[i] = static_cast<std::uint8_t>(look);
    }
    return looks.data();
}

// The selection: shown (0 or 1), left, top, right, bottom.
EMSCRIPTEN_KEEPALIVE const int* EditorSelection() {
    const auto selection = Page().tools.Selection();
    answer = {selection.has_value(), selection ? selection->left : 0,
              selection ? selection->top : 0, selection ? selection->right : 0,
              selection ? selection->bottom : 0};
    return answer.data();
}

// The tools, by their place in the row.
EMSCRIPTEN_KEEPALIVE void EditorChoose(int index) {
    const auto table = ToolTable();
    if (index >= 0 && index < static_cast<int>(table.size()))
        Page().tools.Choose(table[index].name);
}
EMSCRIPTEN_KEEPALIVE int EditorActiveTool() {
    const auto table = ToolTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == Page().tools.Active()) return static_cast<int>(i);
    return 0;
}

// The pointer and the keys, in cells. Each action answers with its report: kind, cells, width
// and height.
EMSCRIPTEN_KEEPALIVE const int* EditorPress(int x, int y, int shift) {
    return Answer(Page().tools.Press(Cell(x, y), shift));
}
EMSCRIPTEN_KEEPALIVE void EditorMove(int x, int y, int shift) {
    Page().tools.MoveTo(Cell(x, y), shift);
}
// Let go over (x, y), or away from the grid (`over` 0): a stroke ends where it last was.
EMSCRIPTEN_KEEPALIVE const int* EditorRelease(int x, int y, int over, int shift) {
    return Answer(Page().tools.Release(over ? std::optional(Cell(x, y)) : std::nullopt, shift));
}
EMSCRIPTEN_KEEPALIVE void EditorLeave() {
    Page().tools.Leave();
}
EMSCRIPTEN_KEEPALIVE const int* EditorCancel() {
    return Answer(Page().tools.Cancel());
}
EMSCRIPTEN_KEEPALIVE void EditorCursorAt(int x, int y) {
    Page().tools.CursorAt(Cell(x, y));
}
EMSCRIPTEN_KEEPALIVE const int* EditorShiftStep(int fromX, int fromY, int toX, int toY) {
    return Answer(Page().tools.ShiftStep(Cell(fromX, fromY), Cell(toX, toY)));
}
EMSCRIPTEN_KEEPALIVE const int* EditorEndKeyboardStroke() {
    return Answer(Page().tools.EndKeyboardStroke());
}
EMSCRIPTEN_KEEPALIVE const int* EditorApplyAt(int x, int y, int shift) {
    return Answer(Page().tools.ApplyAt(Cell(x, y), shift));
}
EMSCRIPTEN_KEEPALIVE int EditorInStroke() {
    return Page().document.InStroke();
}

// The selection as the clipboard's text (EditorText); with `cut`, its cells then turn to wall.
// Kind Nothing when nothing is selected.
EMSCRIPTEN_KEEPALIVE const int* EditorCopy(int cut) {
    ToolReport report;
    auto& tools = Page().tools;
    const auto block = cut ? tools.Cut(report) : tools.Copy(report);
    text = block ? BlockToText(*block) : std::string();
    return Answer(block ? report : ToolReport{});
}
EMSCRIPTEN_KEEPALIVE const int* EditorDeleteSelection() {
    return Answer(Page().tools.DeleteSelection());
}
// The inbox's text shown as a block at (x, y) until placed: 1, or 0 when it holds no block.
EMSCRIPTEN_KEEPALIVE int EditorStartPaste(int x, int y) {
    auto block = BlockFromText(std::string(inbox.begin(), inbox.end()));
    if (!block) return 0;
    Page().tools.StartPaste(std::move(*block), Cell(x, y));
    return 1;
}
EMSCRIPTEN_KEEPALIVE int EditorPasting() {
    return Page().tools.Pasting();
}
EMSCRIPTEN_KEEPALIVE const int* EditorPlacePaste() {
    return Answer(Page().tools.PlacePaste());
}
EMSCRIPTEN_KEEPALIVE const int* EditorFlipLeftRight() {
    return Answer(Page().tools.FlipLeftRight());
}
EMSCRIPTEN_KEEPALIVE const int* EditorFlipTopBottom() {
    return Answer(Page().tools.FlipTopBottom());
}
EMSCRIPTEN_KEEPALIVE const int* EditorTurnHalf() {
    return Answer(Page().tools.TurnHalf());
}
EMSCRIPTEN_KEEPALIVE const int* EditorTurnQuarter() {
    return Answer(Page().tools.TurnQuarter());
}

// Undo and redo answer: cells changed, whether the number changed, the number now.
EMSCRIPTEN_KEEPALIVE const int* EditorUndo() {
    const MazeGrid before = Page().document.Maze();
    const int count = Page().document.EnemyCount();
    Page().document.Undo();
    return HistoryAnswer(before, count);
}
EMSCRIPTEN_KEEPALIVE const int* EditorRedo() {
    const MazeGrid before = Page().document.Maze();
    const int count = Page().document.EnemyCount();
    Page().document.Redo();
    return HistoryAnswer(before, count);
}

EMSCRIPTEN_KEEPALIVE void EditorClear() {
    Page().document.Clear();
}
// A random maze from the 64-bit seed high:low, in one step.
EMSCRIPTEN_KEEPALIVE void EditorRandomMaze(std::uint32_t seedHigh, std::uint32_t seedLow) {
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    Page().document.ReplaceMaze(
        RandomMaze(seed, {MaxMazeRoomColumns, MaxMazeRoomRows, RandomLoopPercent}));
}
EMSCRIPTEN_KEEPALIVE void EditorSetEnemyCount(int count) {
    Page().document.SetEnemyCount(count);
}
EMSCRIPTEN_KEEPALIVE int EditorEnemyCount() {
    return Page().document.EnemyCount();
}

// The live check of the maze as it would be saved with `enemyCount`: floor cells, cut off,
// the refusal's kind (-1 none, 0 too many enemies, 1 no start cell, 2 no enemy cell), its
// enemy number, column and row.
EMSCRIPTEN_KEEPALIVE const int* EditorCheck(int enemyCount) {
    return Answer(CheckMaze(Page().document.Maze(), enemyCount));
}

// Saving: the border walled as one step, as every save starts; then the 613 bytes to write
// with `enemyCount` (the document is not changed by them); once written, the work is clean.
EMSCRIPTEN_KEEPALIVE void EditorWallBorder() {
    Page().document.WallBorder();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* EditorContentToSave(int enemyCount) {
    content = Page().document.ContentToSave(enemyCount);
    return content.data();
}
EMSCRIPTEN_KEEPALIVE int EditorMapFileBytes() {
    return MapFileBytes;
}
EMSCRIPTEN_KEEPALIVE void EditorMarkSaved() {
    Page().document.MarkSaved();
}
EMSCRIPTEN_KEEPALIVE int EditorIsClean() {
    return Page().document.IsClean();
}

// The inbox's bytes read as a map file is read: its first 613 bytes, as one step. 0 when the
// file is shorter than a map (nothing changes then), else 1.
EMSCRIPTEN_KEEPALIVE int EditorLoadInbox() {
    if (inbox.size() < static_cast<std::size_t>(MapFileBytes)) return 0;
    MapFileContent read{};
    std::copy_n(inbox.begin(), MapFileBytes, read.begin());
    Page().document.LoadContent(read);
    return 1;
}

// The fragment of the link that plays the maze as Save would write it with `enemyCount`
// ("#maze=" and 818 characters), as EditorText.
EMSCRIPTEN_KEEPALIVE const char* EditorLink(int enemyCount) {
    text = MazeLinkFragment(Page().document.ContentToSave(enemyCount));
    return text.c_str();
}

// The maze of the address or fragment in the inbox: at the start (`asStart`), the work begins
// with it, clean and with no history; later it is loaded as one step. 1, or 0 when the text
// holds no maze (nothing changes then, and EditorText says why). A maze the game would refuse
// is opened: it is there to be mended.
EMSCRIPTEN_KEEPALIVE int EditorOpenLink(int asStart) {
    const MazeLinkReading reading = DecodeMazeLink(std::string(inbox.begin(), inbox.end()));
    if (!reading.maze) {
        text = MazeLinkErrorText(*reading.error);
        return 0;
    }
    MazeDocument& document = Page().document;
    if (asStart) {
        MazeGrid maze;
        std::int32_t enemyNumber = 0;
        DecodeMapFile(*reading.maze, maze, enemyNumber);
        document.Reset(maze, enemyNumber);  // the number clamped as a file's is
    } else {
        document.LoadContent(*reading.maze);
    }
    return 1;
}
}

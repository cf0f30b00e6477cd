// A map maker's work through the editor's document and tools alone: no Qt, no window, no
// pixels, thousands of inputs a second (the window with its painting is fuzz_editor). Each
// input byte picks an action (a tool chosen, the pointer pressed, moved and released anywhere
// on and around the grid, the keyboard cursor's strokes and Return, Esc, the selection copied
// as the clipboard's two forms, cut, deleted and pasted, flips and turns, undo and redo, Clear
// and the enemy number); the bytes after it are its cells. After each action: no tool touched
// the border ring, a preview changed nothing, undo and redo give back what they took, and a
// block reads back from both clipboard forms as it was written.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/core/BlockFormats.h"
#include "editor/core/MazeDocument.h"
#include "editor/core/tools/EditingTools.h"
#include "editor/core/tools/ToolTable.h"
#include "fuzz/FuzzCheck.h"
#include "mapfile/MapPlayability.h"

namespace {

bool SameBorder(const MazeGrid& a, const MazeGrid& b) {
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            if (!InteriorRect.Contains({x, y}) && a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The block's two clipboard forms read back: every value from the editor's own, every kind
// from the text.
void CheckClipboardForms(const CellBlock& block) {
    Check(BlockFromBytes(BlockToBytes(block)) == block, "the block's own form keeps every value");
    const auto text = BlockFromText(BlockToText(block));
    Check(text && text->width == block.width && text->height == block.height,
          "the text form keeps the block's size");
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            Check(IsOpen(text->At(x, y)) == IsOpen(block.At(x, y)),
                  "the text form keeps each cell's kind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MazeDocument document;
    EditingTools tools(document);
    std::optional<CellBlock> clipboard;
    std::size_t i = 0;
    const auto next = [&] { return i < size ? data[i++] : std::uint8_t{0}; };
    // A cell on the grid or up to two cells beyond it.
    const auto cell = [&] {
        const int x = next() % (GridColumns + 4) - 2;
        return GridCell{x, next() % (GridRows + 4) - 2};
    };
    while (i < size) {
        const std::uint8_t action = next();
        const bool shift = action & 0x80;
        const MazeGrid before = document.Maze();
        bool toolAction = true;
        switch (action % 16) {
            case 0: {
                const auto table = ToolTable();
                tools.Choose(table[next() % table.size()].name);
                break;
            }
            case 1:
                tools.Press(cell(), shift);
                break;
            case 2:
            case 3:
                tools.MoveTo(cell(), shift);
                break;
            case 4:
                if (next() % 4 == 0)
                    tools.Release(std::nullopt, shift);
                else
                    tools.Release(cell(), shift);
                break;
            case 5: {
                const GridCell at = ClampToInterior(cell());
                tools.CursorAt(at);
                tools.ApplyAt(at, shift);
                break;
            }
            case 6: {  // Shift+arrow: one cell across or down
                const GridCell from = ClampToInterior(cell());
                const int step = next() % 4;
                const GridCell to = ClampToInterior(
                    {from.x + (step == 0) - (step == 1), from.y + (step == 2) - (step == 3)});
                tools.CursorAt(from);
                tools.ShiftStep(from, to);
                if (shift) tools.EndKeyboardStroke();
                break;
            }
            case 7:
                tools.Cancel();
                break;
            case 8: {
                ToolReport report;
                if (auto copied = shift ? tools.Cut(report) : tools.Copy(report)) {
                    CheckClipboardForms(*copied);
                    clipboard = std::move(copied);
                }
                break;
            }
            case 9:
                tools.DeleteSelection();
                break;
            case 10:  // Ctrl+V, from the editor's own form or as text from elsewhere
                if (clipboard) {
                    tools.StartPaste(shift ? *BlockFromText(BlockToText(*clipboard)) : *clipboard,
                                     cell());
                    if (next() % 2) tools.PlacePaste();
                }
                break;
            case 11: {  // text from a chat or a file, of the input's own bytes
                const std::size_t length = next() % 64;
                const std::string text(reinterpret_cast<const char*>(data + i),
                                       std::min(length, size - i));
                i += text.size();
                if (auto block = BlockFromText(text)) {
                    CheckClipboardForms(*block);
                    clipboard = std::move(block);
                }
                break;
            }
            case 12: {
                const int which = next() % 4;
                which == 0   ? tools.FlipLeftRight()
                : which == 1 ? tools.FlipTopBottom()
                : which == 2 ? tools.TurnHalf()
                             : tools.TurnQuarter();
                break;
            }
            case 13: {  // undo, then redo: back to where it was
                toolAction = false;
                tools.Cancel();
                const MazeGrid now = document.Maze();
                const int count = document.EnemyCount();
                if (!document.CanUndo()) break;
                document.Undo();
                Check(document.CanRedo(), "an undone step can be redone");
                if (next() % 2) break;
                document.Redo();
                Check(document.Maze() == now && document.EnemyCount() == count,
                      "redo gives back what undo took");
                break;
            }
            case 14:
                toolAction = false;
                tools.Cancel();
                document.Clear();
                break;
            default:
                toolAction = false;
                document.SetEnemyCount(next() % 40 - 5);
                Check(document.EnemyCount() >= 0 && document.EnemyCount() <= MaxEnemyNumber,
                      "the enemy number within 0..30");
                break;
        }
        if (toolAction) Check(SameBorder(before, document.Maze()), "no tool changes the border");
        const MazeGrid shown = document.Maze();
        if (const auto preview = tools.Preview())
            Check(SameBorder(*preview, shown), "a preview keeps the border");
        Check(document.Maze() == shown, "a preview changes nothing");
        if (const auto selection = tools.Selection())
            Check(InteriorRect.Contains({selection->left, selection->top}) &&
                      InteriorRect.Contains({selection->right, selection->bottom}),
                  "the selection lies in the interior");
    }
    return 0;
}

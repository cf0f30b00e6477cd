/*
 * Changes a maze's cells in place for drawing, filling, pasting, flipping and turning. Lines and
 * rooms go cell by cell through SetKind, which spares the border, while the flood fill steps
 * through byte indexes and looks the border up in a table. Pasting clips itself to the interior;
 * copying, flipping and turning take their rectangle as given, so one that must spare the border
 * has to be clipped beforehand. No state is kept between calls.
 */
#include "editor/core/GridTools.h"

#include <algorithm>
#include <array>
#include <utility>

CellRect CellRect::Spanning(GridCell a, GridCell b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void SetKind(MazeGrid& maze, GridCell cell, bool open) {
    if (!IsInteriorCell(cell)) return;
    std::uint8_t& value = maze.At(cell.x, cell.y);
    // Compares kinds, not bytes: an open cell holding something other than CellFloor keeps that
    // value when asked to be open.
    if (IsOpen(value) != open) value = open ? CellFloor : CellWall;
}

GridCell ClampToInterior(GridCell cell) {
    return {std::clamp(cell.x, FirstInteriorColumn, LastInteriorColumn),
            std::clamp(cell.y, FirstInteriorRow, LastInteriorRow)};
}

// Ask before painting the cell, as afterwards the answer is the opposite kind. The cell must lie
// on the grid.
bool KindAfterToggle(const MazeGrid& maze, GridCell cell) {
    return !IsOpen(maze.At(cell.x, cell.y));
}

void DrawLine(MazeGrid& maze, GridCell from, GridCell to, bool open) {
    ForEachLineCell(from, to, [&](GridCell cell) { SetKind(maze, cell, open); });
}

// A rectangle one or two cells wide is all outline, so `filled` makes no difference to it.
void DrawRoom(MazeGrid& maze, const CellRect& rect, bool filled) {
    for (int x = rect.left; x <= rect.right; ++x)
        for (int y = rect.top; y <= rect.bottom; ++y)
            if (filled || x == rect.left || x == rect.right || y == rect.top || y == rect.bottom)
                SetKind(maze, {x, y}, false);
}

namespace {

// Whether each cell, by its index, lies inside the border ring: a flood steps by index, and the
// neighbours of an interior cell are always on the grid.
constexpr std::array<bool, GridBytes> InteriorByIndex = [] {
    std::array<bool, GridBytes> interior{};
    // Indexes run down the columns, x * GridRows + y, so the quotient is the column and the
    // remainder the row.
    for (int i = 0; i < GridBytes; ++i)
        interior[i] = IsInteriorCell({i / GridRows, i % GridRows});
    return interior;
}();

}  // namespace

int FloodFill(MazeGrid& maze, GridCell start) {
    if (!IsInteriorCell(start)) return 0;
    const bool kind = IsOpen(maze.At(start.x, start.y));
    const std::uint8_t turned = kind ? CellWall : CellFloor;
    // Each cell is pushed once: it is turned as it is pushed, so it no longer matches.
    std::array<std::uint16_t, GridBytes> pending;
    int count = 0;
    const auto take = [&](int index) {
        std::uint8_t& value = maze.bytes[index];
        if (!InteriorByIndex[index] || IsOpen(value) != kind) return;
        value = turned;
        pending[count++] = static_cast<std::uint16_t>(index);
    };
    take(CellIndex(start.x, start.y));
    int filled = 0;
    while (count > 0) {
        const int cell = pending[--count];
        ++filled;
        // One index is a step within a column, GridRows a step to the next column. Only interior
        // cells are ever pending, so all four neighbours have valid indexes.
        take(cell - 1);
        take(cell + 1);
        take(cell - GridRows);
        take(cell + GridRows);
    }
    return filled;
}

void WallIn(MazeGrid& maze, const CellRect& rect) {
    DrawRoom(maze, rect, true);
}

std::optional<CellRect> ClipToInterior(const CellRect& rect) {
    const CellRect clipped{
        std::max(rect.left, InteriorRect.left), std::max(rect.top, InteriorRect.top),
        std::min(rect.right, InteriorRect.right), std::min(rect.bottom, InteriorRect.bottom)};
    // A rectangle wholly outside ends up inverted: columns -2 to 0 clip to left 1, right 0, width
    // 0.
    if (clipped.Width() <= 0 || clipped.Height() <= 0) return std::nullopt;
    return clipped;
}

CellBlock CopyBlock(const MazeGrid& maze, const CellRect& rect) {
    CellBlock block{rect.Width(), rect.Height(), {}};
    block.values.reserve(static_cast<std::size_t>(block.width * block.height));
    // Rows must be the outer loop, because CellBlock::At looks for a value at y * width + x.
    for (int y = rect.top; y <= rect.bottom; ++y)
        for (int x = rect.left; x <= rect.right; ++x)
            block.values.push_back(maze.At(x, y));
    return block;
}

std::optional<CellRect> PasteBlock(MazeGrid& maze, const CellBlock& block, GridCell at) {
    // `covered` is in maze cells, so subtracting `at` gives the block's own. With `at.x` -1 the
    // first column written is 1, taken from block column 2; block columns 0 and 1 are cut off.
    const auto covered =
        ClipToInterior({at.x, at.y, at.x + block.width - 1, at.y + block.height - 1});
    if (!covered) return std::nullopt;
    for (int y = covered->top; y <= covered->bottom; ++y)
        for (int x = covered->left; x <= covered->right; ++x)
            maze.At(x, y) = block.At(x - at.x, y - at.y);
    return covered;
}

// Swaps pairs from the outside in; with an odd width the middle column stays.
void FlipLeftRight(MazeGrid& maze, const CellRect& rect) {
    for (int y = rect.top; y <= rect.bottom; ++y)
        for (int left = rect.left, right = rect.right; left < right; ++left, --right)
            std::swap(maze.At(left, y), maze.At(right, y));
}

void FlipTopBottom(MazeGrid& maze, const CellRect& rect) {
    for (int x = rect.left; x <= rect.right; ++x)
        for (int top = rect.top, bottom = rect.bottom; top < bottom; ++top, --bottom)
            std::swap(maze.At(x, top), maze.At(x, bottom));
}

void TurnHalf(MazeGrid& maze, const CellRect& rect) {
    FlipLeftRight(maze, rect);
    FlipTopBottom(maze, rect);
}

bool TurnQuarter(MazeGrid& maze, const CellRect& rect) {
    if (rect.Width() != rect.Height()) return false;
    // Reads from a copy, since writing in place would overwrite cells not yet moved. With size 3,
    // block cell (2, 0) goes to column 2, row 2 of the rectangle.
    const CellBlock block = CopyBlock(maze, rect);
    const int size = rect.Width();
    // Clockwise: the block's row y becomes column size - 1 - y.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            maze.At(rect.left + size - 1 - y, rect.top + x) = block.At(x, y);
    return true;
}

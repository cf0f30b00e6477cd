#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/core/EditorRules.h"

// A rectangle of cells, both corners included.
struct CellRect {
    int left = 0, top = 0, right = -1, bottom = -1;

    static CellRect Spanning(GridCell a, GridCell b);
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Contains(GridCell cell) const {
        return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
    }
    bool operator==(const CellRect&) const = default;
};

// Every cell inside the border ring.
inline constexpr CellRect InteriorRect{FirstInteriorColumn, FirstInteriorRow, LastInteriorColumn,
                                       LastInteriorRow};

// The cells of a rectangle, row by row, with their values as they were: what Copy takes and
// Paste puts down.
struct CellBlock {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;  // row by row, width × height

    std::uint8_t At(int x, int y) const { return values[y * width + x]; }
    bool operator==(const CellBlock&) const = default;
};

// Each tool sets the kind of a cell, wall or floor. A cell that is already of that kind keeps
// its value, so the other values a loaded file holds stay unless a tool turns them over; cells
// outside the interior never change.
void SetKind(MazeGrid& maze, GridCell cell, bool open);

// The interior cell nearest to `cell`: where a drag that left the grid stands.
GridCell ClampToInterior(GridCell cell);

// The value a stroke paints after its first cell: the kind that cell took.
bool KindAfterToggle(const MazeGrid& maze, GridCell cell);

// Calls `visit` for each cell of the straight line from `from` to `to`, both included, each
// cell touching the one before by a side or a corner.
template <class Visit>
void ForEachLineCell(GridCell from, GridCell to, Visit visit) {
    const int dx = to.x > from.x ? to.x - from.x : from.x - to.x;
    const int dy = to.y > from.y ? to.y - from.y : from.y - to.y;
    const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    int error = dx - dy;
    GridCell at = from;
    for (;;) {
        visit(at);
        if (at == to) return;
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            at.x += stepX;
        }
        if (twice < dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

void DrawLine(MazeGrid& maze, GridCell from, GridCell to, bool open);
// A room: the outline of `rect` turned to wall; filled, every cell of it.
void DrawRoom(MazeGrid& maze, const CellRect& rect, bool filled);
// The interior area of `start`'s kind that touches it across sides, turned to the other kind.
// Returns the number of cells turned.
int FloodFill(MazeGrid& maze, GridCell start);
// Every interior cell of `rect` turned to wall.
void WallIn(MazeGrid& maze, const CellRect& rect);

// The part of `rect` that lies inside the border ring; nothing when none does.
std::optional<CellRect> ClipToInterior(const CellRect& rect);
CellBlock CopyBlock(const MazeGrid& maze, const CellRect& rect);
// The block with its top-left cell at `at`, cut to the interior. Returns the cells it covered.
std::optional<CellRect> PasteBlock(MazeGrid& maze, const CellBlock& block, GridCell at);

void FlipLeftRight(MazeGrid& maze, const CellRect& rect);
void FlipTopBottom(MazeGrid& maze, const CellRect& rect);
void TurnHalf(MazeGrid& maze, const CellRect& rect);
// A quarter turn clockwise; only a square turns in place. Returns false for any other shape.
bool TurnQuarter(MazeGrid& maze, const CellRect& rect);

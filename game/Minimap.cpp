/*
 * Draws the top-down map on the window's canvas, cell by cell or as a whole, and reports the
 * changed area to the host. Cell values become tiles through TileFor, and places come from
 * MinimapLeft and MinimapTop, so a moved map needs no other change here.
 */
#include "Minimap.h"

namespace {

// With the map at (332, 5), cell (2, 3) starts at (2 * 8 + 332, 3 * 8 + 5) = (348, 29).
QPoint CellCorner(const GameState& state, int x, int y) {
    return {x * MinimapCell + state.MinimapLeft, y * MinimapCell + state.MinimapTop};
}

QRect CellArea(const GameState& state, int x, int y) {
    return {CellCorner(state, x, y), QSize(MinimapCell, MinimapCell)};
}

QRect MapArea(const GameState& state) {
    return {CellCorner(state, 0, 0), QSize(GridColumns * MinimapCell, GridRows * MinimapCell)};
}

int TileFor(std::uint8_t value) {
    if (value <= 5) return WallTile;
    if (value == CellFloor) return FloorTile;
    if (value == CellVisited) return VisitedTile;
    return -1;  // an enemy marker or any other open value draws nothing
}

void DrawTileImage(Game& game, int x, int y, int tile) {
    const QPoint corner = CellCorner(game.state, x, y);
    DrawOpaque(game.host.Canvas(), game.pictures.mapList[tile], corner.x(), corner.y());
}

}  // namespace

void DrawMinimapTile(Game& game, int x, int y, std::uint8_t value) {
    const int tile = TileFor(value);
    // A value without a tile leaves the cell's pixels as they are.
    if (tile < 0 || game.host.MapHidden()) return;
    DrawTileImage(game, x, y, tile);
    game.host.CanvasChanged(CellArea(game.state, x, y));
}

void DrawMinimapSprite(Game& game, int x, int y, int index) {
    if (game.host.MapHidden()) return;
    const QPoint corner = CellCorner(game.state, x, y);
    DrawMasked(game.host.Canvas(), game.pictures.kyaraList[index], corner.x(), corner.y());
    game.host.CanvasChanged(CellArea(game.state, x, y));
}

void CoverMinimapWithWalls(Game& game) {
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            DrawTileImage(game, x, y, WallTile);
    // One report covers the whole map instead of one for each cell.
    game.host.CanvasChanged(MapArea(game.state));
}

void DrawWholeMinimap(Game& game) {
    if (game.host.MapHidden()) return;
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            // Enemy cells are skipped here and no sprites are drawn; enemies and the player's
            // arrow come back with their next ticks.
            const int tile = TileFor(game.state.ShownCells.At(x, y));
            if (tile >= 0) DrawTileImage(game, x, y, tile);
        }
    }
    game.host.CanvasChanged(MapArea(game.state));
}

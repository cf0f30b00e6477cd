/*
 * Runs the game's rules against a view that paints a real canvas, then checks the pixels. Each
 * test prepares the fixture's shared state and view, calls a rule such as ToggleMapHidden,
 * PlayerTick or StartGame with both, and compares the canvas with the loaded pictures or with the
 * window's blue. Map cells are 8 x 8 pixels, so cell (x, y) starts at (left + 8x, 5 + 8y), where
 * left is 332 except after view size 0 is chosen, which puts it at 132.
 */
#include "game/core/DisplayOptions.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/picture/GameColours.h"
#include "game/picture/MapPictures.h"
#include "testing/MapBuilder.h"
#include "tests/support/PaintedGameFixture.h"

// What the rules tell the window, as the picture layer paints it.

namespace {

class RulesOnThePicture : public PaintedGameFixture {
  protected:
    // Compares the whole grid, cell by cell, with one tile and stops at the first difference. The
    // left edge is a parameter because it moves with the view size, while the top stays at 5.
    bool MapAreaIsAll(int left, int tile) {
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (!BlockEquals(view.canvas, left + 8 * x, 5 + 8 * y,
                                 LoadGamePictures().mapTiles[tile]))
                    return false;
        return true;
    }
    bool IsBlue(const QRect& area) {
        // QRect's bottom and right are the last pixels inside the rectangle, hence <= in both
        // loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (view.canvas.pixel(x, y) != WindowBlue) return false;
        return true;
    }
};

}  // namespace

TEST_F(RulesOnThePicture, ShowAndHideTheMap) {
    state.ShownCells = state.MapCells = GridFromRows({"###", "#.7", "#8#"});
    // Lays wall tiles first, so a cell the toggle does not paint still shows a wall.
    view.CoverMap();
    ToggleMapHidden(state, view);
    EXPECT_FALSE(state.MapHidden);
    EXPECT_FALSE(view.mapHidden);
    const auto& tiles = LoadGamePictures().mapTiles;
    EXPECT_TRUE(BlockEquals(view.canvas, 332 + 8, 5 + 8, tiles[FloorTile]));
    EXPECT_TRUE(BlockEquals(view.canvas, 332 + 16, 5 + 8, tiles[VisitedTile]));
    EXPECT_TRUE(
        BlockEquals(view.canvas, 332 + 8, 5 + 16, tiles[WallTile]));  // 8 kept the wall tile
    EXPECT_TRUE(BlockEquals(view.canvas, 332, 5, tiles[WallTile]));

    ToggleMapHidden(state, view);
    EXPECT_TRUE(state.MapHidden);
    EXPECT_TRUE(view.mapHidden);
    EXPECT_TRUE(MapAreaIsAll(332, WallTile));
}

// With the map shown before any map was loaded, the new place shows walls; hidden, nothing.
TEST_F(RulesOnThePicture, SizeBeforeAnyMap) {
    SetMapHidden(false);
    ChooseViewSize(state, view, 0);
    EXPECT_TRUE(MapAreaIsAll(132, WallTile));

    SetMapHidden(true);
    ChooseViewSize(state, view, 4);
    EXPECT_TRUE(IsBlue(view.canvas.rect()));
}

TEST_F(RulesOnThePicture, ArrowAndViewReachTheWindowOnlyWhileTheMapIsShown) {
    Place(OpenField(), 10, 10, East);
    PlayerTick(state, view);
    EXPECT_EQ(view.mapCalls, 0);  // hidden: the map is left alone
    EXPECT_EQ(Pixel(332 + 80, 5 + 80 + 3), qRgb(0, 0, 255));

    SetMapHidden(false);
    PlayerTick(state, view);
    const QImage& arrow = LoadGamePictures().mapMarkers[East].image;
    // East arrow: row 3 is red across all eight columns.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(332 + 80 + x, 5 + 80 + 3), arrow.pixel(x, 3));
    EXPECT_EQ(Pixel(332 + 80, 5 + 80 + 3), qRgb(248, 0, 0));
    // The view, 180 x 180 stretched to 300 x 300 at (16, 16).
    const QImage& bitmap = view.painter.ViewBitmap();
    // Each bitmap pixel covers 300 / 180, about 1.67, window pixels. The added 1 keeps the sample
    // inside that block despite the integer division: 179 gives 16 + 298 + 1 = 315, the view's
    // last column.
    for (const QPoint p : {QPoint(0, 0), QPoint(90, 90), QPoint(179, 179), QPoint(60, 150)})
        EXPECT_EQ(Pixel(16 + p.x() * 300 / 180 + 1, 16 + p.y() * 300 / 180 + 1), bitmap.pixel(p));
    // The view covers 16 to 315 both ways, so 15 and 316 are the first pixels outside it.
    EXPECT_EQ(Pixel(15, 100), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(316, 100), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(100, 316), qRgb(0, 0, 255));
}

TEST_F(RulesOnThePicture, AnUnchangedFrameRepaintsNothing) {
    Place(GridFromRows({"#####", "#777#", "#####"}), 1, 1, East);
    PlayerTick(state, view);
    EXPECT_EQ(view.changed, QRect(16, 16, 300, 300));
    // Emptied by hand, so anything found here afterwards comes from the second tick.
    view.changed = QRect();
    PlayerTick(state, view);  // no figures, nothing moved: the window already shows this frame
    EXPECT_TRUE(view.changed.isEmpty());
}

TEST_F(RulesOnThePicture, HiddenMapShowsOnlyWallTiles) {
    const auto& tiles = LoadGamePictures().mapTiles;
    StartGame(state, view, WriteMap(SampleMaze(), 3));
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            ASSERT_TRUE(BlockEquals(view.canvas, 332 + 8 * x, 5 + 8 * y, tiles[WallTile]));
    EXPECT_EQ(Pixel(331, 5), WindowBlue);
    EXPECT_EQ(Pixel(332 + 232, 5), WindowBlue);
    EXPECT_EQ(Pixel(332, 5 + 168), WindowBlue);
}

TEST_F(RulesOnThePicture, ShownMapHasTilesEnemiesAndTheNorthArrow) {
    const auto& pictures = LoadGamePictures();
    SetMapHidden(false);
    StartGame(state, view, WriteMap(SampleMaze(), 2));

    // Starting from the painted canvas makes everything outside the map equal from the outset. The
    // opaque tiles below then replace every map pixel, so the final comparison tests the map
    // alone.
    QImage expected = view.canvas;
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            const std::uint8_t value = state.MapCells.At(x, y);
            const int tile = value <= 5   ? WallTile
                             : value == 6 ? FloorTile
                             : value == 7 ? VisitedTile
                                          : WallTile;
            DrawOpaque(expected, pictures.mapTiles[tile], 332 + 8 * x, 5 + 8 * y);
        }
    }
    // The enemy number is the last index, so 2 means three enemies, 0 to 2.
    for (int i = 0; i <= 2; ++i) {
        const Enemy& enemy = state.Enemies[i];
        const int tile = state.MapCells.At(enemy.X, enemy.Y) == 6 ? FloorTile : VisitedTile;
        DrawOpaque(expected, pictures.mapTiles[tile], 332 + 8 * enemy.X, 5 + 8 * enemy.Y);
    }
    // Markers wait until all tiles are down, since an opaque tile would wipe out a marker already
    // drawn in its cell. The player's arrow goes last, over any enemy in the same cell.
    for (int i = 0; i <= 2; ++i)
        DrawMasked(expected, pictures.mapMarkers[EnemyMarker], 332 + 8 * state.Enemies[i].X,
                   5 + 8 * state.Enemies[i].Y);
    DrawMasked(expected, pictures.mapMarkers[North], 332 + 8 * state.Player.X,
               5 + 8 * state.Player.Y);
    EXPECT_EQ(view.canvas, expected);
}

/*
 * Checks where the minimap and the lives stand and what is painted when the map is shown or hidden
 * and when the view changes size. The tests call the game's handlers on the fixture's state and
 * host, then read positions from these and pixels from the host's canvas. The map's left edge
 * follows the view width plus 32, so a view 100 wide puts it at 132.
 */
#include "DisplayOptions.h"
#include "GameColours.h"
#include "GameFixture.h"
#include "MapBuilder.h"
#include "Minimap.h"

namespace {

class DisplayOptionsTest : public GameFixture {
  protected:
    bool MapAreaIsAll(int left, int tile) {
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (!BlockEquals(host.canvas, left + 8 * x, 5 + 8 * y,
                                 LoadGamePictures().mapList[tile]))
                    return false;
        return true;
    }
    // QRect's right and bottom are the last pixels inside it, hence the <= in both loops.
    bool IsBlue(const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (host.canvas.pixel(x, y) != WindowBlue) return false;
        return true;
    }
};

}  // namespace

TEST_F(DisplayOptionsTest, ShowAndHideTheMap) {
    state.ShownCells = state.MapCells = GridFromRows({"###", "#.7", "#8#"});
    // Needed first: a cell of value 8 draws no tile, so the one at (1, 2) shows whatever was
    // painted there before.
    CoverMinimapWithWalls(game);
    K2Click(game);
    EXPECT_FALSE(host.mapHidden);
    const auto& tiles = LoadGamePictures().mapList;
    EXPECT_TRUE(BlockEquals(host.canvas, 332 + 8, 5 + 8, tiles[FloorTile]));
    EXPECT_TRUE(BlockEquals(host.canvas, 332 + 16, 5 + 8, tiles[VisitedTile]));
    EXPECT_TRUE(
        BlockEquals(host.canvas, 332 + 8, 5 + 16, tiles[WallTile]));  // 8 kept the wall tile
    EXPECT_TRUE(BlockEquals(host.canvas, 332, 5, tiles[WallTile]));

    K2Click(game);
    EXPECT_TRUE(host.mapHidden);
    EXPECT_TRUE(MapAreaIsAll(332, WallTile));
}

TEST_F(DisplayOptionsTest, SizeBeforeAnyMap) {
    host.mapHidden = false;
    SetViewSize(game, 100, 100);
    EXPECT_TRUE(MapAreaIsAll(132, WallTile));
    EXPECT_EQ(host.lives.left, 132);

    host.mapHidden = true;
    SetViewSize(game, 500, 500);
    EXPECT_TRUE(IsBlue(host.canvas.rect()));
    // The map's place is worked out even while it is hidden and none of it is painted.
    EXPECT_EQ(state.MinimapLeft, 532);
}

TEST_F(DisplayOptionsTest, FullWindowAndClearingFromLargeToSmall) {
    host.mapHidden = false;
    state.ShownCells = OpenField();
    SetFullWindowView(game);
    EXPECT_EQ(state.ViewWidth, 896);
    EXPECT_EQ(state.ViewHeight, 640);
    EXPECT_EQ(state.MinimapLeft, 928);
    EXPECT_EQ(host.lives.left, 928);
    EXPECT_TRUE(IsBlue(host.canvas.rect()));  // the map lies beyond the client area

    host.canvas.fill(qRgb(1, 2, 3));  // the old view and map
    SetViewSize(game, 200, 200);
    EXPECT_TRUE(IsBlue(QRect(0, 0, 232, 672)));
    // The old view's area right of the new map's left edge and below the map: the top is 5 + 21 *
    // 8 = 173, the width 928 - 232 = 696 and the height 672 - 173 = 499.
    EXPECT_TRUE(IsBlue(QRect(232, 173, 696, 499)));
    EXPECT_TRUE(BlockEquals(host.canvas, 232, 5, LoadGamePictures().mapList[WallTile]));
    EXPECT_TRUE(BlockEquals(host.canvas, 240, 13, LoadGamePictures().mapList[FloorTile]));
}

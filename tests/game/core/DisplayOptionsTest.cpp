#include "game/core/DisplayOptions.h"
#include "game/picture/GameColours.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

class DisplayOptionsTest : public GameFixture {
  protected:
    bool MapAreaIsAll(int left, int tile) {
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (!BlockEquals(view.canvas, left + 8 * x, 5 + 8 * y,
                                 LoadGamePictures().mapTiles[tile]))
                    return false;
        return true;
    }
    bool IsBlue(const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (view.canvas.pixel(x, y) != WindowBlue) return false;
        return true;
    }
};

}  // namespace

TEST_F(DisplayOptionsTest, ShowAndHideTheMap) {
    state.ShownCells = state.MapCells = GridFromRows({"###", "#.7", "#8#"});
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

TEST_F(DisplayOptionsTest, SizeBeforeAnyMap) {
    SetMapHidden(false);
    SetViewSize(state, view, 100, 100);
    EXPECT_TRUE(MapAreaIsAll(132, WallTile));
    EXPECT_EQ(view.layout.MinimapLeft, 132);

    SetMapHidden(true);
    SetViewSize(state, view, 500, 500);
    EXPECT_TRUE(IsBlue(view.canvas.rect()));
    EXPECT_EQ(state.Layout.MinimapLeft, 532);
    EXPECT_EQ(view.layout, state.Layout);
}

TEST_F(DisplayOptionsTest, FullWindowAndClearingFromLargeToSmall) {
    SetMapHidden(false);
    state.ShownCells = OpenField();
    SetFullWindowView(state, view, 928, 672);
    EXPECT_EQ(state.Layout.ViewWidth, 896);
    EXPECT_EQ(state.Layout.ViewHeight, 640);
    EXPECT_EQ(state.Layout.MinimapLeft, 928);
    EXPECT_EQ(view.layout.MinimapLeft, 928);
    EXPECT_TRUE(IsBlue(view.canvas.rect()));  // the map lies beyond the client area

    view.canvas.fill(qRgb(1, 2, 3));  // the old view and map
    SetViewSize(state, view, 200, 200);
    EXPECT_TRUE(IsBlue(QRect(0, 0, 232, 672)));
    EXPECT_TRUE(IsBlue(QRect(232, 173, 696, 499)));
    EXPECT_TRUE(BlockEquals(view.canvas, 232, 5, LoadGamePictures().mapTiles[WallTile]));
    EXPECT_TRUE(BlockEquals(view.canvas, 240, 13, LoadGamePictures().mapTiles[FloorTile]));
}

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

// Each size is kept, told to the view, and the map redrawn at its new place only while shown.
TEST_F(DisplayOptionsTest, SizesAreKeptAndTheShownMapRedrawn) {
    state.ShownCells = OpenField();
    for (int choice = 0; choice < 6; ++choice) {
        for (const bool hidden : {false, true}) {
            SetMapHidden(hidden);
            const int mapCalls = view.mapCalls;
            ChooseViewSize(state, view, choice);
            const ViewSize size{FixedViewSizes[choice], FixedViewSizes[choice]};
            EXPECT_EQ(state.View, size) << choice;
            EXPECT_EQ(view.viewSize, size) << choice;
            EXPECT_EQ(view.mapCalls, mapCalls + (hidden ? 0 : 1)) << choice;
        }
    }
    SetMapHidden(false);
    SetViewSize(state, view, {896, 640});  // the full window's, as the window measured it
    EXPECT_EQ(state.View, (ViewSize{896, 640}));
    EXPECT_EQ(view.viewSize, state.View);
}

// With the map shown before any map was loaded, the new place shows walls; hidden, nothing.
TEST_F(DisplayOptionsTest, SizeBeforeAnyMap) {
    SetMapHidden(false);
    ChooseViewSize(state, view, 0);
    EXPECT_TRUE(MapAreaIsAll(132, WallTile));

    SetMapHidden(true);
    ChooseViewSize(state, view, 4);
    EXPECT_TRUE(IsBlue(view.canvas.rect()));
}

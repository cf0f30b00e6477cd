#include "game/core/DisplayOptions.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

class DisplayOptionsTest : public GameFixture {
  protected:
    bool MapToldAll(int value) const {
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (view.MapCell(x, y) != ToldMapCell{value, ToldMapCell::NoMarker}) return false;
        return true;
    }
};

}  // namespace

// Shown, the map is told cell by cell as the rules hold it; hidden, it is covered.
TEST_F(DisplayOptionsTest, ShowingAndHidingTellsTheMapOrCoversIt) {
    state.ShownCells = state.MapCells = GridFromRows({"###", "#.7", "#8#"});
    ToggleMapHidden(state, view);
    EXPECT_FALSE(state.MapHidden);
    EXPECT_FALSE(view.mapHidden);
    EXPECT_EQ(view.MapCell(1, 1).value, CellFloor);
    EXPECT_EQ(view.MapCell(2, 1).value, CellVisited);
    EXPECT_EQ(view.MapCell(1, 2).value, CellEnemy);
    EXPECT_EQ(view.MapCell(0, 0).value, CellWall);

    ToggleMapHidden(state, view);
    EXPECT_TRUE(state.MapHidden);
    EXPECT_TRUE(view.mapHidden);
    EXPECT_TRUE(MapToldAll(ToldMapCell::Covered));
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
            EXPECT_EQ(view.picture.viewSize, size) << choice;
            EXPECT_EQ(view.mapCalls, mapCalls + (hidden ? 0 : 1)) << choice;
            EXPECT_EQ(MapToldAll(ToldMapCell::Cleared), hidden) << choice;
        }
    }
    SetMapHidden(false);
    SetViewSize(state, view, {896, 640});  // the full window's, as the window measured it
    EXPECT_EQ(state.View, (ViewSize{896, 640}));
    EXPECT_EQ(view.picture.viewSize, state.View);
}

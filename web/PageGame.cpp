// The game below the page: the rules and the pixel library, with a picture of the desktop
// window's client area as the page's canvas. The page hands in a map's bytes and the player's
// moves and ticks, and copies what changed onto its canvas.
#include <emscripten.h>

#include <array>
#include <cstdint>

#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/GameState.h"
#include "game/core/GameView.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/pixels/CanvasPainter.h"
#include "game/pixels/GameImages.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"

namespace {

constexpr int CanvasWidth = 928, CanvasHeight = 672;

const GameImages& Pictures() {
    static const GameImages pictures = MakeGameImages(MakeViewArt());
    return pictures;
}

// The window as the page shows it: the picture painted, the rest kept for the page to read.
class PageView : public GameView {
  public:
    PageView() : canvas(CanvasWidth, CanvasHeight, WindowBlue), painter(&Pictures()) {}

    void ShowMapCell(int x, int y, std::uint8_t value) override {
        Changed(painter.DrawMapCell(canvas.View(), x, y, value));
    }
    void ShowMapMarker(int x, int y, int marker) override {
        Changed(painter.DrawMapMarker(canvas.View(), x, y, marker));
    }
    void ShowWholeMap(const MazeGrid& cells) override {
        Changed(painter.DrawWholeMap(canvas.View(), cells));
    }
    void CoverMap() override { Changed(painter.CoverMap(canvas.View())); }
    void ShowMapHidden(bool) override {}
    void ShowView(const ViewCells& cells, int bobPhase) override {
        Changed(painter.DrawView(canvas.View(), cells, bobPhase));
    }
    void ShowViewSize(const ViewSize& size) override {
        Changed(painter.LayOut(canvas.View(), size));
    }
    void ShowCounts(int visitCount, int floorCount) override {
        visits = visitCount;
        floorTotal = floorCount;
    }
    void ShowMessage(GameMessage shown) override {
        message = shown == GameMessage::Finished ? 1 : 2;
    }
    void ShowTimers(bool, bool) override {}
    void ShowEnemyPeriod(int) override {}
    void ShowLives(int count, bool) override { lives = count; }

    void Changed(const PixelRect& area) {
        const PixelRect seen = area.Intersected(canvas.Rect());
        changed = changed.United(seen);
    }

    PixelImage canvas;
    CanvasPainter painter;
    PixelRect changed;
    int visits = 0, floorTotal = 0, lives = MaxLives;
    int message = 0;  // 1 finished, 2 died; until the page has read it
};

PageView* view;
GameState state;
MapFileContent mapBytes{};
std::array<int, 4> changedArea{};

PageView& View() {
    if (!view) view = new PageView;  // lives as long as the page
    return *view;
}

}  // namespace

extern "C" {

// Where the page puts a map file's 613 bytes before starting a game on them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* PageMapBytes() {
    return mapBytes.data();
}

// Starts a game on the map bytes, the random numbers seeded with `seed`, the map shown or not:
// 0, or 1 when the maze cannot be played (nothing changes then).
EMSCRIPTEN_KEEPALIVE int PageStartGame(std::uint32_t seed, int mapShown) {
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(mapBytes, cells, enemyNumber);
    if (WhyMapCannotBePlayed(cells, enemyNumber)) return 1;
    PageView& shown = View();
    if (state.FloorTotal == 0) {
        PrepareGame(state, seed);
        SetViewSize(state, shown, state.View);
    }
    if (state.MapHidden == static_cast<bool>(mapShown)) ToggleMapHidden(state, shown);
    StartGameOnMap(state, shown, cells, enemyNumber);
    return 0;
}

// 0..5 step forward, back, left, right, turn left, turn right.
EMSCRIPTEN_KEEPALIVE void PageQueueAction(int action) {
    if (state.PlayerTimerRunning) QueueAction(state, static_cast<PlayerAction>(action));
}

EMSCRIPTEN_KEEPALIVE void PagePlayerTick() {
    if (state.PlayerTimerRunning) PlayerTick(state, View());
}

EMSCRIPTEN_KEEPALIVE void PageEnemyTick() {
    if (state.EnemyTimerRunning) EnemyTick(state, View());
}

EMSCRIPTEN_KEEPALIVE void PageToggleMap() {
    ToggleMapHidden(state, View());
}

EMSCRIPTEN_KEEPALIVE const Pixel* PageCanvas() {
    return View().canvas.View().pixels;
}
EMSCRIPTEN_KEEPALIVE int PageCanvasWidth() {
    return CanvasWidth;
}
EMSCRIPTEN_KEEPALIVE int PageCanvasHeight() {
    return CanvasHeight;
}

// What changed on the canvas since the last call: left, top, width, height (empty: nothing).
EMSCRIPTEN_KEEPALIVE const int* PageTakeChanged() {
    const PixelRect area = View().changed;
    changedArea = {area.left, area.top, area.width, area.height};
    View().changed = PixelRect{};
    return changedArea.data();
}

EMSCRIPTEN_KEEPALIVE int PageVisits() {
    return View().visits;
}
EMSCRIPTEN_KEEPALIVE int PageFloorTotal() {
    return View().floorTotal;
}
EMSCRIPTEN_KEEPALIVE int PageLives() {
    return View().lives;
}
EMSCRIPTEN_KEEPALIVE int PageEnemyPeriod() {
    return state.EnemyPeriod;
}
// The message the rules showed since the last call: 0 none, 1 finished, 2 died.
EMSCRIPTEN_KEEPALIVE int PageTakeMessage() {
    const int message = View().message;
    View().message = 0;
    return message;
}
}

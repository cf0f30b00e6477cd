// The browser's side of the picture comparison: every picture case drawn through the pixel
// library alone, with the art drawn at start as the page draws it.
#include <emscripten.h>

#include <memory>

#include "bench/FrameScenes.h"
#include "game/pixels/RenderView.h"
#include "testing/PictureCases.h"
#include "testing/PixelPaintingGameView.h"

namespace {

const GameImages& Pictures() {
    static const GameImages pictures = MakeGameImages(MakeViewArt());
    return pictures;
}

std::unique_ptr<PixelPaintingGameView> shown;
GameState state;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int CaseCount() {
    return static_cast<int>(PictureCases().size());
}

// The window's pixels after the case, or null when its maze cannot be played.
EMSCRIPTEN_KEEPALIVE const Pixel* DrawCase(int index) {
    shown = std::make_unique<PixelPaintingGameView>(CaseCanvasWidth, CaseCanvasHeight, Pictures());
    state = GameState{};
    if (!PlayPictureCase(PictureCases()[index], state, *shown)) return nullptr;
    return shown->canvas.View().pixels;
}

EMSCRIPTEN_KEEPALIVE int CanvasBytes() {
    return CaseCanvasWidth * CaseCanvasHeight * static_cast<int>(sizeof(Pixel));
}

// Milliseconds to draw the art and make the pictures.
EMSCRIPTEN_KEEPALIVE double PicturesMilliseconds() {
    const double start = emscripten_get_now();
    Pictures();
    return emscripten_get_now() - start;
}

// Renders the last case's view `rounds` times; microseconds a frame.
EMSCRIPTEN_KEEPALIVE double RendererMicroseconds(int rounds) {
    PixelImage frame(180, 180);
    const double start = emscripten_get_now();
    for (int round = 0; round < rounds; ++round)
        RenderView(state.ViewWindow, round & 1, Pictures(), frame.View());
    return (emscripten_get_now() - start) * 1000.0 / rounds;
}

// Renders one of the benchmarks' frame scenes `rounds` times, skipping hidden pictures as the
// game does; microseconds a frame, beside the native BM_Frame of the same scene.
EMSCRIPTEN_KEEPALIVE double SceneMicroseconds(int scene, int rounds) {
    PixelImage frame(180, 180);
    const FrameScene& shown = FrameScenes[scene];
    const double start = emscripten_get_now();
    for (int round = 0; round < rounds; ++round)
        RenderView(shown.cells, shown.bobPhase, Pictures(), frame.View());
    return (emscripten_get_now() - start) * 1000.0 / rounds;
}
}

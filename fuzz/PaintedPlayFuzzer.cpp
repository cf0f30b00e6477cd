// The play fuzzer's inputs with every view, map cell and marker painted through the picture
// layer as the window paints them: what the rules fuzzer cannot reach is the drawing of what
// they report (places on the picture, stretched views at every size). Slower by far; it shares
// the rules fuzzer's corpus.
#include <QGuiApplication>
#include <cstdlib>

#include "fuzz/PlayInput.h"
#include "testing/PaintingGameView.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    LoadGamePictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayInput<PaintingGameView>(data, size);
    return 0;
}

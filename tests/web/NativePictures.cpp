// Draws every picture case as the desktop does (the rules, the window's painter through Qt, the
// pictures read from their PNG files) and writes each window's pixels to OUT/N.pixels, as they
// lie in memory. Also times the renderer on each case's last view, for the README's comparison
// with the browser (printed, never checked).
#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <string>

#include "game/picture/RenderView.h"
#include "testing/PaintingGameView.h"
#include "testing/PictureCases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const GamePictures& pictures = LoadGamePictures();
    QImage frame(180, 180, QImage::Format_RGB32);
    double microseconds = 0;
    long frames = 0;
    for (std::size_t i = 0; i < PictureCases().size(); ++i) {
        PaintingGameView view;
        GameState state;
        if (!PlayPictureCase(PictureCases()[i], state, view)) {
            std::fprintf(stderr, "case %zu: its maze cannot be played\n", i);
            return 1;
        }
        const std::string path = std::string(argv[1]) + "/" + std::to_string(i) + ".pixels";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const auto bytes = static_cast<std::size_t>(view.canvas.sizeInBytes());
        if (!file || std::fwrite(view.canvas.constBits(), 1, bytes, file) != bytes ||
            std::fclose(file) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        constexpr int Rounds = 2000;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < Rounds; ++round)
            RenderView(state.ViewWindow, round & 1, pictures, frame);
        microseconds +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        frames += Rounds;
    }
    std::printf("native renderer: %.2f us a frame\n", microseconds / frames);
    return 0;
}

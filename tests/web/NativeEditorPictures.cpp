// Draws the desktop editor's grid as its window shows it at zoom 3, after each step of a script
// on standard input done with the mouse and the keys on the real window (offscreen), and writes
// each picture asked for to OUT/NAME.rgb (its rows of red, green and blue bytes, top to bottom)
// and its size to standard output: the browser test compares the editor page's canvas with
// them, pixel for pixel.
//   tool NAME | drag X1 Y1 X2 Y2 [shift] | click X Y | hover X Y | random SEED
//   focus-grid | key NAME (Right, Left, Up, Down, Space) | picture NAME
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "editor/window/EditorWindow.h"
#include "editor/window/GridView.h"
#include "testing/NamedChild.h"

namespace {

constexpr int PageZoom = 3;

const std::map<std::string, Qt::Key> Keys{{"Right", Qt::Key_Right},
                                          {"Left", Qt::Key_Left},
                                          {"Up", Qt::Key_Up},
                                          {"Down", Qt::Key_Down},
                                          {"Space", Qt::Key_Space}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER < SCRIPT\n", argv[0]);
        return 2;
    }
    // A screen the window fits on at the page's zoom (the offscreen platform's own is 800 x 600).
    const std::string screen = std::string(argv[1]) + "/screen.json";
    if (FILE* file = std::fopen(screen.c_str(), "w")) {
        std::fputs(
            "{\"screens\": [{\"name\": \"page\", \"x\": 0, \"y\": 0, "
            "\"width\": 1920, \"height\": 1200}]}\n",
            file);
        std::fclose(file);
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
    const std::string runtime = std::string(argv[1]) + "/runtime";
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    // The zoom is a kept setting: kept in a folder of this run, never in the user's.
    const std::string config = std::string(argv[1]) + "/config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_STATE_HOME", (config + "/state").c_str(), 1);
    QApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));

    EditorWindow window;
    auto* grid = Named<GridView>(window, QStringLiteral("gridView"));
    Named<QTimer>(window, QStringLiteral("repaintTimer"))->stop();
    window.SetZoom(PageZoom);
    window.show();
    window.RepaintIfPending();
    if (grid->Zoom() != PageZoom) {
        std::fprintf(stderr, "the grid shows at zoom %d, not %d\n", grid->Zoom(), PageZoom);
        return 1;
    }
    const auto at = [grid](int x, int y) { return grid->ZoomedSquare({x, y}).center(); };

    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        ++number;
        std::istringstream words(line);
        std::string action;
        words >> action;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (action.empty()) continue;
        if (action == "tool") {
            std::string name;
            words >> name;
            window.ChooseTool(name);
        } else if (action == "drag") {
            std::string shift;
            words >> x1 >> y1 >> x2 >> y2 >> shift;
            const Qt::KeyboardModifiers held =
                shift == "shift" ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::mousePress(grid, Qt::LeftButton, held, at(x1, y1));
            QTest::mouseMove(grid, at(x2, y2));
            QTest::mouseRelease(grid, Qt::LeftButton, held, at(x2, y2));
        } else if (action == "click") {
            words >> x1 >> y1;
            QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, at(x1, y1));
        } else if (action == "hover") {
            words >> x1 >> y1;
            QTest::mouseMove(grid, at(x1, y1));
        } else if (action == "random") {
            std::uint64_t seed = 0;
            words >> seed;
            window.MakeRandomMaze(seed);
        } else if (action == "focus-grid") {
            window.activateWindow();
            grid->setFocus();
        } else if (action == "key") {
            std::string name;
            words >> name;
            const auto key = Keys.find(name);
            if (key == Keys.end()) {
                std::fprintf(stderr, "line %d: no key %s\n", number, name.c_str());
                return 2;
            }
            QTest::keyClick(grid, key->second);
        } else if (action == "picture") {
            std::string name;
            words >> name;
            window.RepaintIfPending();
            const QImage picture = grid->grab().toImage().convertToFormat(QImage::Format_RGB888);
            QFile file(out.filePath(QString::fromStdString(name) + ".rgb"));
            bool written = file.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < picture.height(); ++y)
                written = file.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
                                     picture.width() * 3) == picture.width() * 3;
            if (!written) {
                std::fprintf(stderr, "line %d: cannot write %s\n", number, name.c_str());
                return 1;
            }
            std::printf("%s %d %d\n", name.c_str(), picture.width(), picture.height());
        } else {
            std::fprintf(stderr, "line %d: no action %s\n", number, action.c_str());
            return 2;
        }
    }
    return 0;
}

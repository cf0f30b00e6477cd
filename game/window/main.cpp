#include <QApplication>

#include "game/window/GameWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(GameBoxTitle);
    GameWindow window;
    window.show();
    return app.exec();
}

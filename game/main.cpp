/*
 * Starts Qt, shows the one window and runs the event loop.
 */
#include <QApplication>

#include "TForm1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    TForm1 form;
    form.show();
    return app.exec();
}

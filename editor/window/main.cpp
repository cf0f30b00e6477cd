#include <QApplication>
#include <QFont>

#include "editor/window/EditorWindow.h"

int main(int argc, char** argv) {
    // The window's font is a Japanese proportional gothic; IPAPGothic has its metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(EditorBoxTitle);
    EditorWindow window;
    window.show();
    return app.exec();
}

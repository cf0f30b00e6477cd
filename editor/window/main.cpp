#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTimer>

#include "editor/window/EditorWindow.h"

int main(int argc, char** argv) {
    // The window's font is a Japanese proportional gothic; IPAPGothic has its metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(EditorBoxTitle);
    QApplication::setApplicationVersion(EditorVersion);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "The map editor of the maze chase game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QApplication::translate("main", "A map file to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    EditorWindow window;
    window.show();
    // Opened once the window shows, so that a failure's box stands over it.
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = parser.positionalArguments().first();
        QTimer::singleShot(0, &window, [&window, file] { window.OpenAtStart(file); });
    }
    return app.exec();
}

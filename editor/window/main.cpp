#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTimer>

#include "dialogs/Translations.h"
#include "editor/window/EditorWindow.h"

int main(int argc, char** argv) {
    // The window's font is a Japanese proportional gothic; IPAPGothic has its metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(EditorBoxTitle);
    QApplication::setApplicationVersion(EditorVersion);
    InstallTranslations(app, LanguageFromEnvironment());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "迷路の追いかけっこゲームのマップ エディター。"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QApplication::translate("main", "開くマップ ファイル。"),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    EditorWindow window;
    window.show();
    // Opened once the window shows, so that a failure's box stands over it; then the work of
    // an editor that ended without saving is offered.
    const QString file = parser.positionalArguments().value(0);
    QTimer::singleShot(0, &window, [&window, file] {
        if (!file.isEmpty()) window.OpenAtStart(file);
        window.OfferRecovery();
    });
    return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTimer>

#include "dialogs/Translations.h"
#include "game/window/GameWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(GameBoxTitle);
    QApplication::setApplicationVersion(GameVersion);
    InstallTranslations(app, LanguageFromEnvironment());

    // The settings live in the user's XDG config folder: ~/.config/mazegame/mazegame.conf.
    const QSettings settings(QStringLiteral("mazegame"), QStringLiteral("mazegame"));
    KeyBindings keys = KeyBindings::FromSettings(settings);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main",
                                "一人称視点の迷路の追いかけっこ。\n\n%1\n\n"
                                "矢印キーをいつも使うには、~/.config/mazegame/mazegame.conf "
                                "の [keys] に arrowKeys=true と書きます。")
            .arg(DescribeKeys(KeyBindings{true})));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption arrowKeys(
        QStringLiteral("arrow-keys"),
        QApplication::translate("main", "テンキーに加えて矢印キーと「,」「.」で動きます。"));
    parser.addOption(arrowKeys);
    parser.addPositionalArgument(QStringLiteral("map"),
                                 QApplication::translate("main", "すぐに遊ぶマップ ファイル。"),
                                 QStringLiteral("[MAP]"));
    parser.process(app);
    if (parser.isSet(arrowKeys)) keys.arrowKeys = true;

    GameWindow window(nullptr, keys);
    window.show();
    // Played once the window shows, so that a failure's box stands over it.
    if (!parser.positionalArguments().isEmpty()) {
        const QString map = parser.positionalArguments().first();
        QTimer::singleShot(0, &window, [&window, map] { window.StartMap(map); });
    }
    return app.exec();
}

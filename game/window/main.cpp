/*
 * Starts the game from its command line. Wrong combinations of options, a demo to verify and a
 * demo file that cannot be written are dealt with first, each ending the program before a window
 * system is needed. After that the settings file is read, options are laid over it, and the window
 * is built, given its maps folder, shown and given its preferences. What to play first is queued
 * on the event loop, so it starts only once app.exec runs.
 */
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ErrorTexts.h"
#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "dialogs/FileNames.h"
#include "game/window/DemoTexts.h"
#include "game/window/GameWindow.h"
#include "game/window/StageList.h"
#include "mapfile/FileError.h"
#include "mapfile/ReplaceFile.h"

int main(int argc, char** argv) {
    // The option names are kept in variables because the lambda declares the options with them and
    // the code below looks the results up by the same names.
    const QString arrowKeys = QStringLiteral("arrow-keys");
    const QString keepSettings = QStringLiteral("keep-settings");
    const QString verify = QStringLiteral("verify");
    const QString record = QStringLiteral("record");
    const QString replay = QStringLiteral("replay");
    const QString maps = QStringLiteral("maps");
    const QString sound = QStringLiteral("sound");
    const QString guide = QStringLiteral("guide");
    const QString shownName = QStringLiteral("shown-name");
    const CommandLine line = ReadCommandLineOrExit(argc, argv, [&] {
        CommandLineWords words;
        words.name = GameTitle();
        words.version = ProgramVersion;
        words.description =
            QApplication::translate("main",
                                    "一人称視点の迷路の追いかけっこ。\n\n%1\n\n"
                                    "矢印キーを使わないときは、~/.config/mazegame/mazegame.conf "
                                    "の [keys] に arrowKeys=false と書きます。")
                .arg(DescribeKeys(KeyBindings{true}));
        words.fileName = QStringLiteral("MAP");
        words.fileHelp = QApplication::translate("main", "すぐに遊ぶマップ ファイル。");
        words.fileSyntax = QStringLiteral("[MAP]");
        // An option declared with a value name such as FILE or DIR is looked up in line.values
        // below; a bare switch is looked up in line.optionsSet.
        words.options = {
            QCommandLineOption(arrowKeys, QApplication::translate(
                                              "main",
                                              "設定ファイルの arrowKeys=false "
                                              "にかかわらず、矢印キーと「,」「.」でも動きます。")),
            QCommandLineOption(
                keepSettings,
                QApplication::translate("main",
                                        "敵の速さ、ウインドーサイズ、マップの表示を記憶します。")),
            QCommandLineOption(
                record,
                QApplication::translate("main",
                                        "このウインドーで遊ぶゲームを記録し、最後のゲームのデモを"
                                        "ファイルに書きます（死んだときと閉じたとき）。"),
                QStringLiteral("FILE")),
            QCommandLineOption(
                replay,
                QApplication::translate("main",
                                        "デモを記録どおりの速さで再生します。Esc と一時停止の"
                                        "キーのほかは効きません。"),
                QStringLiteral("FILE")),
            QCommandLineOption(
                verify,
                QApplication::translate("main",
                                        "デモを画面なしで再生し、結果を一行で示します。記録どおり"
                                        "なら 0、違えば 1、デモでなければ 2 で終わります。"),
                QStringLiteral("FILE")),
            QCommandLineOption(
                maps,
                QApplication::translate("main", "ステージのマップをこのフォルダーから読みます。"),
                QStringLiteral("DIR")),
            QCommandLineOption(sound,
                               QApplication::translate("main", "音を出します（M で消音と解除）。")),
            QCommandLineOption(
                guide, QApplication::translate(
                           "main", "見えているものを音で案内します（I で言葉で説明します）。")),
        };
        // From the editor, which hands the game a copy of the maze it edits: the boxes name
        // the maze rather than the copy. Not a player's choice, so not in --help.
        QCommandLineOption shownNameOption(shownName, QString(), QStringLiteral("NAME"));
        // Hidden only from the help text: the option is still parsed, and its value is used below
        // when a map is given.
        shownNameOption.setFlags(QCommandLineOption::HiddenFromHelp);
        words.options << shownNameOption;
        return words;
    });

    // Headless: no window system is asked for, only the translations.
    const int demoOptions = int(line.values.contains(record)) + int(line.values.contains(replay)) +
                            int(line.values.contains(verify));
    // The three demo options exclude each other, and only --record may come with a map. --record
    // with a map gives a count of 1 and passes; --replay with a map also counts 1 but ends here
    // with 2, as does --record together with --replay, which counts 2.
    if (demoOptions > 1 ||
        (demoOptions == 1 && !line.values.contains(record) && !line.file.empty())) {
        // Each early branch that needs translated text makes its own QCoreApplication and installs
        // the translations before using them. It is gone again by the return, so it never meets
        // the QApplication made below; Qt allows only one application object at a time.
        QCoreApplication core(argc, argv);
        InstallTranslations(core, LanguageFromEnvironment());
        std::fprintf(stderr, "mazegame: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "main",
                         "--record、--replay、--verify は一つだけで、マップは --record "
                         "とだけ使えます")));
        return 2;
    }
    // Returns before QApplication exists, so a demo can be verified on a machine without a
    // display. The result of VerifyDemoFile becomes the exit status.
    if (line.values.contains(verify)) {
        QCoreApplication core(argc, argv);
        InstallTranslations(core, LanguageFromEnvironment());
        return VerifyDemoFile(line.values.at(verify));
    }

    // Checked as a save checks it, before any window: no game is played into a file that
    // cannot be written.
    if (line.values.contains(record)) {
        const std::string& demo = line.values.at(record);
        try {
            CheckUserFileWritable(demo);
        } catch (const FileError& error) {
            std::fprintf(stderr, "mazegame: %s: cannot be written (%s)\n", demo.c_str(),
                         FileErrorReason(error).toLocal8Bit().constData());
            return 2;
        }
    }

    // Has to exist before any widget, and so before GameWindow.
    QApplication app(argc, argv);
    QApplication::setApplicationName(GameBoxTitle);
    QApplication::setApplicationVersion(ProgramVersion);
    InstallTranslations(app, LanguageFromEnvironment());

    // The settings live in the user's XDG config folder: ~/.config/mazegame/mazegame.conf.
    QTextStream complaints(stderr);
    GamePreferences preferences;
    std::unique_ptr<SettingsStore> store;  // none when the file must not be touched
    // When no settings can be opened, the preferences keep their defaults and `store` stays null;
    // the window is then given that null pointer.
    if (const auto settings = OpenSettingsFile(QStringLiteral("mazegame"), complaints)) {
        preferences = GamePreferences::Read(*settings, complaints);
        store = std::make_unique<SettingsStore>(*settings);
    }
    // Applied after the file is read, so an option wins over it. These switches can only turn
    // something on: leaving one out keeps the value from the file, and none of them can turn a
    // setting off.
    if (line.optionsSet.contains(arrowKeys)) preferences.arrowKeys = true;
    if (line.optionsSet.contains(keepSettings)) preferences.keepChoices = true;
    if (line.optionsSet.contains(sound)) preferences.soundOn = true;
    if (line.optionsSet.contains(guide)) preferences.guideOn = true;

    // Declared after `app` and `store`, so it is destroyed before both. That order matters because
    // the window receives a plain pointer to the store and does not own it.
    GameWindow window;
    // Set before the event loop runs, so that the recording is in place before any game queued
    // below starts.
    if (line.values.contains(record)) window.RecordInto(line.values.at(record));
    // An absent --maps is passed as an empty string, which makes FindMapsFolder look beside the
    // program. If that finds nothing, UseMapsFolder gets an empty folder name.
    window.UseMapsFolder(
        FindMapsFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                       line.values.contains(maps) ? line.values.at(maps) : std::string()));
    window.show();
    // Once shown, as a player's first choices would be: the picture has its size then.
    window.UsePreferences(preferences, store.get());
    // A zero timer fires only once app.exec has started the event loop. Having `window` as its
    // context also cancels the call should the window be gone by then.
    QTimer::singleShot(0, &window, &GameWindow::StartGamePads);
    // Played once the window shows, so that a failure's box stands over it.
    if (line.values.contains(replay))
        QTimer::singleShot(0, &window,
                           [&window, demo = line.values.at(replay)] { window.Replay(demo); });
    else if (!line.file.empty() && line.values.contains(shownName))
        QTimer::singleShot(
            0, &window,
            [&window, map = line.file, name = ShownFileName(line.values.at(shownName))] {
                // Reached only with both a map and --shown-name; the name without a map has no
                // effect. Map and name are captured by value, as the call runs after this
                // statement has ended. A replay is tested first, but cannot hide a map here, since
                // that pair was turned away above.
                window.StartMapShownAs(map, name);
            });
    else if (!line.file.empty())
        QTimer::singleShot(0, &window, [&window, map = line.file] { window.StartMapAt(map); });
    // Blocks until the application quits, so the demo's fate is asked for only afterwards. A lost
    // demo turns status 0 into 1; any other status is returned unchanged.
    const int status = app.exec();
    // A demo asked for and lost is an error, for a script that records.
    return status == 0 && window.Demos().DemoLost() ? 1 : status;
}

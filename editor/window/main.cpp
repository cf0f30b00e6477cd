#include <QApplication>
#include <QFont>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "editor/window/EditorWindow.h"

int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLineOrExit(argc, argv, [] {
        CommandLineWords words;
        words.name = EditorTitle();
        words.version = ProgramVersion;
        words.description =
            QApplication::translate("main", "迷路の追いかけっこゲームのマップ エディター。") +
            u'\n' + u'\n' +
            QApplication::translate(
                "main",
                "キー:\n"
                "  Ctrl+Z: 元に戻す、Ctrl+Shift+Z・Ctrl+Y: やり直す\n"
                "  Ctrl+S: 保存、Ctrl+Shift+S: 名前を付けて保存、Ctrl+O: 配列ロード\n"
                "  Ctrl+W・Ctrl+Q: 閉じる\n"
                "  F5: この迷路をゲームで遊ぶ、Ctrl+G: ランダムな迷路\n"
                "  Tab で迷路へ。矢印キー・テンキーの 8 2 4 6: マスを選ぶ、"
                "Space・Enter: 壁と床を切り替える\n"
                "  Ctrl+Plus・Ctrl+Minus・Ctrl+0: 拡大、縮小、元の大きさ") +
            u'\n' + u'\n' +
            QApplication::translate(
                "main",
                "道具のキー (敵の数の欄の外で):\n"
                "  P: ペン、L: 直線、R: 四角 (Shift で中も壁)、F: 塗りつぶし、S: 選択\n"
                "  Shift+矢印キー: 通ったマスを塗る、Space・Enter: 道具を使う (直線と四角は始点、"
                "次に終点)\n"
                "  Ctrl+C・Ctrl+X・Ctrl+V: コピー、切り取り、貼り付け (Enter かクリックで置く)、"
                "Delete: 選択範囲を壁に\n"
                "  H・V: 左右・上下に反転、Ctrl+R: 半回転、Ctrl+Shift+R: 正方形を右に 90 度、"
                "Esc: 取り消す");
        words.fileName = QStringLiteral("FILE");
        words.fileHelp = QApplication::translate("main", "開くマップ ファイル。");
        words.fileSyntax = QStringLiteral("[FILE]");
        return words;
    });

    // The window's font is a Japanese proportional gothic; IPAPGothic has its metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    InstallTranslations(app, LanguageFromEnvironment());
    // The editor's name in the user's language: screen readers announce the program by it.
    QApplication::setApplicationName(EditorTitle());
    QApplication::setApplicationVersion(ProgramVersion);

    EditorWindow window;
    window.show();
    // Opened once the window shows, so that a failure's box stands over it; then the work of
    // an editor that ended without saving is offered.
    QTimer::singleShot(0, &window, [&window, file = line.file] {
        if (!file.empty()) window.OpenAtStart(file);
        window.OfferRecovery();
    });
    return app.exec();
}

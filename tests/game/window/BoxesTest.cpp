// The game's boxes as the player sees them, through Qt's real message boxes: every word of
// their text shown, none cut, and the error told in words.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include "game/window/GameWindow.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

struct ShownBox {
    QString text;           // as the box holds it
    bool allShown = false;  // every wrapped line within the label, every line within its height
    bool hasDetails = false;
};

// Reads the box open now, then closes it.
ShownBox ReadOpenBox() {
    ShownBox shown;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return shown;
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return shown;
    shown.text = label->text();
    shown.hasDetails = !box->detailedText().isEmpty();
    // Laid out as the label lays it out: wrapped at its width, in its height.
    bool fits = label->height() >= label->heightForWidth(label->width());
    for (const QString& paragraph : label->text().split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->width());
            fits = fits && line.naturalTextWidth() <= label->width();
        }
        layout.endLayout();
    }
    shown.allShown = fits;
    box->accept();
    return shown;
}

}  // namespace

// START where there is no map02.wad: the box names the file, says why in words and gives its
// advice whole, ending with one full stop.
TEST(Boxes, TheStartBoxSaysAllItMeans) {
    TempFolder folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    GameWindow window;  // Qt's own boxes
    window.show();
    ShownBox shown;
    // The box runs inside the trigger; the timer fires in its loop.
    QTimer::singleShot(0, [&shown] { shown = ReadOpenBox(); });
    Named<QAction>(window, "startAction")->trigger();
    QCoreApplication::removeTranslator(&english);
    QDir::setCurrent(before);
    const QString path = QString::fromStdString(folder.File("map02.wad"));
    EXPECT_EQ(shown.text.toStdString(),
              ("Cannot read the map file\n" + path +
               "\n\nFile not found.\n\nStart plays map02.wad from the folder the game was started "
               "in (" +
               QString::fromStdString(folder.Path()) +
               "). Choose another map with File → Open map… or from the Stages menu.")
                  .toStdString());
    EXPECT_TRUE(shown.allShown);
    EXPECT_FALSE(shown.hasDetails);  // nothing was cut to be put there
}

// The About box lists every key, the sound's and the guide's and the game pad's buttons among
// them, and shows them all.
TEST(Boxes, TheAboutBoxListsEveryKeyWhole) {
    GameWindow window;
    window.show();
    ShownBox shown;
    QTimer::singleShot(0, [&shown] { shown = ReadOpenBox(); });
    Named<QAction>(window, "aboutAction")->trigger();
    for (const char* key : {"M: 音を出す・止める", "I: 見えているものを言葉で伝える",
                            "ゲームパッド:", "十字キー・左スティック", "LB・RB 横へ移動",
                            "Start 一時停止と再開", "A START", "Back メニュー", "F10: メニュー"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(key))) << key;
    EXPECT_TRUE(shown.allShown);
    EXPECT_FALSE(shown.hasDetails);
}

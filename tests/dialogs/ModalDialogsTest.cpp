/*
 * Checks the helpers that turn filter strings and box texts into what Qt shows, then drives the
 * real modal dialogs. A modal call blocks until its dialog closes, so the dialog tests queue a
 * callback first, let it inspect and close the active modal widget, and check the captured values
 * after the call returns. The helper tests need no window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "dialogs/MapFileFilters.h"
#include "dialogs/ModalDialogs.h"
#include "dialogs/NameFilters.h"

TEST(NameFilters, PairsBecomeQtFilters) {
    // The pattern of each pair goes into brackets after its description, and "*.*" becomes "*", so
    // names without a dot match too.
    EXPECT_EQ(NameFiltersFrom(EditorMapFilter),
              (QStringList{"Maze Map(*.wad) (*.wad)", "All(*.*) (*)"}));
    EXPECT_EQ(NameFilterDescriptions(GameMapFilter),
              (QStringList{"Vornak用  マップ ファイル", "すべての ファイル"}));
    // The empty pair after the closing bars yields no entry, so the list has one description and
    // not two.
    EXPECT_EQ(NameFilterDescriptions("a|*.a||"), QStringList{"a"});
}

// The real Open dialog lists the descriptions exactly as written, two blanks included, and
// still filters by the chosen pair's pattern.
TEST(QtModalDialogs, OpenDialogListsTheDescriptionsAsWritten) {
    QWidget parent;
    QtModalDialogs dialogs(&parent);
    QStringList listed;
    QStringList filters;
    QString title;
    // The zero timer must be queued before OpenFile blocks; it then fires inside the dialog's own
    // event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            listed << types->itemText(i);
        filters = dialog->nameFilters();
        // Rejecting ends the blocking call, which then returns no file name.
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.OpenFile(QString::fromUtf8(GameMapFilter), "*.wad").has_value());
    EXPECT_EQ(listed, (QStringList{"Vornak用  マップ ファイル", "すべての ファイル"}));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].endsWith("(*.wad)"));
    EXPECT_TRUE(filters[1].endsWith("(*)"));
    EXPECT_EQ(title, "Open");  // Qt's own caption, in Qt's language (English here)
}

// A warning shows the warning icon, a plain question the question icon; Return gives the
// default answer either way.
TEST(QtModalDialogs, QuestionsShowTheIconOfTheirTone) {
    QWidget parent;
    QtModalDialogs dialogs(&parent);
    for (const auto tone :
         {ModalDialogs::QuestionTone::Warning, ModalDialogs::QuestionTone::Plain}) {
        // Reset for each tone, so a callback that never ran cannot pass with the icon of the round
        // before.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            box->defaultButton()->click();
        });
        EXPECT_TRUE(dialogs.AskYesNo("t", "q", ModalDialogs::DefaultAnswer::Yes, tone));
        EXPECT_EQ(icon, tone == ModalDialogs::QuestionTone::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::Question);
    }
}

TEST(BoxText, LongLinesAreCutInTheMiddleShortOnesKept) {
    // 11 + 200 + 9 = 220 characters: the long middle is to be lost while the folder's start and
    // the file name stay readable.
    const QString path = "/home/user/" + QString(200, u'd') + "/maze.wad";
    const QString text = "Cannot read the map file\n" + path + "\n\nFile not found.";
    const QStringList lines = BoxText(text).split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Cannot read the map file");
    EXPECT_LE(lines[1].size(), MaxBoxLineLength);
    EXPECT_TRUE(lines[1].startsWith("/home/user/ddd"));
    EXPECT_TRUE(lines[1].endsWith("ddd/maze.wad"));
    EXPECT_TRUE(lines[1].contains(QChar(0x2026)));
    EXPECT_EQ(lines[3], "File not found.");
    // A line of exactly the maximum length is still kept whole.
    const QString exactly(MaxBoxLineLength, u'x');
    EXPECT_EQ(BoxText(exactly), exactly);
}

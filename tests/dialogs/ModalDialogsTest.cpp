#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

#include "dialogs/MapFileFilters.h"
#include "dialogs/ModalDialogs.h"
#include "dialogs/NameFilters.h"

TEST(NameFilters, PairsBecomeQtFilters) {
    EXPECT_EQ(NameFiltersFrom(EditorMapFilter),
              (QStringList{"Maze Map(*.wad) (*.wad)", "All(*.*) (*)"}));
    EXPECT_EQ(NameFilterDescriptions(GameMapFilter),
              (QStringList{"Vornak用  マップ ファイル", "すべての ファイル"}));
    EXPECT_EQ(NameFilterDescriptions("a|*.a||"), QStringList{"a"});
}

// The real Open dialog lists the descriptions exactly as written, two blanks included, and
// still filters by the chosen pair's pattern.
TEST(QtModalDialogs, OpenDialogListsTheDescriptionsAsWritten) {
    QWidget parent;
    QtModalDialogs dialogs(&parent);
    QStringList listed;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            listed << types->itemText(i);
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.OpenFile(QString::fromUtf8(GameMapFilter), "*.wad").has_value());
    EXPECT_EQ(listed, (QStringList{"Vornak用  マップ ファイル", "すべての ファイル"}));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].endsWith("(*.wad)"));
    EXPECT_TRUE(filters[1].endsWith("(*)"));
}

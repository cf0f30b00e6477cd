// Two editors on one file: neither replaces the other's save unknowingly.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "editor/window/EditorWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

struct Editor {
    explicit Editor(const QString& file) {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<EditorWindow>(std::move(fake));
        Named<QTimer>(*window, "repaintTimer")->stop();
        window->OpenAtStart(file);
    }
    bool Save(const QString& file) {
        dialogs->answers = {file};
        return window->SaveMaze();
    }
    FakeDialogs* dialogs;
    std::unique_ptr<EditorWindow> window;
};

class TwoEditorsTest : public ::testing::Test {
  protected:
    TwoEditorsTest() : file(QString::fromStdString(folder.File("shared.wad"))) {
        WriteMapFile(file.toStdString(), OpenField(), 3);
    }
    std::vector<std::uint8_t> OnDisk() { return ReadAllBytes(file.toStdString()); }

    TempFolder folder;
    QString file;
};

}  // namespace

TEST_F(TwoEditorsTest, TheSecondSaveAsksAndCancelKeepsBothWorks) {
    Editor a(file), b(file);
    b.window->ToggleCellAt(40, 40);
    ASSERT_TRUE(b.Save(file));
    const auto bSaved = OnDisk();
    EXPECT_TRUE(b.dialogs->questions.empty());  // its own file, as it loaded it

    a.window->ToggleCellAt(100, 100);
    a.dialogs->yesNoAnswers = {false};
    EXPECT_FALSE(a.Save(file));
    ASSERT_EQ(a.dialogs->questions.size(), 1u);
    EXPECT_TRUE(a.dialogs->questions[0].text.contains("ほかで変更されています"));
    EXPECT_EQ(a.dialogs->yesNoDefaults[0], ModalDialogs::DefaultAnswer::No);
    EXPECT_EQ(a.dialogs->yesNoTones[0], ModalDialogs::QuestionTone::Warning);  // a file at stake
    EXPECT_EQ(OnDisk(), bSaved);
    EXPECT_FALSE(a.window->Document().IsClean());

    a.dialogs->yesNoAnswers = {true};
    EXPECT_TRUE(a.Save(file));
    EXPECT_NE(OnDisk(), bSaved);
    EXPECT_TRUE(a.window->Document().IsClean());
    // Saved over knowingly: the next save of A's asks nothing; B's now does.
    a.window->ToggleCellAt(60, 60);
    EXPECT_TRUE(a.Save(file));
    EXPECT_EQ(a.dialogs->questions.size(), 2u);
    b.window->ToggleCellAt(80, 80);
    b.dialogs->yesNoAnswers = {false};
    EXPECT_FALSE(b.Save(file));
    EXPECT_EQ(b.dialogs->questions.size(), 1u);
}

TEST_F(TwoEditorsTest, AChangeOnDiskIsOfferedForReloadingOrToldOnce) {
    Editor clean(file), busy(file), other(file);
    busy.window->ToggleCellAt(100, 100);
    clean.dialogs->yesNoAnswers = {true};
    other.window->ToggleCellAt(40, 40);
    ASSERT_TRUE(other.Save(file));
    const MazeGrid saved = other.window->Document().Maze();

    // With nothing unsaved: an offer to read it again, and Yes does, as one undo step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clean.dialogs->questions.empty(); }, 3000));
    EXPECT_TRUE(clean.dialogs->questions[0].text.contains("読み込み直しますか"));
    EXPECT_EQ(clean.window->Document().Maze(), saved);
    EXPECT_TRUE(clean.window->Document().IsClean());
    clean.window->Document().Undo();
    EXPECT_EQ(clean.window->Document().Maze(), OpenField());

    // With unsaved work: told once, asked nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !busy.dialogs->boxes.empty(); }, 3000));
    other.window->ToggleCellAt(60, 60);
    ASSERT_TRUE(other.Save(file));
    // The first editor, whose work the undo left unsaved, is told of the new save: by then the
    // busy one has seen it too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clean.dialogs->boxes.size() == 1; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(busy.dialogs->boxes.size(), 1u);
    EXPECT_TRUE(busy.dialogs->questions.empty());
    EXPECT_NE(busy.window->Document().Maze(), other.window->Document().Maze());
    // The editor's own saves tell it nothing.
    EXPECT_TRUE(other.dialogs->boxes.empty());
    EXPECT_TRUE(other.dialogs->questions.empty());
}

// The game's menu bar from the keyboard: F10 opens the first menu, the arrows reach every item
// of the bar (About and Stages too), Return triggers About and Esc leaves it; an About
// highlighted by the mouse pointer takes no key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "game/window/GameWindow.h"
#include "testing/FakeDialogs.h"
#include "testing/NamedChild.h"

namespace {

class MenuBarKeysTest : public ::testing::Test {
  protected:
    MenuBarKeysTest() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<GameWindow>(std::move(fake));
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    ~MenuBarKeysTest() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // A key to whatever has it: the open menu, else the window.
    void Press(Qt::Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : static_cast<QWidget*>(window.get()), key);
    }
    // The menu open now, or "bar: NAME" for an item highlighted with no menu open, or "".
    QString Where() const {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup->objectName();
        QAction* item = window->menuBar()->activeAction();
        return item ? "bar: " + item->objectName() : QString();
    }

    FakeDialogs* dialogs;
    std::unique_ptr<GameWindow> window;
};

}  // namespace

TEST_F(MenuBarKeysTest, TheArrowsReachEveryItemAndReturnAndEscWorkOnAbout) {
    window->State().Player.Dir = North;
    Press(Qt::Key_F10);
    EXPECT_EQ(Where(), "fileMenu");
    struct Step {
        Qt::Key key;
        const char* where;
    };
    const Step walk[] = {
        {Qt::Key_Right, "settingsMenu"},
        {Qt::Key_Right, "bar: aboutAction"},
        {Qt::Key_Right, "stagesMenu"},
        {Qt::Key_Right, "fileMenu"},
        {Qt::Key_Left, "stagesMenu"},
        {Qt::Key_Left, "bar: aboutAction"},
        {Qt::Key_Left, "settingsMenu"},
        {Qt::Key_Right, "bar: aboutAction"},
        {Qt::Key_Escape, ""},
    };
    for (const Step& step : walk) {
        Press(step.key);
        EXPECT_EQ(Where(), step.where) << "after " << step.key;
    }
    EXPECT_TRUE(dialogs->boxes.empty());
    // A menu reached from About has its first item active, as one reached from a menu does.
    Press(Qt::Key_F10);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    ASSERT_EQ(Where(), "settingsMenu");
    EXPECT_EQ(Named<QMenu>(*window, "settingsMenu")->activeAction(),
              Named<QAction>(*window, "hideMapAction"));
    Press(Qt::Key_Escape);
    // The arrows on the bar never turned the player.
    EXPECT_EQ(window->State().Player.Dir, North);

    for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Down}) {
        Press(Qt::Key_F10);
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        ASSERT_EQ(Where(), "bar: aboutAction");
        const std::size_t before = dialogs->boxes.size();
        Press(choose);
        EXPECT_EQ(dialogs->boxes.size(), before + 1) << choose;  // the About box
        EXPECT_EQ(Where(), "") << choose;
    }
}

TEST_F(MenuBarKeysTest, AnAboutUnderThePointerTakesNoKey) {
    window->State().Player.Dir = North;
    window->menuBar()->setActiveAction(Named<QAction>(*window, "aboutAction"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialogs->boxes.empty());
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(window->State().Player.Dir, West);
}

/*
 * Exercises the TForm1 window from outside: menu actions are triggered and key events sent, then
 * the form's state, timers, progress bar and dialog records are read back. Every test gets a newly
 * built, shown form whose dialogs are played by a FakeDialogs, so no real box waits for a user.
 * The fake holds the file names to answer with, which must be set before the action that asks for
 * one, and records the requests and message boxes that the tests inspect.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include "CanvasWidget.h"
#include "FakeDialogs.h"
#include "MapBuilder.h"
#include "MapFile.h"
#include "TForm1.h"
#include "TempFolder.h"

namespace {

// Separators become "-", so one list comparison covers both the order of the items and where the
// separators stand.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

class TForm1Test : public ::testing::Test {
  protected:
    TForm1Test() {
        auto fake = std::make_unique<FakeDialogs>();
        // Taken before the move, which leaves the local pointer null. The form receives the
        // ownership, so this raw pointer must not be used after the form is gone.
        dialogs = fake.get();
        form = std::make_unique<TForm1>(std::move(fake));
        form->show();
    }

    FakeDialogs* dialogs;
    std::unique_ptr<TForm1> form;
    TempFolder folder;
};

}  // namespace

TEST_F(TForm1Test, MenusInOrderWithTheirCaptions) {
    EXPECT_EQ(Captions(form->menuBar()->actions()),
              (QStringList{"FILE", "設定", "バージョン情報"}));
    // The third entry has no submenu: it is an action on the bar itself.
    EXPECT_EQ(form->menuBar()->actions()[2]->menu(), nullptr);
    EXPECT_EQ(Captions(form->j1->actions()), (QStringList{"LOAD_FILE", "START", "-", "EXIT"}));
    EXPECT_EQ(Captions(form->K1->actions()),
              (QStringList{"マップ非表示", "敵キャラのスピード", "ウインドーサイズ"}));
    EXPECT_EQ(Captions(form->K3->actions()),
              (QStringList{"遅い", "少し遅い", "普通", "少し速い", "速い", "極速"}));
    EXPECT_EQ(Captions(form->K10->actions()),
              (QStringList{"１００×１００", "２００×２００", "３００×３００", "４００×４００",
                           "５００×５００", "６００×６００", "フルウインドー"}));
    EXPECT_TRUE(form->K2->isCheckable());
    EXPECT_TRUE(form->K2->isChecked());
    for (QMenu* menu : {form->j1, form->K1, form->K3, form->K10})
        for (const QAction* action : menu->actions())
            EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(TForm1Test, StateAfterFormCreate) {
    const GameState& state = form->State();
    EXPECT_EQ(form->windowTitle(), "Quorvel！");
    EXPECT_EQ(form->ClientSize(), QSize(928, 672));
    EXPECT_EQ(state.ViewWidth, 300);
    EXPECT_EQ(state.ViewHeight, 300);
    EXPECT_EQ(state.MinimapLeft, 332);
    EXPECT_EQ(state.MinimapTop, 5);
    EXPECT_EQ(state.BobPhase, 1);
    EXPECT_EQ(state.ViewBitmap.size(), QSize(180, 180));
    EXPECT_EQ(state.EnemyNumber, 0);
    EXPECT_FALSE(state.WantForward || state.WantLeft || state.WantRight || state.WantBack);

    // jibun1 and teki1 wait for a map to start, while Timer1 runs from creation.
    EXPECT_FALSE(form->jibun1.Enabled());
    EXPECT_EQ(form->jibun1.Interval(), 200);
    EXPECT_FALSE(form->teki1.Enabled());
    EXPECT_EQ(form->teki1.Interval(), 1000);
    EXPECT_TRUE(form->Timer1.Enabled());
    EXPECT_EQ(form->Timer1.Interval(), 500);

    const QProgressBar* bar = form->ProgressBar1();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->geometry(), QRect(332, 192, 216, 25));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(form->Canvas().pixel(500, 400), qRgb(0, 0, 255));
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(TForm1Test, AboutAndErrorBoxesCarryTheApplicationTitle) {
    form->K18->trigger();
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    form->Start1->trigger();
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_FALSE(dialogs->boxes[0].error);
    // The boxes' title has a space before the mark and the window's title has none, so the two
    // strings are not interchangeable.
    EXPECT_EQ(dialogs->boxes[0].title, "Quorvel ！");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("1.0.0"));
    EXPECT_TRUE(dialogs->boxes[1].error);
    EXPECT_EQ(dialogs->boxes[1].title, "Quorvel ！");
    EXPECT_TRUE(dialogs->boxes[1].text.contains("map02.wad"));
    EXPECT_TRUE(form->ProgressBar1()->isHidden());
}

TEST_F(TForm1Test, LoadFileOffersTheGameFilterAndStartsTheChosenMap) {
    // An empty answer plays a cancelled dialog: the request is still recorded, but no game starts.
    dialogs->answers = {QString()};
    form->LOADFILE1->trigger();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].filter, "Vornak用  マップ ファイル|*.wad|すべての ファイル|*.*");
    EXPECT_EQ(dialogs->requests[0].fileName, "*.wad");
    EXPECT_FALSE(form->jibun1.Enabled());

    const std::string path = folder.File("chosen.wad");
    WriteMapFile(path, OpenField(), 2);
    dialogs->answers = {QString::fromStdString(path)};
    form->LOADFILE1->trigger();
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(form->jibun1.Enabled());
    EXPECT_TRUE(form->teki1.Enabled());
    EXPECT_FALSE(form->ProgressBar1()->isHidden());
    // 5 is the bar's maximum, so a newly started game shows it full.
    EXPECT_EQ(form->ProgressBar1()->value(), 5);
    EXPECT_EQ(form->State().EnemyNumber, 2);
}

TEST_F(TForm1Test, NumberPadKeysOnly) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
        int dir;
    };
    // A digit counts only with the keypad modifier, and Shift or Control beside it changes
    // nothing. Key 8 sets WantForward and adds StepPending to the direction, while 6 turns at once
    // from North to East with no step pending.
    const Case cases[] = {
        {Qt::Key_8, Qt::KeypadModifier, true, North | StepPending},
        {Qt::Key_8, Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier, true,
         North | StepPending},
        {Qt::Key_8, Qt::NoModifier, false, North},
        {Qt::Key_Up, Qt::KeypadModifier, false, North},
        {Qt::Key_6, Qt::KeypadModifier, false, East},
        {Qt::Key_5, Qt::KeypadModifier, false, North},
    };
    for (const Case& c : cases) {
        GameState& state = form->State();
        // Both fields outlast a key press, so each case must start from the same values.
        state.Player.Dir = North;
        state.WantForward = false;
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(form.get(), &press);
        // The checks come after the release, so they also show that letting go of the key does not
        // withdraw the forward request.
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        QApplication::sendEvent(form.get(), &release);
        EXPECT_EQ(state.WantForward, c.forward) << c.key;
        EXPECT_EQ(state.Player.Dir, c.dir) << c.key;
    }
    // Auto-repeated presses count like any other.
    form->State().Player.Dir = North;
    // The last argument marks the press as auto-repeated. Two quarter turns lead from North to
    // South, so losing either press would fail the check.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier, QString(), true);
    QApplication::sendEvent(form.get(), &repeat);
    QApplication::sendEvent(form.get(), &repeat);
    EXPECT_EQ(form->State().Player.Dir, South);
}

TEST_F(TForm1Test, MenuItemsSetTheTickSpeedAndSize) {
    form->K2->trigger();
    EXPECT_FALSE(form->K2->isChecked());
    form->K2->trigger();
    EXPECT_TRUE(form->K2->isChecked());

    form->K9->trigger();
    EXPECT_EQ(form->teki1.Interval(), 80);
    // Choosing a speed changes the interval only; it does not start the timer without a game.
    EXPECT_FALSE(form->teki1.Enabled());
    form->K5->trigger();
    EXPECT_EQ(form->teki1.Interval(), 700);

    form->K17->trigger();
    EXPECT_EQ(form->State().ViewWidth, 600);
    // The bar stays 32 to the right of the view: 600 + 32 = 632, as 300 + 32 = 332 after creation.
    EXPECT_EQ(form->ProgressBar1()->x(), 632);
    form->K16->trigger();
    // The full-window view is the initial client size less 32 each way: 928 - 32 = 896 and 672 -
    // 32 = 640.
    EXPECT_EQ(form->State().ViewWidth, 896);
    EXPECT_EQ(form->State().ViewHeight, 640);
}

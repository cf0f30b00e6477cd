/*
 * Joins the game to a Qt window: menu actions, key presses and timer ticks go in, and drawing,
 * messages and the lives bar are served through the GameHost methods. The constructor builds the
 * menus and the lives bar, connects the timers and runs FormCreate last, because that step
 * measures the finished menu bar and moves the lives bar. Drawing goes straight into the picture
 * that Canvas returns, and CanvasChanged gets the drawn area repainted.
 */
#include "TForm1.h"

#include <QApplication>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTime>

#include <QKeyEvent>

#include "CanvasWidget.h"
#include "DialogFilters.h"
#include "DisplayOptions.h"
#include "EnemyTick.h"
#include "PlayerTick.h"
#include "StartGame.h"

namespace {

constexpr int ClientWidth = 928;
constexpr int ClientHeight = 672;
constexpr int LivesBarTop = 192;

// The lives bar keeps its position within 0..5 itself.
class ProgressLivesBar : public LivesBar {
  public:
    explicit ProgressLivesBar(QProgressBar* bar) : bar_(bar) {}
    int Position() const override { return bar_->value(); }
    void SetPosition(int position) override {
        // QProgressBar ignores a value outside its range, so without the clamp -1 would leave the
        // old position instead of showing 0.
        bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
    }
    // isHidden tells what SetVisible last asked for, while isVisible would also be false as long
    // as the window itself is not shown.
    bool Visible() const override { return !bar_->isHidden(); }
    void SetVisible(bool visible) override { bar_->setVisible(visible); }
    int Left() const override { return bar_->x(); }
    void SetLeft(int left) override { bar_->move(left, bar_->y()); }

  private:
    // Not owned: the bar is a child of the canvas widget, which deletes it.
    QProgressBar* bar_;
};

}  // namespace

// Members are set up in the order of their declaration, so state_ exists when game_ is built from
// it. game_ receives this window before the canvas and the lives bar exist, so building it must
// not call Canvas or Lives.
TForm1::TForm1(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent),
      game_{state_, LoadGamePictures(), *this},
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)),
      clientArea_(new CanvasWidget(this)),
      progressBar1_(new QProgressBar(clientArea_)) {
    setWindowTitle(QStringLiteral("Quorvel！"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon32.png")));
    setCentralWidget(clientArea_);
    BuildMenus();

    progressBar1_->setRange(0, MaxLives);
    progressBar1_->setValue(MaxLives);
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(332, LivesBarTop, 216, 25);
    progressBar1_->hide();
    lives_ = std::make_unique<ProgressLivesBar>(progressBar1_);

    setFocusPolicy(Qt::StrongFocus);
    connect(&jibun1.Timer(), &QTimer::timeout, this, [this] { jibun1Timer(game_); });
    connect(&teki1.Timer(), &QTimer::timeout, this, [this] { teki1Timer(game_); });
    connect(&Timer1.Timer(), &QTimer::timeout, this, [this] { Timer1Timer(game_); });

    FormCreate();
}

TForm1::~TForm1() = default;

// The seed is the time of day in milliseconds, 0 to 86,399,999. The explicit :: reaches the free
// function, which the member of the same name hides.
void TForm1::FormCreate() {
    ::FormCreate(state_, static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    progressBar1_->move(state_.MinimapLeft, LivesBarTop);
    // The menu bar's height is added so that the canvas keeps its 672 rows: a bar 22 high makes
    // the window 694.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    clientArea_->resize(ClientWidth, ClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    // A null handler leaves the action unconnected, for items that the code below connects itself.
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        if (handler) connect(action, &QAction::triggered, this, handler);
        return action;
    };
    j1 = bar->addMenu(QStringLiteral("FILE"));
    LOADFILE1 = item(j1, QStringLiteral("LOAD_FILE"), &TForm1::LOADFILE1Click);
    Start1 = item(j1, QStringLiteral("START"), &TForm1::Start1Click);
    j1->addSeparator();
    close1 = item(j1, QStringLiteral("EXIT"), &TForm1::close1Click);

    K1 = bar->addMenu(QStringLiteral("設定"));
    K2 = item(K1, QStringLiteral("マップ非表示"), nullptr);
    K2->setCheckable(true);
    K2->setChecked(true);
    // A checkable action ticks itself before it fires; the handler decides the tick instead.
    connect(K2, &QAction::triggered, this, [this](bool checked) {
        // setChecked emits toggled but not triggered, so putting the tick back does not call this
        // handler again.
        K2->setChecked(!checked);
        K2Click(game_);
    });
    K3 = K1->addMenu(QStringLiteral("敵キャラのスピード"));
    K4 = item(K3, QStringLiteral("遅い"), nullptr);
    K5 = item(K3, QStringLiteral("少し遅い"), nullptr);
    K6 = item(K3, QStringLiteral("普通"), nullptr);
    K7 = item(K3, QStringLiteral("少し速い"), nullptr);
    K8 = item(K3, QStringLiteral("速い"), nullptr);
    K9 = item(K3, QStringLiteral("極速"), nullptr);
    const QAction* speeds[] = {K4, K5, K6, K7, K8, K9};
    // Each lambda copies i, which is gone by the time an item fires; the order of speeds must
    // match EnemyPeriods.
    for (int i = 0; i < 6; ++i)
        connect(speeds[i], &QAction::triggered, this,
                [this, i] { SetEnemySpeed(game_, EnemyPeriods[i]); });
    K10 = K1->addMenu(QStringLiteral("ウインドーサイズ"));
    K11 = item(K10, QStringLiteral("１００×１００"), nullptr);
    K12 = item(K10, QStringLiteral("２００×２００"), nullptr);
    K13 = item(K10, QStringLiteral("３００×３００"), nullptr);
    K14 = item(K10, QStringLiteral("４００×４００"), nullptr);
    K15 = item(K10, QStringLiteral("５００×５００"), nullptr);
    K17 = item(K10, QStringLiteral("６００×６００"), nullptr);
    K16 = item(K10, QStringLiteral("フルウインドー"), nullptr);
    // K17 is the sixth fixed size, because K16 is the full-window item; the order must match
    // FixedViewSizes.
    const QAction* sizes[] = {K11, K12, K13, K14, K15, K17};
    for (int i = 0; i < 6; ++i)
        connect(sizes[i], &QAction::triggered, this,
                [this, i] { SetViewSize(game_, FixedViewSizes[i], FixedViewSizes[i]); });
    connect(K16, &QAction::triggered, this, [this] { SetFullWindowView(game_); });

    K18 = bar->addAction(QStringLiteral("バージョン情報"));
    connect(K18, &QAction::triggered, this, &TForm1::K18Click);
}

QImage& TForm1::Canvas() {
    return clientArea_->Picture();
}

void TForm1::CanvasChanged(const QRect& area) {
    clientArea_->update(area);
}

QSize TForm1::ClientSize() const {
    return clientArea_->size();
}

bool TForm1::MapHidden() const {
    return K2->isChecked();
}

void TForm1::SetMapHidden(bool hidden) {
    K2->setChecked(hidden);
}

void TForm1::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

LivesBar& TForm1::Lives() {
    return *lives_;
}

void TForm1::ShowMessage(const QString& text) {
    dialogs_->Message(ApplicationTitle, text);
}

void TForm1::ShowError(const QString& text) {
    dialogs_->Error(ApplicationTitle, text);
}

std::optional<QString> TForm1::ChooseMapFile() {
    return dialogs_->OpenFile(QString::fromUtf8(GameMapFilter), QStringLiteral("*.wad"));
}

void TForm1::Start1Click() {
    // A relative name, so the file is looked for in the current directory.
    StartGameReportingErrors(game_, QStringLiteral("map02.wad"));
}

void TForm1::LOADFILE1Click() {
    if (const auto fileName = ChooseMapFile()) StartGameReportingErrors(game_, *fileName);
}

void TForm1::close1Click() {
    close();
}

void TForm1::K18Click() {
    ShowMessage(QStringLiteral("Quorvel！  version %1\n\nA first-person maze chase.\n"
                               "Step on every floor cell and keep away from the enemies.")
                    .arg(GameVersion));
}

// Key_8 with the keypad modifier gives KeyPad0 + 8; the 8 of the top row lacks the modifier and
// gives 0.
int TForm1::VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if (!(event.modifiers() & Qt::KeypadModifier) || key < Qt::Key_0 || key > Qt::Key_9) return 0;
    return KeyPad0 + (key - Qt::Key_0);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (const int key = VirtualKey(*event)) FormKeyDown(state_, key);
}

/*
 * Runs the editor window around one grid in state_. The handlers change the grid and set
 * RedrawPending, and a 20 ms timer turns that into a full redraw; a press on a cell repaints only
 * its own square. Saving and loading ask dialogs_ for a name, then pass the grid and the enemy
 * number to the map file functions, whose exceptions become an error box.
 */
#include "TMapEditForm.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "DialogFilters.h"
#include "ImageControl.h"
#include "MapFile.h"
#include "SpinEdit.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 192;

QPushButton* MakeButton(QWidget* parent, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(264, top, 72, 28);
    return button;
}

}  // namespace

// A null `dialogs` means Qt's own ones, with this window as their parent. The controls are raw
// pointers because Qt deletes them along with their parent widget.
TMapEditForm::TMapEditForm(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      Image1(new ImageControl(this)),
      Button1(MakeButton(this, QStringLiteral("迷路クリア"), 5)),
      Button2(MakeButton(this, QStringLiteral("配列セーブ"), 37)),
      Button3(MakeButton(this, QStringLiteral("配列ロード"), 69)),
      Label1(new QLabel(QStringLiteral("敵の数"), this)),
      SpinEdit1(new SpinEdit(this)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)) {
    setWindowTitle(QStringLiteral("Maze File"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/editor16.png")));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    // This size holds only until FormCreate gives the control the picture's full 248 by 184.
    Image1->setGeometry(0, 0, 217, 177);
    Label1->setGeometry(264, 104, 36, 12);
    SpinEdit1->setGeometry(264, 120, 65, 21);
    SpinEdit1->setRange(0, 30);
    SpinEdit1->setSingleStep(1);
    SpinEdit1->setValue(0);
    // Each call puts its second widget right after its first, so the chain has to be built in this
    // order.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, SpinEdit1);
    Image1->setFocusPolicy(Qt::NoFocus);

    connect(Button1, &QPushButton::clicked, this, &TMapEditForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMapEditForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMapEditForm::Button3Click);
    Image1->OnMouseDown = [this](Qt::MouseButton button, int x, int y) { MkMap(button, x, y); };
    connect(&Timer1, &QTimer::timeout, this, &TMapEditForm::Timer1Timer);
    Timer1.setInterval(20);

    resize(ClientWidth, ClientHeight);
    // The window is centred by its own rect, so resize must come first. Without a screen it stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The picture gets its size here, before the first tick can draw into it.
    FormCreate();
    Timer1.start();
}

TMapEditForm::~TMapEditForm() = default;

// Ends with a clear, so the window opens on an empty walled maze with the enemy number at 7.
void TMapEditForm::FormCreate() {
    Image1->setGeometry(0, 0, EditorPictureWidth, EditorPictureHeight);
    Image1->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    state_.RedrawPending = true;
    state_.LastFilter = QString::fromUtf8(EditorMapFilter);
    Button1Click();
}

// Requests made between two ticks share one redraw, since they only set the same flag.
void TMapEditForm::Timer1Timer() {
    if (!state_.RedrawPending) return;
    state_.RedrawPending = false;
    RedrawGrid(state_.MazeGrid, Image1->Picture());
    Image1->update();
}

void TMapEditForm::Button1Click() {
    ClearMaze(state_.MazeGrid);
    SpinEdit1->SetValue(7);
    state_.RedrawPending = true;
}

// Any mouse button toggles the cell. MkMapCell has already painted the square into the picture, so
// only that part of the widget needs an update.
void TMapEditForm::MkMap(Qt::MouseButton, int x, int y) {
    const QRect square = MkMapCell(state_.MazeGrid, Image1->Picture(), x, y);
    if (!square.isEmpty()) Image1->update(square);
}

void TMapEditForm::Button2Click() {
    // The border is restored before the dialog opens, so it stays restored even when the user
    // cancels.
    SetBorderWalls(state_.MazeGrid);
    state_.RedrawPending = true;
    const int enemyNumber = SpinEdit1->Value();
    const auto fileName = dialogs_->SaveFile(state_.LastFilter, state_.LastFileName);
    if (!fileName) return;
    state_.LastFileName = *fileName;
    try {
        WriteMapFile(fileName->toStdString(), state_.MazeGrid, enemyNumber);
    } catch (const MapFileError& error) {
        ShowFileError(QStringLiteral("Cannot save the map file"), *fileName, error.Number());
    }
}

void TMapEditForm::Button3Click() {
    // Open proposes the name last confirmed here, while Save proposes LastFileName, which both
    // dialogs set. After a load, Save therefore offers the loaded file, but a save does not change
    // what Open offers.
    const auto fileName = dialogs_->OpenFile(state_.LastFilter, openDialogFileName_);
    if (!fileName) return;
    state_.LastFileName = *fileName;
    openDialogFileName_ = *fileName;
    std::int32_t enemyNumber = 0;
    try {
        ReadMapFile(fileName->toStdString(), state_.MazeGrid, enemyNumber);
    } catch (const MapFileError& error) {
        ShowFileError(QStringLiteral("Cannot read the map file"), *fileName, error.Number());
        return;
    }
    state_.RedrawPending = true;
    // SetValue clamps, so a number in the file outside 0 to 30 shows as the nearest limit.
    SpinEdit1->SetValue(enemyNumber);
}

void TMapEditForm::ShowFileError(const QString& what, const QString& fileName, int number) {
    dialogs_->Error(EditorTitle, QStringLiteral("%1\n%2\n\n%3 (I/O error %4).")
                                     .arg(what, QFileInfo(fileName).absoluteFilePath(),
                                          QString::fromStdString(MapFileErrorText(number)))
                                     .arg(number));
}

#include "editor/window/EditorWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "mapfile/MapFile.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 192;
constexpr int RepaintPeriod = 20;
constexpr int ClearedEnemyCount = 7;

QPushButton* MakeButton(QWidget* parent, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(264, top, 72, 28);
    return button;
}

}  // namespace

EditorWindow::EditorWindow(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      gridView(new GridView(this)),
      clearButton(MakeButton(this, tr("迷路クリア"), 5)),
      saveButton(MakeButton(this, tr("配列セーブ"), 37)),
      loadButton(MakeButton(this, tr("配列ロード"), 69)),
      enemyCountLabel(new QLabel(tr("敵の数"), this)),
      enemyCountBox(new EnemyCountBox(this)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)) {
    setWindowTitle(tr("Maze File"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/editor16.png")));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    enemyCountLabel->setGeometry(264, 104, 36, 12);
    enemyCountBox->setGeometry(264, 120, 65, 21);
    enemyCountBox->setRange(0, MaxEnemyNumber);
    enemyCountBox->setSingleStep(1);
    enemyCountBox->setValue(0);
    setTabOrder(clearButton, saveButton);
    setTabOrder(saveButton, loadButton);
    setTabOrder(loadButton, enemyCountBox);
    gridView->setFocusPolicy(Qt::NoFocus);

    connect(clearButton, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::SaveMaze);
    connect(loadButton, &QPushButton::clicked, this, &EditorWindow::LoadMaze);
    gridView->OnMouseDown = [this](Qt::MouseButton, int x, int y) { ToggleCellAt(x, y); };
    connect(&repaintTimer, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    repaintTimer.setInterval(RepaintPeriod);

    resize(ClientWidth, ClientHeight);
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    gridView->setGeometry(0, 0, EditorPictureWidth, EditorPictureHeight);
    gridView->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    state_.RedrawPending = true;
    lastFilter_ = QString::fromUtf8(EditorMapFilter);
    ClearMaze();
    repaintTimer.start();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::RepaintIfPending() {
    if (!state_.RedrawPending) return;
    state_.RedrawPending = false;
    DrawGrid(state_.Maze, gridView->Picture());
    gridView->update();
}

void EditorWindow::ClearMaze() {
    ::ClearMaze(state_.Maze);
    enemyCountBox->ShowCount(ClearedEnemyCount);
    state_.RedrawPending = true;
}

// Any mouse button toggles the cell; its square is painted at once.
void EditorWindow::ToggleCellAt(int x, int y) {
    const auto cell = InteriorCellAt(x, y);
    if (!cell) return;
    ToggleCell(state_.Maze, *cell);
    gridView->update(DrawGridCell(state_.Maze, *cell, gridView->Picture()));
}

void EditorWindow::SaveMaze() {
    SetBorderWalls(state_.Maze);
    state_.RedrawPending = true;
    const int enemyNumber = enemyCountBox->TypedCount();
    const auto fileName = dialogs_->SaveFile(lastFilter_, lastFileName_);
    if (!fileName) return;
    lastFileName_ = *fileName;
    try {
        WriteMapFile(fileName->toStdString(), state_.Maze, enemyNumber);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Save, *fileName, error));
    }
}

void EditorWindow::LoadMaze() {
    const auto fileName = dialogs_->OpenFile(lastFilter_, openDialogFileName_);
    if (!fileName) return;
    lastFileName_ = *fileName;
    openDialogFileName_ = *fileName;
    std::int32_t enemyNumber = 0;
    try {
        ReadMapFile(fileName->toStdString(), state_.Maze, enemyNumber);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Read, *fileName, error));
        return;
    }
    state_.RedrawPending = true;
    enemyCountBox->ShowCount(enemyNumber);
}

#include "editor/window/HistoryKeys.h"

#include <QStringList>
#include <QWidget>

#include "editor/core/MazeDocument.h"
#include "editor/window/ActionKeys.h"
#include "widgets/ScreenReaderNotice.h"

namespace {

// What a step changed between `before` and the document as it is now: its cells and its
// enemy number, as it now stands.
QString ChangeWords(const MazeGrid& before, int countBefore, const MazeDocument& document) {
    int cells = 0;
    for (int i = 0; i < GridBytes; ++i)
        cells += before.bytes[i] != document.Maze().bytes[i];
    QStringList parts;
    if (cells > 0) parts << HistoryKeys::tr("%n マス", nullptr, cells);
    if (document.EnemyCount() != countBefore)
        parts << HistoryKeys::tr("敵の数 %1").arg(document.EnemyCount());
    return parts.join(HistoryKeys::tr("、"));
}

}  // namespace

HistoryKeys::HistoryKeys(QWidget* window, MazeDocument& document, ScreenReaderNotice& notice)
    : QObject(window), document_(document), notice_(notice) {
    // The count box's own undo gives way to these (the window's event filter).
    QAction* undo = MakeAction(window, "undoAction", QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QAction* redo = MakeAction(window, "redoAction", redoKeys);
    connect(undo, &QAction::triggered, this, &HistoryKeys::Undo);
    connect(redo, &QAction::triggered, this, &HistoryKeys::Redo);
}

void HistoryKeys::Undo() {
    const MazeGrid before = document_.Maze();
    const int countBefore = document_.EnemyCount();
    document_.Undo();
    // A step always changes something: nothing changed, nothing was undone.
    const QString changed = ChangeWords(before, countBefore, document_);
    notice_.Announce(changed.isEmpty() ? tr("元に戻せるものはありません")
                                       : tr("元に戻しました：%1").arg(changed));
    emit Done();
}

void HistoryKeys::Redo() {
    const MazeGrid before = document_.Maze();
    const int countBefore = document_.EnemyCount();
    document_.Redo();
    const QString changed = ChangeWords(before, countBefore, document_);
    notice_.Announce(changed.isEmpty() ? tr("やり直せるものはありません")
                                       : tr("やり直しました：%1").arg(changed));
    emit Done();
}

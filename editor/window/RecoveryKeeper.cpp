/*
 * Keeps a recovery copy of unsaved work through the session and offers copies left by other
 * editors. WorkChanged starts a one-shot timer whose end calls KeepNow, which writes a copy or,
 * when the document is clean, removes it. Forget cancels a copy still due and removes the one
 * written. Offer goes through the left copies, restores at most one into the document and hands
 * the rest back or discards them, as the user answers.
 */
#include "editor/window/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>

#include "app/ErrorTexts.h"
#include "dialogs/FileNames.h"
#include "dialogs/ModalDialogs.h"
#include "editor/core/MazeDocument.h"
#include "editor/window/EditorSession.h"
#include "editor/window/EditorTitle.h"

namespace {

constexpr int RecoveryPeriod = 1000;

}  // namespace

// CannotOpen and CannotWrite add the system's error text; the other reasons are complete as they
// stand.
QString StateFolderRefusalText(const StateFolderRefusal& refusal, const std::string& folder) {
    using Reason = StateFolderRefusal::Reason;
    const QString shown = QDir::toNativeSeparators(ShownFileName(folder));
    switch (refusal.reason) {
        case Reason::NotAFolder:
            return QCoreApplication::translate("EditorSession", "%1 はフォルダーではありません。")
                .arg(shown);
        case Reason::CannotOpen:
            return QCoreApplication::translate("EditorSession", "%1 を開けません: %2")
                .arg(shown, SystemErrorText(refusal.error));
        case Reason::AnotherUsers:
            return QCoreApplication::translate("EditorSession",
                                               "%1 は、ほかのユーザーのフォルダーです。")
                .arg(shown);
        case Reason::OpenToOthers:
            return QCoreApplication::translate("EditorSession",
                                               "%1 は、ほかのユーザーも書き込めるフォルダーです。")
                .arg(shown);
        case Reason::CannotWrite:
            // Leaves the switch for the last return, which also gives every path a text should the
            // reason match no case.
            break;
    }
    return QCoreApplication::translate("EditorSession", "%1 に書き込めません: %2")
        .arg(shown, SystemErrorText(refusal.error));
}

QString RecoveryKeeper::CannotKeepText(const EditorSession& session, bool oneLine) {
    const QString warning =
        tr("保存されていない作業の控えを %1 に書けません。このままでは、異常終了した"
           "ときに作業が失われます。")
            .arg(QDir::toNativeSeparators(ShownFileName(session.Folder())));
    if (!session.Refusal()) return warning;
    const QString refusal = StateFolderRefusalText(*session.Refusal(), session.Folder());
    return oneLine ? refusal + u' ' + warning : warning + u'\n' + refusal;
}

RecoveryKeeper::RecoveryKeeper(MazeDocument& document, ModalDialogs& dialogs,
                               EditorSession& session, QObject* parent)
    : QObject(parent), document_(document), dialogs_(dialogs), session_(session) {
    // "recoveryTimer" runs only while a copy is due. A member, so it goes before the keeper
    // lets go of its children.
    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("recoveryTimer"));
    timer_.setInterval(RecoveryPeriod);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::KeepNow);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::WorkChanged() {
    // A running timer is not restarted, or steady editing would put the copy off again and again.
    // Changes at 0, 400 and 800 ms lead to one copy, due at 1000 ms, holding all three.
    if (!timer_.isActive()) timer_.start();
}

void RecoveryKeeper::KeepNow() {
    // A direct call does the work the timer was waiting to do, so the pending run is dropped.
    timer_.stop();
    if (document_.IsClean()) return session_.RemoveRecoveryCopy();
    // The write is tried on every call, even after a warning, so copies resume once the folder
    // accepts them. Only the box is limited to one.
    if (session_.WriteRecoveryCopy(document_.CopyForRecovery()) || warned_) return;
    warned_ = true;
    dialogs_.Error(EditorTitle(), CannotKeepText(session_, false));
}

void RecoveryKeeper::Forget() {
    // Otherwise a copy still due could be written again after the removal, if the document is not
    // clean.
    timer_.stop();
    session_.RemoveRecoveryCopy();
}

void RecoveryKeeper::Offer() {
    bool restored = false;
    // One document can hold one maze, so after the first Yes the remaining copies are let go
    // unasked. A No discards that copy and moves on to the next.
    for (const EditorSession::LeftBehind& left : session_.TakeOverLeftBehind()) {
        if (restored) {
            session_.LetGo(left.id);  // offered again at the next start
            continue;
        }
        const QString fileName = ShownFileName(left.copy.fileName);
        const QString question =
            tr("保存されずに終わった迷路があります (%1、%2)。復元しますか？\n"
               "「いいえ」を選ぶと、その迷路は捨てられます。")
                .arg(fileName.isEmpty() ? tr("名前なし") : QDir::toNativeSeparators(fileName),
                     QLocale().toString(QDateTime::fromMSecsSinceEpoch(left.writtenAt),
                                        QLocale::ShortFormat));
        // Return keeps the work: losing it takes a deliberate No.
        if (!dialogs_.AskYesNo(EditorTitle(), question, ModalDialogs::DefaultAnswer::Yes,
                               ModalDialogs::QuestionTone::Warning)) {
            session_.Forget(left.id);
            continue;
        }
        // The document is filled before Restored is emitted, so that listeners find the work in
        // place. If the new copy cannot be written below, the old one is not forgotten.
        document_.Restore(left.copy);
        restored = true;
        emit Restored();
        // The old copy goes only once this editor's own holds the work: a crash in between
        // leaves one of them.
        if (document_.IsClean() || session_.WriteRecoveryCopy(document_.CopyForRecovery()))
            session_.Forget(left.id);
    }
}

#pragma once

#include <QObject>
#include <QTimer>
#include <string>

class EditorSession;
class MazeDocument;
class ModalDialogs;
struct StateFolderRefusal;

// Why the state folder at `folder` keeps no work, in the user's language.
QString StateFolderRefusalText(const StateFolderRefusal& refusal, const std::string& folder);

// Keeps a copy of the unsaved work in the state folder, a second after each change, and offers
// the work of editors that ended without saving it.
class RecoveryKeeper : public QObject {
    Q_OBJECT
  public:
    RecoveryKeeper(MazeDocument& document, ModalDialogs& dialogs, EditorSession& session,
                   QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // The work changed: a copy is due within a second.
    void WorkChanged();
    // Writes or removes the copy, as the work stands.
    void KeepNow();
    // The work was saved or given up: nothing is left to recover.
    void Forget();
    // What the user is told when no copy can be kept, in one piece; the folder's refusal is
    // on a line of its own after the warning, or before it when `oneLine`.
    static QString CannotKeepText(const EditorSession& session, bool oneLine);
    // Offers the work of editors that ended without saving it, newest first; at most one is
    // restored, and the copy of the restored work is written before the one it came from goes.
    void Offer();

  signals:
    // The document holds work restored from a copy.
    void Restored();

  private:
    MazeDocument& document_;
    ModalDialogs& dialogs_;
    EditorSession& session_;
    QTimer timer_;
    bool warned_ = false;  // a folder that cannot keep copies is told once
};

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "editor/core/MazeDocument.h"

class FileChangeWatch;
class ModalDialogs;
class RecoveryKeeper;

// The maze's files, as the window's buttons and keys reach them: Load, Save (always asking for
// the name), writing the file the work belongs to, a map named at the start or dropped, and the
// questions before writing or before unsaved work is left.
class MazeFiles : public QObject {
    Q_OBJECT
  public:
    MazeFiles(MazeDocument& document, ModalDialogs& dialogs, RecoveryKeeper& recovery,
              FileChangeWatch& fileWatch, QObject* parent);

    // The number being typed in the count box: read before a dialog opens, and handed to the
    // document after it.
    std::function<int()> TypedCount;
    std::function<void(int)> TakeCount;

    // The file name the Save and Open dialogs offer next, and the filter they show.
    const QString& LastFileName() const { return lastFileName_; }
    const QString& LastFilter() const { return lastFilter_; }

    // Asks for the name, then writes. Returns whether the maze was written.
    bool SaveAs();
    // Writes the file the work belongs to, with the same questions but no dialog; asks for a
    // name when there is no file yet. Returns whether the maze was written.
    bool SaveToItsFile();
    void Load();
    // Reads `path` (shown as `shown`); as the start's file, the history starts at it. A failure
    // shows its box and changes nothing.
    bool LoadFrom(const std::string& path, const QString& shown, bool asStart);
    // The file named on the command line, read as Load reads; a failure shows its box.
    void OpenAtStart(const std::string& path);
    // Reads a map as Load would, after asking about unsaved work. Returns whether it was read.
    bool OpenDropped(const std::string& path);
    // The name the Save dialog offers next, and the file it stands for.
    void RememberFileName(const std::string& path);
    // Asks what to do with unsaved work before it is left; returns whether to go on.
    bool SettleUnsavedWork(const QString& question);
    // The question before writing or playing a maze that cannot be played or finished.
    // `maze`, when given, names the maze the question is about on a line of its own first.
    bool AskAboutWarning(const SaveWarning& warning, const QString& question,
                         const QString& maze = {});

  signals:
    // Work was read from a file: its number and its whole picture are to be shown.
    void Read();
    // The border was walled, as every save starts: the whole picture is to be shown.
    void BorderWalled();

  private:
    void PrepareToSave();
    // A maze the game would refuse, or one that no game can finish, is saved only when the
    // user says so. Returns whether to go on.
    bool WarnBeforeSaving();
    // Writes to `path` (shown as `fileName`) after the warnings and the on-disk check.
    bool WriteAfterQuestions(const std::string& path, const QString& fileName);
    // A map named by the command line or a drop: read, and then offered by both dialogs.
    bool OpenAndRemember(const std::string& path, bool asStart);

    MazeDocument& document_;
    ModalDialogs& dialogs_;
    RecoveryKeeper& recovery_;
    FileChangeWatch& fileWatch_;
    QString lastFilter_;
    QString lastFileName_;
    std::string lastFilePath_;    // lastFileName_ as the file system spells it
    QString openDialogFileName_;  // what the user last confirmed in the Open dialog
};

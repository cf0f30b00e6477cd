/*
 * Takes the maze between the document and its files, asking the user wherever work could be lost.
 * Both ways of saving wall the border, hand over the typed count and end in WriteAfterQuestions,
 * which asks, writes, and then drops the recovery copy and renews the file watch. All reading
 * passes through LoadFrom, which reports a failure in a box and emits Read on success. The
 * remembered name and path are a pair and have to change together, because SaveAs uses the path
 * whenever the user keeps the offered name.
 */
#include "editor/window/MazeFiles.h"

#include <QDir>
#include <filesystem>

#include "dialogs/FileNames.h"
#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "dialogs/ModalDialogs.h"
#include "editor/window/EditorTitle.h"
#include "editor/window/FileChangeWatch.h"
#include "editor/window/RecoveryKeeper.h"
#include "mapfile/MapFileError.h"

MazeFiles::MazeFiles(MazeDocument& document, ModalDialogs& dialogs, RecoveryKeeper& recovery,
                     FileChangeWatch& fileWatch, QObject* parent)
    : QObject(parent),
      document_(document),
      dialogs_(dialogs),
      recovery_(recovery),
      fileWatch_(fileWatch),
      lastFilter_(QString::fromUtf8(EditorMapFilter)) {}

void MazeFiles::PrepareToSave() {
    document_.WallBorder();
    emit BorderWalled();
}

bool MazeFiles::SaveAs() {
    // This runs before the dialog, so the border stays walled even when the user cancels. The
    // typed count and the remembered name are taken over only after a name was chosen.
    PrepareToSave();
    const int enemyNumber = TypedCount();
    const auto fileName = dialogs_.SaveFile(lastFilter_, lastFileName_);
    if (!fileName) return false;
    // The name offered, kept: the file it came from, even where its name is no valid UTF-8.
    const std::string path = *fileName == lastFileName_ && !lastFilePath_.empty()
                                 ? lastFilePath_
                                 : FileSystemPath(*fileName);
    // Remembered before the write: if a question is answered with No or the write fails, the next
    // Save dialog still offers this name.
    lastFileName_ = *fileName;
    lastFilePath_ = path;
    // A number still being typed is what gets saved; the box keeps its text.
    TakeCount(enemyNumber);
    return WriteAfterQuestions(path, *fileName);
}

bool MazeFiles::SaveToItsFile() {
    if (document_.FileName().empty()) return SaveAs();
    PrepareToSave();
    TakeCount(TypedCount());
    const std::string path = document_.FileName();
    return WriteAfterQuestions(path, ShownFileName(path));
}

bool MazeFiles::WriteAfterQuestions(const std::string& path, const QString& fileName) {
    // The maze itself is questioned first, then the file on disk. A false result means either a No
    // or a failed write, and only the failed write has shown an error box.
    if (!WarnBeforeSaving()) return false;
    if (document_.SaveWouldReplaceAnotherSave(path) &&
        !dialogs_.AskYesNo(EditorTitle(),
                           tr("%1\nは、この迷路を読み込むか保存したあとで、ほかで変更されています。"
                              "上書きしますか？")
                               .arg(QDir::toNativeSeparators(fileName)),
                           ModalDialogs::DefaultAnswer::No, ModalDialogs::QuestionTone::Warning))
        return false;
    try {
        document_.Save(path);
    } catch (const MapFileError& error) {
        dialogs_.Error(EditorTitle(), MapFileErrorMessage(MapFileAction::Save, fileName, error));
        return false;
    }
    // Reached only when Save did not throw. After a failed write the recovery copy stays, as it
    // may be the only one on disk.
    recovery_.Forget();
    fileWatch_.Rewatch();
    return true;
}

bool MazeFiles::WarnBeforeSaving() {
    const auto warning = document_.WarningBeforeSaving();
    return !warning || AskAboutWarning(*warning, tr("このまま保存しますか？"));
}

bool MazeFiles::AskAboutWarning(const SaveWarning& warning, const QString& question,
                                const QString& maze) {
    // A refusal outranks unreachable cells: when both could be told, only the refusal is. The cell
    // count is read only when there is no refusal.
    const QString reason =
        warning.refusal
            ? tr("この迷路はゲームで遊べません: %1").arg(MapRefusalReason(*warning.refusal))
            : tr("床のマス %n 個に、ほかの床から行けません。このままではゲームを終えられません。",
                 nullptr, warning.unreachableFloorCells);
    return dialogs_.AskYesNo(
        EditorTitle(), (maze.isEmpty() ? QString() : maze + u'\n') + reason + u'\n' + question,
        ModalDialogs::DefaultAnswer::No, ModalDialogs::QuestionTone::Warning);
}

bool MazeFiles::LoadFrom(const std::string& path, const QString& shown, bool asStart) {
    try {
        if (asStart)
            document_.Open(path);
        else
            document_.Load(path);
    } catch (const MapFileError& error) {
        dialogs_.Error(EditorTitle(), MapFileErrorMessage(MapFileAction::Read, shown, error));
        return false;
    }
    emit Read();
    fileWatch_.Rewatch();
    return true;
}

void MazeFiles::RememberFileName(const std::string& path) {
    lastFileName_ = ShownFileName(path);
    lastFilePath_ = path;
}

void MazeFiles::Load() {
    const auto fileName = dialogs_.OpenFile(lastFilter_, openDialogFileName_);
    if (!fileName) return;
    // Names chosen in the dialog are kept even if the reading then fails, so the next dialog
    // offers them again. OpenAndRemember differs: it remembers a name only after a successful
    // read.
    lastFileName_ = *fileName;
    openDialogFileName_ = *fileName;
    lastFilePath_ = FileSystemPath(*fileName);
    LoadFrom(lastFilePath_, *fileName, false);
}

void MazeFiles::OpenAtStart(const std::string& given) {
    // Absolute, as the dialogs give names: the Save dialog then offers this very file.
    std::error_code ignored;
    OpenAndRemember(std::filesystem::absolute(given, ignored).string(), true);
}

bool MazeFiles::OpenAndRemember(const std::string& path, bool asStart) {
    if (!LoadFrom(path, ShownFileName(path), asStart)) return false;
    RememberFileName(path);
    // RememberFileName has just set lastFileName_, so this line has to follow it for both dialogs
    // to offer the same file.
    openDialogFileName_ = lastFileName_;
    return true;
}

bool MazeFiles::SettleUnsavedWork(const QString& question) {
    if (document_.IsClean()) return true;
    switch (dialogs_.AskAboutUnsavedWork(EditorTitle(), question)) {
        case ModalDialogs::UnsavedAnswer::Save:
            // Cancelling the Save dialog or failing to write also gives false, so the caller does
            // not go on and the unsaved work stays.
            return SaveAs();
        case ModalDialogs::UnsavedAnswer::Discard:
            return true;
        case ModalDialogs::UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

bool MazeFiles::OpenDropped(const std::string& path) {
    if (!SettleUnsavedWork(tr("迷路は保存されていません。ほかのマップを開く前に保存しますか？")))
        return false;
    return OpenAndRemember(path, false);
}

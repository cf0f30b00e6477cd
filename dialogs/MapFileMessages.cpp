#include "dialogs/MapFileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MapFileMessages", text);
}

QString ListedReason(int number) {
    switch (number) {
        case ErrorFileNotFound:
            return Tr("File not found");
        case ErrorPathNotFound:
            return Tr("Path not found");
        case ErrorTooManyOpenFiles:
            return Tr("Too many open files");
        case ErrorAccessDenied:
            return Tr("File access denied");
        case ErrorReadBeyondEnd:
            return Tr("Read beyond end of file");
        case ErrorDiskFull:
            return Tr("Disk full");
        default:
            return Tr("I/O error");
    }
}

QString TypeName(FileType type) {
    switch (type) {
        case FileType::Folder:
            return Tr("a folder");
        case FileType::NamedPipe:
            return Tr("a named pipe");
        case FileType::CharacterDevice:
            return Tr("a character device");
        case FileType::BlockDevice:
            return Tr("a block device");
        case FileType::Socket:
            return Tr("a socket");
        case FileType::Other:
            break;
    }
    return Tr("not a plain file");
}

// The reason with its number: the table's own, the system's errno, or none for a path that
// is not a plain file (a folder is the table's access denied).
QString ReasonText(const MapFileError& error) {
    switch (error.GetKind()) {
        case MapFileError::Kind::Listed:
            return Tr("%1 (I/O error %2).").arg(ListedReason(error.Number())).arg(error.Number());
        case MapFileError::Kind::System:
            return Tr("%1 (system error %2).")
                .arg(QString::fromLocal8Bit(std::strerror(error.Number())))
                .arg(error.Number());
        case MapFileError::Kind::NotAFile:
            break;
    }
    if (error.Type() == FileType::Folder)
        return Tr("%1: it is a folder, not a map file (I/O error %2).")
            .arg(ListedReason(ErrorAccessDenied))
            .arg(ErrorAccessDenied);
    return Tr("It is %1, not a map file.").arg(TypeName(error.Type()));
}

QString Absolute(const QString& fileName) {
    return QFileInfo(fileName).absoluteFilePath();
}

}  // namespace

QString MapFileErrorMessage(MapFileAction action, const QString& fileName,
                            const MapFileError& error) {
    const QString what = action == MapFileAction::Read ? Tr("Cannot read the map file")
                                                       : Tr("Cannot save the map file");
    return Tr("%1\n%2\n\n%3").arg(what, Absolute(fileName), ReasonText(error));
}

QString MapRefusalReason(const MapRefusal& refusal) {
    switch (refusal.kind) {
        case MapRefusal::Kind::TooManyEnemies:
            return Tr("its enemy number is %1, and the game holds at most %2.")
                .arg(refusal.enemyNumber)
                .arg(MaxEnemyNumber);
        case MapRefusal::Kind::NoStartCell:
            return Tr("it has no open cell in columns 0 to %1 and rows 0 to %2 to start on.")
                .arg(PlacementColumns - 1)
                .arg(PlacementRows - 1);
        case MapRefusal::Kind::NoEnemyCell:
            return Tr("with the player at column %1, row %2, no open cell is two columns and two "
                      "rows away for an enemy to start on.")
                .arg(refusal.column)
                .arg(refusal.row);
    }
    return {};
}

QString MapRefusedMessage(const QString& fileName, const MapRefusal& refusal) {
    return Tr("The map file\n%1\ncannot be played: %2")
        .arg(Absolute(fileName), MapRefusalReason(refusal));
}

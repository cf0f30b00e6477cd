#include "dialogs/MapFileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MapFileMessages", text);
}

QString ReasonText(int number) {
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
            return Tr("I/O error: %1").arg(QString::fromLocal8Bit(std::strerror(number)));
    }
}

QString Absolute(const QString& fileName) {
    return QFileInfo(fileName).absoluteFilePath();
}

}  // namespace

QString MapFileErrorMessage(MapFileAction action, const QString& fileName,
                            const MapFileError& error) {
    const QString what = action == MapFileAction::Read ? Tr("Cannot read the map file")
                                                       : Tr("Cannot save the map file");
    return Tr("%1\n%2\n\n%3 (I/O error %4).")
        .arg(what, Absolute(fileName), ReasonText(error.Number()))
        .arg(error.Number());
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

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <cstring>

#include "dialogs/MapFileMessages.h"

TEST(MapFileMessages, ErrorTextsNameTheActionTheFileAndTheReason) {
    const QString cwd = QDir::currentPath();
    struct Case {
        MapFileAction action;
        QString fileName;
        int number;
        QString text;
    };
    const Case cases[] = {
        {MapFileAction::Read, "/maps/map02.wad", ErrorFileNotFound,
         "Cannot read the map file\n/maps/map02.wad\n\nFile not found (I/O error 2)."},
        {MapFileAction::Read, "map02.wad", ErrorReadBeyondEnd,
         "Cannot read the map file\n" + cwd +
             "/map02.wad\n\nRead beyond end of file (I/O error 100)."},
        {MapFileAction::Save, "/x/a.wad", ErrorAccessDenied,
         "Cannot save the map file\n/x/a.wad\n\nFile access denied (I/O error 5)."},
        {MapFileAction::Save, "/x/a.wad", ErrorDiskFull,
         "Cannot save the map file\n/x/a.wad\n\nDisk full (I/O error 101)."},
        {MapFileAction::Read, "/x/a.wad", ErrorPathNotFound,
         "Cannot read the map file\n/x/a.wad\n\nPath not found (I/O error 3)."},
        {MapFileAction::Read, "/x/a.wad", ErrorTooManyOpenFiles,
         "Cannot read the map file\n/x/a.wad\n\nToo many open files (I/O error 4)."},
        {MapFileAction::Read, "/x/a.wad", ELOOP,
         QStringLiteral("Cannot read the map file\n/x/a.wad\n\nI/O error: %1 (I/O error %2).")
             .arg(QString::fromLocal8Bit(std::strerror(ELOOP)))
             .arg(ELOOP)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapFileErrorMessage(c.action, c.fileName,
                                      MapFileError(c.number, c.fileName.toStdString())),
                  c.text);
}

TEST(MapFileMessages, RefusalsSayWhy) {
    using Kind = MapRefusal::Kind;
    EXPECT_EQ(MapRefusedMessage("/m/many.wad", MapRefusal{Kind::TooManyEnemies, 31}),
              "The map file\n/m/many.wad\ncannot be played: its enemy number is 31, and the game "
              "holds at most 30.");
    EXPECT_EQ(MapRefusalReason(MapRefusal{Kind::NoStartCell, -1}),
              "it has no open cell in columns 0 to 27 and rows 0 to 19 to start on.");
    EXPECT_EQ(MapRefusalReason(MapRefusal{Kind::NoEnemyCell, 0, 3, 1}),
              "with the player at column 3, row 1, no open cell is two columns and two rows away "
              "for an enemy to start on.");
}

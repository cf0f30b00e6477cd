#pragma once

#include <QString>
#include <QTextStream>

#include "game/core/StageRecords.h"

// The stage records on disk: $XDG_DATA_HOME/mazegame/records, a small text file. A file that
// cannot be used (a pipe, a folder, too large, lines that are no record) is told in one line a
// fault on `complaints` and read as far as it can be; lines that are no record are kept as
// they are. It is written only when a stage is finished, merged with what the file holds then,
// so that games running side by side keep each other's records.
class StageRecordsFile {
  public:
    // `path` empty: the user's records file.
    explicit StageRecordsFile(QString path = QString());
    const QString& Path() const { return path_; }

    StageRecords Read(QTextStream& complaints) const;
    // Under a lock on the file's folder: reads the file as it is now, keeps the
    // better of its records and those of `records` for every stage, writes that and leaves it
    // in `records`. False, with one line said, when it could not be written; the old file is
    // then as it was.
    bool Write(StageRecords& records, QTextStream& complaints) const;

  private:
    QString path_;
};

#pragma once

#include <QString>
#include <QTextStream>

#include "game/core/StageRecords.h"

// The stage records on disk: $XDG_DATA_HOME/mazegame/records, a small text file. A file that
// cannot be used (a pipe, a folder, too large, lines that are no record) is told in one line a
// fault on `complaints` and read as far as it can be; it is replaced whole, by a new file
// renamed over it, only when a stage is finished.
class StageRecordsFile {
  public:
    // `path` empty: the user's records file.
    explicit StageRecordsFile(QString path = QString());
    const QString& Path() const { return path_; }

    StageRecords Read(QTextStream& complaints) const;
    // False, with one line said, when it could not be written; the old file is then as it was.
    bool Write(const StageRecords& records, QTextStream& complaints) const;

  private:
    QString path_;
};

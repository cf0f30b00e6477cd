#pragma once

#include <QString>
#include <QTextStream>

#include "game/core/StageRecords.h"

// The stage records on disk: $XDG_DATA_HOME/mazegame/records, a small text file. A file that
// cannot be used (unreadable, a pipe, a folder, too large, binary, text of which no line is a
// record or a comment) is refused: told in one line on `complaints`, read as nothing, and never
// written over. In a file that is used, lines that are no record are told, one line each, and
// kept as they are. It is written only when a stage is finished, merged with what the file
// holds then, so that games running side by side keep each other's records.
class StageRecordsFile {
  public:
    // `path` empty: the user's records file.
    explicit StageRecordsFile(QString path = QString());
    const QString& Path() const { return path_; }

    // `refusal`, when given, is set to why the file is refused, or emptied.
    StageRecords Read(QTextStream& complaints, QString* refusal = nullptr) const;
    // Under a lock on the file's folder: reads the file as it is now, keeps the
    // better of its records and those of `records` for every stage, writes that and leaves it
    // in `records`. False, with one line said, when it could not be written or is refused
    // now; the old file is then as it was.
    bool Write(StageRecords& records, QTextStream& complaints) const;

  private:
    QString path_;
};

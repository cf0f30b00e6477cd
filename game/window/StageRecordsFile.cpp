/*
 * Reads the records file into a StageRecords and writes it back merged with what other games saved
 * meanwhile. Read reduces each way a file can be unusable to one phrase in `wrong`; an empty
 * phrase means the file is used. Write calls Read again under a folder lock, merges, and replaces
 * the file as a whole, so a refusal found at that moment also stops the write.
 */
#include "game/window/StageRecordsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <vector>

#include "app/ErrorTexts.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/FileError.h"
#include "mapfile/OwnFolders.h"
#include "mapfile/ReadSmallFile.h"
#include "mapfile/ReplaceFile.h"

namespace {

// Far more than the records of every map anyone keeps.
constexpr std::uint64_t MaxRecordsBytes = 1 << 20;

}  // namespace

StageRecordsFile::StageRecordsFile(QString path) : path_(std::move(path)) {
    // The default is worked out once here, so Path, Read and Write all name the same file.
    if (path_.isEmpty())
        path_ = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/mazegame/records");
}

StageRecords StageRecordsFile::Read(QTextStream& complaints, QString* refusal) const {
    using Fault = SmallFile::Fault;
    const SmallFile file = ReadSmallFile(QFile::encodeName(path_).toStdString(), MaxRecordsBytes);
    QString wrong;
    switch (file.fault) {
        case Fault::None:
            break;
        case Fault::CannotOpen:
            // A missing file leaves `wrong` empty, so its empty text goes on to the parser like
            // any other and a first start is no refusal.
            if (file.error == ENOENT) break;  // no record kept yet
            [[fallthrough]];
        case Fault::CannotRead:
            wrong = QStringLiteral("cannot be read (%1)").arg(SystemErrorText(file.error));
            break;
        case Fault::NotAFile:
            wrong = QStringLiteral("not a plain file");
            break;
        case Fault::TooLarge:
            wrong = QStringLiteral("too large for a records file");
            break;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    std::vector<std::string> faults;
    StageRecords records;
    // A NUL byte marks the file as binary before the parser sees it.
    if (wrong.isEmpty() && text.find('\0') != std::string_view::npos)
        wrong = QStringLiteral("not a text file");
    if (wrong.isEmpty()) {
        records = StageRecords::Parse(text, faults);
        if (!records.LooksLikeRecords()) wrong = QStringLiteral("not a records file");
    }
    // Set on success too, to an empty string, so a reason left from an earlier read does not
    // linger with the caller.
    if (refusal) *refusal = wrong;
    if (!wrong.isEmpty()) {
        complaints << path_ << QStringLiteral(": ") << wrong << QStringLiteral("; ignored")
                   << Qt::endl;
        return {};
    }
    // Reached only for a file that is used: single bad lines are reported, but do not make the
    // result empty.
    for (const std::string& fault : faults)
        complaints << path_ << QStringLiteral(": ") << QString::fromStdString(fault) << Qt::endl;
    return records;
}

bool StageRecordsFile::Write(StageRecords& records, QTextStream& complaints) const {
    const QString folder = QFileInfo(path_).path();
    const std::string folderName = QFile::encodeName(folder).toStdString();
    MakeFolders(folderName, 0777);  // one that cannot be made fails the write below
    // The records file is replaced by renaming, so the lock is on its folder, which leaves
    // nothing beside it.
    const FileDescriptor lock = LockFolder(folderName);
    // Its lines were told when the game started; only a refusal is told again, as the reason
    // nothing is written.
    QString unread, refusal;
    QTextStream ignored(&unread);
    // The read has to come after the lock. Read before it, the records could miss what another
    // game writes while this one waits.
    StageRecords merged = Read(ignored, &refusal);
    if (!refusal.isEmpty()) {
        complaints << path_ << QStringLiteral(": ") << refusal << QStringLiteral("; not written")
                   << Qt::endl;
        return false;
    }
    merged.Merge(records);
    // The caller gets the merged records before the write is tried, so they hold the other games'
    // results even when the write fails. If the file has a record for one stage and `records` for
    // another, both are in the result.
    records = merged;
    try {
        // `lock` lives until the function returns, so the replacement still happens under it.
        ReplaceFile(QFile::encodeName(path_).toStdString(), records.Format(), FileOwner::Program);
        return true;
    } catch (const FileError& error) {
        complaints << path_ << QStringLiteral(": cannot be written (")
                   << SystemErrorText(error.Error()) << QStringLiteral(")") << Qt::endl;
        return false;
    }
}

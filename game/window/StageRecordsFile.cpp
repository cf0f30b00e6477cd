#include "game/window/StageRecordsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <vector>

#include "mapfile/ReplaceFile.h"

namespace {

// Far more than the records of every map anyone keeps.
constexpr off_t MaxRecordsBytes = 1 << 20;

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

StageRecordsFile::StageRecordsFile(QString path) : path_(std::move(path)) {
    if (path_.isEmpty())
        path_ = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/mazegame/records");
}

StageRecords StageRecordsFile::Read(QTextStream& complaints) const {
    const QByteArray name = QFile::encodeName(path_);
    // Without waiting: a pipe here would otherwise hold the game.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            complaints << path_ << QStringLiteral(": cannot be read (") << SystemErrorText(errno)
                       << QStringLiteral("); ignored") << Qt::endl;
        return {};
    }
    struct stat info {};
    std::vector<char> bytes;
    QString wrong;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        wrong = QStringLiteral("not a plain file");
    else if (info.st_size > MaxRecordsBytes)
        wrong = QStringLiteral("too large for a records file");
    else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        const ssize_t got = ::read(fd, bytes.data(), bytes.size());
        if (got < 0) wrong = QStringLiteral("cannot be read (%1)").arg(SystemErrorText(errno));
        bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!wrong.isEmpty()) {
        complaints << path_ << QStringLiteral(": ") << wrong << QStringLiteral("; ignored")
                   << Qt::endl;
        return {};
    }
    std::vector<std::string> faults;
    StageRecords records =
        StageRecords::Parse(std::string_view(bytes.data(), bytes.size()), faults);
    for (const std::string& fault : faults)
        complaints << path_ << QStringLiteral(": ") << QString::fromStdString(fault) << Qt::endl;
    return records;
}

bool StageRecordsFile::Write(const StageRecords& records, QTextStream& complaints) const {
    const QString folder = QFileInfo(path_).path();
    QDir().mkpath(folder);
    const int error =
        ReplaceFile(QFile::encodeName(path_).toStdString(), records.Format(), "records");
    if (error == 0) return true;
    complaints << path_ << QStringLiteral(": cannot be written (") << SystemErrorText(error)
               << QStringLiteral(")") << Qt::endl;
    return false;
}

#include "app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Far more than any settings file of ours holds.
constexpr off_t MaxSettingsBytes = 1 << 20;

// Why the open file is no settings file to read or rewrite; empty when it may be one. A file
// holding a zero byte is binary: rewriting it with the settings would destroy it.
QString WhatIsWrong(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return QStringLiteral("not a plain file");
    if (info.st_size > MaxSettingsBytes) return QStringLiteral("too large for a settings file");
    std::vector<char> bytes(static_cast<std::size_t>(info.st_size));
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    if (got < 0)
        return QStringLiteral("cannot be read (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (std::find(bytes.begin(), bytes.begin() + got, '\0') != bytes.begin() + got)
        return QStringLiteral("not a text file");
    return {};
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsFile(const QString& name, QTextStream& complaints) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         u'/' + name + u'/' + name + QStringLiteral(".conf");
    // Opened without waiting: a pipe here would otherwise hold the program before its window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) {
        complaints << path << QStringLiteral(": cannot be read (")
                   << QString::fromLocal8Bit(std::strerror(errno)) << QStringLiteral("); ignored")
                   << Qt::endl;
        return nullptr;
    }
    if (fd >= 0) {
        const QString wrong = WhatIsWrong(fd);
        ::close(fd);
        if (!wrong.isEmpty()) {
            complaints << path << QStringLiteral(": ") << wrong << QStringLiteral("; ignored")
                       << Qt::endl;
            return nullptr;
        }
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::optional<bool> ParseYesNo(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") return false;
    return std::nullopt;
}

bool SettingsReader::Readable() {
    if (settings_.status() == QSettings::NoError) return true;
    complaints_ << settings_.fileName() << QStringLiteral(": cannot be read; ignored") << Qt::endl;
    return false;
}

std::optional<bool> SettingsReader::YesNo(const QString& key) {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    const auto value = ParseYesNo(*text);
    if (!value) Complain(key, *text, QStringLiteral("true or false"));
    return value;
}

std::optional<int> SettingsReader::Number(const QString& key, int lowest, int highest) {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (ok && value >= lowest && value <= highest) return value;
    Complain(key, *text, QStringLiteral("a number from %1 to %2").arg(lowest).arg(highest));
    return std::nullopt;
}

std::optional<QRect> SettingsReader::Rectangle(const QString& key) {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    const QStringList words = text->simplified().split(u' ');
    std::array<int, 4> values{};
    bool ok = words.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        values[i] = words[i].toInt(&ok);
        if (ok)
            ok = i < 2 ? values[i] >= -32768 && values[i] <= 32767
                       : values[i] >= 1 && values[i] <= 32767;
    }
    if (ok) return QRect(values[0], values[1], values[2], values[3]);
    Complain(key, *text, QStringLiteral("four numbers: left, top, width and height"));
    return std::nullopt;
}

std::optional<QString> SettingsReader::Text(const QString& key) {
    if (!settings_.contains(key)) return std::nullopt;
    return settings_.value(key).toString();
}

void SettingsReader::Complain(const QString& key, const QString& value, const QString& wanted) {
    complaints_ << settings_.fileName() << QStringLiteral(": ") << key << QStringLiteral("=")
                << value << QStringLiteral(" ignored: not ") << wanted << Qt::endl;
}

#include "app/SettingsFile.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>

#include "app/ErrorTexts.h"
#include "mapfile/FileCalls.h"
#include "mapfile/ReadSmallFile.h"

namespace {

// Far more than any settings file of ours holds.
constexpr std::uint64_t MaxSettingsBytes = 1 << 20;

}  // namespace

QString SettingsFileFault(const QString& path) {
    using Fault = SmallFile::Fault;
    const SmallFile file = ReadSmallFile(QFile::encodeName(path).toStdString(), MaxSettingsBytes);
    switch (file.fault) {
        case Fault::None:
            break;
        case Fault::CannotOpen:
            if (file.error == ENOENT) return {};
            [[fallthrough]];
        case Fault::CannotRead:
            return QStringLiteral("cannot be read (%1)").arg(SystemErrorText(file.error));
        case Fault::NotAFile:
            return QStringLiteral("not a plain file");
        case Fault::TooLarge:
            return QStringLiteral("too large for a settings file");
    }
    if (std::find(file.bytes.begin(), file.bytes.end(), '\0') != file.bytes.end())
        return QStringLiteral("not a text file");
    return {};
}

std::unique_ptr<const QSettings> OpenSettingsFile(const QString& name, QTextStream& complaints) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         u'/' + name + u'/' + name + QStringLiteral(".conf");
    // Read without waiting: a pipe here would otherwise hold the program before its window.
    if (const QString wrong = SettingsFileFault(path); !wrong.isEmpty()) {
        complaints << path << QStringLiteral(": ") << wrong << QStringLiteral("; ignored")
                   << Qt::endl;
        return nullptr;
    }
    auto settings = std::make_unique<const QSettings>(path, QSettings::IniFormat);
    settings->allKeys();  // QSettings reads the file, and learns its status, at the first look
    if (settings->status() != QSettings::FormatError) return settings;
    // Text that does not read as settings is the user's, not ours to rewrite: moved aside
    // before the defaults are used, so that what the program writes later goes to a new file.
    settings.reset();
    const QByteArray from = QFile::encodeName(path);
    const FileCalls& calls = CurrentFileCalls();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = path + QStringLiteral(".not-settings") +
                              (attempt ? QStringLiteral(".%1").arg(attempt) : QString());
        const QByteArray to = QFile::encodeName(aside);
        struct stat taken {};
        if (calls.LinkStat(to.constData(), &taken) == 0) continue;  // never written over
        if (calls.Rename(from.constData(), to.constData()) != 0) break;
        complaints << path << QStringLiteral(": does not read as settings; moved to ") << aside
                   << Qt::endl;
        return std::make_unique<const QSettings>(path, QSettings::IniFormat);
    }
    complaints << path << QStringLiteral(": does not read as settings and cannot be moved aside (")
               << SystemErrorText(errno) << QStringLiteral("); ignored") << Qt::endl;
    return nullptr;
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

/*
 * Finds and reads a program's settings file, then turns single values in it into checked types.
 * ReadSettingsText tells a missing file, which gives empty settings, from one that must be left
 * alone, which gives nothing and a reason. OpenSettingsFile goes by that reason to give the file
 * up or to move it aside and begin with empty settings. SettingsReader looks up keys in the
 * result: a missing key gives nothing in silence, an unusable value gives nothing and a complaint.
 * It holds references, so the file and the stream must outlive it.
 */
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

std::optional<SettingsText> ReadSettingsText(const QString& path, QString* why) {
    using Fault = SmallFile::Fault;
    const SmallFile file = ReadSmallFile(QFile::encodeName(path).toStdString(), MaxSettingsBytes);
    switch (file.fault) {
        case Fault::None:
            break;
        case Fault::CannotOpen:
            // No file yet is no fault: it reads as empty settings, so a first run starts on the
            // defaults. Other failures to open, such as EACCES, go on to the message below.
            if (file.error == ENOENT) return SettingsText();
            [[fallthrough]];
        case Fault::CannotRead:
            *why = QStringLiteral("cannot be read (%1)").arg(SystemErrorText(file.error));
            return std::nullopt;
        case Fault::NotAFile:
            *why = QStringLiteral("not a plain file");
            return std::nullopt;
        case Fault::TooLarge:
            *why = QStringLiteral("too large for a settings file");
            return std::nullopt;
    }
    // A zero byte is binary: rewriting it with the settings would destroy it.
    if (std::find(file.bytes.begin(), file.bytes.end(), '\0') != file.bytes.end()) {
        *why = QStringLiteral("not a text file");
        return std::nullopt;
    }
    auto text = SettingsText::Parse(QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                                               static_cast<qsizetype>(file.bytes.size())));
    if (!text) *why = QStringLiteral("does not read as settings");
    return text;
}

SettingsFile ReadSettingsFile(const QString& path) {
    // The reason is dropped here, so the caller cannot tell an unreadable file from an empty one.
    QString why;
    return {path, ReadSettingsText(path, &why).value_or(SettingsText())};
}

std::unique_ptr<const SettingsFile> OpenSettingsFile(const QString& name, QTextStream& complaints) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         u'/' + name + u'/' + name + QStringLiteral(".conf");
    QString wrong;
    if (auto text = ReadSettingsText(path, &wrong))
        return std::make_unique<const SettingsFile>(SettingsFile{path, std::move(*text)});
    // The wording must match what ReadSettingsText sets when Parse fails; if the two drift apart,
    // a malformed file is ignored here and never moved aside.
    if (wrong != u"does not read as settings") {
        complaints << path << QStringLiteral(": ") << wrong << QStringLiteral("; ignored")
                   << Qt::endl;
        return nullptr;
    }
    // Text that does not read as settings is the user's, not ours to rewrite: moved aside
    // before the defaults are used, so that what the program writes later goes to a new file.
    const QByteArray from = QFile::encodeName(path);
    const FileCalls& calls = CurrentFileCalls();
    // Tries the path with .not-settings added, then with .1 to .99 after that, and takes the first
    // name not in use.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = path + QStringLiteral(".not-settings") +
                              (attempt ? QStringLiteral(".%1").arg(attempt) : QString());
        const QByteArray to = QFile::encodeName(aside);
        struct stat taken {};
        if (calls.LinkStat(to.constData(), &taken) == 0) continue;  // never written over
        if (calls.Rename(from.constData(), to.constData()) != 0) break;
        complaints << path << QStringLiteral(": does not read as settings; moved to ") << aside
                   << Qt::endl;
        return std::make_unique<const SettingsFile>(SettingsFile{path, SettingsText()});
    }
    complaints << path << QStringLiteral(": does not read as settings and cannot be moved aside (")
               << SystemErrorText(errno) << QStringLiteral("); ignored") << Qt::endl;
    return nullptr;
}

std::optional<bool> ParseYesNo(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") return false;
    // Any other word gives nothing rather than false, so that YesNo can complain and Says in
    // SettingsStore matches it with neither value.
    return std::nullopt;
}

std::optional<bool> SettingsReader::YesNo(const QString& key) {
    const auto text = file_.text.Value(key);
    if (!text) return std::nullopt;
    const auto value = ParseYesNo(*text);
    if (!value) Complain(key, *text, QStringLiteral("true or false"));
    return value;
}

std::optional<int> SettingsReader::Number(const QString& key, int lowest, int highest) {
    const auto text = file_.text.Value(key);
    if (!text) return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    // Both bounds are allowed values. Text such as "12px", or a number beyond int, leaves ok false
    // and is complained of like one out of range.
    if (ok && value >= lowest && value <= highest) return value;
    Complain(key, *text, QStringLiteral("a number from %1 to %2").arg(lowest).arg(highest));
    return std::nullopt;
}

std::optional<QRect> SettingsReader::Rectangle(const QString& key) {
    const auto text = file_.text.Value(key);
    if (!text) return std::nullopt;
    // simplified() turns each run of blanks into one and trims the ends, so "10  20 300 200"
    // splits into four words, not five with an empty one.
    const QStringList words = text->simplified().split(u' ');
    std::array<int, 4> values{};
    bool ok = words.size() == 4;
    // ok ends the loop at the first word that fails: "0 0 0 600" stops at i = 2, as a width must
    // be at least 1.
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

std::optional<QUrl> SettingsReader::WebAddress(const QString& key) {
    const auto text = file_.text.Value(key);
    if (!text) return std::nullopt;
    // StrictMode makes a malformed address invalid instead of mending it as the default tolerant
    // mode would.
    const QUrl address(text->trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (address.isValid() && (scheme == u"http" || scheme == u"https") &&
        !address.host().isEmpty() && address.userInfo().isEmpty()) {
        return address.adjusted(QUrl::RemoveFragment);
    }
    Complain(key, *text, QStringLiteral("an http or https address without a user name"));
    return std::nullopt;
}

void SettingsReader::Complain(const QString& key, const QString& value, const QString& wanted) {
    complaints_ << file_.path << QStringLiteral(": ") << key << QStringLiteral("=") << value
                << QStringLiteral(" ignored: not ") << wanted << Qt::endl;
}

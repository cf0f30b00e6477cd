#include "app/SettingsStore.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>
#include <string>
#include <string_view>

#include "app/ErrorTexts.h"
#include "app/SettingsFile.h"
#include "app/SettingsFormat.h"
#include "mapfile/FileCalls.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/FileError.h"
#include "mapfile/OwnFolders.h"
#include "mapfile/ReplaceFile.h"

namespace {

void TellOnStandardError(const QString& line) {
    QTextStream(stderr) << line << Qt::endl;
}

QVariantMap ValuesOf(const QSettings& settings) {
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

}  // namespace

SettingsStore::SettingsStore(const QSettings& read, Tell tell)
    : path_(read.fileName()),
      tell_(tell ? std::move(tell) : Tell(TellOnStandardError)),
      values_(ValuesOf(read)),
      seen_(Current()) {}

SettingsStore::~SettingsStore() {
    Write();
}

bool SettingsStore::Contains(const QString& key) const {
    return pending_.contains(key) || values_.contains(key);
}

QVariant SettingsStore::Value(const QString& key) const {
    if (const auto it = pending_.find(key); it != pending_.end()) return *it;
    return values_.value(key);
}

void SettingsStore::Set(const SettingValues& values) {
    for (const SettingValue& value : values)
        pending_.insert(value.key, value.value);
    Write();
}

SettingsStore::Identity SettingsStore::Current() const {
    struct stat info {};
    if (CurrentFileCalls().Stat(QFile::encodeName(path_).constData(), &info) != 0) return {};
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

bool SettingsStore::ReadAgain() {
    // Checked as at the start: a pipe would hold the program, and what is no settings file is
    // not ours to write over.
    if (const QString fault = SettingsFileFault(path_); !fault.isEmpty()) {
        tell_(path_ + QStringLiteral(": ") + fault + QStringLiteral("; not written"));
        return false;
    }
    const QSettings settings(path_, QSettings::IniFormat);
    QVariantMap values = ValuesOf(settings);
    if (settings.status() == QSettings::FormatError) {
        tell_(path_ + QStringLiteral(": does not read as settings; not written"));
        return false;
    }
    values_ = std::move(values);
    return true;
}

void SettingsStore::Write() {
    if (pending_.isEmpty()) return;
    const std::string path = QFile::encodeName(path_).toStdString();
    try {
        const std::string folder = QFile::encodeName(QFileInfo(path_).path()).toStdString();
        // As QSettings made them for its file: each with the umask's mode.
        if (std::string failed; !MakeFolders(folder, 0777, &failed))
            ThrowFileError(FileStep::Open, failed);
        const FileDescriptor lock = LockFolder(folder);
        if (Current() != seen_) {
            if (!ReadAgain()) return;
            seen_ = Current();
        }
        QVariantMap merged = values_;
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            merged.insert(it.key(), it.value());
        const QByteArray bytes = FormatSettings(merged);
        // Nothing reads differently: the file stays as the user left it.
        if (seen_.exists && bytes == FormatSettings(values_)) {
            pending_.clear();
            return;
        }
        ReplaceFile(path, std::string_view(bytes.constData(), bytes.size()), FileOwner::User);
        values_ = std::move(merged);
        pending_.clear();
        seen_ = Current();
    } catch (const FileError& error) {
        tell_(path_ + QStringLiteral(": cannot be written (") + FileErrorReason(error) +
              QStringLiteral(")"));
    }
}

/*
 * Keeps a program's settings in memory and writes the changed ones back into the file. Set
 * compares values with mine_, what this program last had, and puts real changes in pending_. Write
 * locks the folder, reads the file again if its identity differs from seen_, lays pending_ over
 * text_ and replaces the file. pending_ is emptied only once the file holds its values, so after a
 * failed write the next Set or the destructor tries again.
 */
#include "app/SettingsStore.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <string>
#include <string_view>

#include "app/ErrorTexts.h"
#include "app/SettingsFile.h"
#include "mapfile/FileCalls.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/FileError.h"
#include "mapfile/OwnFolders.h"
#include "mapfile/ReplaceFile.h"

namespace {

void TellOnStandardError(const QString& line) {
    QTextStream(stderr) << line << Qt::endl;
}

// Whether `text`, read from the file, says `value`: "yes" says true as "true" does.
bool Says(const QString& text, const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            // Text that is neither yes nor no compares unequal to true and to false alike, so it
            // counts as different.
            return ParseYesNo(text) == value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            bool ok = false;
            const qlonglong number = text.trimmed().toLongLong(&ok);
            return ok && number == value.toLongLong();
        }
        default:
            return text == value.toString();
    }
}

// The text a value reads back as.
QString TextOf(const QVariant& value) {
    // Encoded and decoded as the file would do it, so that mine_ has one form whether a value came
    // from the file or the program: true becomes "true".
    return SettingValueFromText(SettingValueText(value));
}

}  // namespace

// seen_ is set by calling Current(), which uses path_, so path_ must stay declared ahead of seen_.
SettingsStore::SettingsStore(const SettingsFile& read, Tell tell)
    : path_(read.path),
      tell_(tell ? std::move(tell) : Tell(TellOnStandardError)),
      text_(read.text),
      seen_(Current()) {
    for (const QString& key : text_.Keys())
        mine_.insert(key, *text_.Value(key));
}

SettingsStore::~SettingsStore() {
    Write();
}

bool SettingsStore::Contains(const QString& key) const {
    return pending_.contains(key) || text_.Value(key).has_value();
}

QVariant SettingsStore::Value(const QString& key) const {
    if (const auto it = pending_.find(key); it != pending_.end()) return *it;
    if (const auto text = text_.Value(key)) return *text;
    return {};
}

void SettingsStore::Assume(const SettingValues& values) {
    for (const SettingValue& value : values)
        if (!mine_.contains(value.key)) mine_.insert(value.key, TextOf(value.value));
}

void SettingsStore::Set(const SettingValues& values) {
    for (const SettingValue& value : values) {
        // Measured against what this program last had, not the file: if it had true and another
        // program has since written false, setting true again leaves that false alone.
        if (const auto it = mine_.find(value.key); it != mine_.end() && Says(*it, value.value))
            continue;
        mine_.insert(value.key, TextOf(value.value));
        pending_.insert(value.key, value.value);
    }
    // Runs even when nothing changed here, which gives values from an earlier failed write another
    // try.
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
    QString fault;
    auto text = ReadSettingsText(path_, &fault);
    if (!text) {
        tell_(path_ + QStringLiteral(": ") + fault + QStringLiteral("; not written"));
        return false;
    }
    text_ = std::move(*text);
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
        // Held until the end of the try block, so that the check, the merge and the replacing
        // happen under one lock.
        const FileDescriptor lock = LockFolder(folder);
        if (Current() != seen_) {
            if (!ReadAgain()) return;
            seen_ = Current();
        }
        SettingsText merged = text_;
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            // A value the file already states in other words, such as yes for true, keeps the
            // user's spelling.
            const auto now = merged.Value(it.key());
            if (!now || !Says(*now, it.value())) merged.Set(it.key(), it.value());
        }
        const QByteArray bytes = merged.Bytes();
        // Nothing reads differently: the file stays as the user left it.
        if (seen_.exists && bytes == text_.Bytes()) {
            pending_.clear();
            return;
        }
        ReplaceFile(path, std::string_view(bytes.constData(), bytes.size()), FileOwner::User);
        text_ = std::move(merged);
        pending_.clear();
        // Taken after the replacing, or our own write would look like another program's next time
        // and the file would be read again.
        seen_ = Current();
    } catch (const FileError& error) {
        tell_(path_ + QStringLiteral(": cannot be written (") + FileErrorReason(error) +
              QStringLiteral(")"));
    }
}

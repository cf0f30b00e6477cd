#pragma once

#include <QRect>
#include <QString>
#include <QTextStream>
#include <QUrl>
#include <memory>
#include <optional>

#include "app/SettingsText.h"

// A settings file as the programs read it: its name and its text, empty when there is none.
struct SettingsFile {
    QString path;
    SettingsText text;
};

// The settings file of a program, ~/.config/NAME/NAME.conf. It is read only when it is a plain
// file or not there yet: anything else (a pipe, a folder, a device, a file that cannot be
// opened, binary) could hang the program or lose the user's file, so it gets one line in
// `complaints` and nothing is read or written. Text that does not read as settings
// (app/SettingsText.h) is moved aside to NAME.conf.not-settings (never over another file),
// told in one line, and the defaults are used. The programs write it with SettingsStore
// (app/SettingsStore.h).
std::unique_ptr<const SettingsFile> OpenSettingsFile(const QString& name, QTextStream& complaints);

// The text of the file at `path`, read without waiting (a pipe holds nothing); empty when
// nothing is there. Nothing, with `why` set, when it may not be read or written over: no plain
// file, unreadable, too large, binary (a zero byte), or text that does not read as settings.
std::optional<SettingsText> ReadSettingsText(const QString& path, QString* why);

// The file at `path` read as above; its text empty when it could not be read.
SettingsFile ReadSettingsFile(const QString& path);

// The settings file's yes-no values: true/false, yes/no, on/off or 1/0, in any case.
std::optional<bool> ParseYesNo(const QString& text);

// Reads single values; a value that cannot be used is left out, with one line in `complaints`
// naming the file, the key and the value.
class SettingsReader {
  public:
    SettingsReader(const SettingsFile& file, QTextStream& complaints)
        : file_(file), complaints_(complaints) {}

    std::optional<bool> YesNo(const QString& key);
    std::optional<int> Number(const QString& key, int lowest, int highest);
    // Four whole numbers apart by blanks: left, top (-32768..32767), width, height (1..32767).
    std::optional<QRect> Rectangle(const QString& key);
    // A web page's address: http or https with a host, nothing else (a "javascript:" or
    // "file:" address could run or reveal something where it is opened), and no user name or
    // password (they would travel in every link made from it). Any fragment is dropped.
    std::optional<QUrl> WebAddress(const QString& key);

  private:
    void Complain(const QString& key, const QString& value, const QString& wanted);

    const SettingsFile& file_;
    QTextStream& complaints_;
};

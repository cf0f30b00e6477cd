#pragma once

#include <QRect>
#include <QSettings>
#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>

// The settings file of a program, ~/.config/NAME/NAME.conf, where QSettings keeps it. It is
// handed to QSettings only when it is a plain file or not there yet: anything else (a pipe, a
// folder, a device, a file that cannot be opened) could hang the program or lose the user's
// file, so it gets one line in `complaints` and nothing is read or written. Text that does not
// read as settings is moved aside to NAME.conf.not-settings (never over another file), told in
// one line, and the defaults are used. QSettings only reads it: the programs write it with
// SettingsStore (app/SettingsStore.h).
std::unique_ptr<const QSettings> OpenSettingsFile(const QString& name, QTextStream& complaints);

// Why the file at `path` is no settings file to read or rewrite; empty when it may be one or
// is not there yet. Read without waiting, so a pipe holds nothing. A file holding a zero byte
// is binary: rewriting it with the settings would destroy it.
QString SettingsFileFault(const QString& path);

// The settings file's yes-no values: true/false, yes/no, on/off or 1/0, in any case.
std::optional<bool> ParseYesNo(const QString& text);

// Reads single values; a value that cannot be used is left out, with one line in `complaints`
// naming the file, the key and the value.
class SettingsReader {
  public:
    SettingsReader(const QSettings& settings, QTextStream& complaints)
        : settings_(settings), complaints_(complaints) {}

    // False, with one line said, when the file exists but QSettings could not read it.
    bool Readable();
    std::optional<bool> YesNo(const QString& key);
    std::optional<int> Number(const QString& key, int lowest, int highest);
    // Four whole numbers apart by blanks: left, top (-32768..32767), width, height (1..32767).
    std::optional<QRect> Rectangle(const QString& key);

  private:
    std::optional<QString> Text(const QString& key);
    void Complain(const QString& key, const QString& value, const QString& wanted);

    const QSettings& settings_;
    QTextStream& complaints_;
};

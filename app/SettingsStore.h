#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/SettingsText.h"

struct SettingsFile;

struct SettingValue {
    QString key;  // with its group: "choices/keep"
    QVariant value;
};
using SettingValues = std::vector<SettingValue>;

// A program's settings file as the program keeps it: read at start, and written with
// mapfile/ReplaceFile whenever the program changes a value. The file is the user's: a write
// changes only the values this program changed (app/SettingsText.h), every other line stays
// as it was, a link to it is followed and stays a link, an existing file keeps its owner and
// mode, a new one gets the umask's mode and the folders it lacks.
//
// Programs side by side (two windows of the game) keep each other's choices: a write lays
// only the keys this program changed since it read the file over what the file holds now,
// read again first when another program changed it, under a lock on the folder. A value set
// as this program last had it is no change and writes nothing.
class SettingsStore {
  public:
    // Says one line; by default on standard error.
    using Tell = std::function<void(const QString& line)>;

    // The values `read` holds, from a file that OpenSettingsFile let through.
    explicit SettingsStore(const SettingsFile& read, Tell tell = {});
    // Values still waiting after a failed write are tried once more as the program ends.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const QString& FileName() const { return path_; }
    bool Contains(const QString& key) const;
    QVariant Value(const QString& key) const;

    // What the program shows for keys the file did not hold when it was read (its defaults):
    // setting them to these later is no change.
    void Assume(const SettingValues& values);
    // Sets the values and writes the file once, when any of them changed here. A write that
    // fails is told in one line naming the file and the reason; the file stays as it was and
    // the values wait for the next write.
    void Set(const SettingValues& values);

  private:
    // What tells whether the file at the name is still the one last read or written.
    struct Identity {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity Current() const;
    void Write();
    // False, told, when the file now there may not be read or written over.
    bool ReadAgain();

    QString path_;
    Tell tell_;
    SettingsText text_;                // as the file holds it
    QMap<QString, QString> mine_;      // each value as this program last had it
    QMap<QString, QVariant> pending_;  // changed here, not yet written
    Identity seen_;
};

#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <vector>

class QSettings;

struct SettingValue {
    QString key;  // with its group: "choices/keep"
    QVariant value;
};
using SettingValues = std::vector<SettingValue>;

// A program's settings file as the program keeps it: the values QSettings read at start, and
// the file written with mapfile/ReplaceFile whenever a value changes, in QSettings's own INI
// form (app/SettingsFormat.h), so the programs never write through QSettings. The file is the
// user's: a link to it is followed and stays a link, an existing file keeps its owner and
// mode, a new one gets the umask's mode and the folders it lacks. Keys the program does not
// know are written back as QSettings read them. A file that another program changed since it
// was read or written here is read again before the write, so that only the values set here
// since are laid over it; meanwhile the folder is locked against the program's other windows.
class SettingsStore {
  public:
    // Says one line; by default on standard error.
    using Tell = std::function<void(const QString& line)>;

    // The values `read` holds, from a file that OpenSettingsFile let through.
    explicit SettingsStore(const QSettings& read, Tell tell = {});
    // Values still waiting after a failed write are tried once more as the program ends.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const QString& FileName() const { return path_; }
    bool Contains(const QString& key) const;
    QVariant Value(const QString& key) const;

    // Sets the values and writes the file once, when any of them reads differently from what
    // the file holds. A write that fails is told in one line naming the file and the reason;
    // the file stays as it was and the values wait for the next write.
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
    QVariantMap values_;   // as the file holds them
    QVariantMap pending_;  // set here, not yet written
    Identity seen_;
};

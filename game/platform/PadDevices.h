#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <string>
#include <string_view>

// Whether the kernel's list of input devices (as /proc/bus/input/devices gives it) holds one
// that may be a game controller: joystick or gamepad buttons, D-pad or extra trigger buttons,
// or a stick's or a pedal's axes. Generous: a device it takes wrongly for a pad only starts
// SDL, as every start once did.
bool ListsAPad(std::string_view devices);

// Looks for a game controller without SDL: SDL and all it pulls in are loaded only once the
// kernel lists an input device that may be one, at start or when one is plugged in (a new
// node in the input devices' folder). A keyboard player never loads it.
class PadDeviceWatch : public QObject {
    Q_OBJECT
  public:
    explicit PadDeviceWatch(QObject* parent = nullptr,
                            std::string devicesFile = "/proc/bus/input/devices",
                            QString deviceFolder = QStringLiteral("/dev/input"));

    // Checks now, then on every change of the device folder (of its parent until it exists),
    // until a pad shows: then Present, once.
    void Start();
    bool Check();
    // The folder watched for new devices; none once a pad showed.
    QString Watching() const;

  signals:
    void Present();

  private:
    void Watch();

    std::string devicesFile_;
    QString deviceFolder_;
    QFileSystemWatcher watcher_;
    bool present_ = false;
};

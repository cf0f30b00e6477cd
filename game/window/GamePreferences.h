#pragma once

#include <QRect>
#include <QString>
#include <optional>

struct SettingsFile;
class QTextStream;

// The keys of ~/.config/mazegame/mazegame.conf.
namespace GameSettingKeys {
inline const QString ArrowKeys = QStringLiteral("keys/arrowKeys");
inline const QString KeepChoices = QStringLiteral("choices/keep");
inline const QString EnemySpeed = QStringLiteral("choices/enemySpeed");  // 0 slowest .. 5
inline const QString ViewSize = QStringLiteral("choices/viewSize");  // 0..5 fixed, 6 full window
inline const QString MapShown = QStringLiteral("choices/mapShown");
// "LEFT TOP WIDTH HEIGHT" of the window's inside, in screen pixels.
inline const QString WindowGeometry = QStringLiteral("choices/windowGeometry");
inline const QString HoldWhenMinimized = QStringLiteral("pause/whenMinimized");
inline const QString HoldWhenInactive = QStringLiteral("pause/whenInactive");
inline const QString Sound = QStringLiteral("sound/on");
inline const QString Volume = QStringLiteral("sound/volume");  // 1 quietest .. 4
inline const QString Guide = QStringLiteral("sound/guide");
inline const QString MuteInBackground = QStringLiteral("sound/muteInBackground");
}  // namespace GameSettingKeys

// What the player asked the game to do beyond its default: all off unless the settings file
// or the command line turns it on, but for the arrow keys, which walk unless turned off. The
// menu choices are used only while keeping is on.
struct GamePreferences {
    bool arrowKeys = true;
    bool keepChoices = false;
    std::optional<int> enemySpeed;
    std::optional<int> viewSize;
    std::optional<bool> mapShown;
    std::optional<QRect> windowGeometry;
    bool holdWhenMinimized = false;
    bool holdWhenInactive = false;
    // Sound and the guide by sound: on from the command line, or kept.
    bool soundOn = false, guideOn = false;
    std::optional<bool> keptSound, keptGuide;
    std::optional<int> volume;
    bool muteInBackground = false;

    // A value that cannot be used is left out, with one line in `complaints` naming the file,
    // the key and the value; a file that cannot be read at all gives the defaults.
    static GamePreferences Read(const SettingsFile& settings, QTextStream& complaints);
};

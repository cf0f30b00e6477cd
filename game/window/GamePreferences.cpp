/*
 * Turns the settings file into a GamePreferences, key by key, through one reader that also holds
 * the stream for complaints. Plain on/off settings get their default here through value_or; the
 * others stay empty when the file gives nothing usable, so that UsePreferences can tell a kept
 * choice from none.
 */
#include "game/window/GamePreferences.h"

#include <QTextStream>
#include <iterator>

#include "app/SettingsFile.h"

#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"

GamePreferences GamePreferences::Read(const SettingsFile& settings, QTextStream& complaints) {
    GamePreferences preferences;
    SettingsReader read(settings, complaints);
    namespace Key = GameSettingKeys;
    preferences.arrowKeys = read.YesNo(Key::ArrowKeys).value_or(true);
    preferences.keepChoices = read.YesNo(Key::KeepChoices).value_or(false);
    // The menus' items by their places: the speeds, then the fixed sizes and the full window.
    preferences.enemySpeed = read.Number(Key::EnemySpeed, 0, std::size(EnemyPeriods) - 1);
    // No 1 is taken off here, unlike the speeds: with six fixed sizes the top value, 6, is the
    // full window's item.
    preferences.viewSize = read.Number(Key::ViewSize, 0, std::size(FixedViewSizes));
    preferences.mapShown = read.YesNo(Key::MapShown);
    preferences.windowGeometry = read.Rectangle(Key::WindowGeometry);
    preferences.holdWhenMinimized = read.YesNo(Key::HoldWhenMinimized).value_or(false);
    preferences.holdWhenInactive = read.YesNo(Key::HoldWhenInactive).value_or(false);
    preferences.keptSound = read.YesNo(Key::Sound);
    preferences.keptGuide = read.YesNo(Key::Guide);
    preferences.volume = read.Number(Key::Volume, 1, 4);
    preferences.muteInBackground = read.YesNo(Key::MuteInBackground).value_or(false);
    return preferences;
}

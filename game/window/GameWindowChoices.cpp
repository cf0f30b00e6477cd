// The player's choices: taken from the preferences at start, written while keeping is on.
#include <QGuiApplication>
#include <QScreen>

#include "game/window/GameWindow.h"
#include "game/window/SoundChoices.h"
#include "game/window/WindowPlace.h"

void GameWindow::UsePreferences(const GamePreferences& preferences, SettingsStore* store) {
    store_ = nullptr;  // the ticks below are what the file already says
    keepChoicesAction_->setChecked(preferences.keepChoices);
    holdWhenMinimizedAction_->setChecked(preferences.holdWhenMinimized);
    holdWhenInactiveAction_->setChecked(preferences.holdWhenInactive);
    keys_.arrowKeys = preferences.arrowKeys;
    store_ = store;
    // What the window shows before the kept choices are applied: the defaults, which the
    // file may not hold. Storing them later is then no change, and writes over nothing
    // another window of the game kept meanwhile.
    if (store_) store_->Assume(KeptChoices());
    sound_->Use(preferences);
    if (!preferences.keepChoices) return;
    if (preferences.windowGeometry) PlaceWindow(*preferences.windowGeometry);
    if (preferences.enemySpeed) enemySpeedActions_[*preferences.enemySpeed]->trigger();
    if (preferences.viewSize) viewSizeActions_[*preferences.viewSize]->trigger();
    if (preferences.mapShown && *preferences.mapShown == session_.State().MapHidden)
        hideMapAction_->trigger();
}

void GameWindow::Store(const SettingValues& values) {
    if (store_) store_->Set(values);
}

void GameWindow::StoreChoices() {
    // One write for them all.
    if (keepChoicesAction_->isChecked()) Store(KeptChoices());
}

SettingValues GameWindow::KeptChoices() const {
    SettingValues choices;
    if (enemySpeedChoice_) choices.push_back({GameSettingKeys::EnemySpeed, *enemySpeedChoice_});
    if (viewSizeChoice_) choices.push_back({GameSettingKeys::ViewSize, *viewSizeChoice_});
    choices.push_back({GameSettingKeys::MapShown, !session_.State().MapHidden});
    for (SettingValue& choice : sound_->Choices())
        choices.push_back(std::move(choice));
    // Where the window is when not in full screen.
    const QRect place = isFullScreen() || isMaximized() ? normalGeometry() : geometry();
    if (place.isValid())
        choices.push_back({GameSettingKeys::WindowGeometry, QStringLiteral("%1 %2 %3 %4")
                                                                .arg(place.x())
                                                                .arg(place.y())
                                                                .arg(place.width())
                                                                .arg(place.height())});
    return choices;
}

void GameWindow::PlaceWindow(const QRect& kept) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (const auto place = PlaceOnScreens(kept, screens)) setGeometry(*place);
}

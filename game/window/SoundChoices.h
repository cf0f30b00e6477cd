#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

#include "app/SettingsStore.h"
#include "game/sound/GameSounds.h"
#include "game/window/GameAudio.h"
#include "game/window/GamePreferences.h"

class QAction;
class QMenu;
class QWidget;
struct GameState;

// The game's sound, all opt-in: the items after the settings menu's others ("音を出す", the
// volume in four steps, "裏にあるときは消音", "音で案内する"), M to turn the sound on and off,
// and I to have the view described in words. While sound or the guide is on, the sounds
// listen to the rules in the sound's place of the state's listeners; while both are off they
// do not listen and the audio device is not opened.
class SoundChoices : public QObject {
    Q_OBJECT
  public:
    using Store = std::function<void(const SettingValues& values)>;
    // `store` writes settings, `keeping` says whether the choices are kept.
    SoundChoices(QMenu& menu, QWidget& window, GameState& state, Store store,
                 std::function<bool()> keeping);
    ~SoundChoices() override;

    // The ticks as the preferences say, once the window shows.
    void Use(const GamePreferences& preferences);
    // Writes the kept choices, while keeping is on.
    void StoreChoices();
    // The choices kept: sound, volume, guide.
    SettingValues Choices() const;
    // The window is in front or behind another program's.
    void WindowActive(bool active);
    void LivesShown(int lives) { sounds_.LivesShown(lives); }
    void Paused(bool paused) { sounds_.Paused(paused); }
    const GameAudio& Audio() const { return audio_; }

  signals:
    // The I key: the view in words, for the screen reader.
    void Described(const QString& text);

  private:
    void Listen();
    void ChooseVolume(int step);

    GameState& state_;
    Store store_;
    std::function<bool()> keeping_;
    GameAudio audio_;
    GameSounds sounds_{audio_};
    QAction *soundAction_, *muteInBackgroundAction_, *guideAction_;
    std::array<QAction*, 4> volumeActions_;
    QAction *muteKeyAction_, *describeKeyAction_;
    int volumeStep_ = 4;  // 1..4
};

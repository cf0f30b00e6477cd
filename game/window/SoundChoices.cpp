/*
 * Ties the sound items of a menu and two window keys to the sounds and the audio device. Effects
 * follow an item's toggled signal, which also fires when code sets the tick, while storing the
 * kept choices follows triggered, which needs a real choice. Preferences can thus be applied
 * through the same items without being written back.
 */
#include "game/window/SoundChoices.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "game/core/GameListener.h"
#include "game/window/ViewWords.h"

SoundChoices::SoundChoices(QMenu& menu, QWidget& window, GameState& state, Store store,
                           std::function<bool()> keeping)
    : QObject(&window), state_(state), store_(std::move(store)), keeping_(std::move(keeping)) {
    menu.addSeparator();
    soundAction_ = menu.addAction(tr("音を出す"));
    soundAction_->setCheckable(true);
    connect(soundAction_, &QAction::toggled, this, [this](bool on) {
        sounds_.SetEffectsOn(on);
        Listen();
    });
    QMenu* volumeMenu = menu.addMenu(tr("音量"));
    volumeMenu->setObjectName(QStringLiteral("volumeMenu"));
    const QString volumes[] = {tr("小さい"), tr("やや小さい"), tr("やや大きい"), tr("大きい")};
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 4; ++i) {
        volumeActions_[i] = volumeMenu->addAction(volumes[i]);
        volumeActions_[i]->setCheckable(true);
        volumeActions_[i]->setObjectName(QStringLiteral("volumeAction%1").arg(i + 1));
        group->addAction(volumeActions_[i]);
        connect(volumeActions_[i], &QAction::triggered, this, [this, i] {
            ChooseVolume(i + 1);
            StoreChoices();
        });
    }
    // Agrees with the initial volumeStep_ of 4; a tick set from code emits no triggered, so
    // nothing is stored.
    volumeActions_[3]->setChecked(true);
    muteInBackgroundAction_ = menu.addAction(tr("裏にあるときは消音"));
    muteInBackgroundAction_->setCheckable(true);
    connect(muteInBackgroundAction_, &QAction::toggled, this, [this](bool on) {
        store_({{GameSettingKeys::MuteInBackground, on}});
        // With the setting off, WindowActive no longer touches the mute, so a mute still in force
        // is lifted here.
        if (!on) audio_.SetMuted(false);
    });
    guideAction_ = menu.addAction(tr("音で案内する"));
    guideAction_->setCheckable(true);
    connect(guideAction_, &QAction::toggled, this, [this](bool on) {
        sounds_.SetGuideOn(on);
        Listen();
    });
    for (QAction* action : {soundAction_, guideAction_})
        connect(action, &QAction::triggered, this, &SoundChoices::StoreChoices);

    // The keys belong to actions added to the window itself, not to the menu. Without auto-repeat,
    // holding M flips the sound once.
    const auto key = [&window](Qt::Key key) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(key));
        action->setAutoRepeat(false);
        window.addAction(action);
        return action;
    };
    muteKeyAction_ = key(Qt::Key_M);
    // M goes through the menu item, so its tick, the sound and the stored choice change together.
    connect(muteKeyAction_, &QAction::triggered, soundAction_, &QAction::trigger);
    describeKeyAction_ = key(Qt::Key_I);
    connect(describeKeyAction_, &QAction::triggered, this, [this] {
        emit Described(DescribeView(ReadView(state_.ViewWindow), state_.VisitCount,
                                    state_.FloorTotal, state_.Lives));
    });
    const std::pair<QObject*, const char*> parts[] = {
        {soundAction_, "soundAction"},
        {muteInBackgroundAction_, "muteInBackgroundAction"},
        {guideAction_, "guideAction"},
        {muteKeyAction_, "muteKeyAction"},
        {describeKeyAction_, "describeKeyAction"},
    };
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
}

SoundChoices::~SoundChoices() {
    // The listeners hold a plain pointer to sounds_, which must be withdrawn before that member is
    // destroyed.
    state_.Listeners.Leave(ListenerRole::Sound, &sounds_);
}

void SoundChoices::Use(const GamePreferences& preferences) {
    // This item stores on toggled, so the store is swapped for an empty one while its tick is set;
    // otherwise applying a preference would write it.
    const Store store = std::exchange(store_, [](const SettingValues&) {});
    muteInBackgroundAction_->setChecked(preferences.muteInBackground);
    store_ = store;
    const bool keep = preferences.keepChoices;
    if (keep && preferences.volume) ChooseVolume(*preferences.volume);
    // Either source can switch the sound on, and neither switches it off. A kept true counts only
    // with keepChoices: with soundOn false and keepChoices false, the tick stays as it was.
    if (preferences.soundOn || (keep && preferences.keptSound.value_or(false)))
        soundAction_->setChecked(true);
    if (preferences.guideOn || (keep && preferences.keptGuide.value_or(false)))
        guideAction_->setChecked(true);
}

void SoundChoices::StoreChoices() {
    if (keeping_()) store_(Choices());
}

SettingValues SoundChoices::Choices() const {
    return {{GameSettingKeys::Sound, soundAction_->isChecked()},
            {GameSettingKeys::Volume, volumeStep_},
            {GameSettingKeys::Guide, guideAction_->isChecked()}};
}

// The step must be 1 to 4, as it indexes the actions less one: step 3 ticks volumeActions_[2].
// Storing is left to the caller, so Use can apply a kept volume without writing it.
void SoundChoices::ChooseVolume(int step) {
    volumeStep_ = step;
    volumeActions_[step - 1]->setChecked(true);
    audio_.SetVolumeStep(step);
}

void SoundChoices::WindowActive(bool active) {
    if (muteInBackgroundAction_->isChecked()) audio_.SetMuted(!active);
}

void SoundChoices::Listen() {
    const bool wanted = sounds_.EffectsOn() || sounds_.GuideOn();
    // The device opens on first use; without one the game plays on silently.
    if (wanted) audio_.Open();
    // Called after either switch changes. Turning one off while the other is on keeps the sounds
    // listening; null empties the place only when both are off.
    state_.Listeners.Set(ListenerRole::Sound, wanted ? &sounds_ : nullptr);
}

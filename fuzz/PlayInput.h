#pragma once

// One fuzz input played as a game: the first 613 bytes (or fewer) are the map file, the next
// four seed the game's generator, every later byte is one action of a player at the keys and
// menus, with ticks in between. Any crash, out-of-bounds access, broken invariant or hang is a
// finding. The view is the rules' recording one, or one that also paints through the picture
// layer; both take the same inputs, so they share a corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "fuzz/FuzzCheck.h"
#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "mapfile/MapFile.h"
#include "testing/MemoryFile.h"
#include "testing/RecordingGameView.h"

namespace play_input {

// The full window's view in the window's default size.
inline constexpr ViewSize FullWindow{928 - 2 * 16, 672 - 2 * 16};

inline void CheckInvariants(const GameState& state, const RecordingGameView& view) {
    Check(IsOnGrid(state.Player.X, state.Player.Y), "player on the grid");
    Check(state.Player.Dir >= 0 && state.Player.Dir <= 19, "player facing");
    Check(state.EnemyNumber <= MaxEnemyNumber, "enemy number within the enemies' array");
    for (int i = 0; i <= state.EnemyNumber; ++i) {
        Check(IsOnGrid(state.Enemies[i].X, state.Enemies[i].Y), "enemy on the grid");
        Check(state.Enemies[i].Dir >= 0 && state.Enemies[i].Dir <= 3, "enemy facing");
    }
    Check(state.Lives >= 0 && state.Lives <= MaxLives, "lives within 0..5");
    Check(view.lives == state.Lives || !state.LivesShown, "lives shown as they are");
    Check(view.playerTimer.enabled == state.PlayerTimerRunning,
          "player timer as the rules left it");
    Check(state.VisitCount >= 0 && state.VisitCount <= state.FloorTotal + 1, "visits counted once");
}

inline void Ticks(GameState& state, RecordingGameView& view, int count) {
    for (int i = 0; i < count; ++i) {
        if (view.playerTimer.enabled) PlayerTick(state, view);
        if (view.enemyTimer.enabled) EnemyTick(state, view);
        if (i % 3 == 0) AnnounceFinish(state, view);
    }
}

inline void Start(GameState& state, RecordingGameView& view, const MemoryFile& map) {
    try {
        StartGame(state, view, map.Path());
    } catch (const std::exception&) {
        // Refused or unreadable: the game in progress goes on, as in the window.
    }
}

}  // namespace play_input

// Plays the input on a fresh `View` (a RecordingGameView or one derived from it).
template <class View>
void PlayInput(const std::uint8_t* data, std::size_t size) {
    using namespace play_input;
    const std::size_t mapBytes = std::min<std::size_t>(size, MapFileBytes);
    const MemoryFile map(data, mapBytes);
    std::uint32_t seed = 0;
    std::size_t i = mapBytes;
    for (int b = 0; b < 4 && i < size; ++b)
        seed |= std::uint32_t{data[i++]} << (8 * b);
    View view;
    GameState state;
    PrepareGame(state, seed);
    Start(state, view, map);
    CheckInvariants(state, view);

    static constexpr PlayerAction actions[] = {PlayerAction::StepForward, PlayerAction::StepLeft,
                                               PlayerAction::StepRight,   PlayerAction::StepBack,
                                               PlayerAction::TurnLeft,    PlayerAction::TurnRight};
    for (; i < size; ++i) {
        const std::uint8_t b = data[i];
        switch (b % 16) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
                QueueAction(state, actions[b % 6]);
                break;
            case 7:
                Ticks(state, view, 1);
                break;
            case 8:
                Ticks(state, view, 8);
                break;
            case 9:
                SetEnemySpeed(state, view, EnemyPeriods[b % 6]);
                break;
            case 10:
                ToggleMapHidden(state, view);
                break;
            case 11:
                ChooseViewSize(state, view, b % 6);
                break;
            case 12:
                SetViewSize(state, view, FullWindow);
                break;
            case 13:
                Start(state, view, map);
                break;
            case 14:
                // Keeps a game going longer; told to the view as the rules tell a change of lives.
                state.Lives = MaxLives;
                view.ShowLives(state.Lives, state.LivesShown);
                break;
            default:
                Ticks(state, view, 40);
                break;
        }
        CheckInvariants(state, view);
    }
    Ticks(state, view, 20);
    CheckInvariants(state, view);
}

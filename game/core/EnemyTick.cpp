/*
 * Moves the enemies one cell per tick and takes a life when one ends its move on the player. A
 * turn first puts the map's own cell back where the enemy stood, then picks a direction from
 * OpenDirs, which CountOpenNeighbours has just filled in the shared state, and finally writes the
 * enemy into ShownCells and draws its marker. Listeners hear of the tick once, after the last
 * enemy.
 */
#include "game/core/EnemyTick.h"

#include "game/core/GameListener.h"
#include "game/core/MapShowing.h"

namespace {

// Needs OpenDirs filled for the enemy's cell and n as its count of open ways. An enemy turns only
// when the way ahead is closed.
int ChooseDirection(GameState& state, int n, int dir) {
    const auto& open = state.OpenDirs;
    if (n == 4 || open[dir]) return dir;
    switch (n) {
        case 1:
            for (int d = 0; d < 4; ++d)
                if (open[d]) return d;
            return dir;
        case 2: {
            int drawn;
            // Ends because two entries are open. Each draw advances the generator the whole game
            // shares, so a changed number of draws alters what follows.
            do
                drawn = state.Random.Next(4);
            while (!open[drawn]);
            return drawn;
        }
        default: {  // three open: one more draw when the first faces a wall, taken as it is
            const int drawn = state.Random.Next(4);
            return open[drawn] ? drawn : state.Random.Next(4);
        }
    }
}

// An enemy that ends its turn on the player's cell takes a life; at the last one the game
// ends. Lives never go below 0, so the death message comes once.
void HitTest(GameState& state, GameView& view, const Enemy& enemy) {
    if (enemy.X != state.Player.X || enemy.Y != state.Player.Y) return;
    if (state.Lives <= 0) return;
    --state.Lives;
    view.ShowLives(state.Lives, state.LivesShown);
    if (state.Lives == 0) {
        // Stopped before the message, which is modal and returns only once the user has closed it.
        state.PlayerTimerRunning = state.EnemyTimerRunning = false;
        view.ShowTimers(false, false);
        view.ShowMessage(GameMessage::Died);
    }
}

}  // namespace

void FillOpenDirs(GameState& state, int x, int y) {
    for (int d = 0; d < 4; ++d)
        state.OpenDirs[d] = OpenNeighbour(state, x, y, d);
}

int CountOpenNeighbours(GameState& state, int x, int y) {
    FillOpenDirs(state, x, y);
    int n = 0;
    for (bool open : state.OpenDirs)
        n += open;
    return n;
}

Enemy StepEnemy(GameState& state, GameView& view, Enemy enemy) {
    const int n = CountOpenNeighbours(state, enemy.X, enemy.Y);
    const std::uint8_t base = state.MapCells.At(enemy.X, enemy.Y);
    ShowMapCell(state, view, enemy.X, enemy.Y, base);
    state.ShownCells.At(enemy.X, enemy.Y) = base;
    if (n == 0) return enemy;

    enemy.Dir = ChooseDirection(state, n, enemy.Dir & 3);
    // With three ways open the second draw may still face a wall: the enemy then keeps its cell
    // but takes the new facing.
    if (OpenNeighbour(state, enemy.X, enemy.Y, enemy.Dir)) {
        enemy.X += StepX[enemy.Dir];
        enemy.Y += StepY[enemy.Dir];
    }
    state.ShownCells.At(enemy.X, enemy.Y) = CellEnemy;
    ShowMapMarker(state, view, enemy.X, enemy.Y, EnemyMarker);
    HitTest(state, view, enemy);
    return enemy;
}

void EnemyTick(GameState& state, GameView& view) {
    // EnemyNumber is the last index, so -1 moves none; the second bound keeps i inside Enemies.
    for (int i = 0; i <= state.EnemyNumber && i <= MaxEnemyNumber; ++i)
        state.Enemies[i] = StepEnemy(state, view, state.Enemies[i]);
    RecordEvent(state, GameEvent::EnemyTick);
}

void SetEnemySpeed(GameState& state, GameView& view, int milliseconds) {
    state.EnemyPeriod = milliseconds;
    view.ShowEnemyPeriod(milliseconds);
    RecordEvent(state, GameEvent::EnemySpeed, milliseconds);
}

/*
 * Moves the enemies, one cell at most in a tick, and takes a life when one ends its turn on the
 * player. For each enemy, the open neighbours are counted into the shared OpenDirs, its marker is
 * wiped, a direction is chosen from OpenDirs, and the marker is set on the new cell. Walls are
 * read from ShownCells, while the value put back under a leaving enemy comes from MapCells.
 */
#include "EnemyTick.h"

#include "Minimap.h"

namespace {

bool OpenCell(const GameState& state, int x, int y) {
    return IsOnGrid(x, y) && IsOpen(state.ShownCells.At(x, y));
}

// Needs OpenDirs freshly filled and n equal to its count of open sides. An enemy goes straight on
// while the cell ahead is open, so n matters only when it faces a wall.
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
            // With two sides open the draw must hit one sooner or later, so the loop ends.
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
void HitTest(Game& game, const Enemy& enemy) {
    const PlayerRecord& player = game.state.Player;
    if (enemy.X != player.X || enemy.Y != player.Y) return;
    LivesBar& lives = game.host.Lives();
    if (lives.Position() <= 0) return;
    lives.SetPosition(lives.Position() - 1);
    if (lives.Position() == 0) {
        // Both timers stop before the modal message, so no further tick takes place behind the
        // box.
        game.host.PlayerTimer().SetEnabled(false);
        game.host.EnemyTimer().SetEnabled(false);
        game.host.ShowMessage(QStringLiteral("あなたは死にました"));
    }
}

}  // namespace

void FillOpenDirs(GameState& state, int x, int y) {
    for (int d = 0; d < 4; ++d)
        state.OpenDirs[d] = OpenCell(state, x + StepX[d], y + StepY[d]);
}

int CountOpenNeighbours(GameState& state, int x, int y) {
    FillOpenDirs(state, x, y);
    int n = 0;
    for (bool open : state.OpenDirs)
        n += open;
    return n;
}

Enemy StepEnemy(Game& game, Enemy enemy) {
    GameState& state = game.state;
    const int n = CountOpenNeighbours(state, enemy.X, enemy.Y);
    const std::uint8_t base = state.MapCells.At(enemy.X, enemy.Y);
    DrawMinimapTile(game, enemy.X, enemy.Y, base);
    state.ShownCells.At(enemy.X, enemy.Y) = base;
    // A walled-in enemy leaves here, without a marker and without a HitTest.
    if (n == 0) return enemy;

    enemy.Dir = ChooseDirection(state, n, enemy.Dir & 3);
    // Tested again because the second draw with three sides open may face a wall; the enemy then
    // turns but stays put.
    if (OpenCell(state, enemy.X + StepX[enemy.Dir], enemy.Y + StepY[enemy.Dir])) {
        enemy.X += StepX[enemy.Dir];
        enemy.Y += StepY[enemy.Dir];
    }
    state.ShownCells.At(enemy.X, enemy.Y) = CellEnemy;
    DrawMinimapSprite(game, enemy.X, enemy.Y, EnemySprite);
    HitTest(game, enemy);
    return enemy;
}

void teki1Timer(Game& game) {
    GameState& state = game.state;
    // A negative EnemyNumber means no enemies, and the loop does not run.
    for (int i = 0; i <= state.EnemyNumber && i <= MaxEnemyNumber; ++i)
        state.Enemies[i] = StepEnemy(game, state.Enemies[i]);
}

void SetEnemySpeed(Game& game, int milliseconds) {
    game.host.EnemyTimer().SetInterval(milliseconds);
}

/*
 * Starts a new game from a map file, from bytes already read or from a grid. The first two read
 * into local variables and have the map checked before the state is touched, so an exception
 * leaves the running game as it was. StartGameOnMap then fills both grids, counts the floor, tells
 * the listeners and draws the map, and PlaceActors draws the positions from the state's generator
 * and sets the timers going.
 */
#include "game/core/StartGame.h"

#include "game/core/GameListener.h"
#include "game/core/MapShowing.h"
#include "mapfile/MapFile.h"

MapRefusedError::MapRefusedError(const std::string& fileName, const MapRefusal& refusal)
    : std::runtime_error("map cannot be played: " + fileName), refusal_(refusal) {}

namespace {

// Starts on the map, or throws MapRefusedError naming `name` when the game cannot play it.
void StartOrRefuse(GameState& state, GameView& view, const MazeGrid& cells,
                   std::int32_t enemyNumber, const std::string& name) {
    if (const auto refusal = WhyMapCannotBePlayed(cells, enemyNumber))
        throw MapRefusedError(name, *refusal);
    StartGameOnMap(state, view, cells, enemyNumber);
}

}  // namespace

void StartGame(GameState& state, GameView& view, const std::string& fileName) {
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    ReadMapFile(fileName, cells, enemyNumber);
    StartOrRefuse(state, view, cells, enemyNumber, fileName);
}

void StartGameOnBytes(GameState& state, GameView& view, const MapFileContent& bytes,
                      const std::string& shownName) {
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(bytes, cells, enemyNumber);
    StartOrRefuse(state, view, cells, enemyNumber, shownName);
}

void StartGameOnMap(GameState& state, GameView& view, const MazeGrid& cells,
                    std::int32_t enemyNumber) {
    // The counters are reset only now, so a failed start leaves a running game as it was.
    state.VisitCount = 0;
    state.FloorTotal = 0;
    state.MapCells = cells;
    state.EnemyNumber = enemyNumber;
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            // Replaces the visited cells and enemy marks of the last game.
            state.ShownCells.At(x, y) = state.MapCells.At(x, y);
            if (state.MapCells.At(x, y) == CellFloor) ++state.FloorTotal;
        }
    }
    // Told before PlaceActors draws, so a listener that keeps the generator's state here has what
    // is needed to repeat the placement.
    TellGameStarting(state);
    // Covers the old map even while the map is hidden, when ShowWholeMap draws nothing.
    view.CoverMap();
    ShowWholeMap(state, view);
    PlaceActors(state, view);
}

void PlaceActors(GameState& state, GameView& view) {
    // EnemyNumber may be at most MaxEnemyNumber, the last index of Enemies; a negative one places
    // no enemy.
    for (int i = 0; i <= state.EnemyNumber; ++i)
        state.Enemies[i] = Enemy{};

    PlayerRecord& player = state.Player;
    // Each try takes three draws, column, row and facing, even when the cell is refused. Their
    // order and number decide where a given seed puts everyone. The loop ends only if the
    // placement area has an open cell.
    do {
        player.X = state.Random.Next(PlacementColumns);
        player.Y = state.Random.Next(PlacementRows);
        player.Dir = state.Random.Next(4);
    } while (!IsOpen(state.MapCells.At(player.X, player.Y)));

    for (int i = 0; i <= state.EnemyNumber; ++i) {
        Enemy& enemy = state.Enemies[i];
        // Needs an open cell that is also far enough from the player, or it would not end. Other
        // enemies are not looked at, so two may start on one cell.
        do {
            enemy.X = state.Random.Next(PlacementColumns);
            enemy.Y = state.Random.Next(PlacementRows);
            enemy.Dir = state.Random.Next(4);
        } while (!IsOpen(state.MapCells.At(enemy.X, enemy.Y)) ||
                 !FarEnoughForAnEnemy(enemy.X, enemy.Y, player.X, player.Y));
        state.ShownCells.At(enemy.X, enemy.Y) = CellEnemy;
        ShowMapMarker(state, view, enemy.X, enemy.Y, EnemyMarker);
    }

    // The arrow points North whatever the facing, until the first player tick.
    ShowMapMarker(state, view, player.X, player.Y, North);
    // Set only after everyone is placed, since a tick works from these positions.
    state.PlayerTimerRunning = state.EnemyTimerRunning = true;
    view.ShowTimers(true, true);
    state.LivesShown = true;
    state.Lives = MaxLives;
    view.ShowLives(state.Lives, state.LivesShown);
}

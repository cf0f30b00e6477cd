/*
 * Starts a game from a map file and puts the player and the enemies on it. StartGame reads into
 * locals and asks WhyMapCannotBePlayed before it touches the state, then copies the map, counts
 * the floor cells and lets PlaceActors draw random cells until they fit. That check is what lets
 * the random draws come to an end, so it must use the same cell range and distance rule as the
 * placement.
 */
#include "StartGame.h"

#include <cstdlib>
#include <filesystem>

#include "MapFile.h"
#include "Minimap.h"

namespace {

// Placement draws columns 0..27 and rows 0..19.
constexpr int PlacementColumns = GridColumns - 1;
constexpr int PlacementRows = GridRows - 1;

// Both distances must reach 2, so an enemy in the player's own column or row is refused however
// far along it is: with the player at (5, 5), (5, 15) fails and (7, 7) passes.
bool FarFromPlayer(int x, int y, const PlayerRecord& player) {
    return std::abs(x - player.X) >= 2 && std::abs(y - player.Y) >= 2;
}

bool SomeEnemyCellFor(const MazeGrid& cells, int playerX, int playerY) {
    const PlayerRecord player{playerX, playerY, 0};
    for (int x = 0; x < PlacementColumns; ++x)
        for (int y = 0; y < PlacementRows; ++y)
            if (IsOpen(cells.At(x, y)) && FarFromPlayer(x, y, player)) return true;
    return false;
}

std::string Absolute(const std::string& fileName) {
    // With an error code, absolute reports failure as an empty path instead of throwing, and the
    // name is then shown as given.
    std::error_code ignored;
    const auto path = std::filesystem::absolute(fileName, ignored);
    return path.empty() ? fileName : path.string();
}

}  // namespace

MapRefusedError::MapRefusedError(const std::string& fileName, const std::string& reason)
    : std::runtime_error(fileName + ": " + reason), reason_(reason) {}

// enemyNumber is the highest enemy index, so 0 means one enemy and a negative number means none,
// which skips the distance test.
std::optional<std::string> WhyMapCannotBePlayed(const MazeGrid& cells, std::int32_t enemyNumber) {
    if (enemyNumber > MaxEnemyNumber)
        return "its enemy number is " + std::to_string(enemyNumber) +
               ", and the game holds at most " + std::to_string(MaxEnemyNumber) + ".";
    bool playerCell = false;
    for (int x = 0; x < PlacementColumns; ++x) {
        for (int y = 0; y < PlacementRows; ++y) {
            if (!IsOpen(cells.At(x, y))) continue;
            playerCell = true;
            if (enemyNumber >= 0 && !SomeEnemyCellFor(cells, x, y))
                return "with the player at column " + std::to_string(x) + ", row " +
                       std::to_string(y) +
                       ", no open cell is two columns and two rows away for an enemy to start on.";
        }
    }
    if (!playerCell) return "it has no open cell in columns 0 to 27 and rows 0 to 19 to start on.";
    return std::nullopt;
}

void StartGame(Game& game, const std::string& fileName) {
    GameState& state = game.state;
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    ReadMapFile(fileName, cells, enemyNumber);
    if (const auto reason = WhyMapCannotBePlayed(cells, enemyNumber))
        throw MapRefusedError(fileName, *reason);

    // The counters are reset only now, so a failed start leaves a running game as it was.
    state.VisitCount = 0;
    state.FloorTotal = 0;
    state.MapCells = cells;
    state.EnemyNumber = enemyNumber;
    // ShownCells starts as a copy of the map. PlaceActors later marks enemies in it, so the copy
    // has to come first.
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            state.ShownCells.At(x, y) = state.MapCells.At(x, y);
            if (state.MapCells.At(x, y) == CellFloor) ++state.FloorTotal;
        }
    }
    CoverMinimapWithWalls(game);
    DrawWholeMinimap(game);
    PlaceActors(game);
}

void PlaceActors(Game& game) {
    GameState& state = game.state;
    for (int i = 0; i <= state.EnemyNumber; ++i)
        state.Enemies[i] = Enemy{};

    PlayerRecord& player = state.Player;
    // Each try draws column, row and direction, even for a refused cell, so the order and number
    // of draws decide where a given seed places everyone.
    do {
        player.X = state.Random.Next(PlacementColumns);
        player.Y = state.Random.Next(PlacementRows);
        player.Dir = state.Random.Next(4);
    } while (!IsOpen(state.MapCells.At(player.X, player.Y)));

    // Distance is tested against the player alone, and MapCells does not show enemies, so two
    // enemies may start on one cell.
    for (int i = 0; i <= state.EnemyNumber; ++i) {
        Enemy& enemy = state.Enemies[i];
        do {
            enemy.X = state.Random.Next(PlacementColumns);
            enemy.Y = state.Random.Next(PlacementRows);
            enemy.Dir = state.Random.Next(4);
        } while (!IsOpen(state.MapCells.At(enemy.X, enemy.Y)) ||
                 !FarFromPlayer(enemy.X, enemy.Y, player));
        state.ShownCells.At(enemy.X, enemy.Y) = CellEnemy;
        DrawMinimapSprite(game, enemy.X, enemy.Y, EnemySprite);
    }

    DrawMinimapSprite(game, player.X, player.Y, North);
    game.host.PlayerTimer().SetEnabled(true);
    game.host.EnemyTimer().SetEnabled(true);
    game.host.Lives().SetVisible(true);
    game.host.Lives().SetPosition(MaxLives);
}

void StartGameReportingErrors(Game& game, const QString& fileName) {
    const std::string name = fileName.toStdString();
    // Only these two failures are caught, and both come before StartGame changes the state. The
    // box for a refused map uses Reason() because what() already begins with the file name.
    try {
        StartGame(game, name);
    } catch (const MapFileError& error) {
        game.host.ShowError(QString::fromStdString("Cannot read the map file\n" + Absolute(name) +
                                                   "\n\n" + MapFileErrorText(error.Number()) +
                                                   " (I/O error " + std::to_string(error.Number()) +
                                                   ")."));
    } catch (const MapRefusedError& error) {
        game.host.ShowError(QString::fromStdString("The map file\n" + Absolute(name) +
                                                   "\ncannot be played: " + error.Reason()));
    }
}

#pragma once

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>

#include "Game.h"

// A map that reads well but cannot be played; nothing of the game has changed.
class MapRefusedError : public std::runtime_error {
  public:
    MapRefusedError(const std::string& fileName, const std::string& reason);
    const std::string& Reason() const { return reason_; }

  private:
    std::string reason_;
};

// Why the game cannot play this map, or nothing when it can: the enemy table holds enemy
// numbers up to 30, and placement must be able to find a cell for the player and, wherever
// the player stands, for every enemy.
std::optional<std::string> WhyMapCannotBePlayed(const MazeGrid& cells, std::int32_t enemyNumber);

// Reads the map and starts a new game on it. Throws MapFileError or MapRefusedError, in which
// case nothing has changed.
void StartGame(Game& game, const std::string& fileName);
void PlaceActors(Game& game);

// StartGame for a menu command: a failure is shown in the error box and the game in progress
// goes on.
void StartGameReportingErrors(Game& game, const QString& fileName);

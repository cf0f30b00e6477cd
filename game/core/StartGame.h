#pragma once

#include <stdexcept>
#include <string>

#include "game/core/GameState.h"
#include "game/core/GameView.h"
#include "mapfile/MapFile.h"

// A map that reads well but cannot be played; nothing of the game has changed.
class MapRefusedError : public std::runtime_error {
  public:
    MapRefusedError(const std::string& fileName, const MapRefusal& refusal);
    const MapRefusal& Refusal() const { return refusal_; }

  private:
    MapRefusal refusal_;
};

// Reads the map and starts a new game on it. Throws MapFileError or MapRefusedError, in which
// case nothing has changed.
void StartGame(GameState& state, GameView& view, const std::string& fileName);

// The same for a map file's bytes already read (a page has no file system): throws
// MapRefusedError naming `shownName`, in which case nothing has changed.
void StartGameOnBytes(GameState& state, GameView& view, const MapFileContent& bytes,
                      const std::string& shownName);

// Starts a new game on a map that can be played (WhyMapCannotBePlayed finds nothing).
void StartGameOnMap(GameState& state, GameView& view, const MazeGrid& cells,
                    std::int32_t enemyNumber);

// Places the player and the enemies on the map in the state, then starts the timers and
// shows five lives.
void PlaceActors(GameState& state, GameView& view);

/*
 * Builds a benchmark's game in a fixed order: prepare the state, read the map, apply the
 * overrides, place the actors.
 */
#include "bench/BenchGame.h"

#include "game/core/StartGame.h"
#include "mapfile/MapFile.h"

BenchGame::BenchGame(std::uint32_t seed, std::int32_t enemyNumber) {
    PrepareGame(state, seed);
    ReadMapFile(MAZE_SOURCE_DIR "/maps/map02.wad", state.MapCells, state.EnemyNumber);
    // Set after ReadMapFile, which is handed EnemyNumber too, and before PlaceActors needs it.
    state.EnemyNumber = enemyNumber;
    state.ShownCells = state.MapCells;
    state.MapHidden = view.mapHidden = false;
    PlaceActors(state, view);
}

// Takes arbitrary bytes as a map file: reads it, asks whether it can be played, and where it
// can, places the player and the enemies. The same bytes are read as a link's text, and the map
// is put in a link and read back. A crash, an out-of-bounds index, a read that differs
// from the bytes, or a placement that never ends (a time-out) is a finding. No Qt: fast.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/core/NullGameView.h"
#include "game/core/StartGame.h"
#include "mapfile/MapFile.h"
#include "mapfile/MazeLink.h"
#include "testing/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Whatever a link's text decodes to is written as that very text: one text per maze.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MazeLinkReading link = DecodeMazeLink(text);
    Check(link.maze.has_value() != link.error.has_value(), "a link gives a maze or a reason");
    if (link.maze) Check(text.ends_with(MazeLinkFragment(*link.maze).substr(1)), "one text a maze");

    const MemoryFile file(data, size);
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    try {
        ReadMapFile(file.Path(), grid, enemyNumber);
    } catch (const MapFileError& error) {
        Check(size < MapFileBytes, "a file of 613 bytes or more reads");
        Check(error.Number() == ErrorReadBeyondEnd, "a short file fails as a short file");
        return 0;
    }
    Check(size >= MapFileBytes, "a short file fails");
    Check(std::memcmp(grid.bytes.data(), data, GridBytes) == 0, "the grid is the file's bytes");
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    const MazeLinkReading linked = DecodeMazeLink(MazeLinkFragment(content));
    Check(linked.maze && *linked.maze == content, "a map goes through a link unchanged");

    GameState state;
    PrepareGame(state, static_cast<std::uint32_t>(size * 2654435761u));
    NullGameView view;
    try {
        StartGame(state, view, file.Path());
    } catch (const MapRefusedError&) {
        Check(WhyMapCannotBePlayed(grid, enemyNumber).has_value(), "refused with a reason");
        return 0;
    }
    Check(!WhyMapCannotBePlayed(grid, enemyNumber), "played only when playable");
    Check(IsOpen(state.MapCells.At(state.Player.X, state.Player.Y)), "the player on floor");
    for (int i = 0; i <= state.EnemyNumber; ++i) {
        const Enemy& enemy = state.Enemies[i];
        Check(IsOpen(state.MapCells.At(enemy.X, enemy.Y)), "an enemy on floor");
        Check(FarEnoughForAnEnemy(enemy.X, enemy.Y, state.Player.X, state.Player.Y),
              "an enemy away from the player");
    }
    return 0;
}

// Takes arbitrary bytes as a demo file: reads it, and where it reads, writes it back and plays
// it through the rules. A crash, an out-of-bounds index, a hang, a demo that does not write
// back to its own bytes, or a replay that breaks the game's invariants is a finding. No Qt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/core/DemoFormat.h"
#include "game/core/DemoReplay.h"
#include "game/core/NullGameView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    Demo demo;
    try {
        demo = DecodeDemo(bytes);
    } catch (const DemoError& error) {
        Check(error.offset <= size || error.kind == DemoError::Kind::TrailingBytes ||
                  error.kind == DemoError::Kind::Truncated,
              "the place of an error lies in the file");
        return 0;
    }
    Check(EncodeDemo(demo) == bytes, "a demo writes back to its own bytes");

    GameState state;
    PrepareGame(state, demo.seed);
    NullGameView view;
    DemoReplay replay(demo);
    replay.Start(state, view);
    while (!replay.AtEnd()) {
        replay.Step(state, view);
        Check(IsOnGrid(state.Player.X, state.Player.Y), "player on the grid");
        Check(state.Lives >= 0 && state.Lives <= MaxLives, "lives within 0..5");
        for (int i = 0; i <= state.EnemyNumber; ++i)
            Check(IsOnGrid(state.Enemies[i].X, state.Enemies[i].Y), "enemy on the grid");
    }
    const DemoVerdict verdict = VerifyDemo(demo);
    Check(verdict.outcome == replay.Outcome(state), "a replay ends the same every time");
    return 0;
}

#pragma once

#include <cstdint>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// Games played to a chosen moment, the same on every build: the desktop's pictures of them and
// the page's are compared pixel for pixel.
struct PictureCase {
    const char* name;
    std::uint64_t mazeSeed;  // a random maze of this seed; 0: the sample maze
    std::int32_t enemyNumber;
    std::uint32_t gameSeed;
    int viewChoice;  // 0..5 the fixed sizes, 6 the full window of 928 x 672
    bool mapShown;
    // One player tick each: f b l r steps, < > turns, . nothing asked.
    const char* moves;
    int enemyTicksPerMove;
};

const std::vector<PictureCase>& PictureCases();

// The window's picture every case is drawn on.
inline constexpr int CaseCanvasWidth = 928, CaseCanvasHeight = 672;

// Plays the case from a window just opened: the view's size, the map shown or not, the start,
// then the moves with the enemies' ticks after each, until the game ends. False when its maze
// cannot be played.
bool PlayPictureCase(const PictureCase& pictureCase, GameState& state, GameView& view);

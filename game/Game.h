#pragma once

#include "GameHost.h"
#include "GamePictures.h"
#include "GameState.h"

// What every rule works on: the state, the pictures, and the window through its interface.
struct Game {
    GameState& state;
    const GamePictures& pictures;
    GameHost& host;
};

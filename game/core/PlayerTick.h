#pragma once

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// What the player's keys ask for.
enum class PlayerAction { StepForward, StepBack, StepLeft, StepRight, TurnLeft, TurnRight };

// A step waits for the next player tick; a turn is made at once.
void QueueAction(GameState& state, PlayerAction action);

// The move latched for the next player tick: bit 0 forward, 1 left, 2 right, 3 back, and bit 4
// while a step waits (StepPending).
int LatchedMove(const GameState& state);

// The player tick: carries out the waiting steps, counts a first visit, marks the cell, shows
// the arrow and the view.
void PlayerTick(GameState& state, GameView& view);

// Announces the end of the game once every floor cell has been visited.
void AnnounceFinish(GameState& state, GameView& view);

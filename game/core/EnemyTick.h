#pragma once

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// Fills OpenDirs for the cell's four neighbours (North, East, South, West); a neighbour off
// the grid counts as wall.
void FillOpenDirs(GameState& state, int x, int y);
int CountOpenNeighbours(GameState& state, int x, int y);

// One enemy's turn: returns its new record.
Enemy StepEnemy(GameState& state, GameView& view, Enemy enemy);

// Every enemy in play takes its turn, in index order.
void EnemyTick(GameState& state, GameView& view);

// The speed menu's periods, slow to fastest.
inline constexpr int EnemyPeriods[6] = {1000, 700, 500, 350, 200, 80};
void SetEnemySpeed(GameState& state, GameView& view, int milliseconds);

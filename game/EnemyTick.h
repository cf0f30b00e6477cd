#pragma once

#include "Game.h"

// Fills OpenDirs for the cell's four neighbours (North, East, South, West); a neighbour off
// the grid counts as wall.
void FillOpenDirs(GameState& state, int x, int y);
int CountOpenNeighbours(GameState& state, int x, int y);

// One enemy's turn: returns its new record.
Enemy StepEnemy(Game& game, Enemy enemy);

// Every enemy in play takes its turn, in index order.
void teki1Timer(Game& game);

// The speed menu's periods, slow to fastest.
inline constexpr int EnemyPeriods[6] = {1000, 700, 500, 350, 200, 80};
void SetEnemySpeed(Game& game, int milliseconds);

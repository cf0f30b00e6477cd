#pragma once

// Facings and their steps on the grid, shared by the player, the enemies and the view.
inline constexpr int North = 0;
inline constexpr int East = 1;
inline constexpr int South = 2;
inline constexpr int West = 3;

// The step of each facing: North y - 1, East x + 1, South y + 1, West x - 1.
inline constexpr int StepX[4] = {0, 1, 0, -1};
inline constexpr int StepY[4] = {-1, 0, 1, 0};

// The facing turned a quarter clockwise `quarters` times.
constexpr int Turned(int facing, int quarters) {
    return (facing + quarters) & 3;
}

// The player's Dir holds its facing in the low bits and this flag while a step key waits for
// the next player tick.
inline constexpr int StepPending = 0x10;

constexpr bool IsStepPending(int dir) {
    return dir >= StepPending;
}
constexpr int WithoutStepPending(int dir) {
    return dir & (StepPending - 1);
}

#pragma once

#include "Game.h"

// Virtual-key codes of the number pad's digits, as the key handler takes them.
inline constexpr int KeyPad0 = 96;
inline constexpr int KeyPad1 = 97;
inline constexpr int KeyPad2 = 98;
inline constexpr int KeyPad3 = 99;
inline constexpr int KeyPad4 = 100;
inline constexpr int KeyPad6 = 102;
inline constexpr int KeyPad8 = 104;

// Step keys set StepPending and a request; turn keys turn at once; other keys do nothing.
void FormKeyDown(GameState& state, int key);

// The player tick: carries out the requests, counts a first visit, marks the cell, draws the
// arrow and the view.
void jibun1Timer(Game& game);

// Announces the end of the game once every floor cell has been visited.
void Timer1Timer(Game& game);

// Stretches ViewBitmap onto the window at (16, 16), repainting only what changed since the
// last frame shown.
void ShowView(Game& game);

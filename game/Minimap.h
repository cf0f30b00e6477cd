#pragma once

#include <cstdint>

#include "Game.h"

// One cell of the top-down map, drawn only while the map is shown.
void DrawMinimapTile(Game& game, int x, int y, std::uint8_t value);
void DrawMinimapSprite(Game& game, int x, int y, int index);

// The whole map area as wall tiles, whether the map is shown or not.
void CoverMinimapWithWalls(Game& game);
// Every cell through DrawMinimapTile.
void DrawWholeMinimap(Game& game);

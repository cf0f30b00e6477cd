#pragma once

#include <initializer_list>
#include <string>

#include "mapfile/MazeGrid.h"

// A grid from rows of text, '#' wall and '.' floor, placed at the top-left corner; every cell
// not given is wall. Digits stand for their value.
MazeGrid GridFromRows(std::initializer_list<std::string> rows);

// Every interior cell floor, the border ring wall.
MazeGrid OpenField();

// An open field with rows of wall across it (rooms and corridors), one floor cell already
// visited and one of value 200.
MazeGrid SampleMaze();

// Edits a maze as the desktop editor does (its document and tools, no window) from a script on
// standard input, one action a line, and prints the cells after each line marked "cells": the
// browser test runs the same script in the editor page and compares.
//   tool NAME            pen, line, rectangle, fill or select
//   drag X1 Y1 X2 Y2 [shift]   press on one cell, move to the other, let go there
//   click X Y            press and let go on a cell
//   count N              the enemy number typed
//   clear | undo | redo | random SEED
//   flip-left-right | flip-top-bottom | turn-half | turn-quarter | delete
//   cells                prints the 21 rows of 29 values
//   save PATH            the border walled and the file written, as Save does
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "editor/core/MazeDocument.h"
#include "editor/core/tools/EditingTools.h"
#include "mapfile/MapFileError.h"
#include "mapfile/RandomMaze.h"

namespace {

// The desktop editor's random mazes: the same shape and share of loops.
constexpr RandomMazeShape EditorRandomShape{MaxMazeRoomColumns, MaxMazeRoomRows, 15};

void PrintCells(const MazeDocument& document) {
    for (int y = 0; y < GridRows; ++y) {
        for (int x = 0; x < GridColumns; ++x)
            std::printf("%s%d", x ? " " : "", document.Maze().At(x, y));
        std::printf("\n");
    }
}

}  // namespace

int main() {
    MazeDocument document;
    EditingTools tools(document);
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        ++number;
        std::istringstream words(line);
        std::string action;
        words >> action;
        if (action.empty()) continue;
        if (action == "tool") {
            std::string name;
            words >> name;
            tools.Choose(name);
        } else if (action == "drag") {
            GridCell from{}, to{};
            std::string shift;
            words >> from.x >> from.y >> to.x >> to.y >> shift;
            tools.Press(from, shift == "shift");
            tools.MoveTo(to, shift == "shift");
            tools.Release(to, shift == "shift");
        } else if (action == "click") {
            GridCell at{};
            words >> at.x >> at.y;
            tools.Press(at, false);
            tools.Release(at, false);
        } else if (action == "count") {
            int count = 0;
            words >> count;
            document.SetEnemyCount(count);
        } else if (action == "clear") {
            document.Clear();
        } else if (action == "undo") {
            document.Undo();
        } else if (action == "redo") {
            document.Redo();
        } else if (action == "random") {
            std::uint64_t seed = 0;
            words >> seed;
            document.ReplaceMaze(RandomMaze(seed, EditorRandomShape));
        } else if (action == "flip-left-right") {
            tools.FlipLeftRight();
        } else if (action == "flip-top-bottom") {
            tools.FlipTopBottom();
        } else if (action == "turn-half") {
            tools.TurnHalf();
        } else if (action == "turn-quarter") {
            tools.TurnQuarter();
        } else if (action == "delete") {
            tools.DeleteSelection();
        } else if (action == "cells") {
            PrintCells(document);
        } else if (action == "save") {
            std::string path;
            words >> path;
            document.WallBorder();
            try {
                document.Save(path);
            } catch (const MapFileError& error) {
                std::fprintf(stderr, "line %d: %s\n", number, error.what());
                return 1;
            }
        } else {
            std::fprintf(stderr, "line %d: no action %s\n", number, action.c_str());
            return 2;
        }
    }
    return 0;
}

// Writes the bundled maps into the folder given as the first argument:
//   build/debug/maps/makemaps maps
#include <cstdio>
#include <string>
#include <vector>

#include "mapfile/MapFile.h"

namespace {

MazeGrid FromRows(const std::vector<std::string>& rows) {
    MazeGrid grid;
    for (int y = 0; y < GridRows; ++y)
        for (int x = 0; x < GridColumns; ++x)
            grid.At(x, y) = rows[y][x] == '.' ? CellFloor : CellWall;
    return grid;
}

// Long corridors, loops, junctions and a few small rooms; every floor cell reachable.
MazeGrid Labyrinth() {
    return FromRows({
        "#############################", "#...........#...............#",
        "#.###.#####.#.#####.#######.#", "#.#...#...#...#...#.#.....#.#",
        "#.#.###...#####...#.#.....#.#", "#.#.#.....#...#.....#.....#.#",
        "#...#.#####.#.###.###.#####.#", "###.#.......#...#...#.......#",
        "#...#####.#####.###.#######.#", "#.#.......#...#.....#.......#",
        "#.#.#######...#.#####.#####.#", "#.#.#.....#...#.#...#.#...#.#",
        "#.#.#.###.##.##.#.#.#.#.#.#.#", "#...#...#.......#.#...#.#...#",
        "#.#####.#######.#.#####.###.#", "#.#.....#.....#.#.....#...#.#",
        "#.#.#####.###.#.#####.###.#.#", "#.#.......#...#.......#.....#",
        "#.#########.#########.#####.#", "#...........................#",
        "#############################",
    });
}

// An open hall with pillars: nowhere to hide from many enemies.
MazeGrid Hall() {
    MazeGrid grid;
    grid.bytes.fill(CellFloor);
    for (int x = 3; x < GridColumns - 2; x += 4)
        for (int y = 3; y < GridRows - 2; y += 4)
            grid.At(x, y) = grid.At(x + 1, y) = CellWall;
    SetBorderWalls(grid);
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        WriteMapFile(folder + "/map02.wad", Labyrinth(), 7);
        WriteMapFile(folder + "/hall.wad", Hall(), 15);
    } catch (const MapFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

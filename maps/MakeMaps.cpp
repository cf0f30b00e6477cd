// Writes the bundled maps into the folder given as the first argument:
//   build/debug/maps/makemaps maps
#include <cstdio>
#include <string>
#include <vector>

#include "mapfile/MapFile.h"
#include "mapfile/RandomMaze.h"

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

// Random mazes from easy to hard: more rooms, fewer loops to dodge through, more enemies (the
// game runs one more than the number).
struct GradedMap {
    const char* name;
    std::uint64_t seed;
    RandomMazeShape shape;
    int enemyNumber;
};
const GradedMap GradedMaps[] = {
    {"01-first-steps", 101, {4, 3, 50}, 0},  {"02-small-rooms", 202, {5, 4, 40}, 0},
    {"03-two-hunters", 303, {6, 4, 35}, 1},  {"04-crossroads", 404, {7, 5, 30}, 2},
    {"05-winding-ways", 505, {8, 6, 25}, 2}, {"06-long-halls", 606, {9, 7, 20}, 3},
    {"07-dead-ends", 707, {10, 8, 15}, 4},   {"08-the-warren", 808, {12, 9, 15}, 5},
    {"09-no-way-back", 909, {14, 10, 8}, 6}, {"10-full-house", 1010, {14, 10, 12}, 9},
    {"11-labyrinth", 1111, {14, 10, 4}, 11}, {"12-the-swarm", 1212, {14, 10, 20}, 16},
};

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
        for (const GradedMap& map : GradedMaps) {
            WriteMapFile(folder + "/" + map.name + ".wad", RandomMaze(map.seed, map.shape),
                         map.enemyNumber);
        }
    } catch (const MapFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

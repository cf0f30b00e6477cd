// Writes the fuzzer's seed corpus into the folder given: the bundled maps, files of edge
// sizes, open borders and edge enemy numbers, each followed by a few actions.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "mapfile/MapFile.h"

namespace {

std::vector<std::uint8_t> Bytes(const MazeGrid& grid, std::int32_t enemyNumber) {
    std::vector<std::uint8_t> bytes(grid.bytes.begin(), grid.bytes.end());
    const auto value = static_cast<std::uint32_t>(enemyNumber);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

void Write(const std::string& folder, const std::string& name, std::vector<std::uint8_t> bytes,
           bool withActions = true) {
    if (withActions) {
        // Steps, turns, ticks, a speed, the map shown, a size, many ticks.
        for (std::uint8_t action : {0, 4, 7, 3, 7, 9 + 16 * 5, 10, 11, 15, 1, 8, 12, 15, 13, 15})
            bytes.push_back(action);
    }
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string folder = argv[1], maps = argv[2];
    for (const char* name : {"map02.wad", "hall.wad"}) {
        MazeGrid grid;
        std::int32_t enemyNumber = 0;
        ReadMapFile(maps + "/" + name, grid, enemyNumber);
        Write(folder, name, Bytes(grid, enemyNumber));
    }
    MazeGrid field;
    field.bytes.fill(CellFloor);
    SetBorderWalls(field);
    for (std::int32_t n : {-1, 0, 30, 31, 2147483647})
        Write(folder, "field" + std::to_string(n), Bytes(field, n));
    MazeGrid open;
    open.bytes.fill(200);
    Write(folder, "open-border", Bytes(open, 30));
    for (std::size_t size : {0, 1, 608, 609, 612})
        Write(folder, "size" + std::to_string(size), std::vector<std::uint8_t>(size, 6), false);
    return 0;
}

// Writes the fuzzers' seed corpora: into the first folder the bundled maps, files of edge
// sizes, open borders and edge enemy numbers, each followed by a seed and a few actions (for
// the map reader and the player); into the third a few editor sessions.
//   fuzz_corpus MAP-SEEDS MAPS-FOLDER EDITOR-SEEDS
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
        bytes.insert(bytes.end(), {0x39, 0x30, 0, 0});  // the generator's seed
        // Steps, turns, ticks, a speed, the map shown, a size, many ticks.
        for (std::uint8_t action : {0, 4, 7, 3, 7, 9 + 16 * 5, 10, 11, 15, 1, 8, 12, 15, 13, 15})
            bytes.push_back(action);
    }
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The editor's seeds: clicks, Clear, counts, Save and Load (see EditorFuzzer.cpp).
void WriteEditorSeeds(const std::string& folder) {
    const std::vector<std::vector<std::uint8_t>> seeds = {
        {0, 20, 20, 1, 60, 44, 4, 5, 1},  // two clicks, save, load it back
        {2, 3, 1, 4, 0, 250, 250, 4},     // clear, "99", save, a click outside, save
        {3, 0, 4, 5, 0, 1, 2, 3},         // "-", save, load a short file
    };
    for (std::size_t i = 0; i < seeds.size(); ++i)
        Write(folder, "editor" + std::to_string(i), seeds[i], false);
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string folder = argv[1], maps = argv[2];
    WriteEditorSeeds(argv[3]);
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

#pragma once

#include <array>
#include <cstdint>

// The 29 x 21 maze, column-major: cell (x, y) is byte x * 21 + y.
inline constexpr int GridColumns = 29;
inline constexpr int GridRows = 21;
inline constexpr int GridBytes = GridColumns * GridRows;

inline constexpr std::uint8_t CellWall = 0;
inline constexpr std::uint8_t CellFloor = 6;
inline constexpr std::uint8_t CellVisited = 7;
inline constexpr std::uint8_t CellEnemy = 8;

// Every value above 5 is floor; 0..5 are wall.
inline constexpr std::uint8_t HighestWallValue = 5;

constexpr bool IsOpen(std::uint8_t value) {
    return value > HighestWallValue;
}
constexpr bool IsWall(std::uint8_t value) {
    return !IsOpen(value);
}

constexpr bool IsOnGrid(int x, int y) {
    return x >= 0 && x < GridColumns && y >= 0 && y < GridRows;
}

constexpr int CellIndex(int x, int y) {
    return x * GridRows + y;
}

struct MazeGrid {
    std::array<std::uint8_t, GridBytes> bytes{};

    std::uint8_t& At(int x, int y) { return bytes[CellIndex(x, y)]; }
    std::uint8_t At(int x, int y) const { return bytes[CellIndex(x, y)]; }

    bool operator==(const MazeGrid&) const = default;
};

// Sets the 96 cells of the border ring to wall; the interior is left alone.
void SetBorderWalls(MazeGrid& grid);

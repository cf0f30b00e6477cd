/*
 * Carves a maze into a grid of walls, using nothing but the seed and the clamped shape. A
 * depth-first walk first joins all the rooms without a loop, then some of the doors it left shut
 * are opened. Both stages draw from one generator, so adding, dropping or reordering a draw
 * changes the maze a seed gives. The door counts offered to callers use the same clamping and
 * arithmetic as the carving.
 */
#include "mapfile/RandomMaze.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// SplitMix64: small, fast, and the same numbers everywhere (the standard distributions are
// not).
class MazeRandom {
  public:
    explicit MazeRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..n-1; the bias of a modulo over 64 bits is far below anything visible.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// Doors between side neighbours plus doors between upper and lower ones: 13 * 10 + 14 * 9 = 256 at
// full size.
constexpr int MaxDoors =
    (MaxMazeRoomColumns - 1) * MaxMazeRoomRows + MaxMazeRoomColumns * (MaxMazeRoomRows - 1);

struct Shape {
    int columns, rows, loopPercent;
    int left, top;  // the cell of room (0, 0)
};

Shape Clamped(const RandomMazeShape& shape) {
    Shape s{std::clamp(shape.roomColumns, MinMazeRooms, MaxMazeRoomColumns),
            std::clamp(shape.roomRows, MinMazeRooms, MaxMazeRoomRows),
            std::clamp(shape.loopPercent, 0, 100), 0, 0};
    // Centred, on odd cells.
    s.left = (MaxMazeRoomColumns - s.columns) / 2 * 2 + 1;
    // Halving before doubling keeps the offset even, so the sum stays odd: 3 rows give 7 / 2 * 2 +
    // 1 = 7.
    s.top = (MaxMazeRoomRows - s.rows) / 2 * 2 + 1;
    return s;
}

int DoorsInAll(const Shape& s) {
    return (s.columns - 1) * s.rows + s.columns * (s.rows - 1);
}

int LoopDoorsOf(const Shape& s) {
    // Joining n rooms without a loop takes n - 1 doors: 14 x 10 rooms leave 256 - 139 = 117 shut.
    const int shut = DoorsInAll(s) - (s.columns * s.rows - 1);
    // Adding 50 rounds to the nearest door: 15 percent of 117 is 17.55, and 1805 / 100 gives 18.
    return (shut * s.loopPercent + 50) / 100;
}

}  // namespace

int ShutDoors(const RandomMazeShape& shape) {
    const Shape s = Clamped(shape);
    return DoorsInAll(s) - (s.columns * s.rows - 1);
}

int LoopDoors(const RandomMazeShape& shape) {
    return LoopDoorsOf(Clamped(shape));
}

MazeGrid RandomMaze(std::uint64_t seed, const RandomMazeShape& shape) {
    const Shape s = Clamped(shape);
    MazeRandom random(seed);
    MazeGrid grid;  // all wall
    const auto cellX = [&](int room) { return s.left + 2 * room; };
    const auto cellY = [&](int room) { return s.top + 2 * room; };

    // The perfect maze: a depth-first walk that opens the door to a random unvisited
    // neighbour, and steps back when there is none.
    std::array<bool, MaxMazeRoomColumns * MaxMazeRoomRows> visited{};
    // The walk's stack of room numbers. A room is pushed only when first visited, so one slot per
    // room is enough.
    std::array<int, MaxMazeRoomColumns * MaxMazeRoomRows> path{};
    int depth = 0;
    const int first = random.Below(s.columns * s.rows);
    path[depth++] = first;
    visited[first] = true;
    grid.At(cellX(first % s.columns), cellY(first / s.columns)) = CellFloor;
    constexpr int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    while (depth > 0) {
        const int room = path[depth - 1];
        const int rx = room % s.columns, ry = room / s.columns;
        int choices[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = rx + steps[d][0], ny = ry + steps[d][1];
            if (nx >= 0 && nx < s.columns && ny >= 0 && ny < s.rows &&
                !visited[ny * s.columns + nx])
                choices[count++] = d;
        }
        // Stepping back uses no random number, and Below is never asked for a choice among zero.
        if (count == 0) {
            --depth;
            continue;
        }
        const int d = choices[random.Below(count)];
        const int next = (ry + steps[d][1]) * s.columns + rx + steps[d][0];
        visited[next] = true;
        // Rooms lie two cells apart, so one step from a room is the door between the two.
        grid.At(cellX(rx) + steps[d][0], cellY(ry) + steps[d][1]) = CellFloor;
        grid.At(cellX(next % s.columns), cellY(next / s.columns)) = CellFloor;
        path[depth++] = next;
    }

    // Loops: a share of the doors still shut, drawn without repetition.
    std::array<std::pair<int, int>, MaxDoors> shut;
    int shutCount = 0;
    for (int ry = 0; ry < s.rows; ++ry)
        for (int rx = 0; rx < s.columns; ++rx) {
            // Looking only right and down lists each door once, and the bounds leave the outer
            // wall out.
            if (rx + 1 < s.columns && IsWall(grid.At(cellX(rx) + 1, cellY(ry))))
                shut[shutCount++] = {cellX(rx) + 1, cellY(ry)};
            if (ry + 1 < s.rows && IsWall(grid.At(cellX(rx), cellY(ry) + 1)))
                shut[shutCount++] = {cellX(rx), cellY(ry) + 1};
        }
    const int opened = LoopDoorsOf(s);
    for (int i = 0; i < opened; ++i) {
        // Swapping the drawn door to place i keeps it out of later draws, which start at i + 1.
        // The percentage is at most 100, so shutCount - i stays at least 1.
        std::swap(shut[i], shut[i + random.Below(shutCount - i)]);
        grid.At(shut[i].first, shut[i].second) = CellFloor;
    }
    return grid;
}

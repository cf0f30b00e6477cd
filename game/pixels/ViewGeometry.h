#pragma once

#include <array>

// The view is drawn on a square bitmap of this size, then stretched onto the window.
inline constexpr int ViewBitmapSize = 180;

// The layout of the first-person view's pictures: the side-wall strips of the sheet, where
// each side wall goes on the 180 x 180 bitmap, and the figure boxes of the four depth lists.

struct SideWallStrip {
    int sx, sy, w, h;
    int tallColumn, tallTop, tallBottom;
    int shortColumn, shortTop, shortBottom;
    int nearDepth;  // the depth of its tall edge; the short edge is one deeper
};

inline constexpr std::array<SideWallStrip, 10> SideWallStrips{{
    {0, 0, 19, 180, 0, 0, 179, 18, 18, 162, 0},
    {19, 0, 19, 180, 37, 0, 179, 19, 18, 162, 0},
    {38, 0, 25, 145, 62, 0, 143, 38, 24, 120, 1},
    {63, 0, 25, 145, 63, 0, 143, 87, 24, 120, 1},
    {88, 0, 19, 97, 88, 0, 95, 106, 18, 78, 2},
    {107, 0, 19, 97, 125, 0, 95, 107, 18, 78, 2},
    {126, 0, 13, 60, 138, 0, 59, 126, 12, 48, 3},
    {139, 0, 13, 60, 139, 0, 59, 151, 12, 48, 3},
    {88, 98, 37, 60, 124, 98, 157, 88, 110, 146, 3},
    {125, 98, 37, 60, 125, 98, 157, 161, 110, 146, 3},
}};

inline constexpr int SideWallSheetWidth = 162;
inline constexpr int SideWallSheetHeight = 180;

struct Box {
    int left, top, right, bottom;  // inclusive
};

// One list per depth 1..4, nearest first.
struct DepthList {
    int size;
    int pictures;
    int wallIndex, dotIndex, enemyIndex;
    Box dot, enemy;
};

inline constexpr std::array<DepthList, 4> DepthLists{{
    {144, 3, 0, 2, 1, {48, 67, 97, 134}, {7, 17, 134, 136}},
    {96, 5, 0, 3, 4, {29, 38, 66, 87}, {4, 11, 89, 91}},
    {60, 3, 0, 1, 2, {18, 24, 41, 54}, {3, 7, 54, 55}},
    {36, 3, 0, 2, 1, {11, 14, 24, 32}, {3, 5, 31, 32}},
}};

inline const DepthList& ListForDepth(int depth) {
    return DepthLists[depth - 1];
}

// Where a side wall goes on the bitmap and which strip of the sheet it shows; drawn when the
// cell at (lane, depth) is a wall.
struct SideWall {
    int lane, depth, x, y, w, h, sx, sy;
};

// In drawing order: depth 3, 2, 1, then 0.
inline constexpr std::array<SideWall, 10> SideWalls{{
    {0, 3, 0, 60, 37, 60, 125, 98},
    {1, 3, 60, 60, 13, 60, 139, 0},
    {3, 3, 108, 60, 13, 60, 126, 0},
    {4, 3, 144, 60, 37, 60, 88, 98},
    {1, 2, 42, 42, 19, 97, 88, 0},
    {3, 2, 120, 42, 19, 97, 107, 0},
    {1, 1, 18, 18, 25, 145, 63, 0},
    {3, 1, 138, 18, 25, 145, 38, 0},
    {1, 0, 0, 0, 19, 180, 0, 0},
    {3, 0, 162, 0, 19, 180, 19, 0},
}};

// Left edge of a lane's face or figure at a depth 1..4; the faces of one depth tile the width.
constexpr int FaceLeft(int depth, int lane) {
    switch (depth) {
        case 4:
            return 36 * lane;
        case 3:
            return 60 * (lane - 1);
        case 2:
            return 96 * (lane - 1) - 54;
        default:
            return 144 * (lane - 1) - 126;
    }
}
inline constexpr int FaceTop[5] = {0, 18, 42, 60, 72};

// Lanes that have a front face at a depth: all five far away, the middle three nearer.
constexpr int FirstFaceLane(int depth) {
    return depth == 4 ? 0 : 1;
}
constexpr int LastFaceLane(int depth) {
    return depth == 4 ? 4 : 3;
}

// A figure's top: 6 pixels off its face's top, the dot and the enemy on opposite sides, the
// sense alternating by depth and by BobPhase.
constexpr int FigureTop(int depth, bool dot, int bobPhase) {
    const bool dotLow = (bobPhase == 1) == (depth % 2 == 0);
    return FaceTop[depth] + (dotLow == dot ? 6 : -6);
}

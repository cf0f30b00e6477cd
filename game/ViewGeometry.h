#pragma once

#include <array>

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

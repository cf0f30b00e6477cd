#pragma once

// The first-person view's size as the player chose it: a square of one of the View menu's fixed
// sizes, or the full window's as the window measured it. A demo records it. Where the view and
// the map sit on the window is the picture's business.
struct ViewSize {
    int Width = 300, Height = 300;
    bool operator==(const ViewSize&) const = default;
};

// The View menu's fixed sizes, in menu order; the full window comes after them.
inline constexpr int FixedViewSizes[6] = {100, 200, 300, 400, 500, 600};
inline constexpr int FullWindowChoice = 6;

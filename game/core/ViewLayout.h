#pragma once

// Where the view and the top-down map sit on the window: the view's stretched size at
// (ViewMargin, ViewMargin), the map's top-left corner beside it.
inline constexpr int ViewMargin = 16;
inline constexpr int MapGap = 32;  // from the view's left edge to the map's: twice the margin

struct ViewLayout {
    int ViewWidth = 300, ViewHeight = 300;
    int MinimapLeft = 300 + MapGap, MinimapTop = 5;
    bool operator==(const ViewLayout&) const = default;
};

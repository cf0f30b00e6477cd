#pragma once

// What an action did, for whoever tells the user (a screen reader hears it).
struct ToolReport {
    enum class Kind {
        Nothing,    // no action ended here
        Unchanged,  // an action ended and changed no cell
        Painted,    // a stroke, a line, a room or a click: `cells` changed
        Toggled,    // Return or Space turned the cursor's cell over, heard as its new kind
        Filled,     // `cells` filled
        Walled,     // the selection's `cells` turned to wall
        Copied,     // a block of width × height
        Cut,        // a block of width × height copied, `cells` of it turned to wall
        Pasted,     // a block of width × height put down (cut at the border), `cells` changed
        FlippedLeftRight,
        FlippedTopBottom,
        TurnedHalf,
        TurnedQuarter,
        NotSquare,    // a quarter turn asked of a selection that is not square
        Selected,     // the selection is width × height
        StartMarked,  // the first end of a line or a room, from the keyboard
        Dropped,      // Esc dropped a preview, a drag or a selection
    };
    Kind kind = Kind::Nothing;
    int cells = 0;
    int width = 0, height = 0;
    bool operator==(const ToolReport&) const = default;
};

// The report of an action that changed `cells`: "unchanged" when it changed none (a copy changes
// nothing and is still a copy).
inline ToolReport ChangeReport(ToolReport::Kind kind, int cells, int width = 0, int height = 0) {
    return {cells > 0 || kind == ToolReport::Kind::Copied ? kind : ToolReport::Kind::Unchanged,
            cells, width, height};
}

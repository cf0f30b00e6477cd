/*
 * Drives the editing tools on a maze document without any window, through pointer events, keyboard
 * steps and direct commands, and checks the maze, the number of history steps and the report
 * handed back. The big table runs one action per case on a fresh document, and the later tests
 * follow longer sequences where previews, Esc and the keyboard matter. The rules held throughout
 * are that one gesture makes at most one step, that an action without effect makes none, and that
 * border cells are never changed. Block formats, which carry copied cells as text or bytes, are
 * checked here as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "editor/core/BlockFormats.h"
#include "editor/core/tools/EditingTools.h"
#include "testing/MapBuilder.h"

namespace {

using Kind = ToolReport::Kind;
using Action = std::function<ToolReport(EditingTools&)>;

// A drag with the pointer: press at `from`, through `through`, release at `to`.
Action Drag(GridCell from, std::vector<GridCell> through, GridCell to, bool shift = false) {
    // Captured by value, because the action is run long after the arguments of this call are gone.
    return [=](EditingTools& tools) {
        const ToolReport pressed = tools.Press(from, shift);
        for (const GridCell cell : through)
            tools.MoveTo(cell, shift);
        tools.MoveTo(to, shift);
        const ToolReport released = tools.Release(to, shift);
        // Some actions are over at the press and have nothing to say at the release; then the
        // report of the press is the one that counts.
        return released.kind == Kind::Nothing ? pressed : released;
    };
}

Action Click(GridCell at, bool shift = false) {
    return Drag(at, {}, at, shift);
}

// Select Tool's rectangle, then `then`.
Action Selecting(GridCell from, GridCell to, std::function<ToolReport(EditingTools&)> then) {
    return [=](EditingTools& tools) {
        // The report of the selecting drag is dropped, so a case sees only what the command after
        // it returns. The case must name the select tool, or this drag would draw.
        Drag(from, {}, to)(tools);
        return then(tools);
    };
}

MazeGrid FieldWith(std::initializer_list<std::pair<GridCell, std::uint8_t>> cells) {
    MazeGrid maze = OpenField();
    for (const auto& [cell, value] : cells)
        maze.At(cell.x, cell.y) = value;
    return maze;
}

MazeGrid InteriorWall() {
    MazeGrid maze;
    // Despite the name the border is wall too.
    maze.bytes.fill(CellWall);
    return maze;
}

// One row of the table: the action runs on `before` with `tool` chosen and must give `after`, the
// number of history steps and the report. The default of -1 leaves the cell count unchecked, for
// reports where it says nothing.
struct Case {
    const char* name;
    std::string_view tool;
    Action action;
    MazeGrid before, after;
    std::size_t steps;  // in the history after the action
    Kind kind;
    int cells = -1;  // when the report counts cells
};

}  // namespace

TEST(EditingTools, EachToolAsATableOfMazesAndSteps) {
    MazeGrid openBorder = OpenField();
    // A hole in the border shows whether a tool writes there: a stroke, fill or flip that touched
    // the border would turn it to wall or move it.
    openBorder.At(0, 3) = CellFloor;
    MazeGrid rowPainted = openBorder;
    for (int x = 1; x <= 27; ++x)
        rowPainted.At(x, 3) = CellWall;
    // Flipping the interior sends column x to 28 - x, so (1, 1) goes to (27, 1) and (2, 2) to (26,
    // 2). Four cells change: the two left and the two reached.
    MazeGrid fieldFlipped = FieldWith({{{27, 1}, CellWall}, {{26, 2}, 9}});
    // A half turn sends (x, y) to (28 - x, 20 - y), so (1, 1) goes to (27, 19) and (2, 2) to (26,
    // 18).
    MazeGrid fieldTurned = FieldWith({{{27, 19}, CellWall}, {{26, 18}, 9}});
    // Cell counts are of cells whose value changed, not of cells passed. The pen from a wall at
    // (2, 2) makes floor: 3 is a wall value and changes, 9 and 7 are open already and stay, which
    // gives 2. The outline from (4, 3) to (2, 5) is 3 x 3 without its middle, 8 cells. Flipping 1
    // 2 3 to 3 2 1 leaves the middle, so it counts 2.
    const Case cases[] = {
        {"pen: a click toggles", "pen", Click({2, 2}), OpenField(),
         FieldWith({{{2, 2}, CellWall}}), 1, Kind::Painted, 1},
        {"pen: a fast stroke fills the gaps, the border stays", "pen",
         Drag({1, 3}, {{9, 3}, {-4, 3}, {30, 3}}, {30, 3}), openBorder, rowPainted, 1,
         Kind::Painted, 27},
        {"pen: paints the kind the first cell took; values of that kind stay", "pen",
         Drag({2, 2}, {}, {5, 2}),
         FieldWith({{{2, 2}, CellWall}, {{3, 2}, 9}, {{4, 2}, 3}, {{5, 2}, 7}}),
         FieldWith({{{3, 2}, 9}, {{4, 2}, CellFloor}, {{5, 2}, 7}}), 1, Kind::Painted, 2},
        {"pen: a press on the border draws nothing", "pen", Drag({0, 2}, {}, {0, 9}),
         OpenField(), OpenField(), 0, Kind::Nothing},
        {"line: diagonal, the kind the start cell does not have", "line",
         Drag({2, 2}, {{9, 9}}, {4, 4}), OpenField(),
         FieldWith({{{2, 2}, CellWall}, {{3, 3}, CellWall}, {{4, 4}, CellWall}}), 1,
         Kind::Painted, 3},
        {"line: from a wall it carves floor", "line", Drag({1, 1}, {}, {3, 1}),
         InteriorWall(), [] {
             MazeGrid maze = InteriorWall();
             // Columns 1 to 3 are the whole drag, with both end cells included.
             for (int x = 1; x <= 3; ++x)
                 maze.At(x, 1) = CellFloor;
             return maze;
         }(),
         1, Kind::Painted, 3},
        {"line: released outside, ends at the grid's edge", "line",
         Drag({25, 5}, {}, {40, 5}), OpenField(),
         FieldWith({{{25, 5}, CellWall}, {{26, 5}, CellWall}, {{27, 5}, CellWall}}), 1,
         Kind::Painted, 3},
        {"rectangle: an outline of wall", "rectangle", Drag({4, 3}, {}, {2, 5}), OpenField(),
         FieldWith({{{2, 3}, 0}, {{3, 3}, 0}, {{4, 3}, 0}, {{2, 4}, 0}, {{4, 4}, 0},
                    {{2, 5}, 0}, {{3, 5}, 0}, {{4, 5}, 0}}),
         1, Kind::Painted, 8},
        {"rectangle: with Shift, filled", "rectangle", Drag({2, 3}, {}, {3, 4}, true),
         OpenField(), FieldWith({{{2, 3}, 0}, {{3, 3}, 0}, {{2, 4}, 0}, {{3, 4}, 0}}), 1,
         Kind::Painted, 4},
        {"rectangle: over wall changes nothing and adds no step", "rectangle",
         Drag({1, 1}, {}, {27, 19}), InteriorWall(), InteriorWall(), 0, Kind::Unchanged, 0},
        {"fill: the whole field, never the border", "fill", Click({9, 9}), openBorder,
         [&] {
             MazeGrid maze = InteriorWall();
             // The border hole stays floor: the fill spreads over the 27 x 19 = 513 interior cells
             // and does not step out through (0, 3).
             maze.At(0, 3) = CellFloor;
             return maze;
         }(),
         1, Kind::Filled, 27 * 19},
        {"fill: open values of any kind go, walls of other values stay", "fill",
         Click({2, 1}), GridFromRows({"#####", "#.9.3", "##.##"}),
         GridFromRows({"#####", "####3", "#####"}), 1, Kind::Filled, 4},
        {"fill: a pocket of wall becomes floor, side neighbours only", "fill",
         Click({2, 2}), FieldWith({{{2, 2}, 0}, {{2, 3}, 0}, {{3, 4}, 0}}),
         FieldWith({{{3, 4}, 0}}), 1, Kind::Filled, 2},
        {"select and delete: walls, a second delete adds nothing", "select",
         Selecting({3, 3}, {4, 3},
                   [](EditingTools& tools) {
                       tools.DeleteSelection();
                       // The selection outlives the first delete, but its cells are wall by now.
                       // This second report is the one the case checks, while the single step
                       // comes from the first delete.
                       return tools.DeleteSelection();
                   }),
         OpenField(), FieldWith({{{3, 3}, 0}, {{4, 3}, 0}}), 1, Kind::Unchanged, 0},
        {"flip left-right, odd width: the middle stays", "select",
         Selecting({1, 1}, {3, 1}, [](EditingTools& tools) { return tools.FlipLeftRight(); }),
         GridFromRows({"#####", "#123#"}), GridFromRows({"#####", "#321#"}), 1,
         Kind::FlippedLeftRight, 2},
        {"flip left-right, even width", "select",
         Selecting({1, 1}, {4, 1}, [](EditingTools& tools) { return tools.FlipLeftRight(); }),
         GridFromRows({"######", "#1234#"}), GridFromRows({"######", "#4321#"}), 1,
         Kind::FlippedLeftRight, 4},
        {"flip top-bottom, odd height", "select",
         Selecting({1, 1}, {1, 3}, [](EditingTools& tools) { return tools.FlipTopBottom(); }),
         GridFromRows({"##", "#1", "#2", "#3"}), GridFromRows({"##", "#3", "#2", "#1"}), 1,
         Kind::FlippedTopBottom, 2},
        {"half turn of 3 x 2", "select",
         Selecting({1, 1}, {3, 2}, [](EditingTools& tools) { return tools.TurnHalf(); }),
         GridFromRows({"#####", "#123#", "#45.#"}), GridFromRows({"#####", "#.54#", "#321#"}), 1,
         Kind::TurnedHalf, 6},
        {"quarter turn of a square, clockwise", "select",
         Selecting({1, 1}, {2, 2}, [](EditingTools& tools) { return tools.TurnQuarter(); }),
         GridFromRows({"####", "#12#", "#34#"}), GridFromRows({"####", "#31#", "#42#"}), 1,
         Kind::TurnedQuarter, 4},
        {"quarter turn of a selection that is not square: refused", "select",
         Selecting({1, 1}, {2, 1}, [](EditingTools& tools) { return tools.TurnQuarter(); }),
         GridFromRows({"####", "#12#"}), GridFromRows({"####", "#12#"}), 0, Kind::NotSquare},
        {"flip without a selection: the whole interior, never the border", "pen",
         [](EditingTools& tools) { return tools.FlipLeftRight(); },
         FieldWith({{{1, 1}, CellWall}, {{2, 2}, 9}}), fieldFlipped, 1, Kind::FlippedLeftRight,
         4},
        {"half turn without a selection", "pen",
         [](EditingTools& tools) { return tools.TurnHalf(); },
         FieldWith({{{1, 1}, CellWall}, {{2, 2}, 9}}), fieldTurned, 1, Kind::TurnedHalf, 4},
        {"flip of a symmetric field changes nothing", "pen",
         [](EditingTools& tools) { return tools.FlipTopBottom(); }, OpenField(), OpenField(), 0,
         Kind::Unchanged, 0},
        {"paste hanging over the border is cut at it", "select",
         [](EditingTools& tools) {
             // A 3 x 3 block of nines, first held at (1, 1).
             tools.StartPaste({3, 3, std::vector<std::uint8_t>(9, 9)}, {1, 1});
             // The block hangs by its upper left cell, so it now covers columns 26 to 28 and rows
             // 18 to 20. Column 28 and row 20 are border, which leaves 2 x 2 = 4 cells.
             tools.MoveTo({26, 18}, false);
             // With a paste in hand a press places the block instead of starting a selection.
             return tools.Press({26, 18}, false);
         },
         OpenField(), FieldWith({{{26, 18}, 9}, {{27, 18}, 9}, {{26, 19}, 9}, {{27, 19}, 9}}), 1,
         Kind::Pasted, 4},
        {"paste wholly outside changes nothing", "select",
         [](EditingTools& tools) {
             // The upper left cell is the border corner (28, 20), so no cell of the block falls on
             // the interior.
             tools.StartPaste({2, 2, std::vector<std::uint8_t>(4, 0)}, {28, 20});
             return tools.PlacePaste();
         },
         OpenField(), OpenField(), 0, Kind::Unchanged},
        {"cut: copied, then wall", "select",
         Selecting({2, 2}, {3, 2},
                   [](EditingTools& tools) {
                       // Cut returns the block and fills in the report through its argument.
                       ToolReport report;
                       const auto block = tools.Cut(report);
                       // The block keeps the values from before the cut, 9 included, so it must be
                       // copied before the walls are written.
                       EXPECT_EQ(block, (CellBlock{2, 1, {9, CellFloor}}));
                       return report;
                   }),
         FieldWith({{{2, 2}, 9}}), FieldWith({{{2, 2}, 0}, {{3, 2}, 0}}), 1, Kind::Cut, 2},
    };
    for (const Case& c : cases) {
        MazeDocument document;
        // Loading the starting maze is itself no step, so the history counts only what the action
        // adds.
        document.Reset(c.before, 7);
        EditingTools tools(document);
        tools.Choose(c.tool);
        const ToolReport report = c.action(tools);
        EXPECT_EQ(document.Maze(), c.after) << c.name;
        EXPECT_EQ(document.StepCount(), c.steps) << c.name;
        EXPECT_EQ(report.kind, c.kind) << c.name;
        if (c.cells >= 0) {
            EXPECT_EQ(report.cells, c.cells) << c.name;
        }
        // Checked apart from `after`, so that a wrong border written into a case's expected maze
        // is caught too.
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (!IsInteriorCell({x, y})) {
                    ASSERT_EQ(document.Maze().At(x, y), c.before.At(x, y)) << c.name;
                }
        // One undo takes the whole action back.
        document.Undo();
        // Holds for the cases with no step as well: undoing with an empty history changes nothing.
        EXPECT_EQ(document.Maze(), c.before) << c.name;
        EXPECT_TRUE(document.IsClean()) << c.name;
    }
}

TEST(EditingTools, PreviewsShowWithoutChangingAndEscDropsThem) {
    MazeDocument document;
    EditingTools tools(document);
    const MazeGrid field = document.Maze();
    tools.Choose("line");
    tools.Press({2, 2}, false);
    tools.MoveTo({5, 2}, false);
    ASSERT_TRUE(tools.Preview());
    EXPECT_EQ(tools.Preview()->At(4, 2), CellWall);
    // The line so far lives in the preview alone; the document is written at the release.
    EXPECT_EQ(document.Maze(), field);
    EXPECT_EQ(tools.Cancel().kind, Kind::Dropped);
    EXPECT_FALSE(tools.Preview());
    // The mouse button is still down when Esc is pressed, so a release follows later; it must not
    // draw the dropped line.
    EXPECT_EQ(tools.Release(GridCell{5, 2}, false).kind, Kind::Nothing);
    EXPECT_EQ(document.Maze(), field);

    // A pen stroke shows as it goes; Esc puts it back, with no step.
    tools.Choose("pen");
    tools.Press({2, 2}, false);
    tools.MoveTo({6, 2}, false);
    EXPECT_EQ(document.Maze().At(6, 2), CellWall);
    // The document counts as changed during the stroke, although its step is not in the history
    // yet.
    EXPECT_FALSE(document.IsClean());
    tools.Cancel();
    EXPECT_EQ(document.Maze(), field);
    EXPECT_EQ(document.StepCount(), 0u);
    EXPECT_TRUE(document.IsClean());

    // A fill shows what it would change where the pointer hovers.
    tools.Choose("fill");
    // No press is needed: hovering alone brings up the preview of a fill.
    tools.MoveTo({3, 3}, false);
    ASSERT_TRUE(tools.Preview());
    // Far from the pointer but in the same open area, so the fill would reach it.
    EXPECT_EQ(tools.Preview()->At(20, 15), CellWall);
    tools.Leave();
    EXPECT_FALSE(tools.Preview());

    // A paste follows the pointer until it is placed.
    tools.StartPaste({1, 1, {CellWall}}, {4, 4});
    tools.MoveTo({7, 8}, false);
    EXPECT_EQ(tools.Preview()->At(7, 8), CellWall);
    // The block's first place is floor again: each preview starts from the document and not from
    // the preview before it.
    EXPECT_EQ(tools.Preview()->At(4, 4), CellFloor);
    EXPECT_EQ(tools.Cancel().kind, Kind::Dropped);
    // Neither the hovering fill nor the dropped paste has touched the document.
    EXPECT_EQ(document.Maze(), field);
}

TEST(EditingTools, FromTheKeyboard) {
    MazeDocument document;
    EditingTools tools(document);
    // Shift+arrows: one stroke over the cells the cursor passes.
    tools.ShiftStep({2, 2}, {3, 2});
    // Each step begins where the one before ended, so the stroke goes on and the shared cell is
    // not toggled back.
    tools.ShiftStep({3, 2}, {4, 2});
    tools.ShiftStep({4, 2}, {4, 3});
    const ToolReport stroke = tools.EndKeyboardStroke();
    // The cells are (2, 2), (3, 2), (4, 2) and (4, 3): the cell where the cursor stood at first is
    // painted too.
    EXPECT_EQ(stroke, (ToolReport{Kind::Painted, 4}));
    EXPECT_EQ(document.StepCount(), 1u);
    // The stroke is already closed, so ending it again reports nothing and adds no step.
    EXPECT_EQ(tools.EndKeyboardStroke().kind, Kind::Nothing);

    // A line: the first Return marks the start, the second the end.
    tools.Choose("line");
    EXPECT_EQ(tools.ApplyAt({2, 5}, false).kind, Kind::StartMarked);
    // Between the two Returns the preview follows the cursor, as it follows the pointer in a drag.
    tools.CursorAt({2, 8});
    ASSERT_TRUE(tools.Preview());
    EXPECT_EQ(tools.Preview()->At(2, 7), CellWall);
    // Rows 5 to 8 of column 2, both ends included, make 4 cells.
    EXPECT_EQ(tools.ApplyAt({2, 8}, false), (ToolReport{Kind::Painted, 4}));
    EXPECT_EQ(document.StepCount(), 2u);

    // A filled room with Shift on the second Return.
    tools.Choose("rectangle");
    tools.ApplyAt({10, 10}, false);
    // Columns 10 to 12 and rows 10 to 11 make 3 x 2 = 6 cells. Shift counts at the second call;
    // the first was made without it.
    EXPECT_EQ(tools.ApplyAt({12, 11}, true), (ToolReport{Kind::Painted, 6}));

    // Select grows with Shift+arrows from where the cursor stood.
    tools.Choose("select");
    tools.ShiftStep({5, 5}, {6, 5});
    // The corner at (5, 5) stays fixed while the other one moves to (6, 6). The report gives the
    // size as 2 x 2 and leaves the cell count at 0.
    EXPECT_EQ(tools.ShiftStep({6, 5}, {6, 6}), (ToolReport{Kind::Selected, 0, 2, 2}));
    EXPECT_EQ(tools.Selection(), (CellRect{5, 5, 6, 6}));
    ToolReport copied;
    ASSERT_TRUE(tools.Copy(copied));
    EXPECT_EQ(copied, (ToolReport{Kind::Copied, 0, 2, 2}));
    // Esc drops the selection; a tool other than Select never keeps one.
    EXPECT_EQ(tools.Cancel().kind, Kind::Dropped);
    EXPECT_FALSE(tools.Selection());
    // Without a selection there is nothing to copy, so the result is empty.
    EXPECT_FALSE(tools.Copy(copied));
}

TEST(BlockFormats, TextBothWaysAndWhatIsRefused) {
    // Cells lie row by row here, unlike in the maze, which is stored column by column. The block
    // mixes wall values 0 and 3 with open values 6 and 9.
    const CellBlock block{3, 2, {CellWall, CellFloor, 9, 3, CellWall, CellFloor}};
    EXPECT_EQ(BlockToText(block), "#..\n##.\n");
    // Text knows only wall and floor, so on the way back 9 becomes 6 and 3 becomes 0.
    EXPECT_EQ(BlockFromText("#..\n##.\n"), (CellBlock{3, 2, {0, 6, 6, 0, 0, 6}}));
    // Windows line ends and a missing last line end are accepted.
    EXPECT_EQ(BlockFromText("#..\r\n##."), (CellBlock{3, 2, {0, 6, 6, 0, 0, 6}}));
    EXPECT_EQ(BlockFromBytes(BlockToBytes(block)), block);  // the editor's own keeps values
    // Refused are texts without a row, rows of unequal length, characters other than the two
    // signs, an empty row in the middle or at the end, and a row too wide for the grid.
    for (const char* text : {"", "\n", "#..\n##\n", "#x.\n", "#..\n\n##.\n", "#..\n##.\n\n",
                             "hello, world", "##############################\n"})
        EXPECT_FALSE(BlockFromText(text)) << text;
    std::string tall;
    // One row more than the grid has.
    for (int i = 0; i < GridRows + 1; ++i)
        tall += "#\n";
    EXPECT_FALSE(BlockFromText(tall));
    // Two size bytes come first and then exactly one byte per cell: {2, 1, 0} has one cell too
    // few, {1, 1, 6, 6} one too many. A size of 0, or of 30 on a grid 29 cells wide, is refused as
    // well.
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, {1}, {0, 1}, {1, 1}, {2, 1, 0}, {30, 1}, {1, 1, 6, 6}})
        EXPECT_FALSE(BlockFromBytes(bytes));
}

// Letting Shift go ends a stroke, and the next one begins on the cell just painted. Taken as new,
// it would turn that cell back: after (2, 2) and (3, 2) became wall, a step from (3, 2) would
// carve floor. A stroke that begins where the last one ended therefore keeps its kind.
TEST(EditingTools, ShiftTappedBetweenArrowsPaintsAsShiftHeld) {
    struct Case {
        const char* name;
        MazeGrid before;
        std::vector<GridCell> path;  // the cursor's cells, one Shift+arrow between each two
    };
    const Case cases[] = {
        {"floor into wall, across", OpenField(), {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
        {"wall into floor, round a corner", InteriorWall(), {{2, 2}, {3, 2}, {3, 3}, {3, 4}}},
        {"over cells of both kinds", FieldWith({{{3, 2}, CellWall}, {{5, 2}, 9}}),
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
    };
    for (const Case& c : cases) {
        // Two documents get the same steps, one as a single stroke and one as a stroke per arrow.
        MazeDocument held, tapped;
        held.Reset(c.before, 7);
        tapped.Reset(c.before, 7);
        EditingTools holding(held), tapping(tapped);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            holding.ShiftStep(c.path[i - 1], c.path[i]);
            tapping.ShiftStep(c.path[i - 1], c.path[i]);
            tapping.EndKeyboardStroke();  // Shift let go between the arrows
        }
        holding.EndKeyboardStroke();
        // Without this the comparison below would also pass if neither had painted anything.
        EXPECT_NE(held.Maze(), c.before) << c.name;
        EXPECT_EQ(tapped.Maze(), held.Maze()) << c.name;
    }

    // A stroke begun on another cell than the last one's end, or after a click, takes the kind
    // its first cell turns to.
    MazeDocument document;
    EditingTools tools(document);
    tools.ShiftStep({2, 2}, {3, 2});
    tools.EndKeyboardStroke();
    EXPECT_EQ(document.Maze().At(3, 2), CellWall);
    tools.ShiftStep({2, 2}, {2, 3});  // from the stroke's first cell, now wall
    tools.EndKeyboardStroke();
    // (2, 2) was painted wall by the first stroke, but that stroke ended at (3, 2), so this one is
    // new and turns it to floor.
    EXPECT_EQ(document.Maze().At(2, 2), CellFloor);
    tools.ShiftStep({5, 5}, {6, 5});
    tools.EndKeyboardStroke();
    // A click anywhere else is enough to break the link to the last stroke.
    tools.Press({9, 9}, false);
    tools.Release(GridCell{9, 9}, false);
    tools.ShiftStep({6, 5}, {7, 5});  // where the stroke ended, but a click came between
    tools.EndKeyboardStroke();
    // (6, 5) was wall from the stroke before the click; the new stroke starts on it, takes floor
    // as its kind and carries it on to (7, 5).
    EXPECT_EQ(document.Maze().At(6, 5), CellFloor);
    EXPECT_EQ(document.Maze().At(7, 5), CellFloor);
}

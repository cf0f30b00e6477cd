/*
 * Checks how a five-by-five view of the maze becomes a spoken-style cue of short sounds, and how
 * those sounds are voiced. Each table case draws a view as text, which View turns into cells;
 * ReadView reduces these to a reading, and CueFor turns the reading into timed blips. Blips then
 * writes the cue as one line of text, so a whole cue is compared with a single string. A second
 * test looks at the notes behind the clips: their pan, waveform and starting pitch.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/sound/GuideCue.h"
#include "mapfile/MazeGrid.h"

namespace {

// A view drawn as the player sees it: the first row is depth 4, the last the player's own row
// (depth 0); columns are the lanes left to right. '#' wall, '.' floor, ',' visited floor, 'E' an
// enemy.
ViewCells View(const std::string (&rows)[5]) {
    ViewCells cells{};
    for (int row = 0; row < 5; ++row)
        for (int lane = 0; lane < 5; ++lane) {
            // Each drawn row must hold five characters, as the lanes are read without a length
            // check.
            const char c = rows[row][lane];
            // The drawing runs top down while depth counts away from the player, hence the flip:
            // row 3 is depth 1. A character outside the legend becomes plain floor.
            cells[ViewIndex(lane, 4 - row)] = c == '#'   ? CellWall
                                              : c == 'E' ? CellEnemy
                                              : c == ',' ? CellVisited
                                                         : CellFloor;
        }
    return cells;
}

// Turns clip numbers back into names by their order: wall clips first, then openings, then
// enemies. The result reads like "wall2@0 L0@70", each name followed by its start in milliseconds,
// in the order the cue holds them.
std::string Blips(const GuideCue& cue) {
    std::string text;
    for (int i = 0; i < cue.count; ++i) {
        const int clip = cue.blips[i].clip;
        if (!text.empty()) text += ' ';
        // Matched by its exact number before the range tests, which would otherwise give it the
        // name of whichever range it falls in. In those ranges, openings go left then right per
        // depth, so offset 5 is R2; enemies take three lanes per depth, so offset 7 is
        // enemy2lane2.
        if (clip == NewFloorClip)
            text += "new";
        else if (clip < OpeningClip(0, false))
            text += "wall" + std::to_string(clip + 1);
        else if (clip < EnemyClip(0, 1))
            text += std::string((clip - OpeningClip(0, false)) % 2 ? "R" : "L") +
                    std::to_string((clip - OpeningClip(0, false)) / 2);
        else
            text += "enemy" + std::to_string((clip - EnemyClip(0, 1)) / 3) + "lane" +
                    std::to_string((clip - EnemyClip(0, 1)) % 3 + 1);
        text += '@' + std::to_string(cue.blips[i].startMilliseconds);
    }
    return text;
}

}  // namespace

TEST(GuideCueTest, ViewsAndTheirCues) {
    // A wallDepth of 0 means no wall in sight. An enemyDepth of -1 means no enemy, and enemyLane
    // is then expected to be 2, the middle lane.
    struct Case {
        const char* name;
        std::string rows[5];
        bool newFloor;
        int wallDepth;
        int enemyDepth, enemyLane;
        const char* cue;
    };
    // The expected times follow a pattern: wall and new floor at 0, openings at 70 plus 25 per
    // depth (R2 at 120), the enemy at 150. Left and right openings at one depth start together.
    const Case cases[] = {
        {"a wall right ahead, closed sides",
         {"#####", "#####", "#####", "#####", "##.##"},
         false,
         1,
         -1,
         2,
         "wall1@0"},
        {"wall at 2, open left beside",
         {"#####", "#####", "#####", "..,##", "..,##"},
         false,
         2,
         -1,
         2,
         "wall2@0 L0@70 L1@95"},
        {"wall at 3, openings left at 1 and right at 2",
         {"#####", "#####", "##,.#", "..,##", "##,##"},
         true,
         3,
         -1,
         2,
         "new@0 wall3@0 L1@95 R2@120"},
        {"wall at 4, an enemy 2 ahead",
         {"#####", "##.##", "##E##", "##.##", "##.##"},
         false,
         4,
         2,
         2,
         "wall4@0 enemy2lane2@150"},
        {"no wall in sight, open both sides everywhere",
         {".....", ".....", ".....", ".....", "....."},
         false,
         0,
         -1,
         2,
         "L0@70 R0@70 L1@95 R1@95 L2@120 R2@120 L3@145 R3@145"},
        {"an enemy in the right opening at 1",
         {"#####", "#####", "##.##", "##.E#", "##.##"},
         false,
         3,
         1,
         3,
         "wall3@0 R1@95 enemy1lane3@150"},
        {"an enemy behind the wall is not in view",
         {"##E##", "#####", "##.##", "##.##", "##.##"},
         false,
         3,
         -1,
         2,
         "wall3@0"},
        {"an enemy behind a side wall is not in view",
         {"#####", "##.##", "E#.##", "##.##", "##.##"},
         false,
         4,
         -1,
         2,
         "wall4@0"},
        {"the nearer of two enemies",
         {"#####", "##E##", "##.##", ".E.##", "##.##"},
         false,
         4,
         1,
         1,
         "wall4@0 L1@95 enemy1lane1@150"},
        {"an enemy on the player's row beside",
         {"#####", "#####", "#####", "##.##", ".E.##"},
         false,
         2,
         0,
         1,
         "wall2@0 L0@70 enemy0lane1@150"},
        {"walls beyond the nearest do not count",
         {"#####", "##.##", "##.##", "##.##", "##.##"},
         false,
         4,
         -1,
         2,
         "wall4@0"},
    };
    for (const Case& c : cases) {
        // The reading is checked before the cue, so a failure shows whether the view was misread
        // or the sounds were chosen wrongly.
        const ViewReading reading = ReadView(View(c.rows));
        EXPECT_EQ(reading.wallDepth, c.wallDepth) << c.name;
        EXPECT_EQ(reading.enemyDepth, c.enemyDepth) << c.name;
        EXPECT_EQ(reading.enemyLane, c.enemyLane) << c.name;
        const GuideCue cue = CueFor(reading, c.newFloor);
        EXPECT_EQ(Blips(cue), c.cue) << c.name;
        // The whole cue is heard before the next player tick.
        for (int i = 0; i < cue.count; ++i)
            EXPECT_LE(
                cue.blips[i].startMilliseconds + GuideClipNote(cue.blips[i].clip).milliseconds, 200)
                << c.name;
    }
}

TEST(GuideCueTest, ClipsArePannedToTheirSide) {
    for (int depth = 0; depth < 4; ++depth) {
        EXPECT_LT(GuideClipNote(OpeningClip(depth, false)).pan, 0) << depth;
        EXPECT_GT(GuideClipNote(OpeningClip(depth, true)).pan, 0) << depth;
    }
    // Enemies run from depth 0, the player's own row, to 4, one deeper than the openings above.
    for (int depth = 0; depth <= 4; ++depth) {
        EXPECT_LT(GuideClipNote(EnemyClip(depth, 1)).pan, 0) << depth;
        EXPECT_EQ(GuideClipNote(EnemyClip(depth, 2)).pan, 0) << depth;
        EXPECT_GT(GuideClipNote(EnemyClip(depth, 3)).pan, 0) << depth;
        // The enemy has its own timbre, lower when farther.
        EXPECT_EQ(GuideClipNote(EnemyClip(depth, 2)).waveform, Waveform::Square);
        // Depth 0 has no nearer clip to be compared with.
        if (depth > 0) {
            EXPECT_LT(GuideClipNote(EnemyClip(depth, 2)).startHertz,
                      GuideClipNote(EnemyClip(depth - 1, 2)).startHertz);
        }
    }
}

#include <gtest/gtest.h>

#include "game/core/Directions.h"
#include "game/core/GameRandom.h"
#include "game/picture/RenderView.h"
#include "game/pixels/ViewGeometry.h"

namespace {

constexpr QRgb Black = 0xff000000u;

// Renders a chosen window of cells; each frame flips the bob phase as the player tick does.
class RenderViewTest : public ::testing::Test {
  protected:
    RenderViewTest() : target(180, 180, QImage::Format_RGB32) { Fill(CellVisited); }

    void Fill(std::uint8_t value) { cells.fill(value); }
    void Set(int lane, int depth, std::uint8_t value) { cells[ViewIndex(lane, depth)] = value; }

    QImage Render() {
        target.fill(Qt::magenta);
        bobPhase ^= 1;
        RenderView(cells, bobPhase, pictures, target);
        return target;
    }

    // The background with the frame line: what a window of nothing but visited floor shows.
    static QImage Empty() {
        QImage image = LoadGamePictures().viewBackground.copy();
        for (int i = 0; i < 180; ++i)
            for (int j : {0, 1, 178, 179}) {
                image.setPixel(i, j, Black);
                image.setPixel(j, i, Black);
            }
        return image;
    }

    // The smallest rectangle holding every pixel where `a` and `b` differ.
    static QRect Changed(const QImage& a, const QImage& b) {
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }

    ViewCells cells{};
    int bobPhase = 1;
    GameRandom random;
    const GamePictures& pictures = LoadGamePictures();
    QImage target;
};

}  // namespace

TEST_F(RenderViewTest, VisitedFloorDrawsNothingAtAnyDepth) {
    EXPECT_EQ(Render(), Empty());
}

TEST_F(RenderViewTest, AllWalls) {
    Fill(CellWall);
    const QImage frame = Render();
    const QImage empty = Empty();
    const MaskedPicture& face = pictures.AtDepth(1)[0];
    // The depth-1 faces of lanes 1..3 cover rows 18..161 between the side walls.
    for (int y : {18, 90, 161})
        for (int x : {45, 90, 130})
            EXPECT_EQ(frame.pixel(x, y), face.image.pixel((x + 126) % 144, y - 18));
    // Side walls 9 and 10 over the edge strips, from the sheet's first two strips.
    EXPECT_EQ(frame.pixel(5, 90), pictures.sideWallSheet.pixel(5, 90));
    EXPECT_EQ(frame.pixel(170, 90), pictures.sideWallSheet.pixel(27, 90));
    // Of the background only the ceiling above row 18 and the floor below row 161 remain.
    EXPECT_EQ(frame.pixel(90, 10), empty.pixel(90, 10));
    EXPECT_EQ(frame.pixel(90, 170), empty.pixel(90, 170));
    // The side wall's sloping top edge: one row lower every column.
    EXPECT_EQ(frame.pixel(20, 10), empty.pixel(20, 10));
    EXPECT_EQ(frame.pixel(10, 9), empty.pixel(10, 9));
    EXPECT_NE(frame.pixel(10, 10), empty.pixel(10, 10));
    // The frame line.
    for (int i : {0, 1, 178, 179}) {
        EXPECT_EQ(frame.pixel(i, 90), Black);
        EXPECT_EQ(frame.pixel(90, i), Black);
    }
}

TEST_F(RenderViewTest, SideCorridorLeavesTheBackgroundVisible) {
    // A corridor ahead with an opening on the left at depth 1, and open floor beyond it.
    Fill(CellWall);
    for (int depth = 0; depth <= 4; ++depth)
        Set(2, depth, CellVisited);
    for (int depth = 1; depth <= 4; ++depth)
        Set(1, depth, CellVisited);
    Set(0, 3, CellVisited);
    Set(0, 4, CellVisited);
    const QImage frame = Render();
    const QImage empty = Empty();
    for (int x = 19; x < 42; ++x)
        EXPECT_EQ(frame.pixel(x, 100), empty.pixel(x, 100)) << x;
    EXPECT_NE(frame.pixel(10, 100), empty.pixel(10, 100));  // side wall 9 still stands
}

TEST_F(RenderViewTest, WhereEachLaneDrawsWalls) {
    // Areas inside the 2-pixel frame line; side walls slope, so their corners are cut.
    struct Case {
        int lane, depth;
        QRect area;  // what the wall changes; empty: nothing
    };
    const Case cases[] = {
        {0, 4, QRect(2, 72, 34, 36)},
        {4, 4, QRect(144, 72, 34, 36)},
        {2, 4, QRect(72, 72, 36, 36)},
        {0, 3, QRect(2, 61, 35, 58)},
        {4, 3, QRect(144, 61, 34, 58)},
        {0, 2, QRect()},
        {0, 1, QRect()},
        {4, 0, QRect()},
        {1, 3, QRect(2, 60, 71, 60)},
        {1, 0, QRect(2, 2, 17, 176)},
        {3, 0, QRect(162, 3, 16, 174)},
        {2, 1, QRect(18, 18, 144, 144)},
    };
    for (const Case& c : cases) {
        Fill(CellVisited);
        Set(c.lane, c.depth, CellWall);
        EXPECT_EQ(Changed(Render(), Empty()), c.area) << "lane " << c.lane << " depth " << c.depth;
    }
}

TEST_F(RenderViewTest, FiguresOfTheOuterLanesShowOnlyAtDepthFour) {
    for (std::uint8_t figure : {CellFloor, CellEnemy}) {
        for (int lane : {0, 4}) {
            for (int depth = 0; depth <= 4; ++depth) {
                Fill(CellVisited);
                Set(lane, depth, figure);
                const QRect changed = Changed(Render(), Empty());
                if (depth == 4)
                    EXPECT_TRUE(QRect(36 * lane, 60, 36, 60).contains(changed) &&
                                !changed.isEmpty());
                else
                    EXPECT_TRUE(changed.isEmpty()) << "lane " << lane << " depth " << depth;
            }
        }
    }
}

TEST_F(RenderViewTest, EnemyOnThePlayersCellIsNotDrawn) {
    Set(2, 0, CellEnemy);
    EXPECT_EQ(Render(), Empty());
}

TEST_F(RenderViewTest, SuccessiveFramesBobTheFiguresTwelvePixels) {
    struct Case {
        int lane, depth;
        std::uint8_t figure;
    };
    for (const Case c : {Case{2, 4, CellFloor}, Case{1, 3, CellEnemy}, Case{2, 2, CellFloor},
                         Case{2, 1, CellEnemy}}) {
        Fill(CellVisited);
        Set(c.lane, c.depth, c.figure);
        const QRect first = Changed(Render(), Empty());
        const QRect second = Changed(Render(), Empty());
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(std::abs(first.top() - second.top()), 12) << c.lane << "," << c.depth;
        EXPECT_EQ(first.left(), second.left());
        EXPECT_EQ(first.size(), second.size());
    }
}

TEST_F(RenderViewTest, FigureHeightsFollowThePhase) {
    // Tops of the pictures in a frame drawn with BobPhase 1 after its flip.
    struct Case {
        int depth;
        std::uint8_t figure;
        int y;
    };
    const Case cases[] = {{4, CellFloor, 78}, {4, CellEnemy, 66}, {3, CellFloor, 54},
                          {3, CellEnemy, 66}, {2, CellFloor, 48}, {2, CellEnemy, 36},
                          {1, CellFloor, 12}, {1, CellEnemy, 24}};
    for (const Case& c : cases) {
        Fill(CellVisited);
        Set(2, c.depth, c.figure);
        bobPhase = 0;
        const QRect changed = Changed(Render(), Empty());
        const DepthList& layout = ListForDepth(c.depth);
        const Box box = c.figure == CellFloor ? layout.dot : layout.enemy;
        EXPECT_EQ(changed.top(), c.y + box.top) << "depth " << c.depth;
        EXPECT_EQ(changed.bottom(), c.y + box.bottom) << "depth " << c.depth;
    }
}

TEST_F(RenderViewTest, LeavingOutHiddenPicturesChangesNoPixel) {
    QImage reference(180, 180, QImage::Format_RGB32);
    const std::uint8_t values[] = {CellWall, 3, CellFloor, CellVisited, CellEnemy};
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        random.Seed(seed);
        // Walls more often than not, so that much of each frame is hidden.
        for (int lane = 0; lane < 5; ++lane)
            for (int depth = 0; depth < 5; ++depth)
                Set(lane, depth, values[std::min(random.Next(8), 4)]);
        const QImage frame = Render();
        RenderEveryPicture(cells, bobPhase, pictures, reference);
        ASSERT_EQ(frame, reference) << "seed " << seed;
    }
}

// The log names every picture a frame drew: the background, the logged draws in order and the
// frame line give the frame again. Benchmarks rely on it to do the same work.
TEST_F(RenderViewTest, ReplayingTheDrawLogGivesTheSameFrame) {
    const std::uint8_t values[] = {CellWall, CellFloor, CellVisited, CellEnemy};
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        random.Seed(seed);
        for (int lane = 0; lane < 5; ++lane)
            for (int depth = 0; depth < 5; ++depth)
                Set(lane, depth, values[random.Next(4)]);
        for (const bool skipping : {true, false}) {
            FrameDrawLog log;
            QImage frame(180, 180, QImage::Format_RGB32);
            if (skipping)
                RenderView(cells, 1, pictures, frame, &log);
            else
                RenderEveryPicture(cells, 1, pictures, frame, &log);
            QImage replay = pictures.viewBackground.copy();
            for (const FrameDraw& draw : log)
                DrawMaskedPart(replay, *draw.picture, draw.source, draw.at.x(), draw.at.y());
            for (const QRect line : {QRect(0, 0, 180, 2), QRect(0, 178, 180, 2),
                                     QRect(0, 0, 2, 180), QRect(178, 0, 2, 180)})
                FillRect(replay, line, Black);
            ASSERT_EQ(replay, frame) << "seed " << seed << (skipping ? ", skipping" : "");
        }
    }
}

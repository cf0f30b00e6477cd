/*
 * Paints one first-person view in layers from far to near, so that each nearer wall covers what
 * stands behind it. RenderView samples the cells into state.ViewWindow, lays the background and
 * flips the bob phase, then drives a Frame through the depths: faces, figures, then the side walls
 * one depth nearer. Frame only reads the state, so window and phase must be settled before it
 * draws.
 */
#include "RenderView.h"

#include "Raster.h"
#include "ViewGeometry.h"
#include "ViewWindow.h"

namespace {

struct SideWall {
    int lane, depth, x, y, w, h, sx, sy;
};

// Side walls by depth, each drawn when its own cell is a wall.
constexpr SideWall Depth3Walls[] = {{0, 3, 0, 60, 37, 60, 125, 98},
                                    {1, 3, 60, 60, 13, 60, 139, 0},
                                    {3, 3, 108, 60, 13, 60, 126, 0},
                                    {4, 3, 144, 60, 37, 60, 88, 98}};
constexpr SideWall Depth2Walls[] = {{1, 2, 42, 42, 19, 97, 88, 0}, {3, 2, 120, 42, 19, 97, 107, 0}};
constexpr SideWall Depth1Walls[] = {{1, 1, 18, 18, 25, 145, 63, 0},
                                    {3, 1, 138, 18, 25, 145, 38, 0}};
constexpr SideWall Depth0Walls[] = {{1, 0, 0, 0, 19, 180, 0, 0}, {3, 0, 162, 0, 19, 180, 19, 0}};

// Left edge of a lane's face or figure, and the face's top, by depth.
constexpr int FaceLeft(int depth, int lane) {
    // Lane 2 is centred and its neighbours sit one face width away: at depth 2, lanes 1, 2 and 3
    // start at -54, 42 and 138, so the outer two are clipped.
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
constexpr int FaceTop[5] = {0, 18, 42, 60, 72};

class Frame {
  public:
    Frame(const GameState& state, const GamePictures& pictures, QImage& target)
        : state_(state), pictures_(pictures), target_(target) {}

    std::uint8_t V(int lane, int depth) const { return state_.ViewWindow[ViewIndex(lane, depth)]; }

    template <std::size_t N>
    void SideWalls(const SideWall (&walls)[N]) {
        // Bytes 0 to 5 count as walls, which includes the 1 that stands for a cell off the grid.
        for (const SideWall& wall : walls)
            if (V(wall.lane, wall.depth) <= 5)
                DrawSideWall(target_, pictures_, wall.x, wall.y, wall.w, wall.h, wall.sx, wall.sy);
    }

    // Depth must be 1 to 4, because ListForDepth reads entry depth - 1. At depth 3 lane 0 would
    // start at -60 and its 60-pixel face end before column 0, so callers leave it out.
    void Faces(int depth, int firstLane, int lastLane) {
        const auto& list = pictures_.Level(depth);
        const int wall = ListForDepth(depth).wallIndex;
        for (int lane = firstLane; lane <= lastLane; ++lane)
            if (V(lane, depth) <= 5)
                DrawMasked(target_, list[wall], FaceLeft(depth, lane), FaceTop[depth]);
    }

    // Dots, then enemies, in all five lanes; each figure 6 pixels off the face's top, the dot
    // and the enemy on opposite sides, the sense alternating by depth and by frame.
    void Figures(int depth) {
        const DepthList& layout = ListForDepth(depth);
        const auto& list = pictures_.Level(depth);
        // With BobPhase 1, the dot at depth 2 is drawn from row 48 and the enemy from row 36; at
        // depth 3 the dot is at 54 and the enemy at 66.
        const bool dotLow = (state_.BobPhase == 1) == (depth % 2 == 0);
        const int dotY = FaceTop[depth] + (dotLow ? 6 : -6);
        const int enemyY = FaceTop[depth] + (dotLow ? -6 : 6);
        for (int lane = 0; lane < 5; ++lane)
            if (V(lane, depth) == CellFloor)
                DrawMasked(target_, list[layout.dotIndex], FaceLeft(depth, lane), dotY);
        for (int lane = 0; lane < 5; ++lane)
            if (V(lane, depth) == CellEnemy)
                DrawMasked(target_, list[layout.enemyIndex], FaceLeft(depth, lane), enemyY);
    }

    // The 2-pixel black frame line along the bitmap's edges.
    void FrameLine() {
        const int w = target_.width(), h = target_.height();
        FillRect(target_, QRect(0, 0, w, 2), 0xff000000u);
        FillRect(target_, QRect(0, h - 2, w, 2), 0xff000000u);
        FillRect(target_, QRect(0, 0, 2, h), 0xff000000u);
        FillRect(target_, QRect(w - 2, 0, 2, h), 0xff000000u);
    }

  private:
    const GameState& state_;
    const GamePictures& pictures_;
    QImage& target_;
};

}  // namespace

void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy) {
    // A black mask pixel clears the target before the XOR, leaving kabe's pixel; a white one keeps
    // the target only where kabe is zero.
    AndXorBlit(target, x, y, w, h, pictures.kabe_buck, pictures.kabe, sx, sy);
}

void RenderView(GameState& state, const GamePictures& pictures, std::uint8_t x, std::uint8_t y,
                std::uint8_t facing, QImage& target) {
    FillViewWindow(state, x, y, facing);
    DrawOpaque(target, pictures.Image2, 0, 0);
    state.BobPhase ^= 1;

    Frame frame(state, pictures, target);
    frame.Faces(4, 0, 4);
    frame.Figures(4);
    frame.SideWalls(Depth3Walls);
    frame.Faces(3, 1, 3);
    frame.Figures(3);
    frame.SideWalls(Depth2Walls);
    frame.Faces(2, 1, 3);
    frame.Figures(2);
    frame.SideWalls(Depth1Walls);
    frame.Faces(1, 1, 3);
    frame.Figures(1);
    // Depth 0 is the player's own row, which gets side walls only.
    frame.SideWalls(Depth0Walls);
    frame.FrameLine();
}

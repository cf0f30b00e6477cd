/*
 * Paints one frame of the first-person view from far to near, so that a nearer picture overwrites
 * what lies behind it. Render copies the background, then builds a Frame, whose constructor
 * collects the wall faces able to hide other pictures, and calls its drawing methods from depth 4
 * down to 0, with the frame line last. Draw and SideWalls ask Hidden before they draw and log what
 * they drew. Both public functions run this same path and differ in whether the hiding faces are
 * collected.
 */
#include "game/pixels/RenderView.h"

#include "game/pixels/Raster.h"
#include "game/pixels/ViewGeometry.h"

namespace {

const PixelRect Bitmap{0, 0, ViewBitmapSize, ViewBitmapSize};
constexpr Pixel Black = Rgb(0, 0, 0);

// One frame, far to near. A picture that a nearer wall face drawn later would cover entirely
// is left out: the finished frame is the same, and the costliest views are mostly hidden.
class Frame {
  public:
    Frame(const ViewCells& cells, int bobPhase, const GameImages& pictures, const PixelView& target,
          bool skipHidden, ImageDrawLog* log)
        : cells_(cells), bobPhase_(bobPhase), pictures_(pictures), target_(target), log_(log) {
        // Without skipHidden the loop body never runs, so the counts stay 0 and Hidden finds
        // nothing.
        for (int depth = 1; skipHidden && depth <= 4; ++depth) {
            const auto& face = pictures_.AtDepth(depth)[ListForDepth(depth).wallIndex];
            // A face with see-through pixels would let farther pictures show, so it may not hide
            // any.
            if (!face.fullyOpaque) continue;
            const int size = ListForDepth(depth).size;
            for (int lane = FirstFaceLane(depth); lane <= LastFaceLane(depth); ++lane) {
                if (IsOpen(V(lane, depth))) continue;
                const PixelRect rect =
                    PixelRect{FaceLeft(depth, lane), FaceTop[depth], size, size}.Intersected(
                        Bitmap);
                if (rect.IsEmpty()) continue;
                // Faces of one depth tile the row: neighbours merge into one rectangle.
                int& n = count_[depth];
                // Right() is inclusive: at depth 3 the face of lane 1 spans 0..59, so lane 2,
                // starting at 60, joins it. Hidden tests one rectangle at a time and would miss a
                // box lying across two unmerged faces.
                if (n > 0 && occluders_[depth][n - 1].Right() + 1 == rect.left)
                    occluders_[depth][n - 1] = occluders_[depth][n - 1].United(rect);
                else
                    occluders_[depth][n++] = rect;
            }
        }
    }

    std::uint8_t V(int lane, int depth) const { return cells_[ViewIndex(lane, depth)]; }

    void SideWalls(int depth) {
        // The :: picks the table, whose name this method hides. The index also selects the wall's
        // box, so sideWallBoxes must keep the table's order.
        for (std::size_t i = 0; i < ::SideWalls.size(); ++i) {
            const SideWall& wall = ::SideWalls[i];
            if (wall.depth != depth || IsOpen(V(wall.lane, wall.depth))) continue;
            // Faces of its own depth come after it.
            if (Hidden(pictures_.sideWallBoxes[i], depth)) continue;
            DrawSideWall(target_, pictures_, wall.x, wall.y, wall.w, wall.h, wall.sx, wall.sy);
            if (log_)
                log_->push_back({&pictures_.sideWalls, PixelRect{wall.sx, wall.sy, wall.w, wall.h},
                                 wall.x, wall.y});
        }
    }

    void Faces(int depth) {
        const auto& list = pictures_.AtDepth(depth);
        const int wall = ListForDepth(depth).wallIndex;
        for (int lane = FirstFaceLane(depth); lane <= LastFaceLane(depth); ++lane)
            if (IsWall(V(lane, depth)))
                Draw(list[wall], FaceLeft(depth, lane), FaceTop[depth], depth);
    }

    // Dots, then enemies, in all five lanes.
    void Figures(int depth) {
        const DepthList& layout = ListForDepth(depth);
        const auto& list = pictures_.AtDepth(depth);
        const int dotY = FigureTop(depth, true, bobPhase_);
        const int enemyY = FigureTop(depth, false, bobPhase_);
        // At depths 1 to 3 lanes 0 and 4 fall outside the bitmap (lane 4 at depth 3 starts at
        // 180), and Draw drops them there.
        for (int lane = 0; lane < 5; ++lane)
            if (V(lane, depth) == CellFloor)
                Draw(list[layout.dotIndex], FaceLeft(depth, lane), dotY, depth);
        for (int lane = 0; lane < 5; ++lane)
            if (V(lane, depth) == CellEnemy)
                Draw(list[layout.enemyIndex], FaceLeft(depth, lane), enemyY, depth);
    }

    // The 2-pixel black frame line along the bitmap's edges.
    void FrameLine() {
        const int w = target_.width, h = target_.height;
        FillRect(target_, {0, 0, w, 2}, Black);
        FillRect(target_, {0, h - 2, w, 2}, Black);
        FillRect(target_, {0, 0, 2, h}, Black);
        FillRect(target_, {w - 2, 0, 2, h}, Black);
    }

  private:
    // Inside a face of depth 1..`nearest` (all drawn later)?
    bool Hidden(const PixelRect& box, int nearest) const {
        for (int depth = 1; depth <= nearest; ++depth)
            for (int i = 0; i < count_[depth]; ++i)
                if (occluders_[depth][i].Contains(box)) return true;
        return false;
    }

    void Draw(const MaskedImage& picture, int x, int y, int depth) {
        // Clipped first, because only the visible part has to be covered for the picture to be
        // left out.
        const PixelRect box = picture.opaqueBox.Translated(x, y).Intersected(Bitmap);
        // It stops at depth - 1 because the faces of a figure's own depth are already drawn behind
        // it, and a face would otherwise hide itself.
        if (box.IsEmpty() || Hidden(box, depth - 1)) return;
        DrawMasked(target_, picture, x, y);
        if (log_) log_->push_back({&picture, picture.image.Rect(), x, y});
    }

    const ViewCells& cells_;
    const int bobPhase_;
    const GameImages& pictures_;
    const PixelView target_;
    ImageDrawLog* log_;
    // Indexed by depth; the first count_[depth] entries hold that depth's clipped, merged faces
    // from left to right.
    PixelRect occluders_[5][5];
    int count_[5] = {};
};

void Render(const ViewCells& cells, int bobPhase, const GameImages& pictures,
            const PixelView& target, bool skipHidden, ImageDrawLog* log) {
    // Masked draws leave see-through pixels as they are, so the background must be down first.
    DrawOpaque(target, pictures.viewBackground.View(), 0, 0);
    Frame frame(cells, bobPhase, pictures, target, skipHidden, log);
    frame.Faces(4);
    frame.Figures(4);
    // A depth's side walls go before its faces: SideWalls counts on that when it lets faces of the
    // same depth hide them.
    frame.SideWalls(3);
    frame.Faces(3);
    frame.Figures(3);
    frame.SideWalls(2);
    frame.Faces(2);
    frame.Figures(2);
    frame.SideWalls(1);
    frame.Faces(1);
    frame.Figures(1);
    // No face is nearer than depth 1, so Hidden cannot leave these out.
    frame.SideWalls(0);
    frame.FrameLine();
}

}  // namespace

void DrawSideWall(const PixelView& target, const GameImages& pictures, int x, int y, int w, int h,
                  int sx, int sy) {
    DrawMaskedPart(target, pictures.sideWalls, PixelRect{sx, sy, w, h}, x, y);
}

void RenderView(const ViewCells& cells, int bobPhase, const GameImages& pictures,
                const PixelView& target, ImageDrawLog* log) {
    Render(cells, bobPhase, pictures, target, true, log);
}

void RenderEveryPicture(const ViewCells& cells, int bobPhase, const GameImages& pictures,
                        const PixelView& target, ImageDrawLog* log) {
    Render(cells, bobPhase, pictures, target, false, log);
}

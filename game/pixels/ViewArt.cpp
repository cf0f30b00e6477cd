/*
 * Computes the pictures of the first-person view from formulas, with no input but the layout
 * tables, so each run gives the same art. MakeViewArt fills the background, draws all side walls
 * onto one shared sheet and builds a strip of pictures for each depth. Walls take their wood from
 * Board and their darkness from Light; figures are functions that give a colour, or nothing, for a
 * point in their box. Colours stay floating-point until ToRgb, and each pixel drawn on a masked
 * picture is also marked in its mask.
 */
#include "game/pixels/ViewArt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "game/pixels/ViewGeometry.h"

namespace {

struct Colour {
    double r, g, b;
};

Colour operator*(Colour c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamping matters because shading can brighten past the range: 255 * 1.15 rounds to 293 and
// becomes 255.
Pixel ToRgb(Colour c) {
    const auto channel = [](double v) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    };
    return Rgb(channel(c.r), channel(c.g), channel(c.b));
}

// floor rounds downwards, so negative values also land in 0..1: -0.25 gives 0.75.
double Fraction(double v) {
    return v - std::floor(v);
}

// A small repeatable hash in 0..1.
double Hash(int a, int b) {
    // Unsigned arithmetic, so the products may wrap around without undefined behaviour.
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

const Colour EdgeLine{34, 20, 10};

// The board texture shared by wall faces and side walls: horizontal planks with staggered
// joints and a little grain. u runs along the wall (0..1 a cell), v down it (0..1).
Colour Board(double u, double v) {
    constexpr int planks = 6;
    // The limit keeps v = 1 on the last plank, 5, instead of a seventh. At v = 0.5 the plank is 3
    // and across is 0, which is a seam.
    const int plank = std::min(static_cast<int>(v * planks), planks - 1);
    const double across = v * planks - plank;
    // Two joints per cell, since u counts double; the hash shifts them by a fixed amount for each
    // plank.
    const double joint = Fraction(u * 2.0 + Hash(plank, 7) * 0.8);
    const Colour wood = Mix(Colour{156, 104, 56}, Colour{124, 80, 42}, Hash(plank, 3));
    const double grain = 0.92 + 0.08 * std::sin(u * 47.0 + std::sin(across * 6.0 + plank) * 2.0);
    if (across < 0.09 || across > 0.95) return Colour{74, 46, 24};
    if (joint < 0.012) return Colour{84, 52, 28};
    return wood * (grain * (1.0 - 0.12 * across));
}

// Farther is darker.
double Light(double depth) {
    // Depth 1 gives 1, depth 2 gives 0.76 and depth 3 about 0.58. Depth 0 would give about 1.32
    // and is held at 1.18.
    return std::clamp(std::pow(0.76, depth - 1.0), 0.3, 1.18);
}

constexpr Pixel Black = Rgb(0, 0, 0), White = Rgb(255, 255, 255);

PixelImage Blank(int w, int h) {
    return PixelImage(w, h, Black);
}

// A mask is white, see-through, until drawn on.
PixelImage Mask(int w, int h) {
    return PixelImage(w, h, White);
}

void SetOpaque(PixelImage& mask, int x, int y) {
    mask.At(x, y) = Black;
}

// --- background ----------------------------------------------------------------------------

PixelImage Background() {
    PixelImage image = Blank(180, 180);
    const Colour ceilingTop{40, 150, 60}, horizon{8, 10, 8}, floorBottom{140, 84, 36};
    for (int y = 0; y < 180; ++y) {
        Colour row;
        // Both blends meet in the horizon colour: the ceiling reaches it at row 80, the floor
        // starts from it at row 81 and ends at 179, where 98 / 98 = 1.
        if (y < 81)
            row = Mix(ceilingTop, horizon, std::pow(y / 80.0, 0.8));
        else
            row = Mix(horizon, floorBottom, std::pow((y - 81) / 98.0, 1.1));
        for (int x = 0; x < 180; ++x)
            image.At(x, y) = ToRgb(row);
    }
    const Pixel line = ToRgb({4, 6, 4});
    for (int i = 0; i < 180; ++i) {
        image.At(i, i) = line;
        image.At(179 - i, i) = line;
    }
    // These rows border the wall faces: 41 and 59 lie just above those of depths 2 and 3, and 108,
    // 120, 138 and 162 just below those of depths 4, 3, 2 and 1 (72 + 36 = 108).
    for (int y : {41, 59, 108, 120, 138, 162})
        for (int x = 0; x < 180; ++x)
            image.At(x, y) = line;
    return image;
}

// --- side walls ------------------------------------------------------------------------------

void DrawStrip(PixelImage& sheet, PixelImage& mask, const SideWallStrip& s) {
    // Columns and rows of a strip are sheet coordinates, so sx and sy are not added. The two edges
    // must differ in column and in height, as both differences become divisors below.
    const double tallHalf = (s.tallBottom - s.tallTop + 1) / 2.0;
    const double shortHalf = (s.shortBottom - s.shortTop + 1) / 2.0;
    const int step = s.shortColumn > s.tallColumn ? 1 : -1;
    const int columns = std::abs(s.shortColumn - s.tallColumn);
    for (int i = 0; i <= columns; ++i) {
        const int x = s.tallColumn + i * step;
        const double f = static_cast<double>(i) / columns;
        const int top = static_cast<int>(std::lround(s.tallTop + f * (s.shortTop - s.tallTop)));
        const int bottom =
            static_cast<int>(std::lround(s.tallBottom + f * (s.shortBottom - s.tallBottom)));
        // Screen size falls as 1 / distance: interpolate 1 / half-height for the depth.
        const double half = tallHalf + f * (shortHalf - tallHalf);
        // For the first strip the halves are 90 and 72.5. Halfway across, half is 81.25 and u
        // about 0.45, not 0.5, so the planks' joints crowd together towards the far edge.
        const double u = (1.0 / half - 1.0 / tallHalf) / (1.0 / shortHalf - 1.0 / tallHalf);
        const double light = Light(s.nearDepth + u) * 0.78;
        for (int y = top; y <= bottom; ++y) {
            const double v = (y - top + 0.5) / (bottom - top + 1);
            const bool edge = i == 0 || i == columns || y == top || y == bottom;
            sheet.At(x, y) = ToRgb(edge ? EdgeLine : Board(u, v) * light);
            // Just the slanted shape becomes opaque; the corners above and below it stay
            // see-through.
            SetOpaque(mask, x, y);
        }
    }
}

// --- depth lists -----------------------------------------------------------------------------

PixelImage WallFace(int size, int depth) {
    PixelImage face = Blank(size, size);
    // Integer division gives 2 for size 144 and 1 for 96 and 60; size 36 would give 0, so the
    // minimum keeps its border.
    const int border = std::max(1, size / 60);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            const Colour c =
                edge ? EdgeLine : Board((x + 0.5) / size, (y + 0.5) / size) * Light(depth);
            face.At(x, y) = ToRgb(c);
        }
    }
    return face;
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Light from the upper left on a round surface.
double Shade(double x, double y, double cx, double cy, double rx, double ry) {
    // The offset moves the brightest point up and left of the centre: full 1.15 at -0.35 radii
    // each way, about 0.93 at the centre.
    const double dx = (x - cx) / rx + 0.35, dy = (y - cy) / ry + 0.35;
    return std::clamp(1.15 - 0.45 * std::sqrt(dx * dx + dy * dy), 0.45, 1.15);
}

// The dot: a small round head with a smile, on the shoulders of a little figure.
std::optional<Colour> Head(double x, double y) {
    constexpr double cx = 0.5, cy = 0.36, rx = 0.5, ry = 0.36;
    if (InEllipse(x, y, cx, cy, rx, ry)) {
        for (double eye : {0.33, 0.67})
            if (InEllipse(x, y, eye, 0.32, 0.08, 0.1)) return Colour{20, 16, 10};
        // Runs from -1 to 1 across the mouth. The curve lies at y = 0.58 in the middle and 0.5 at
        // the ends, and y grows downwards, so the corners turn up.
        const double smile = (x - 0.5) / 0.24;
        if (std::abs(smile) < 1.0 && std::abs(y - (0.5 + 0.08 * (1 - smile * smile))) < 0.035)
            return Colour{120, 40, 20};
        return Colour{255, 214, 70} * Shade(x, y, cx, cy, rx, ry);
    }
    if (y > 0.7) {
        // The shoulders widen from a half-width of 0.2 at y = 0.7 to the full 0.5 near y = 0.91.
        const double half = std::min(0.5, 0.2 + (y - 0.7) * 1.4);
        if (std::abs(x - 0.5) <= half)
            return Colour{50, 100, 220} * (1.05 - 0.5 * std::abs(x - 0.5));
    }
    return std::nullopt;
}

// The enemy: a horned, big-eyed creature with ragged legs.
std::optional<Colour> Creature(double x, double y) {
    for (double side : {-1.0, 1.0}) {
        // Each horn leans outwards: its centre is 0.3 from the middle at y = 0.3 and 0.4 at the
        // tip, y = 0. Horns are tested first, so they cover the dome.
        const double horn = 0.5 + side * (0.3 + 0.1 * (1 - y / 0.3));
        if (y < 0.3 && std::abs(x - horn) < 0.035 + 0.07 * y / 0.3)
            return Colour{236, 226, 196} * (1.0 - 0.4 * y);
    }
    const bool dome = InEllipse(x, y, 0.5, 0.52, 0.5, 0.44);
    const bool skirt = y >= 0.52 && y < 0.86;
    // Five legs, one per fifth of the width, tapering to a half-width of 0.05 of that fifth at y =
    // 1.
    const bool leg = y >= 0.86 && Fraction(x * 5.0) > 0.18 && Fraction(x * 5.0) < 0.82 &&
                     std::abs(Fraction(x * 5.0) - 0.5) < 0.32 * (1.0 - y) / 0.14 + 0.05;
    if (!dome && !skirt && !leg) return std::nullopt;

    for (double eye : {0.32, 0.68}) {
        if (InEllipse(x, y, eye, 0.4, 0.13, 0.13)) {
            if (InEllipse(x, y, eye + 0.03, 0.43, 0.055, 0.06)) return Colour{180, 0, 0};
            return Colour{250, 250, 240};
        }
    }
    if (y > 0.6 && y < 0.74 && std::abs(x - 0.5) < 0.26) {
        const double tooth = Fraction((x - 0.24) * 9.0);
        // Teeth are triangles, longest where tooth is 0.5. Upper ones reach 0.07 and lower ones
        // 0.05 into a mouth 0.14 high, leaving a dark gap of 0.02 between the tips.
        const bool upper = y - 0.6 < 0.07 * (1.0 - std::abs(tooth - 0.5) * 2.0);
        const bool lower = 0.74 - y < 0.05 * (1.0 - std::abs(tooth - 0.5) * 2.0);
        return upper || lower ? Colour{255, 255, 245} : Colour{40, 0, 10};
    }
    const Colour body =
        Mix(Colour{196, 40, 128}, Colour{110, 20, 90}, std::clamp(y - 0.3, 0.0, 1.0));
    return body * Shade(x, y, 0.5, 0.5, 0.5, 0.5);
}

using Figure = std::optional<Colour> (*)(double, double);

void DrawFigure(PixelImage& image, PixelImage& mask, int offsetX, const Box& box, Figure figure) {
    // Box edges are inclusive, hence the + 1. Sampling at pixel centres keeps the coordinates
    // strictly inside 0..1: in a box 50 wide they run from 0.01 to 0.99.
    const double w = box.right - box.left + 1, h = box.bottom - box.top + 1;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (const auto colour = figure((x - box.left + 0.5) / w, (y - box.top + 0.5) / h)) {
                image.At(offsetX + x, y) = ToRgb(*colour);
                SetOpaque(mask, offsetX + x, y);
            }
        }
    }
}

// A list as one strip of pictures side by side, with its mask.
std::pair<PixelImage, PixelImage> DepthListStrip(int depth) {
    const DepthList& list = ListForDepth(depth);
    const int n = list.size;
    PixelImage strip = Blank(n * list.pictures, n);
    PixelImage mask = Mask(n * list.pictures, n);
    for (int index = 0; index < list.pictures; ++index) {
        const int left = index * n;
        // At depth 2 pictures 1 and 2 are wall faces too, turned plain grey from column 42 on, and
        // opaque throughout.
        if (index == list.wallIndex || (depth == 2 && (index == 1 || index == 2))) {
            const PixelImage face = WallFace(n, depth);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const bool grey = index != list.wallIndex && x >= 42;
                    strip.At(left + x, y) = grey ? Rgb(200, 200, 200) : face.At(x, y);
                    SetOpaque(mask, left + x, y);
                }
            }
        } else if (index == list.dotIndex) {
            DrawFigure(strip, mask, left, list.dot, Head);
        } else if (index == list.enemyIndex) {
            DrawFigure(strip, mask, left, list.enemy, Creature);
        }
    }
    return {strip, mask};
}

}  // namespace

ViewArt MakeViewArt() {
    ViewArt art;
    art.background = Background();
    art.sideWallSheet = Blank(SideWallSheetWidth, SideWallSheetHeight);
    art.sideWallMask = Mask(SideWallSheetWidth, SideWallSheetHeight);
    for (const SideWallStrip& strip : SideWallStrips)
        DrawStrip(art.sideWallSheet, art.sideWallMask, strip);
    for (int depth = 1; depth <= 4; ++depth)
        std::tie(art.depthStrips[depth - 1], art.depthMasks[depth - 1]) = DepthListStrip(depth);
    return art;
}

// Draws the game's and the editor's pictures and writes them as PNG files into the folder
// given as the first argument. Run it again after changing the art:
//   build/debug/game/picture/art/makepictures game/picture/art
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPolygonF>
#include <cstdio>
#include <utility>
#include <vector>

#include "game/picture/QtPixels.h"
#include "game/pixels/ViewArt.h"

namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The icons are drawn from shapes on a grid of whole units (32 for the game, 16 for the
// editor and the map type), without smoothing, so every size is crisp; the SVG files carry the
// same shapes.
struct IconShape {
    QPolygon outline;
    QColor colour;
};

// A corridor in perspective, its frames narrowing towards a small centre square.
std::vector<IconShape> GameIconShapes() {
    const QColor ceiling(0, 128, 0), floor(128, 64, 0), side(192, 128, 64), edge(255, 255, 0);
    std::vector<IconShape> shapes = {
        {QPolygon({{0, 0}, {32, 0}, {32, 32}, {0, 32}}), QColor(0, 0, 0)},
        {QPolygon({{0, 0}, {31, 0}, {19, 12}, {12, 12}}), ceiling},
        {QPolygon({{0, 31}, {31, 31}, {19, 19}, {12, 19}}), floor},
        {QPolygon({{0, 0}, {12, 12}, {12, 19}, {0, 31}}), side},
        {QPolygon({{31, 0}, {19, 12}, {19, 19}, {31, 31}}), side},
    };
    // The yellow frames, one unit wide, as four bars each.
    for (const int inset : {0, 5, 9}) {
        const int far = 32 - inset;
        for (const QRect bar :
             {QRect(inset, inset, far - inset, 1), QRect(inset, far - 1, far - inset, 1),
              QRect(inset, inset, 1, far - inset), QRect(far - 1, inset, 1, far - inset)})
            shapes.push_back({QPolygon(bar), edge});
    }
    shapes.push_back({QPolygon(QRect(13, 13, 6, 6)), QColor(255, 255, 255)});
    return shapes;
}

// A maze of 16 x 16 cells: the editor's in green with a red centre, the map type's in the
// game map's grey and white.
std::vector<IconShape> MazeIconShapes(const QColor& wall, const QColor& centre,
                                      const QColor& open) {
    static const char* rows[16] = {
        "gggggggggggggggg", "g.......g......g", "g.ggggg.g.gggg.g", "g.g.....g....g.g",
        "g.g.ggggggg.g..g", "g.g.g.....g.g.gg", "g...g.gggg..g..g", "ggg.g.grrg.ggg.g",
        "g...g.grrg...g.g", "g.ggg.gggg.g.g.g", "g.g.......g.g..g", "g.g.ggggggg.gg.g",
        "g.g.........g..g", "g.ggggggg.ggg.gg", "g.........g....g", "gggggggggggggggg"};
    std::vector<IconShape> shapes;
    if (open.alpha() > 0) shapes.push_back({QPolygon({{0, 0}, {16, 0}, {16, 16}, {0, 16}}), open});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (rows[y][x] != '.')
                shapes.push_back({QPolygon({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}),
                                  rows[y][x] == 'r' ? centre : wall});
    return shapes;
}

// The shapes' corners are moved to the nearest pixel edge, a shape that would vanish keeps one
// pixel, and each pixel takes the colour of the last shape that holds its centre: crisp lines
// at every size, with no smoothing.
QImage DrawIcon(const std::vector<IconShape>& shapes, int units, int size) {
    const auto snap = [&](int unit) { return (unit * size + units / 2) / units; };
    std::vector<std::pair<QPolygonF, QRgb>> snapped;
    for (const IconShape& shape : shapes) {
        QPolygonF outline;
        for (const QPoint& point : shape.outline)
            outline << QPointF(snap(point.x()), snap(point.y()));
        const QRectF box = outline.boundingRect();
        // A line one unit wide stays a line.
        for (QPointF& point : outline) {
            if (box.width() == 0 && point.x() == box.right()) point.rx() += 1;
            if (box.height() == 0 && point.y() == box.bottom()) point.ry() += 1;
        }
        snapped.emplace_back(outline, shape.colour.rgba());
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            QRgb colour = qRgba(0, 0, 0, 0);
            for (const auto& [outline, shapeColour] : snapped)
                if (outline.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
                    colour = shapeColour;
            icon.setPixel(x, y, colour);
        }
    return icon;
}

QString Svg(const std::vector<IconShape>& shapes, int units) {
    QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
            .arg(units);
    for (const IconShape& shape : shapes) {
        QStringList points;
        for (const QPoint& point : shape.outline)
            points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                   .arg(points.join(u' '), shape.colour.name());
    }
    return svg + QStringLiteral("</svg>\n");
}

// A mask as a one-bit picture: index 0 black (opaque), 1 white (see-through).
QImage MonoMask(const PixelImage& mask) {
    QImage mono(mask.Width(), mask.Height(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(1);  // the rows' padding bits too, as the files hold them
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.At(x, y) == Rgb(0, 0, 0)) mono.setPixel(x, y, 0);
    return mono;
}

// The view's pictures by their file names.
std::vector<std::pair<QString, QImage>> ViewArtFiles() {
    const ViewArt art = MakeViewArt();
    std::vector<std::pair<QString, QImage>> files = {
        {"view_background.png", ImageOver(art.background).copy()},
        {"side_wall_sheet.png", ImageOver(art.sideWallSheet).copy()},
        {"side_wall_mask.png", MonoMask(art.sideWallMask)},
    };
    for (int depth = 1; depth <= 4; ++depth) {
        files.emplace_back(QStringLiteral("depth%1.png").arg(depth),
                           ImageOver(art.depthStrips[depth - 1]).copy());
        files.emplace_back(QStringLiteral("depth%1_mask.png").arg(depth),
                           MonoMask(art.depthMasks[depth - 1]));
    }
    return files;
}

bool SaveText(const QString& text, const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Every size a desktop asks for, and the same shapes as SVG.
    const std::vector<std::pair<QString, std::pair<std::vector<IconShape>, int>>> icons = {
        {"icon", {GameIconShapes(), 32}},
        {"editor", {MazeIconShapes(QColor(0, 160, 0), QColor(255, 0, 0), Qt::transparent), 16}},
        {"mapfile",
         {MazeIconShapes(QColor(128, 128, 128), QColor(0, 0, 248), QColor(248, 252, 248)), 16}},
    };
    bool ok = true;
    for (const auto& [name, art] : icons) {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            ok &= Save(DrawIcon(art.first, art.second, size), folder,
                       QStringLiteral("%1%2.png").arg(name).arg(size));
        ok &= SaveText(Svg(art.first, art.second), folder, name + QStringLiteral(".svg"));
    }
    for (const auto& [name, image] : ViewArtFiles())
        ok &= Save(image, folder, name);
    return ok ? 0 : 1;
}

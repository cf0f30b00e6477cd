// Draws the game's and the editor's pictures and writes them as PNG files into the folder
// given as the first argument. Run it again after changing the art:
//   build/debug/game/picture/art/makepictures game/picture/art
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "game/picture/art/ViewArt.h"

namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// 32 x 32: a corridor in perspective, its frames narrowing towards a small centre square.
QImage GameIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(QColor(0, 0, 0));
    QPainter p(&icon);
    const QColor ceiling(0, 128, 0), floor(128, 64, 0), side(192, 128, 64), edge(255, 255, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ceiling);
    p.drawPolygon(QPolygon({{0, 0}, {31, 0}, {19, 12}, {12, 12}}));
    p.setBrush(floor);
    p.drawPolygon(QPolygon({{0, 31}, {31, 31}, {19, 19}, {12, 19}}));
    p.setBrush(side);
    p.drawPolygon(QPolygon({{0, 0}, {12, 12}, {12, 19}, {0, 31}}));
    p.drawPolygon(QPolygon({{31, 0}, {19, 12}, {19, 19}, {31, 31}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(edge);
    for (int inset : {0, 5, 9})
        p.drawRect(inset, inset, 31 - 2 * inset, 31 - 2 * inset);
    p.setPen(QColor(255, 255, 255));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(13, 13, 5, 5);
    return icon;
}

// 16 x 16: a small green maze pattern with a red 2 x 2 centre on a transparent background.
QImage EditorIcon() {
    static const char* rows[16] = {
        "gggggggggggggggg", "g.......g......g", "g.ggggg.g.gggg.g", "g.g.....g....g.g",
        "g.g.ggggggg.g..g", "g.g.g.....g.g.gg", "g...g.gggg..g..g", "ggg.g.grrg.ggg.g",
        "g...g.grrg...g.g", "g.ggg.gggg.g.g.g", "g.g.......g.g..g", "g.g.ggggggg.gg.g",
        "g.g.........g..g", "g.ggggggg.ggg.gg", "g.........g....g", "gggggggggggggggg"};
    QImage icon(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            icon.setPixel(x, y,
                          c == 'g'   ? qRgb(0, 160, 0)
                          : c == 'r' ? qRgb(255, 0, 0)
                                     : qRgba(0, 0, 0, 0));
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(GameIcon(), folder, "icon32.png");
    ok &= Save(EditorIcon(), folder, "editor16.png");
    // Larger desktop icons: whole-pixel enlargements keep the pixel art crisp.
    for (int size : {64, 128})
        ok &= Save(GameIcon().scaled(size, size), folder, QStringLiteral("icon%1.png").arg(size));
    for (int size : {32, 48, 64})
        ok &=
            Save(EditorIcon().scaled(size, size), folder, QStringLiteral("editor%1.png").arg(size));
    for (const auto& [name, image] : MakeViewArt())
        ok &= Save(image, folder, name);
    return ok ? 0 : 1;
}

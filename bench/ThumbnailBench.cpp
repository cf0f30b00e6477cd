// A 256-pixel thumbnail of the bundled map, PNG included, beside its floor (the PNG of a blank
// picture of the same size) and a peer (QPainter filling the same cells with the same flat
// colours, then the same PNG).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>

#include "game/picture/MapThumbnail.h"
#include "mapfile/MapFile.h"

namespace {

MazeGrid BundledMap() {
    MazeGrid maze;
    std::int32_t enemyNumber = 0;
    ReadMapFile(MAZE_SOURCE_DIR "/maps/map02.wad", maze, enemyNumber);
    return maze;
}

qint64 PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.size();
}

void BM_Thumbnail256(benchmark::State& run) {
    const MazeGrid maze = BundledMap();
    for (auto _ : run)
        benchmark::DoNotOptimize(PngBytes(MapThumbnail(maze, 256)));
}
BENCHMARK(BM_Thumbnail256);

void BM_ThumbnailFloor_BlankPng(benchmark::State& run) {
    QImage blank(29 * 8, 21 * 8, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (auto _ : run)
        benchmark::DoNotOptimize(PngBytes(blank));
}
BENCHMARK(BM_ThumbnailFloor_BlankPng);

void BM_ThumbnailPeer_QPainter(benchmark::State& run) {
    const MazeGrid maze = BundledMap();
    const QImage colours = MapThumbnail(maze, GridColumns);  // one pixel a cell
    for (auto _ : run) {
        QImage picture(29 * 8, 21 * 8, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                painter.fillRect(x * 8, y * 8, 8, 8, QColor(colours.pixel(x, y)));
        painter.end();
        benchmark::DoNotOptimize(PngBytes(picture));
    }
}
BENCHMARK(BM_ThumbnailPeer_QPainter);

}  // namespace

/*
 * Gives the canvas its fixed size and fills it, since a new QImage starts with undefined pixels.
 */
#include "BenchHost.h"

BenchHost::BenchHost() : canvas(928, 672, QImage::Format_RGB32) {
    canvas.fill(Qt::blue);
}

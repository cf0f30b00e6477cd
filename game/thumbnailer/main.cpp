// The desktop's thumbnailer for maze maps, run by file managers for a picture of each map:
//   mazegame-thumbnailer SIZE MAP OUTPUT.png
// writes the maze seen from above. A file that is not a readable 613-byte map gets no
// thumbnail: nothing is written and the exit status is 1; bad arguments give 2. A size below
// one pixel a cell gets the smallest whole picture, 29 x 21.

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/picture/MapThumbnail.h"
#include "mapfile/FileError.h"
#include "mapfile/MapFile.h"
#include "mapfile/ReplaceFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SIZE MAP OUTPUT.png\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || size < 1 || size > 4096) {
        std::fprintf(stderr, "%s: a size from 1 to 4096, not '%s'\n", argv[0], argv[1]);
        return 2;
    }
    MazeGrid maze;
    std::int32_t enemyNumber = 0;
    try {
        // The map file's own rules: a pipe or a device is refused, never waited on.
        ReadMapFile(argv[2], maze, enemyNumber);
    } catch (const MapFileError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    const QImage thumbnail = MapThumbnail(maze, std::max(static_cast<int>(size), GridColumns));
    QByteArray png;
    QBuffer buffer(&png);
    if (thumbnail.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !thumbnail.save(&buffer, "PNG")) {
        std::fprintf(stderr, "%s: cannot make a %ld-pixel picture\n", argv[0], size);
        return 1;
    }
    try {
        ReplaceFile(argv[3], std::string_view(png.constData(), png.size()), FileOwner::Program);
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[3],
                     std::strerror(error.Error()));
        return 1;
    }
    return 0;
}

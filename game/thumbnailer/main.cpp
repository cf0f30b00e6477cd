// The desktop's thumbnailer for maze maps, run by file managers for a picture of each map:
//   mazegame-thumbnailer SIZE MAP OUTPUT.png
// writes the maze seen from above. A file that is not a readable 613-byte map gets no
// thumbnail: nothing is written and the exit status is 1; bad arguments give 2. A size below
// one pixel a cell gets the smallest whole picture, 29 x 21.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/picture/MapThumbnail.h"
#include "mapfile/MapFile.h"

namespace {

// Writes `bytes` to a new file beside `path` and renames it over the name, so that whatever
// stood there (a link included) is replaced, never written through, and a reader never sees
// half a picture. The name is used byte for byte. Returns 0 or the errno of the failure.
int ReplaceFile(const std::string& path, const QByteArray& bytes) {
    const auto slash = path.find_last_of('/');
    std::string temporary =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
        ".mazegame-thumbnail-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (wrote < 0 && errno != EINTR) error = errno;
        if (wrote > 0) done += wrote;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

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
    if (const int error = ReplaceFile(argv[3], png)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[3], std::strerror(error));
        return 1;
    }
    return 0;
}

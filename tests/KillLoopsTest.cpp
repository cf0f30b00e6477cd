// kill -9 at random moments of every kind of file the programs write (records, thumbnails,
// demos, maps, settings), with fsync slowed to widen the window, a few hundred times each and both
// ways a temporary is made (unnamed, where the file system allows, and named): the file is always
// whole, old or new, and no temporary outlives the next write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "game/core/DemoFile.h"
#include "game/core/StageRecords.h"
#include "game/window/StageRecordsFile.h"
#include "mapfile/FileCalls.h"
#include "mapfile/MapFile.h"
#include "mapfile/ReplaceFile.h"
#include "testing/TempFolder.h"

namespace {

constexpr int Rounds = 300;

// The system's calls with every fsync a few milliseconds slower, as on a busy disk.
FileCalls SlowSync(bool unnamed) {
    FileCalls calls = SystemFileCalls();
    calls.Sync = [](int fd) {
        ::usleep(3000);
        return SystemFileCalls().Sync(fd);
    };
    if (!unnamed)
        calls.Open = [](const char* path, int flags, mode_t mode) {
            if ((flags & O_TMPFILE) == O_TMPFILE) return errno = EOPNOTSUPP, -1;
            return SystemFileCalls().Open(path, flags, mode);
        };
    return calls;
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct FileKind {
    const char* name;
    std::string fileName;
    // The i-th write of the kind.
    std::function<void(const std::string& path, int i)> write;
    // Whether the file holds one whole write.
    std::function<bool(const std::vector<std::uint8_t>& bytes)> whole;
};

std::vector<FileKind> Kinds() {
    static const Demo demoA = ReadDemoFile(MAZE_SOURCE_DIR "/tests/demos/ring-death.demo");
    static const Demo demoB = ReadDemoFile(MAZE_SOURCE_DIR "/tests/demos/corridor-finish.demo");
    static const std::vector<std::uint8_t> encodedA = EncodeDemo(demoA),
                                           encodedB = EncodeDemo(demoB);
    // Two pictures of a thumbnail's size, told apart by their bytes.
    static const std::string pictureA(2500, 'a'), pictureB(3100, 'b');
    static const MapFileContent mapA = EncodeMapFile(MazeGrid{}, 1);
    return {
        {"records", "records",
         [](const std::string& path, int i) {
             StageRecords records;
             records.Offer("a.wad", {MaxRecordTenths - i, 3, "2026-12-17"});
             records.Offer("b" + std::to_string(i % 7) + ".wad", {i, 5, "2026-12-17"});
             QString said;
             QTextStream complaints(&said);
             StageRecordsFile(QString::fromStdString(path)).Write(records, complaints);
         },
         [](const std::vector<std::uint8_t>& bytes) {
             std::vector<std::string> complaints;
             const StageRecords read = StageRecords::Parse(Text(bytes), complaints);
             return complaints.empty() && read.Find("a.wad") && !bytes.empty() &&
                    bytes.back() == '\n';
         }},
        {"thumbnails", "map.png",
         [](const std::string& path, int i) {
             ReplaceFile(path, i % 2 ? pictureA : pictureB, FileOwner::Program);
         },
         [](const std::vector<std::uint8_t>& bytes) {
             return Text(bytes) == pictureA || Text(bytes) == pictureB;
         }},
        {"demos", "game.demo",
         [](const std::string& path, int i) { WriteDemoFile(path, i % 2 ? demoA : demoB); },
         [](const std::vector<std::uint8_t>& bytes) {
             return bytes == encodedA || bytes == encodedB;
         }},
        {"maps", "map.wad",
         [](const std::string& path, int i) { WriteMapFile(path, MazeGrid{}, i % 2 ? 1 : 2); },
         [](const std::vector<std::uint8_t>& bytes) {
             return bytes.size() == MapFileBytes &&
                    std::equal(bytes.begin(), bytes.end() - 4, mapA.begin()) &&
                    (bytes[MapFileBytes - 4] == 1 || bytes[MapFileBytes - 4] == 2);
         }},
        {"settings", "mazegame.conf",
         [](const std::string& path, int i) {
             // A value no other write gives, so that the store never finds the file already
             // as it would write it and leaves it (and its temporaries) alone.
             static int writes = 0;
             SettingsStore store(ReadSettingsFile(QString::fromStdString(path)),
                                 [](const QString&) {});
             store.Set({{"choices/enemySpeed", i},
                        {"write/by", QStringLiteral("%1-%2").arg(::getpid()).arg(++writes)}});
         },
         [](const std::vector<std::uint8_t>& bytes) {
             static const std::regex written(
                 "\\[choices\\]\nenemySpeed=[0-9]+\n\n\\[write\\]\nby=[0-9]+-[0-9]+\n");
             return std::regex_match(Text(bytes), written);
         }},
    };
}

}  // namespace

TEST(KillLoops, NoTornFileAndNoTemporaryOutlivesTheNextWrite) {
    std::mt19937 random(20261217);
    for (const bool unnamed : {true, false}) {
        const FileCalls calls = SlowSync(unnamed);
        for (const FileKind& kind : Kinds()) {
            const std::string way = std::string(kind.name) + (unnamed ? ", unnamed" : ", named");
            TempFolder folder;
            const std::string path = folder.File(kind.fileName);
            kind.write(path, 0);
            // The files that belong beside it: the target, and the records' lock.
            const std::vector<std::string> own = FolderEntries(folder.Path());
            int torn = 0, killsLeavingOne = 0;
            std::size_t mostSeen = 0;
            for (int round = 1; round <= Rounds; ++round) {
                const pid_t child = ::fork();
                if (child == 0) {
                    ScopedFileCalls scoped(calls);
                    for (int i = round;; ++i)
                        kind.write(path, i);
                }
                ::usleep(static_cast<useconds_t>(random() % 12000));
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
                torn += !kind.whole(ReadAllBytes(path));
                const std::size_t seen = FolderEntries(folder.Path()).size() - own.size();
                killsLeavingOne += seen > 0;
                mostSeen = std::max(mostSeen, seen);
            }
            kind.write(path, 0);
            const std::size_t left = FolderEntries(folder.Path()).size() - own.size();
            std::printf(
                "%s: %d kills, %d torn, %d left a temporary (at most %zu at once), %zu "
                "left after the next write\n",
                way.c_str(), Rounds, torn, killsLeavingOne, mostSeen, left);
            EXPECT_EQ(torn, 0) << way;
            EXPECT_EQ(FolderEntries(folder.Path()), own) << way;
        }
    }
}

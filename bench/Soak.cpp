// The soak: many player ticks (with a step where one can be taken) and many enemy ticks with
// 31 enemies on the bundled map. The resident memory after them must stay within 1 % of what
// it was after the first thousand. Under LeakSanitizer it also shows that nothing leaks.
//   maze_soak [TICKS]   (default 1000000)
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "BenchHost.h"
#include "EnemyTick.h"
#include "MapFile.h"
#include "PlayerTick.h"
#include "StartGame.h"

namespace {

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Soak {
    Soak() {
        FormCreate(state, 11);
        ReadMapFile(MAZE_SOURCE_DIR "/maps/map02.wad", state.MapCells, state.EnemyNumber);
        state.EnemyNumber = MaxEnemyNumber;
        state.ShownCells = state.MapCells;
        host.mapHidden = false;
        PlaceActors(game);
    }

    void Run(long ticks) {
        for (long i = 0; i < ticks; ++i) {
            FormKeyDown(state, (i / 7) % 5 == 4 ? KeyPad6 : KeyPad8);
            jibun1Timer(game);
            host.lives.position = MaxLives;  // the game goes on
            teki1Timer(game);
            Timer1Timer(game);
        }
    }

    BenchHost host;
    GameState state;
    Game game{state, LoadGamePictures(), host};
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1000000;
    Soak soak;
    soak.Run(1000);
    const long early = ResidentKiB();
    soak.Run(ticks - 1000);
    const long late = ResidentKiB();
    const double growth = 100.0 * static_cast<double>(late - early) / static_cast<double>(early);
    std::printf(
        "soak: %ld player and enemy ticks, resident %ld KiB after 1000, %ld KiB after all "
        "(%+.2f %%)\n",
        ticks, early, late, growth);
    return growth <= 1.0 ? 0 : 1;
}

// The soak: many player ticks (with a step where one can be taken) and many enemy ticks with
// 31 enemies on the bundled map. The resident memory after them must stay within 1 % of what
// it was after the first thousand. Under LeakSanitizer it also shows that nothing leaks.
//   maze_soak [TICKS]   (default 1000000)
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/BenchGame.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"

namespace {

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Soak {
    void Run(long ticks) {
        GameState& state = game.state;
        for (long i = 0; i < ticks; ++i) {
            QueueAction(state,
                        (i / 7) % 5 == 4 ? PlayerAction::TurnRight : PlayerAction::StepForward);
            PlayerTick(state, game.view);
            state.Lives = MaxLives;  // the game goes on
            EnemyTick(state, game.view);
            AnnounceFinish(state, game.view);
            game.view.messages.clear();  // the view's record of boxes, not the game's memory
        }
    }

    BenchGame game{11, MaxEnemyNumber};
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

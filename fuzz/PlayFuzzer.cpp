// Takes arbitrary bytes as a map file and plays it: the first 613 bytes (or fewer) are the
// file, every later byte one action of a player at the keys and menus, with ticks in between.
// Any crash, out-of-bounds access, broken invariant or hang is a finding.
#include <unistd.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchHost.h"
#include "DisplayOptions.h"
#include "EnemyTick.h"
#include "PlayerTick.h"
#include "StartGame.h"

namespace {

std::string MapPath() {
    static const std::string path = "/tmp/maze-fuzz-" + std::to_string(getpid()) + ".wad";
    return path;
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

void CheckInvariants(const Game& game, const BenchHost& host) {
    const GameState& state = game.state;
    Check(IsOnGrid(state.Player.X, state.Player.Y), "player on the grid");
    Check(state.Player.Dir >= 0 && state.Player.Dir <= 19, "player facing");
    Check(state.EnemyNumber <= MaxEnemyNumber, "enemy number within the table");
    for (int i = 0; i <= state.EnemyNumber; ++i) {
        Check(IsOnGrid(state.Enemies[i].X, state.Enemies[i].Y), "enemy on the grid");
        Check(state.Enemies[i].Dir >= 0 && state.Enemies[i].Dir <= 3, "enemy facing");
    }
    Check(host.lives.position >= 0 && host.lives.position <= MaxLives, "lives within 0..5");
    Check(state.VisitCount >= 0 && state.VisitCount <= state.FloorTotal + 1, "visits counted once");
}

void Ticks(Game& game, BenchHost& host, int count) {
    for (int i = 0; i < count; ++i) {
        if (host.player.enabled) jibun1Timer(game);
        if (host.enemy.enabled) teki1Timer(game);
        if (i % 3 == 0) Timer1Timer(game);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    LoadGamePictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t mapBytes = size < 613 ? size : 613;
    if (FILE* file = std::fopen(MapPath().c_str(), "wb")) {
        std::fwrite(data, 1, mapBytes, file);
        std::fclose(file);
    }
    BenchHost host;
    GameState state;
    FormCreate(state, 1);
    Game game{state, LoadGamePictures(), host};
    StartGameReportingErrors(game, QString::fromStdString(MapPath()));
    CheckInvariants(game, host);

    static constexpr int keys[] = {KeyPad8, KeyPad1, KeyPad3, KeyPad2, KeyPad4, KeyPad6};
    for (std::size_t i = mapBytes; i < size; ++i) {
        const std::uint8_t b = data[i];
        switch (b % 16) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
                FormKeyDown(state, keys[b % 6]);
                break;
            case 6:
                FormKeyDown(state, b);
                break;
            case 7:
                Ticks(game, host, 1);
                break;
            case 8:
                Ticks(game, host, 8);
                break;
            case 9:
                SetEnemySpeed(game, EnemyPeriods[b % 6]);
                break;
            case 10:
                K2Click(game);
                break;
            case 11:
                SetViewSize(game, FixedViewSizes[b % 6], FixedViewSizes[b % 6]);
                break;
            case 12:
                SetFullWindowView(game);
                break;
            case 13:
                StartGameReportingErrors(game, QString::fromStdString(MapPath()));
                break;
            case 14:
                host.lives.position = MaxLives;
                break;  // keep a game going longer
            default:
                Ticks(game, host, 40);
                break;
        }
        CheckInvariants(game, host);
    }
    Ticks(game, host, 20);
    CheckInvariants(game, host);
    return 0;
}

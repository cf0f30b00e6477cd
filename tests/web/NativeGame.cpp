// The game the page's test plays, played natively: the session on a test clock, the desktop's
// painter through Qt. Writes OUT/map.wad (the first stage with no enemy, for the link), the
// window's pixels after the moves at each of the two bob phases (OUT/0.pixels, OUT/1.pixels),
// the pause's sound as the desktop's synthesiser makes it (OUT/paused.s16, stereo frames), and
// prints the caption's counts.
//   native_game OUT SEED MAP MOVES     (MOVES: f b l r step, < > turn; see MoveLetters.h)
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "game/session/GameSession.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/Synthesiser.h"
#include "mapfile/MapFile.h"
#include "testing/MoveLetters.h"
#include "testing/PaintingGameView.h"
#include "testing/TestClock.h"

namespace {

// The session's output painted as the desktop paints it.
struct PaintedOutput : SessionOutput {
    PaintingGameView view;

    void ShowHeld() override {}
    void StartWanted() override {}
    void OpenWanted() override {}
    void MenuWanted() override {}
    void FinishBoxClosed() override {}
    void DemoNotSaved(const std::string&, const FileError&) override {}
    void ShowMapCell(int x, int y, std::uint8_t value) override { view.ShowMapCell(x, y, value); }
    void ShowMapMarker(int x, int y, int marker) override { view.ShowMapMarker(x, y, marker); }
    void ShowWholeMap(const MazeGrid& cells) override { view.ShowWholeMap(cells); }
    void CoverMap() override { view.CoverMap(); }
    void ShowMapHidden(bool hidden) override { view.ShowMapHidden(hidden); }
    void ShowView(const ViewCells& cells, int bobPhase) override { view.ShowView(cells, bobPhase); }
    void ShowViewSize(const ViewSize& size) override { view.ShowViewSize(size); }
    void ShowCounts(int visits, int floorTotal) override { view.ShowCounts(visits, floorTotal); }
    void ShowMessage(GameMessage) override {}
    void ShowTimers(bool, bool) override {}
    void ShowEnemyPeriod(int) override {}
    void ShowLives(int lives, bool shown) override { view.ShowLives(lives, shown); }
};

bool Write(const std::string& path, const void* bytes, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(bytes, 1, size, file) == size;
    if (file && std::fclose(file) != 0) return false;
    if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

bool WriteCanvas(const std::string& path, const QImage& canvas) {
    return Write(path, canvas.constBits(), static_cast<std::size_t>(canvas.sizeInBytes()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUT SEED MAP MOVES\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string out = argv[1];
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    ReadMapFile(argv[3], grid, enemyNumber);
    const MapFileContent map = EncodeMapFile(grid, -1);

    // As the page opens on a link: the map shown, then the link's maze played.
    TestClock clock;
    PaintedOutput output;
    GameSession session(output, clock, static_cast<std::uint32_t>(std::stoul(argv[2])),
                        [](int, int, int) {});
    session.ToggleMapHidden();
    session.PlayBytes(map, "link");
    clock.Pass(PlayerTickPeriod);
    for (const char* letter = argv[4]; *letter; ++letter) {
        if (const auto move = MoveForLetter(*letter)) QueueAction(session.State(), *move);
        clock.Pass(PlayerTickPeriod);
    }
    const std::vector<std::int16_t> paused = Synthesise(EffectNotes(GameSound::Paused));
    if (!Write(out + "/map.wad", map.data(), map.size()) ||
        !WriteCanvas(out + "/" + std::to_string(session.State().BobPhase) + ".pixels",
                     output.view.canvas) ||
        !Write(out + "/paused.s16", paused.data(), paused.size() * sizeof(std::int16_t)))
        return 1;
    clock.Pass(PlayerTickPeriod);  // the other phase: nothing else moves
    if (!WriteCanvas(out + "/" + std::to_string(session.State().BobPhase) + ".pixels",
                     output.view.canvas))
        return 1;
    std::printf("[%d] -> [%d]\n", session.State().VisitCount, session.State().FloorTotal);
    return 0;
}

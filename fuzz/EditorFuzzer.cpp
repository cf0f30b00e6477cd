// Takes arbitrary bytes as a map maker's actions in the real editor window, its dialogs
// scripted: clicks anywhere on and around the picture, Clear, typed enemy counts, Save to a
// private temporary file, Load of that file or of bytes from the input. After each action the
// window's maze, picture and count must agree, and a save followed by a load must give back
// what was saved.
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"
#include "testing/FakeDialogs.h"
#include "testing/MemoryFile.h"
#include "testing/NamedChild.h"

namespace {

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

// A private file for the saves, removed with the object.
class SaveFile {
  public:
    SaveFile() {
        char pattern[] = "/tmp/maze-editor-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern);
        Check(fd >= 0, "mkstemp");
        ::close(fd);
        path_ = pattern;
    }
    ~SaveFile() { ::unlink(path_.c_str()); }
    QString Path() const { return QString::fromStdString(path_); }

  private:
    std::string path_;
};

void CheckPictureShowsMaze(EditorWindow& window, const GridView& view) {
    window.RepaintIfPending();
    const QImage& picture = view.Picture();
    const MazeGrid& maze = window.Document().Maze();
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            Check(picture.pixel(x * 8 + 12, y * 8 + 12) ==
                      (IsOpen(maze.At(x, y)) ? FloorBlack : WallOlive),
                  "the picture shows the maze");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The editor's settings and state of this run's own, never the user's.
    static std::string home = "/tmp/maze-fuzz-home-XXXXXX";
    if (mkdtemp(home.data())) {
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(home); });
    }
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& script = *dialogs;
    EditorWindow window(std::move(dialogs));
    Named<QTimer>(window, "repaintTimer")->stop();
    const GridView& view = *Named<GridView>(window, "gridView");
    EnemyCountBox& countBox = *Named<EnemyCountBox>(window, "enemyCountBox");
    const SaveFile saved;
    MazeGrid lastSaved;
    std::int32_t lastSavedCount = 0;
    bool haveSaved = false;

    std::size_t i = 0;
    const auto next = [&] { return i < size ? data[i++] : std::uint8_t{0}; };
    while (i < size) {
        const std::uint8_t action = next();
        switch (action % 6) {
            case 0:
            case 1: {  // a click, on the picture or a little outside it
                const int x = static_cast<int>(next()) - 4, y = static_cast<int>(next()) - 4;
                const MazeGrid before = window.Document().Maze();
                window.ToggleCellAt(x, y);
                const auto cell = InteriorCellAt(x, y);
                int changed = 0;
                for (int b = 0; b < GridBytes; ++b)
                    changed += before.bytes[b] != window.Document().Maze().bytes[b];
                Check(changed == (cell ? 1 : 0), "a click changes its own interior cell only");
                break;
            }
            case 2:
                window.ClearMaze();
                Check(countBox.TypedCount() == 7, "Clear sets the count to 7");
                break;
            case 3: {  // a count typed as text, number or not
                const char texts[][5] = {"-", "99", "+3", "12", "x", "", "30", "-7"};
                countBox.findChild<QLineEdit*>()->setText(texts[next() % 8]);
                const int count = countBox.TypedCount();
                Check(count >= 0 && count <= MaxEnemyNumber, "the count within 0..30");
                break;
            }
            case 4:  // Save, then what the file holds is what was shown
                script.answers = {saved.Path()};
                window.SaveMaze();
                Check(script.boxes.empty(), "a save to a private file succeeds");
                ReadMapFile(saved.Path().toStdString(), lastSaved, lastSavedCount);
                Check(lastSaved == window.Document().Maze(), "the file holds the maze");
                Check(lastSavedCount == countBox.TypedCount(), "and the count");
                haveSaved = true;
                break;
            default: {  // Load: the last save, or the rest of the input as a file
                if (haveSaved && next() % 2) {
                    script.answers = {saved.Path()};
                    window.LoadMaze();
                    Check(window.Document().Maze() == lastSaved, "a load gives back the save");
                } else {
                    const MemoryFile file(data + i, size - i);
                    const MazeGrid before = window.Document().Maze();
                    script.answers = {QString::fromStdString(file.Path())};
                    window.LoadMaze();
                    const bool whole = size - i >= MapFileBytes;
                    Check(script.boxes.empty() == whole, "only a short file is refused");
                    if (!whole)
                        Check(window.Document().Maze() == before, "a refused load keeps all");
                    script.boxes.clear();
                    i = size;
                }
                break;
            }
        }
        CheckPictureShowsMaze(window, view);
    }
    return 0;
}

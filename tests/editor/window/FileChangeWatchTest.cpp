// The watch of the document's file sees every way another program changes it, by the file's
// bytes: written in place, replaced by renaming, deleted and made anew, under a name that is no
// valid UTF-8.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "editor/core/MazeDocument.h"
#include "editor/window/FileChangeWatch.h"
#include "mapfile/FileCalls.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"

TEST(FileChangeWatch, SeesEveryWayAnotherProgramChangesTheFile) {
    enum class Change { InPlace, Renamed, DeletedAndMadeAnew };
    struct Case {
        const char* name;
        const char* file;
        Change change;
    };
    const Case cases[] = {
        {"written in place", "a.wad", Change::InPlace},
        {"replaced by renaming", "a.wad", Change::Renamed},
        {"deleted and made anew", "a.wad", Change::DeletedAndMadeAnew},
        {"a name that is no UTF-8, replaced", "caf\xe9.wad", Change::Renamed},
        {"a name that is no UTF-8, made anew", "caf\xe9.wad", Change::DeletedAndMadeAnew},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = folder.File(c.file);
        WriteMapFile(file, OpenField(), 3);
        MazeDocument document;
        document.Open(file);
        FakeDialogs dialogs;
        dialogs.yesNoAnswers = {true};
        FileChangeWatch watch(document, dialogs);
        int reloads = 0;
        QObject::connect(&watch, &FileChangeWatch::ReloadWanted, [&] { ++reloads; });
        watch.Rewatch();
        MazeGrid other = OpenField();
        other.At(3, 3) = CellWall;
        switch (c.change) {
            case Change::InPlace:
                WriteAllBytes(file, [&] {
                    const MapFileContent bytes = EncodeMapFile(other, 3);
                    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
                }());
                break;
            case Change::Renamed:
                WriteMapFile(file, other, 3);
                break;
            case Change::DeletedAndMadeAnew:
                std::filesystem::remove(file);
                QCoreApplication::processEvents();  // the deletion alone is nothing to tell
                EXPECT_TRUE(dialogs.questions.empty()) << c.name;
                WriteMapFile(file, other, 3);
                break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return reloads == 1; }, 3000)) << c.name;
        ASSERT_EQ(dialogs.questions.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs.questions[0].text.contains(QStringLiteral("caf\\xe9.wad")) ||
                    dialogs.questions[0].text.contains(QStringLiteral("a.wad")))
            << c.name;
        // The same state is told once; a save of the editor's own is not told at all.
        QCoreApplication::processEvents();
        document.Save(file);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.questions.size(), 1u) << c.name;
    }
}

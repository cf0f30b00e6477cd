// Where the stages are, in what order and under which titles; their records on disk.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "game/window/StageList.h"
#include "game/window/StageRecordsFile.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

// Only --maps and where the maps were installed beside the program count; a build tree is
// laid out as an install is. Nothing above the program is searched: not a CMake cache, not the
// system's data folders.
TEST(StageList, TheMapsFolderIsChosenOrWhereTheyWereInstalled) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // made under the scratch folder
        std::string link;                  // the build's link to "src/maps", if any
        std::string cache;                 // a CMake cache at this folder, naming "src"
        std::string program, chosen;       // the program's folder, and --maps
        std::string found;                 // empty: none
    };
    const Case cases[] = {
        {"installed",
         {"usr/games", "usr/share/mazegame/maps"},
         "",
         "",
         "usr/games",
         "",
         "usr/share/mazegame/maps"},
        {"installed for one user",
         {"home/.local/bin", "home/.local/share/mazegame/maps"},
         "",
         "",
         "home/.local/bin",
         "",
         "home/.local/share/mazegame/maps"},
        {"a build tree",
         {"src/maps", "src/build/debug/bin", "src/build/debug/share/mazegame"},
         "src/build/debug/share/mazegame/maps",
         "src/build/debug",
         "src/build/debug/bin",
         "",
         "src/build/debug/share/mazegame/maps"},
        {"--maps wins",
         {"usr/games", "usr/share/mazegame/maps", "mine"},
         "",
         "",
         "usr/games",
         "mine",
         "mine"},
        {"nowhere", {"opt/bin"}, "", "", "opt/bin", "", ""},
        {"a CMake cache above the program is not read",
         {"src/maps", "src/build/bin"},
         "",
         "src/build",
         "src/build/bin",
         "",
         ""},
    };
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    for (const Case& c : cases) {
        TempFolder scratch;
        for (const std::string& folder : c.folders)
            fs::create_directories(scratch.File(folder));
        if (!c.link.empty())
            fs::create_directory_symlink(scratch.File("src/maps"), scratch.File(c.link));
        if (!c.cache.empty())
            std::ofstream(scratch.File(c.cache + "/CMakeCache.txt"))
                << "CMAKE_BUILD_TYPE:STRING=Debug\nCMAKE_HOME_DIRECTORY:INTERNAL="
                << scratch.File("src") << "\n";
        // Maps in the system's data folders are not looked for either.
        fs::create_directories(scratch.File("data/mazegame/maps"));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(scratch.File("data")));
        const std::string found =
            FindMapsFolder(scratch.File(c.program), c.chosen.empty() ? "" : scratch.File(c.chosen));
        EXPECT_EQ(found, c.found.empty() ? "" : scratch.File(c.found)) << c.name;
    }
    qputenv("XDG_DATA_DIRS", dataDirs);
}

TEST(StageList, MapsInFileNameOrderWithReadableTitles) {
    TempFolder folder;
    for (const char* name : {"02-small-rooms.wad", "01-first-steps.wad", "hall.wad", "notes.txt",
                             "map02.wad", "12-the_swarm.wad", "level10.wad", "b2-bomber.wad"})
        std::ofstream(folder.File(name)) << "x";
    fs::create_directory(folder.File("folder.wad"));
    fs::create_symlink(folder.File("missing"), folder.File("dangling.wad"));
    const std::vector<Stage> stages = ListStages(folder.Path());
    std::vector<std::string> names;
    QStringList titles;
    for (const Stage& stage : stages) {
        names.push_back(stage.fileName);
        titles << stage.title;
        EXPECT_EQ(stage.path, folder.File(stage.fileName));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"01-first-steps.wad", "02-small-rooms.wad",
                                               "12-the_swarm.wad", "b2-bomber.wad", "hall.wad",
                                               "level10.wad", "map02.wad"}));
    EXPECT_EQ(titles, (QStringList{"01 First steps", "02 Small rooms", "12 The swarm", "B2 bomber",
                                   "Hall", "Level 10", "Map 2"}));
    EXPECT_TRUE(ListStages(folder.File("none")).empty());
}

// The titles as the regular expression "\b(\p{L}{2,})0*(\d+)\b" → "\1 \2" made them, which
// the game no longer compiles at start.
TEST(StageList, TitlesSpaceANumberAfterAWordOfLetters) {
    const QRegularExpression wordThenNumber(QStringLiteral("\\b(\\p{L}{2,})0*(\\d+)\\b"));
    for (const char* name : {"map02.wad",
                             "map00.wad",
                             "map0.wad",
                             "map000.wad",
                             "b2-bomber.wad",
                             "level10.wad",
                             "02-small-rooms.wad",
                             "ab12cd.wad",
                             "x1y22.wad",
                             "2ab3.wad",
                             "ab12_cd034-ef5.wad",
                             "ステージ01.wad",
                             "étape007.wad",
                             "a1.wad",
                             "abc.wad",
                             "ab١٢.wad",
                             "ab12.wad.wad",
                             "mapÅ09 x.wad",
                             "ab__12.wad",
                             "-ab12-.wad",
                             "𐌰𐌱12.wad",
                             ".wad"}) {
        QString expected = QFile::decodeName(name);
        expected.chop(4);
        expected.replace(u'-', u' ').replace(u'_', u' ');
        qsizetype first = 0;
        while (first < expected.size() && (expected[first].isDigit() || expected[first] == u' '))
            ++first;
        if (first < expected.size()) expected[first] = expected[first].toUpper();
        expected = expected.replace(wordThenNumber, QStringLiteral("\\1 \\2")).simplified();
        EXPECT_EQ(StageTitle(name), expected) << name;
    }
}

// The records file: read back as written, by a new file renamed over the old; whatever stands
// at its name that is no records file is said in one line and read as no records, never hangs.
TEST(StageRecordsFile, WrittenByRenameAndHostileFilesIgnored) {
    TempFolder folder;
    const std::string path = folder.File("data/mazegame/records");
    StageRecordsFile file(QString::fromStdString(path));
    QString said;
    QTextStream complaints(&said);
    EXPECT_EQ(file.Read(complaints), StageRecords());  // none yet, nothing said
    StageRecords records;
    records.Offer("01-first-steps.wad", {423, 4, "2026-12-16"});
    ASSERT_TRUE(file.Write(records, complaints));
    const auto inode = fs::status(path).type();
    EXPECT_EQ(inode, fs::file_type::regular);
    EXPECT_EQ(file.Read(complaints), records);
    complaints.flush();
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    EXPECT_EQ(fs::directory_iterator(folder.File("data/mazegame"))->path().filename(), "records");

    enum class Kind { Pipe, Folder, Huge, Binary };
    for (const Kind kind : {Kind::Pipe, Kind::Folder, Kind::Huge, Kind::Binary}) {
        fs::remove_all(path);
        switch (kind) {
            case Kind::Pipe:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            case Kind::Folder:
                fs::create_directory(path);
                break;
            case Kind::Huge:
                WriteAllBytes(path, std::vector<std::uint8_t>(2 << 20, 'x'));
                break;
            case Kind::Binary:
                WriteAllBytes(path, {0x7f, 'E', 'L', 'F', 0, 0xff, '\n', 1, 2, '\t', '\n'});
                break;
        }
        said.clear();
        EXPECT_EQ(file.Read(complaints), StageRecords()) << static_cast<int>(kind);
        complaints.flush();
        EXPECT_GE(said.count(u'\n'), 1) << static_cast<int>(kind);
        EXPECT_TRUE(said.startsWith(QString::fromStdString(path))) << said.toStdString();
    }
    // A folder at its name cannot be replaced: said, and the folder stays.
    fs::remove_all(path);
    fs::create_directory(path);
    said.clear();
    EXPECT_FALSE(file.Write(records, complaints));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.File("data/mazegame")), {}), 1);
}

/*
 * Compares, word for word, what users are told when a map file cannot be read, saved or played,
 * and how file names and file types are shown to them. The tests built on the fixture expect
 * English, which they get only while the fixture's translator is installed. The plain tests on
 * messages at the end expect the Japanese source texts, so no translator may be left installed
 * when they run. Errors and refusals are built directly from their numbers and kinds, without a
 * map file being opened.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QTranslator>

#include "dialogs/FileNames.h"
#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "dialogs/NameFilters.h"

namespace {

// The texts as an English-reading user sees them: through the English catalogue.
class MapFileMessages : public ::testing::Test {
  protected:
    // If the catalogue does not load, the assertion leaves SetUp and the test body is skipped, so
    // the English comparisons never run against Japanese text.
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    // Runs even after SetUp failed; removing a translator that was never installed only returns
    // false.
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    // The application keeps just a pointer to it, so it has to live as long as it is installed.
    // Each test gets a new fixture object and loads the catalogue again.
    QTranslator english;
};

}  // namespace

TEST_F(MapFileMessages, ErrorTextsNameTheActionTheFileAndTheReason) {
    // A bare name is shown with its full path, so the expected text for "map02.wad" depends on the
    // folder the test is started in.
    const QString cwd = QDir::currentPath();
    struct Case {
        MapFileAction action;
        QString fileName;
        int number;
        QString text;
    };
    const Case cases[] = {
        {MapFileAction::Read, "/maps/map02.wad", ErrorFileNotFound,
         "Cannot read the map file\n/maps/map02.wad\n\nFile not found."},
        {MapFileAction::Read, "map02.wad", ErrorReadBeyondEnd,
         "Cannot read the map file\n" + cwd + "/map02.wad\n\nThe file ends before the map does."},
        {MapFileAction::Save, "/x/a.wad", ErrorAccessDenied,
         "Cannot save the map file\n/x/a.wad\n\nFile access denied."},
        {MapFileAction::Save, "/x/a.wad", ErrorDiskFull,
         "Cannot save the map file\n/x/a.wad\n\nDisk full."},
        {MapFileAction::Read, "/x/a.wad", ErrorPathNotFound,
         "Cannot read the map file\n/x/a.wad\n\nPath not found."},
        {MapFileAction::Read, "/x/a.wad", ErrorTooManyOpenFiles,
         "Cannot read the map file\n/x/a.wad\n\nToo many open files."},
    };
    // The name goes in twice, as an argument and inside the error. Both are the same here, so
    // these cases do not tell which of the two is shown.
    for (const Case& c : cases)
        EXPECT_EQ(MapFileErrorMessage(c.action, c.fileName,
                                      MapFileError(c.number, c.fileName.toStdString())),
                  c.text);
}

TEST_F(MapFileMessages, SystemErrorsAndSpecialFilesAreNamedForWhatTheyAre) {
    const struct {
        MapFileError error;
        // Only the part after the blank line. The system's reasons are asked of strerror at run
        // time, since their wording belongs to the C library and the locale.
        QString reason;
    } cases[] = {
        // EIO is 5, like our access denied: the message must not say so.
        {MapFileError::System(EIO, "/x/a.wad"), QString::fromLocal8Bit(std::strerror(EIO)) + "."},
        {MapFileError::System(ELOOP, "/x/a.wad"),
         QString::fromLocal8Bit(std::strerror(ELOOP)) + "."},
        {MapFileError::NotAFile(FileType::NamedPipe, "/x/a.wad"),
         "It is a named pipe, not a map file."},
        {MapFileError::NotAFile(FileType::CharacterDevice, "/x/a.wad"),
         "It is a character device, not a map file."},
        {MapFileError::NotAFile(FileType::Socket, "/x/a.wad"), "It is a socket, not a map file."},
        {MapFileError::NotAFile(FileType::Folder, "/x/a.wad"),
         "File access denied: it is a folder, not a map file."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapFileErrorMessage(MapFileAction::Save, "/x/a.wad", c.error),
                  "Cannot save the map file\n/x/a.wad\n\n" + c.reason);
    // A folder has its own text but keeps the number of a denied access, in line with how that
    // text begins.
    EXPECT_EQ(MapFileError::NotAFile(FileType::Folder, "f").Number(), ErrorAccessDenied);
}

TEST_F(MapFileMessages, AShortFileSaysHowShortItIs) {
    // The number found picks the noun: 1 gives "byte", 0 and 100 give "bytes". std::pair turns the
    // literals of different lengths into plain pointers, so that the three entries have one type.
    for (const auto& [found, reason] :
         {std::pair{100, "The file is 100 bytes long; a map file has 613 bytes."},
          std::pair{1, "The file is 1 byte long; a map file has 613 bytes."},
          std::pair{0, "The file is 0 bytes long; a map file has 613 bytes."}})
        EXPECT_EQ(MapFileErrorMessage(MapFileAction::Read, "/m/a.wad",
                                      MapFileError::TooShort(found, "/m/a.wad")),
                  QString("Cannot read the map file\n/m/a.wad\n\n") + reason);
}

TEST_F(MapFileMessages, RefusalsSayWhy) {
    using Kind = MapRefusal::Kind;
    EXPECT_EQ(MapRefusedMessage("/m/many.wad", MapRefusal{Kind::TooManyEnemies, 31}),
              "The map file\n/m/many.wad\ncannot be played: its enemy number is 31, above the "
              "most the game allows, 30.");
    EXPECT_EQ(MapRefusalReason(MapRefusal{Kind::NoStartCell, -1}),
              "it has no floor cell to start on in columns 0 to 27, rows 0 to 19.");
    // The last two numbers are the player's column and row, 3 and 1; the 0 before them does not
    // appear in the text.
    EXPECT_EQ(MapRefusalReason(MapRefusal{Kind::NoEnemyCell, 0, 3, 1}),
              "with the player at column 3, row 1, no floor cell at least two columns and two rows "
              "away is left for an enemy to start on.");
}

TEST_F(MapFileMessages, FileTypesAreNamedInPlainEnglish) {
    QStringList names;
    // The descriptions are looked up by their source text in the context "MapFileFilters", so the
    // two must match exactly for a translation to be found.
    for (const char* filter : {EditorMapFilter, GameMapFilter})
        for (const QString& description : NameFilterDescriptions(QString::fromUtf8(filter)))
            names << QCoreApplication::translate("MapFileFilters",
                                                 description.toUtf8().constData());
    // The order is the editor's filter, then the game's; only the editor's names show their
    // patterns. The outer parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(names, (QStringList{"Quorvel maze maps (*.wad)", "All files (*.*)",
                                  "Quorvel maze maps", "All files"}));
}

// Without a catalogue (the C locale, or Japanese) the texts are the source texts.
TEST(MapFileMessagesInTheSourceLanguage, AreTheSystemsOwnJapanese) {
    EXPECT_EQ(MapFileErrorMessage(MapFileAction::Read, "/maps/map02.wad",
                                  MapFileError(ErrorFileNotFound, "/maps/map02.wad")),
              "マップ ファイルを読み込めません\n/maps/map02.wad\n\nファイルが見つかりません。");
    EXPECT_EQ(MapFileErrorMessage(MapFileAction::Save, "/x/a.wad",
                                  MapFileError::NotAFile(FileType::NamedPipe, "/x/a.wad")),
              "マップ ファイルを保存できません\n/x/a.wad\n\n名前付きパイプで、マップ "
              "ファイルではありません。");
    EXPECT_EQ(MapRefusedMessage("/m/many.wad", MapRefusal{MapRefusal::Kind::TooManyEnemies, 31}),
              "マップ ファイル\n/m/many.wad\nではゲームができません: 敵の数が 31 "
              "で、ゲームが扱えるのは 30 までです。");
    // The size found is for the translation; the source text stays as it is.
    EXPECT_EQ(MapFileErrorMessage(MapFileAction::Read, "/m/a.wad",
                                  MapFileError::TooShort(100, "/m/a.wad")),
              "マップ ファイルを読み込めません\n/m/a.wad\n\nファイルの終わりを越えて読もうとしま"
              "した。");
}

// Each byte that is not part of valid UTF-8 becomes \x and two hex digits. In "caf\xe9.wad" the e9
// opens a three-byte sequence, but a dot follows, so e9 alone is escaped and ".wad" stays.
TEST(ShownFileName, UndecodableBytesAreEscapedTheRestShownAsItIs) {
    for (const auto& [bytes, shown] : {
             std::pair<std::string, QString>{"/maps/map02.wad", "/maps/map02.wad"},
             {"/maps/caf\xc3\xa9.wad", QString::fromUtf8("/maps/caf\xc3\xa9.wad")},
             {"/maps/caf\xe9.wad", "/maps/caf\\xe9.wad"},
             {"\xff\xfe", "\\xff\\xfe"},
             {"a\xc3", "a\\xc3"},                  // a sequence cut short
             {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
             {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
             {"\xf0\x9f\x98\x80!", QString::fromUtf8("\xf0\x9f\x98\x80!")},
         })
        EXPECT_EQ(ShownFileName(bytes), shown) << bytes;
    EXPECT_EQ(FileSystemPath(QString::fromUtf8("/m/caf\xc3\xa9.wad")), "/m/caf\xc3\xa9.wad");
}

/*
 * Checks the text form of a maze in a link: a map file's 613 bytes are written as 818 characters
 * of URL-safe base64 behind "#maze=" and read back. Reading has two levels that the tests keep
 * apart: decoding judges the text alone, while the full read also turns down a maze the game could
 * not start. A reading holds either the maze or an error, and the error's kind, position and
 * wording are compared with expected ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/MapFile.h"
#include "mapfile/MazeLink.h"
#include "testing/MapBuilder.h"

namespace {

using Kind = MazeLinkError::Kind;

// The default of 3 enemies keeps the sample playable, so the full read takes it as well; a test
// that wants a refusal passes a number above 30.
MapFileContent SampleContent(std::int32_t enemyNumber = 3) {
    MazeGrid maze = SampleMaze();
    SetBorderWalls(maze);
    return EncodeMapFile(maze, enemyNumber);
}

// The 818 characters after "#maze=".
std::string MazeText(const MapFileContent& content) {
    return MazeLinkFragment(content).substr(MazeLinkMarker.size());
}

}  // namespace

TEST(MazeLink, EveryBundledMapGoesThereAndBack) {
    std::vector<std::filesystem::path> maps;
    // The macro has to be a string literal, since it is joined with "/maps" at compile time.
    for (const auto& entry : std::filesystem::directory_iterator(MAZE_SOURCE_DIR "/maps"))
        if (entry.path().extension() == ".wad") maps.push_back(entry.path());
    // Without this an empty folder would let the loop below pass with nothing checked.
    ASSERT_GE(maps.size(), 12u);
    for (const auto& path : maps) {
        MazeGrid maze;
        std::int32_t enemies = 0;
        ReadMapFile(path.string(), maze, enemies);
        const MapFileContent content = EncodeMapFile(maze, enemies);
        const std::string fragment = MazeLinkFragment(content);
        ASSERT_EQ(fragment.size(), 6u + 818u) << path;
        EXPECT_EQ(fragment.substr(0, 6), "#maze=") << path;
        // The search starts at 6 because '#' and '=' of the marker are themselves outside the
        // alphabet.
        EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "0123456789-_",
                                             6),
                  std::string::npos)
            << path;
        // The query in front of the fragment has to be skipped over.
        const MazeLinkReading reading =
            ReadMazeLink("http://127.0.0.1:8000/index.html?stage=2" + fragment);
        // The error is dereferenced only when the assertion fails, which is when there is one to
        // tell.
        ASSERT_TRUE(reading.maze) << path << ": " << MazeLinkErrorText(*reading.error);
        EXPECT_FALSE(reading.error);
        EXPECT_EQ(*reading.maze, content) << path;
    }
}

TEST(MazeLink, WritesTheUrlSafeAlphabetWithoutPadding) {
    MapFileContent content{};
    content[0] = 0xfb, content[1] = 0xff, content[2] = 0xbf;  // sextets 62 63 62 63
    content[3] = 0x00, content[4] = 0x10, content[5] = 0x83;  // sextets 0 1 2 3
    content[MapFileBytes - 1] = 0x03;                         // the last byte: 000000 11(0000)
    const std::string text = MazeText(content);
    // 613 bytes are 204 groups of three, giving 816 characters, and one byte left over, giving two
    // more; padding would have made it 820.
    ASSERT_EQ(text.size(), 818u);
    EXPECT_EQ(text.substr(0, 8), "-_-_ABCD");
    // The last byte, 0x03, splits into 000000 and 11 filled up with four zero bits: sextets 0 and
    // 48, 'A' and 'w'.
    EXPECT_EQ(text.substr(816), "Aw");
    // The zero bytes 6 to 611 are 606 bytes, or 808 characters.
    EXPECT_EQ(text.substr(8, 808), std::string(808, 'A'));
}

TEST(MazeLink, TakesAnAddressItsFragmentOrTheFragmentWithoutItsMark) {
    const MapFileContent content = SampleContent();
    const std::string fragment = MazeLinkFragment(content);
    for (const std::string& address :
         {fragment, fragment.substr(1), "https://example.org/maze/" + fragment,
          "http://127.0.0.1:8000/edit.html?x=1" + fragment}) {
        const MazeLinkReading reading = DecodeMazeLink(address);
        // The address is cut for the message, as it runs to more than 800 characters.
        ASSERT_TRUE(reading.maze) << address.substr(0, 40);
        EXPECT_EQ(*reading.maze, content);
    }
}

TEST(MazeLink, RefusesWhatIsNotExactlyAMazeAndSaysWhy) {
    const std::string text = MazeText(SampleContent());
    const std::string base = "http://127.0.0.1:8000/";
    // Overwrites as many characters as the replacement has, so the text stays at 818 and the fault
    // met is the character, not the length. "%20" at 3 covers characters 3 to 5.
    auto with = [&](std::size_t at, const std::string& replacement) {
        std::string changed = text;
        changed.replace(at, replacement.size(), replacement);
        return base + "#maze=" + changed;
    };
    std::string lastCharacterWithStrayBits = text;
    // The 818th character carries only two bits of the last byte; its four low bits have to be
    // zero, which leaves 'A', 'Q', 'g' and 'w' as valid endings.
    lastCharacterWithStrayBits.back() = 'B';  // sextet 1: a low bit set
    struct Case {
        const char* name;
        std::string address;
        Kind kind;
        // Positions count from 0 after the marker, whereas the message counts from 1: position 10
        // is told as "character 11". Length is filled in for a wrong length only, and the
        // character only for one outside the alphabet.
        std::size_t position = 0;
        std::size_t length = 0;
        char character = 0;
        const char* said;  // a part of the reason
    };
    // The length told is that of the run of alphabet characters: a maze, 400 characters more and
    // '&' give 1218. A foreign character ends the run, and where it stands decides the kind:
    // before 818 it is itself the fault, while right after a full 818 it is text after the maze.
    // '=' is told as padding in either place.
    const Case cases[] = {
        {"empty", "", Kind::NoMaze, 0, 0, 0, "no #maze="},
        {"no fragment", base + "maze=" + text, Kind::NoMaze, 0, 0, 0, "no #maze="},
        {"another fragment", base + "#stage=1", Kind::NoMaze, 0, 0, 0, "no #maze="},
        {"the name in capitals", base + "#MAZE=" + text, Kind::NoMaze, 0, 0, 0, "no #maze="},
        {"a second fragment mark first", base + "#x#maze=" + text, Kind::NoMaze, 0, 0, 0,
         "no #maze="},
        {"nothing after the mark", base + "#maze=", Kind::WrongLength, 0, 0, 0, "0 characters"},
        {"standard base64's '+'", with(10, "+"), Kind::OutsideAlphabet, 10, 0, '+',
         "character 11 ('+')"},
        {"standard base64's '/'", with(817, "/"), Kind::OutsideAlphabet, 817, 0, '/',
         "character 818 ('/')"},
        {"an escaped blank", with(3, "%20"), Kind::OutsideAlphabet, 3, 0, '%', "'%'"},
        {"a control byte", with(0, std::string(1, '\x01')), Kind::OutsideAlphabet, 0, 0, '\x01',
         "byte 0x01"},
        {"a byte of UTF-8", with(5, "\xc3\xa9"), Kind::OutsideAlphabet, 5, 0, '\xc3', "byte 0xC3"},
        {"padded", base + "#maze=" + text + "==", Kind::Padding, 818, 0, 0, "'='"},
        {"padding inside", with(400, "="), Kind::Padding, 400, 0, 0, "character 401"},
        {"one character short", base + "#maze=" + text.substr(1), Kind::WrongLength, 0, 817, 0,
         "817 characters instead of 818"},
        {"one character more", base + "#maze=" + text + "A", Kind::WrongLength, 0, 819, 0,
         "819 characters"},
        {"a maze and a half", base + "#maze=" + text + text.substr(0, 400) + "&", Kind::WrongLength,
         0, 1218, 0, "1218 characters"},
        {"a parameter after", base + "#maze=" + text + "&stage=2", Kind::TextAfterMaze, 818, 0, 0,
         "from character 819"},
        {"a blank after", base + "#maze=" + text + " ", Kind::TextAfterMaze, 818, 0, 0,
         "other text"},
        {"stray bits in the last character", base + "#maze=" + lastCharacterWithStrayBits,
         Kind::StrayBits, 817, 0, 0, "last character"},
    };
    for (const Case& c : cases) {
        // Both functions have the same signature, and a fault in the text has to come out of the
        // full read just as it does out of the decoder, before playability is looked at.
        for (const auto read : {DecodeMazeLink, ReadMazeLink}) {
            const MazeLinkReading reading = read(c.address);
            ASSERT_FALSE(reading.maze) << c.name;
            ASSERT_TRUE(reading.error) << c.name;
            EXPECT_EQ(reading.error->kind, c.kind) << c.name;
            EXPECT_EQ(reading.error->position, c.position) << c.name;
            EXPECT_EQ(reading.error->length, c.length) << c.name;
            EXPECT_EQ(reading.error->character, c.character) << c.name;
            const std::string said = MazeLinkErrorText(*reading.error);
            EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
        }
    }
}

TEST(MazeLink, OneChangedCharacterGivesAnotherMazeOrNone) {
    const MapFileContent content = SampleContent();
    const std::string text = MazeText(content);
    // Character 4 holds the top six bits of byte 3: another letter changes that byte alone.
    std::string changed = text;
    // Picks a letter that surely differs from the one there, whatever the sample holds.
    changed[4] = changed[4] == 'z' ? 'y' : 'z';
    const MazeLinkReading other = DecodeMazeLink("#maze=" + changed);
    ASSERT_TRUE(other.maze);
    // The base64 text has no checksum, so a changed letter still decodes; exactly byte 3 has to
    // differ.
    for (int i = 0; i < MapFileBytes; ++i)
        EXPECT_EQ((*other.maze)[i] != content[i], i == 3) << "byte " << i;
    // A character outside the alphabet in the same place: no maze at all.
    changed[4] = '.';
    const MazeLinkReading broken = DecodeMazeLink("#maze=" + changed);
    EXPECT_FALSE(broken.maze);
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->kind, Kind::OutsideAlphabet);
    EXPECT_EQ(broken.error->position, 4u);
}

TEST(MazeLink, AMapTheGameRefusesIsDecodedButNotRead) {
    struct Case {
        const char* name;
        MapFileContent content;
        MapRefusal::Kind refusal;
        const char* said;
    };
    // Encoding does not refuse these mazes, so links to them can be made and the refusal falls to
    // the reader.
    const Case cases[] = {
        {"31 enemies", SampleContent(31), MapRefusal::Kind::TooManyEnemies,
         "enemy number is 31, above the most the game allows, 30."},
        {"all wall", EncodeMapFile(MazeGrid{}, 0), MapRefusal::Kind::NoStartCell,
         "no floor cell to start on"},
        {"one floor cell and an enemy", EncodeMapFile(GridFromRows({"##", "#."}), 0),
         MapRefusal::Kind::NoEnemyCell, "player at column 1, row 1"},
    };
    for (const Case& c : cases) {
        const std::string fragment = MazeLinkFragment(c.content);
        // The decoder returns the content unchanged, even though the game would refuse it.
        const MazeLinkReading decoded = DecodeMazeLink(fragment);
        ASSERT_TRUE(decoded.maze) << c.name;
        EXPECT_EQ(*decoded.maze, c.content) << c.name;
        const MazeLinkReading read = ReadMazeLink(fragment);
        EXPECT_FALSE(read.maze) << c.name;
        ASSERT_TRUE(read.error) << c.name;
        EXPECT_EQ(read.error->kind, Kind::Unplayable) << c.name;
        // An unplayable maze carries the playability refusal inside the link error, and the
        // message is worded from it.
        ASSERT_TRUE(read.error->refusal) << c.name;
        EXPECT_EQ(read.error->refusal->kind, c.refusal) << c.name;
        const std::string said = MazeLinkErrorText(*read.error);
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

/*
 * Packs the 613 bytes of a map file into the fragment of a link and reads them back.
 * MazeLinkFragment writes three bytes as four characters of six bits each; DecodeMazeLink finds
 * the text and checks its characters and length before it decodes a byte. ReadMazeLink then also
 * asks whether the game can play the map. A reading holds either a maze or an error, and
 * MazeLinkErrorText turns the error into a sentence.
 */
#include "mapfile/MazeLink.h"

#include <array>
#include <cstdint>

#include "mapfile/MapRefusalWords.h"

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Sextets run from 0 to 63, so 0xff cannot be mistaken for one.
constexpr std::uint8_t NotInAlphabet = 0xff;

constexpr std::array<std::uint8_t, 256> SextetOfCharacter() {
    std::array<std::uint8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}
constexpr std::array<std::uint8_t, 256> Sextets = SextetOfCharacter();

std::uint8_t Sextet(char character) {
    // Where char is signed, a byte above 0x7f would be a negative index without the cast.
    return Sextets[static_cast<unsigned char>(character)];
}

MazeLinkReading Refuse(MazeLinkError::Kind kind, std::size_t position = 0, std::size_t length = 0,
                       char character = 0) {
    MazeLinkError error;
    error.kind = kind;
    error.position = position;
    error.length = length;
    error.character = character;
    return {std::nullopt, error};
}

// The maze text: what follows "maze=" in the fragment, or nothing when there is no such fragment.
std::optional<std::string_view> MazeText(std::string_view address) {
    constexpr std::string_view name = MazeLinkMarker.substr(1);
    const std::size_t hash = address.find('#');
    // Without a '#' the whole address counts as the fragment, so a bare "maze=..." is read too.
    std::string_view fragment = hash == std::string_view::npos ? address : address.substr(hash + 1);
    if (fragment.substr(0, name.size()) != name) return std::nullopt;
    return fragment.substr(name.size());
}

std::string Printable(char character) {
    const auto value = static_cast<unsigned char>(character);
    // A space, a control character or a byte above 0x7e would be unreadable in quotes, so it is
    // shown as hex: a line feed becomes "byte 0x0A".
    if (value > 0x20 && value < 0x7f) return std::string("'") + character + "'";
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[value >> 4] + digits[value & 15];
}

}  // namespace

std::string MazeLinkFragment(const MapFileContent& maze) {
    std::string text(MazeLinkMarker);
    text.reserve(MazeLinkMarker.size() + MazeLinkCharacters);
    std::size_t i = 0;
    for (; i + 3 <= maze.size(); i += 3) {
        // The first byte takes the top bits: bytes 0, 0, 6 make the group 6, written "AAAG".
        const std::uint32_t group = std::uint32_t{maze[i]} << 16 | std::uint32_t{maze[i + 1]} << 8 |
                                    std::uint32_t{maze[i + 2]};
        for (int shift = 18; shift >= 0; shift -= 6)
            text += Alphabet[(group >> shift) & 63];
    }
    // 613 = 3 × 204 + 1: the last byte makes two characters, the low four bits zero.
    static_assert(MapFileBytes % 3 == 1);
    // The loop stops with i at 612. A last byte of 193 gives sextets 48 and 16.
    text += Alphabet[maze[i] >> 2];
    text += Alphabet[(maze[i] & 3) << 4];
    return text;
}

MazeLinkReading DecodeMazeLink(std::string_view address) {
    using Kind = MazeLinkError::Kind;
    const std::optional<std::string_view> found = MazeText(address);
    if (!found) return Refuse(Kind::NoMaze);
    const std::string_view text = *found;

    std::size_t run = 0;
    // Stops at the first character outside the alphabet, so run is both its position and the
    // number of good characters before it.
    while (run < text.size() && Sextet(text[run]) != NotInAlphabet)
        ++run;
    if (run < text.size()) {
        if (text[run] == '=') return Refuse(Kind::Padding, run);
        // A full maze followed by a foreign character is told apart from one damaged inside. If
        // the run is already too long, it falls through to the length check below.
        if (run == MazeLinkCharacters) return Refuse(Kind::TextAfterMaze, run);
        if (run < MazeLinkCharacters) return Refuse(Kind::OutsideAlphabet, run, 0, text[run]);
    }
    // From here on the text is exactly one maze long and wholly in the alphabet, so the indexing
    // and the Sextet values below need no further checks.
    if (run != MazeLinkCharacters) return Refuse(Kind::WrongLength, 0, run);

    MapFileContent maze{};
    std::size_t at = 0;
    // Takes the 204 full groups and leaves at on 612, the last byte, with two characters still to
    // read.
    for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
        const std::uint32_t group = std::uint32_t{Sextet(text[i])} << 18 |
                                    std::uint32_t{Sextet(text[i + 1])} << 12 |
                                    std::uint32_t{Sextet(text[i + 2])} << 6 | Sextet(text[i + 3]);
        maze[at++] = static_cast<std::uint8_t>(group >> 16);
        maze[at++] = static_cast<std::uint8_t>(group >> 8);
        maze[at++] = static_cast<std::uint8_t>(group);
    }
    const std::uint8_t high = Sextet(text[MazeLinkCharacters - 2]);
    const std::uint8_t low = Sextet(text[MazeLinkCharacters - 1]);
    // Only one text per maze: a last character with its low bits set would be a second.
    if ((low & 15) != 0) return Refuse(Kind::StrayBits, MazeLinkCharacters - 1);
    // Sextets 48 and 16 give 192 | 1, the byte 193 again.
    maze[at] = static_cast<std::uint8_t>(high << 2 | low >> 4);
    return {maze, std::nullopt};
}

MazeLinkReading ReadMazeLink(std::string_view address) {
    MazeLinkReading reading = DecodeMazeLink(address);
    // A text that does not decode keeps its own error; playability is judged only on a whole maze.
    if (!reading.maze) return reading;
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(*reading.maze, cells, enemyNumber);
    if (const auto refusal = WhyMapCannotBePlayed(cells, enemyNumber)) {
        MazeLinkError error;
        error.kind = MazeLinkError::Kind::Unplayable;
        error.refusal = refusal;
        return {std::nullopt, error};
    }
    return reading;
}

std::string MazeLinkErrorText(const MazeLinkError& error) {
    using Kind = MazeLinkError::Kind;
    // Positions count from 0 after "maze="; the reader is shown them from 1.
    const std::string at = std::to_string(error.position + 1);
    switch (error.kind) {
        case Kind::NoMaze:
            return "The link holds no maze: its address has no #maze= part.";
        case Kind::OutsideAlphabet:
            return "The link's maze is damaged: character " + at + " (" +
                   Printable(error.character) + ") is not one a maze is written with.";
        case Kind::Padding:
            return "The link's maze is damaged: it has an '=' at character " + at +
                   ", and a maze is written without one.";
        case Kind::WrongLength:
            return "The link's maze is cut short or too long: " + std::to_string(error.length) +
                   " characters instead of " + std::to_string(MazeLinkCharacters) + ".";
        case Kind::TextAfterMaze:
            return "The link's maze is followed by other text, from character " + at + ".";
        case Kind::StrayBits:
            return "The link's maze is damaged: its last character holds more than the maze.";
        case Kind::Unplayable:
            // The refusal is optional, so an error without one still gets a complete sentence.
            return "The link's maze cannot be played: " +
                   (error.refusal ? MapRefusalWords(*error.refusal)
                                  : std::string("the game refuses it."));
    }
    return "The link holds no maze.";
}

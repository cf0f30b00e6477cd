#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"

// A maze in a page's address: the fragment "#maze=" and the map file's 613 bytes in base64url
// (the URL-safe alphabet, A-Z a-z 0-9 - _) without padding. The fragment never reaches a
// server, and a link holds exactly one maze or nothing.
inline constexpr std::string_view MazeLinkMarker = "#maze=";
inline constexpr std::size_t MazeLinkCharacters = (MapFileBytes * 8 + 5) / 6;  // 818

// "#maze=" and the 818 characters of `maze`.
std::string MazeLinkFragment(const MapFileContent& maze);

// Why a text holds no maze.
struct MazeLinkError {
    enum class Kind {
        NoMaze,           // no fragment starting "#maze="
        OutsideAlphabet,  // `character` at `position` is not base64url
        Padding,          // an '=' at `position`: links carry no padding
        WrongLength,      // `length` characters of maze text, not 818
        TextAfterMaze,    // something follows the 818 characters, from `position`
        StrayBits,        // the last character sets bits beyond the 613th byte
        Unplayable,       // the bytes are a map the game refuses, for `refusal`
    };
    Kind kind = Kind::NoMaze;
    std::size_t position = 0;  // counted from the first character after "#maze="
    std::size_t length = 0;
    char character = 0;
    std::optional<MapRefusal> refusal;
};

// Exactly one of the two is set.
struct MazeLinkReading {
    std::optional<MapFileContent> maze;
    std::optional<MazeLinkError> error;
};

// The maze of a whole address, or of its fragment alone ("#maze=…", also without the '#'):
// the fragment is what follows the address's first '#'. Checks the text only: a map the game
// cannot play is given too (an editor opens it).
MazeLinkReading DecodeMazeLink(std::string_view address);

// As DecodeMazeLink, and a map the game refuses is refused as Unplayable.
MazeLinkReading ReadMazeLink(std::string_view address);

// The reason in one English sentence, for a page's message and for logs.
std::string MazeLinkErrorText(const MazeLinkError& error);

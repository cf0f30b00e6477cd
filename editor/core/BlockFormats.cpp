/*
 * Converts a block of cells to text and to bytes, and back. The readers build a block only from
 * input that passes every check, so a block they return has 1 to GridColumns columns, 1 to
 * GridRows rows and exactly width times height values.
 */
#include "editor/core/BlockFormats.h"

namespace {

bool FitsTheGrid(int width, int height) {
    return width >= 1 && height >= 1 && width <= GridColumns && height <= GridRows;
}

}  // namespace

std::string BlockToText(const CellBlock& block) {
    std::string text;
    // One character a cell and a newline a row: a block of 3 by 2 takes (3 + 1) * 2 = 8.
    text.reserve(static_cast<std::size_t>((block.width + 1) * block.height));
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x)
            text += IsOpen(block.At(x, y)) ? '.' : '#';
        text += '\n';
    }
    return text;
}

std::optional<CellBlock> BlockFromText(const std::string& text) {
    CellBlock block;
    int column = 0;
    // Starting as true makes a leading newline count as an empty line. Empty text passes the loop
    // with height 0 and is refused by FitsTheGrid.
    bool rowEnded = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a '\r' right before '\n' is skipped; a lone one reaches the character check and is
        // refused.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            if (rowEnded) return std::nullopt;  // an empty line
            // The first row sets the width for the rest: in "##\n#\n" it becomes 2, and the second
            // row fails with 1.
            if (block.height == 0) block.width = column;
            if (column != block.width) return std::nullopt;
            ++block.height;
            column = 0;
            rowEnded = true;
            continue;
        }
        if (c != '#' && c != '.') return std::nullopt;
        if (++column > GridColumns) return std::nullopt;
        rowEnded = false;
        block.values.push_back(c == '.' ? CellFloor : CellWall);
    }
    if (!rowEnded) {  // the last row without its newline
        if (block.height == 0) block.width = column;
        if (column != block.width) return std::nullopt;
        ++block.height;
    }
    if (!FitsTheGrid(block.width, block.height)) return std::nullopt;
    return block;
}

std::vector<std::uint8_t> BlockToBytes(const CellBlock& block) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(block.width),
                                    static_cast<std::uint8_t>(block.height)};
    bytes.insert(bytes.end(), block.values.begin(), block.values.end());
    return bytes;
}

std::optional<CellBlock> BlockFromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const int width = bytes[0], height = bytes[1];
    // The length must match exactly: a 3 by 2 block is 2 + 6 = 8 bytes. Neither missing nor
    // surplus values are accepted.
    if (!FitsTheGrid(width, height) || bytes.size() != 2 + static_cast<std::size_t>(width * height))
        return std::nullopt;
    return CellBlock{width, height, {bytes.begin() + 2, bytes.end()}};
}

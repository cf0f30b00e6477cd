/*
 * Words a refusal as the end of a sentence: it starts in lower case and closes with a full stop,
 * so the caller puts its own opening before it.
 */
#include "mapfile/MapRefusalWords.h"

#include "mapfile/MazeGrid.h"

std::string MapRefusalWords(const MapRefusal& refusal) {
    using std::to_string;
    switch (refusal.kind) {
        case MapRefusal::Kind::TooManyEnemies:
            return "its enemy number is " + to_string(refusal.enemyNumber) +
                   ", above the most the game allows, " + to_string(MaxEnemyNumber) + ".";
        case MapRefusal::Kind::NoStartCell:
            // The constants are counts, 28 and 20, so the last column and row shown are 27 and 19.
            return "it has no floor cell to start on in columns 0 to " +
                   to_string(PlacementColumns - 1) + ", rows 0 to " + to_string(PlacementRows - 1) +
                   ".";
        case MapRefusal::Kind::NoEnemyCell:
            return "with the player at column " + to_string(refusal.column) + ", row " +
                   to_string(refusal.row) +
                   ", no floor cell at least two columns and two rows away is left for an "
                   "enemy to start on.";
    }
    return {};
}

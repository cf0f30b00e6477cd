#pragma once

#include <QString>
#include <string>
#include <vector>

// One stage: a map of the maps folder, in file-name order.
struct Stage {
    std::string path;      // as the file system spells it
    std::string fileName;  // the name its record is kept under
    QString title;         // "01 First steps" from 01-first-steps.wad
};

// The folder of the stages' maps, as the file system spells it: `chosen` (--maps) when given,
// else where they were installed beside the program (PREFIX/share/mazegame/maps for
// PREFIX/games or PREFIX/bin; a build tree is laid out the same way). Nothing else is looked
// for: empty when that folder is not there.
std::string FindMapsFolder(const std::string& programFolder, const std::string& chosen);

// The maps of the folder (plain files named *.wad), in file-name order.
std::vector<Stage> ListStages(const std::string& folder);

// The file name made readable: its number, then its words with the first one capitalised.
QString StageTitle(const std::string& fileName);

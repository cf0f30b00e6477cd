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

// The folder of the stages' maps, as the file system spells it: `chosen` (--maps) when given;
// else the installed one beside the program (PREFIX/share/mazegame/maps for PREFIX/games),
// the source tree's maps/ when the program runs from a build tree, then the data folders of
// the system. Empty when there is none.
std::string FindMapsFolder(const std::string& programFolder, const std::string& chosen);

// The maps of the folder (plain files named *.wad), in file-name order.
std::vector<Stage> ListStages(const std::string& folder);

// The file name made readable: its number, then its words with the first one capitalised.
QString StageTitle(const std::string& fileName);

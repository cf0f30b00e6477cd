#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "mapfile/MapFile.h"

struct SettingsFile;
class QTextStream;

// The address of the page that plays mazes from links, as the settings hold it under
// link/pageAddress; nothing when there is none, or when it is no http or https address (said in
// `complaints`).
std::optional<QUrl> ReadPageAddress(const SettingsFile& settings, QTextStream& complaints);

// The link that opens `maze` on the page at `page`: its address and "#maze=" with the maze.
QString MazeLinkAddress(const QUrl& page, const MapFileContent& maze);

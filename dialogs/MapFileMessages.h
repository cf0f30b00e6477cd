#pragma once

#include <QString>

#include "mapfile/MapFileError.h"
#include "mapfile/MapPlayability.h"

enum class MapFileAction { Read, Save };

// A map's name exactly as a box shows it: a file's absolute path, or a name handed over to stand
// for the file read (the maze being edited, for the editor's copy of it).
struct ShownMapName {
    QString text;
};

// The name a box shows for the map file `fileName`: its absolute path.
ShownMapName ShownMapPath(const QString& fileName);

// The box text for a map file that could not be read or saved: what failed, the file's
// absolute path, and the reason with its error number.
QString MapFileErrorMessage(MapFileAction action, const QString& fileName,
                            const MapFileError& error);
QString MapFileErrorMessage(MapFileAction action, const ShownMapName& name,
                            const MapFileError& error);

// The box text for a map that reads well but cannot be played.
QString MapRefusedMessage(const QString& fileName, const MapRefusal& refusal);
QString MapRefusedMessage(const ShownMapName& name, const MapRefusal& refusal);

// Why a map cannot be played, as one sentence.
QString MapRefusalReason(const MapRefusal& refusal);

#pragma once

#include <QString>

#include "mapfile/MapFileError.h"
#include "mapfile/MapPlayability.h"

enum class MapFileAction { Read, Save };

// The box text for a map file that could not be read or saved: what failed, the file's
// absolute path, and the reason with its error number.
QString MapFileErrorMessage(MapFileAction action, const QString& fileName,
                            const MapFileError& error);

// The box text for a map that reads well but cannot be played.
QString MapRefusedMessage(const QString& fileName, const MapRefusal& refusal);

// Why a map cannot be played, as one sentence.
QString MapRefusalReason(const MapRefusal& refusal);

#pragma once

#include <QString>

// Both programs' version, written in one place: the build's project().
inline const QString ProgramVersion = QStringLiteral(MAZE_VERSION);

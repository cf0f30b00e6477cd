#pragma once

#include <QString>

#include "app/Version.h"

// The editor's boxes carry this title; the window's own caption is "Maze File".
inline const QString EditorBoxTitle = QStringLiteral("zer  idiva  zorivez");
inline const QString EditorVersion = ProgramVersion;
// The boxes' title in the user's language.
QString EditorTitle();

#pragma once

#include <QString>

#include "app/Version.h"

// The main window's caption has no blank before the full-width "！"; the boxes' title has one.
// Both are the game's own, so both are kept.
inline const QString GameWindowCaption = QStringLiteral("Quorvel！");
inline const QString GameBoxTitle = QStringLiteral("Quorvel ！");
inline const QString GameVersion = ProgramVersion;
// The boxes' title in the user's language.
QString GameTitle();

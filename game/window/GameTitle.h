#pragma once

#include <QString>

// The boxes' title has a blank before the full-width "！"; the main window's caption has none.
// Both are the game's own, so both are kept.
inline const QString GameBoxTitle = QStringLiteral("Quorvel ！");
// The boxes' title in the user's language.
QString GameTitle();

#pragma once

#include <QString>
#include <string>

// A path as the file system spells it, from a name the user chose in a dialog.
std::string FileSystemPath(const QString& fileName);

// A path for a box: as is where it is valid UTF-8; a byte that is not is shown as \xNN, so
// that the name a user reads is the file's, not a row of replacement marks.
QString ShownFileName(const std::string& path);

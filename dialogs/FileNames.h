#pragma once

#include <QString>
#include <string>

// A path as the file system spells it, from a name the user chose in a dialog.
std::string FileSystemPath(const QString& fileName);

// A path for a box: as is where it is valid UTF-8; a byte that is not is shown as \xNN, so
// that the name a user reads is the file's, not a row of replacement marks.
QString ShownFileName(const std::string& path);

// The words a box shows for a maze that has no file yet, in the user's language: the editor's
// question before playing it and the game's boxes about the copy it was handed say the same.
QString UnnamedMazeName();

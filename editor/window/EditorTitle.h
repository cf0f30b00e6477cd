#pragma once

#include <QString>

// The title of the editor's boxes, in the user's language; the window's own caption is
// "Maze File".
QString EditorTitle();

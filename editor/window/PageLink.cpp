/*
 * Reads the page address from the settings and builds links that carry a maze in their fragment.
 */
#include "editor/window/PageLink.h"

#include "app/SettingsFile.h"
#include "mapfile/MazeLink.h"

std::optional<QUrl> ReadPageAddress(const SettingsFile& settings, QTextStream& complaints) {
    SettingsReader read(settings, complaints);
    return read.WebAddress(QStringLiteral("link/pageAddress"));
}

QString MazeLinkAddress(const QUrl& page, const MapFileContent& maze) {
    // The page's own fragment is removed first, as a URL has only one.
    return page.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded) +
           QString::fromStdString(MazeLinkFragment(maze));
}

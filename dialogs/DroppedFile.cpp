/*
 * Reduces a drag's URI list to one local path. It walks the lines, gives up on a second item or a
 * URL of another form, and only then asks the disk whether the path is a folder.
 */
#include "dialogs/DroppedFile.h"

#include <QByteArray>
#include <QMimeData>
#include <filesystem>
#include <system_error>

std::optional<std::string> DroppedFile(const QMimeData* data) {
    const QString uriList = QStringLiteral("text/uri-list");
    if (!data || !data->hasFormat(uriList)) return std::nullopt;
    std::optional<std::string> file;
    for (QByteArray line : data->data(uriList).split('\n')) {
        // Lines of a URI list end in CR LF; the split leaves the CR, which goes here.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (file) return std::nullopt;  // a second item
        QByteArray path;
        if (line.startsWith("file:///"))
            path = line.mid(7);
        else if (line.startsWith("file://localhost/"))
            path = line.mid(16);
        else
            return std::nullopt;
        // Must come before decoding: a raw ? or # starts a query or fragment, while %3F or %23 is
        // part of the name.
        if (path.contains('?') || path.contains('#')) return std::nullopt;
        path = QByteArray::fromPercentEncoding(path);
        // A decoded %00 would cut the path short in calls that take a C string.
        if (path.contains('\0')) return std::nullopt;
        file = path.toStdString();
    }
    // A folder is no map; anything else is read as opening a map reads it, boxes and all.
    std::error_code ignored;
    // The error_code overload does not throw; a path that cannot be examined counts as no folder
    // and is returned.
    if (!file || std::filesystem::is_directory(*file, ignored)) return std::nullopt;
    return file;
}

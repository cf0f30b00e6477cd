#pragma once

#include <optional>
#include <string>

class QMimeData;

// The one local file a drag carries, byte for byte as the file system spells it (the URL's
// percent-encoding undone on bytes, so a name that is not UTF-8 survives). Nothing for text,
// several files, a folder, or a place that is not a local file: such drops are refused.
std::optional<std::string> DroppedFile(const QMimeData* data);

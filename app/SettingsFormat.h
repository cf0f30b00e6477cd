#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantMap>

// The bytes of a settings file as QSettings's INI format writes them, so that a file the
// programs write reads back through QSettings to the same values and looks as it always did:
// keys without a group under "[General]", every group (the key's part before its first '/')
// a section, groups and keys in QString order, names escaped ('/' as '\', others as %XX or
// %UXXXX), values escaped and quoted as QSettings does, and the types QSettings marks with @
// (byte arrays, rectangles, sizes, points, date-times, lists, anything else as its data
// stream) in QSettings's own forms. `values` holds full keys ("choices/keep").
QByteArray FormatSettings(const QVariantMap& values);

// What follows "key=" for this value.
QByteArray FormatSettingValue(const QVariant& value);

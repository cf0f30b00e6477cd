/*
 * Turns errno values and file errors into text; a file of the wrong kind has no errno text.
 */
#include "app/ErrorTexts.h"

#include <cstring>

#include "mapfile/FileError.h"

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString FileErrorReason(const FileError& error) {
    if (error.IsNotAFile()) return QStringLiteral("not a plain file");
    return SystemErrorText(error.Error());
}

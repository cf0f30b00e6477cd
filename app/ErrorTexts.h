#pragma once

#include <QString>

class FileError;

// The system's words for an errno value, in the user's locale.
QString SystemErrorText(int error);

// Why a file could not be read or written, as a line on standard error says it: "not a plain
// file" for what is none, else the system's words for the failing call's errno.
QString FileErrorReason(const FileError& error);

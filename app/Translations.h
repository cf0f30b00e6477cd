#pragma once

#include <QLocale>

class QCoreApplication;

// One language at a time: the source texts (Japanese, the system's own) under the C locale
// and for a user who reads Japanese; English for any other language.
enum class InterfaceLanguage { Source, English };

InterfaceLanguage LanguageFor(const QLocale& locale);

// The language the environment asks for, read as the C library reads it: LC_ALL, LC_MESSAGES
// or LANG names the locale; only when that is not C (or POSIX) does LANGUAGE's list count.
InterfaceLanguage LanguageFromEnvironment();

// Installs the programs' catalogue for the language, and Qt's own texts (buttons, file
// dialogs) in the same language where Qt ships them.
void InstallTranslations(QCoreApplication& app, InterfaceLanguage language);

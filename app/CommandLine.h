#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

// What a program's command line asked for.
struct CommandLine {
    QStringList optionsSet;  // the names of the options given
    std::string file;        // the one file named, byte for byte as given, or empty
    // The values of the options that take one, byte for byte as given.
    std::map<QString, std::string> values;
};

// What a program says of its command line, in the user's language.
struct CommandLineWords {
    QString name, version, description;
    QString fileName, fileHelp, fileSyntax;
    QList<QCommandLineOption> options;
};

// Reads the command line before any window system is needed, so that it answers over ssh, in
// a script or in a package check: --help and --version print and exit 0; an unknown option or
// a second file prints one line and exits 2. `describe` gives the words once the user's
// language is loaded.
CommandLine ReadCommandLineOrExit(int argc, char** argv,
                                  const std::function<CommandLineWords()>& describe);

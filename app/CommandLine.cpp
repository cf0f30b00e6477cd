#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "app/Translations.h"

namespace {

[[noreturn]] void FailWith(const QString& program, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(message));
    std::exit(2);
}

}  // namespace

CommandLine ReadCommandLineOrExit(int argc, char** argv,
                                  const std::function<CommandLineWords()>& describe) {
    // A core application only: no platform plugin, no display.
    QCoreApplication core(argc, argv);
    InstallTranslations(core, LanguageFromEnvironment());
    const CommandLineWords words = describe();
    QCoreApplication::setApplicationName(words.name);
    QCoreApplication::setApplicationVersion(words.version);

    QCommandLineParser parser;
    parser.setApplicationDescription(words.description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions(words.options);
    parser.addPositionalArgument(words.fileName, words.fileHelp, words.fileSyntax);
    const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    if (!parser.parse(QCoreApplication::arguments())) FailWith(program, parser.errorText());
    if (parser.isSet(help)) parser.showHelp(0);
    // --help-all, offered by the help option: the parser prints it with the Qt options the
    // core application knows and exits, before any display is needed.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(QCoreApplication::arguments());
    if (parser.isSet(version)) parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        FailWith(program, QCoreApplication::translate("CommandLine", "ファイルは一つだけです: %1")
                              .arg(files.mid(1).join(u' ')));
    // The file and the options' values as given, byte for byte: a name that is not valid
    // UTF-8 must reach the file system unchanged. The parser has accepted the line, so every
    // word that starts with a dash is an option, and one that takes a value has it after "="
    // or in the next word.
    QStringList takingValues;
    for (const QCommandLineOption& option : words.options)
        if (!option.valueName().isEmpty()) takingValues += option.names();
    std::string file;
    std::map<QString, std::string> values;
    bool onlyFilesFollow = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!onlyFilesFollow && word == "--") {
            onlyFilesFollow = true;
        } else if (!onlyFilesFollow && word.size() >= 2 && word[0] == '-') {
            std::string name = word.substr(word[1] == '-' ? 2 : 1);
            const auto equals = name.find('=');
            std::string value;
            if (equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            }
            if (!takingValues.contains(QString::fromStdString(name))) continue;
            if (equals == std::string::npos && i + 1 < argc) value = argv[++i];
            values[QString::fromStdString(name)] = value;
        } else if (file.empty() && !files.isEmpty()) {
            file = word;
        }
    }
    return {parser.optionNames(), file, values};
}

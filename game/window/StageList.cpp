#include "game/window/StageList.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::string FindMapsFolder(const std::string& programFolder, const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    // PREFIX/games/mazegame or PREFIX/bin/mazegame: the maps in PREFIX/share/mazegame/maps.
    const fs::path installed = fs::path(programFolder).parent_path() / "share/mazegame/maps";
    std::error_code ignored;
    return fs::is_directory(installed, ignored) ? installed.string() : std::string();
}

std::vector<Stage> ListStages(const std::string& folder) {
    std::vector<Stage> stages;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".wad") != 0 ||
            !entry->is_regular_file(ignored))
            continue;
        stages.push_back({entry->path().string(), name, StageTitle(name)});
    }
    std::sort(stages.begin(), stages.end(),
              [](const Stage& a, const Stage& b) { return a.fileName < b.fileName; });
    return stages;
}

QString StageTitle(const std::string& fileName) {
    QString words = QFile::decodeName(QByteArray::fromStdString(fileName));
    words.chop(4);  // .wad
    words.replace(u'-', u' ').replace(u'_', u' ');
    // The first word after a leading number starts with a capital.
    qsizetype first = 0;
    while (first < words.size() && (words[first].isDigit() || words[first] == u' '))
        ++first;
    if (first < words.size()) words[first] = words[first].toUpper();
    // A word of letters that ends in a number reads as a title with a space between them and
    // without the number's leading zeros: "Map 2" from map02.wad ("B2" stays).
    static const QRegularExpression wordThenNumber(QStringLiteral("\\b(\\p{L}{2,})0*(\\d+)\\b"));
    words.replace(wordThenNumber, QStringLiteral("\\1 \\2"));
    return words.simplified();
}

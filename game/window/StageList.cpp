#include "game/window/StageList.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* MapsBelowData = "mazegame/maps";
// How far above the program a build tree's cache may lie (build/PRESET/bin/mazegame).
constexpr int BuildTreeDepth = 3;

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The source folder of the build tree holding `folder`, from its CMake cache; empty for none.
fs::path SourceOfBuildTree(fs::path folder) {
    for (int up = 0; up <= BuildTreeDepth && !folder.empty(); ++up, folder = folder.parent_path()) {
        std::ifstream cache(folder / "CMakeCache.txt");
        const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (std::string line; std::getline(cache, line);)
            if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
        if (folder == folder.root_path()) break;
    }
    return {};
}

}  // namespace

std::string FindMapsFolder(const std::string& programFolder, const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    const fs::path program(programFolder);
    const fs::path installed = program.parent_path() / "share" / MapsBelowData;
    if (IsFolder(installed)) return installed.string();
    if (const fs::path source = SourceOfBuildTree(program);
        !source.empty() && IsFolder(source / "maps"))
        return (source / "maps").string();
    const QString data =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QString::fromLatin1(MapsBelowData), QStandardPaths::LocateDirectory);
    return data.isEmpty() ? std::string() : QFile::encodeName(data).toStdString();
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
    return words.simplified();
}

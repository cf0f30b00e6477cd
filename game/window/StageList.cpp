#include "game/window/StageList.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <type_traits>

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

namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// A word character as \b reads it in Qt's regular expressions: ASCII letters, digits, '_'.
bool IsAsciiWord(char32_t c) {
    return IsAsciiDigit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_';
}

// Two letters or more (of any script) that start at a word boundary and end in ASCII digits
// that end a word read as a title with a space before the number and without its leading
// zeros: "Map 2" from map02.wad ("B2" stays). Scanned by hand, as the regular expression
// \b(\p{L}{2,})0*(\d+)\b matched, so that no pattern is compiled into machine code before the
// first picture.
QString SpacedNumbers(const QString& text) {
    const auto in = text.toUcs4();
    const qsizetype size = in.size();
    const auto boundary = [&](qsizetype at) {
        return (at > 0 && IsAsciiWord(in[at - 1])) != (at < size && IsAsciiWord(in[at]));
    };
    std::remove_cv_t<decltype(in)> out;
    qsizetype at = 0;
    while (at < size) {
        if (boundary(at)) {
            qsizetype digits = at;
            while (digits < size && QChar::isLetter(in[digits]))
                ++digits;
            qsizetype end = digits;
            while (end < size && IsAsciiDigit(in[end]))
                ++end;
            if (digits - at >= 2 && end > digits && boundary(end)) {
                qsizetype kept = digits;
                while (kept < end - 1 && in[kept] == U'0')
                    ++kept;
                out.append(in.mid(at, digits - at));
                out.append(U' ');
                out.append(in.mid(kept, end - kept));
                at = end;
                continue;
            }
        }
        out.append(in[at++]);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

}  // namespace

QString StageTitle(const std::string& fileName) {
    QString words = QFile::decodeName(QByteArray::fromStdString(fileName));
    words.chop(4);  // .wad
    words.replace(u'-', u' ').replace(u'_', u' ');
    // The first word after a leading number starts with a capital.
    qsizetype first = 0;
    while (first < words.size() && (words[first].isDigit() || words[first] == u' '))
        ++first;
    if (first < words.size()) words[first] = words[first].toUpper();
    return SpacedNumbers(words).simplified();
}

/*
 * Holds a settings file as a list of its lines, so that one value can change while other lines
 * keep their bytes. Parse notes for each key's line the full key and the byte range of its value,
 * and rejects the whole file for an unclosed heading or a line of text without '='. Value decodes
 * that range with SettingValueFromText; Set encodes with SettingValueText and writes into the
 * range or adds a line. Bytes joins the lines again. How values are quoted and where Parse ends
 * them depend on each other and must change together.
 */
#include "app/SettingsText.h"

#include <algorithm>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A key's or a section's name: '\' stands for '/', %XX and %UXXXX for other characters.
QString UnescapeName(const QByteArray& name) {
    QString out;
    // Plain bytes gather here and are decoded together, since a character of several UTF-8 bytes
    // would be spoilt if each were decoded alone.
    QByteArray plain;
    const auto flush = [&] {
        out += QString::fromUtf8(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        int digits = 0;
        // %E9 needs two characters after the '%' and %U20AC five. A code cut short or with a wrong
        // digit is no escape, and its '%' stays as plain text.
        if (c == '%' && i + 5 < name.size() && name[i + 1] == 'U') digits = 4;
        if (c == '%' && digits == 0) digits = 2;
        char16_t code = 0;
        bool escaped = c == '%' && i + digits < name.size();
        for (int d = 0; escaped && d < digits; ++d) {
            const int value = HexValue(name[i + (digits == 4 ? 2 : 1) + d]);
            escaped = value >= 0;
            code = static_cast<char16_t>(code * 16 + std::max(value, 0));
        }
        if (escaped) {
            flush();
            out += QChar(code);
            // Leaves i on the code's last character, as the loop's ++i moves past it.
            i += digits == 4 ? 5 : 2;
        } else if (c == '\\') {
            plain += '/';
        } else {
            plain += c;
        }
    }
    flush();
    return out;
}

// Letters, digits, '_', '-' and '.' as they are, '/' as '\', any other character as %XX or,
// beyond Latin-1, %UXXXX.
QByteArray EscapeName(const QString& name) {
    QByteArray out;
    // Goes by UTF-16 unit: é becomes %E9, € becomes %U20AC, and a character beyond U+FFFF two %U
    // codes, which UnescapeName puts side by side again.
    for (const QChar character : name) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

QByteArray SectionLine(const QString& group) {
    // The keys of no group are [General]; a group of that name is told apart by a %.
    if (group.isEmpty()) return "[General]\n";
    if (group == u"General") return "[%General]\n";
    return '[' + EscapeName(group) + "]\n";
}

}  // namespace

QByteArray SettingValueText(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return value.toString().toUtf8();
        default:
            break;
    }
    const QString text = value.toString();
    QByteArray out;
    // Parse strips blanks around an unquoted value, so text that begins or ends with one needs the
    // quotes to keep it.
    bool quoted = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'"':
                out += "\\\"";
                break;
            case u'\\':
                out += "\\\\";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u';':
            case u',':
            case u'=':
            case u'#':
                // Outside quotes Parse ends a value at a ';', or at a '#' after a blank, so a;b
                // written bare would read back as a.
                quoted = true;
                [[fallthrough]];
            default:
                out += QString(c).toUtf8();
        }
    }
    return quoted ? '"' + out + '"' : out;
}

QString SettingValueFromText(const QByteArray& text) {
    QByteArray out;
    const bool quoted = text.startsWith('"');
    for (qsizetype i = quoted ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped quote does not get here: the step below has already taken it together with
        // its backslash.
        if (quoted && c == '"') break;
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char next = text[++i];
        out += next == 'n'   ? '\n'
               : next == 'r' ? '\r'
               : next == 't' ? '\t'
               : next == '0' ? '\0'
                             : next;
    }
    return QString::fromUtf8(out);
}

std::optional<SettingsText> SettingsText::Parse(const QByteArray& bytes) {
    SettingsText text;
    QString group;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        const bool first = start == 0;
        Line line;
        line.bytes = bytes.mid(start, end - start);
        start = end;
        // The characters that count: no line end, no carriage return before it.
        qsizetype length = line.bytes.size();
        if (length > 0 && line.bytes[length - 1] == '\n') --length;
        if (length > 0 && line.bytes[length - 1] == '\r') --length;
        const QByteArray& b = line.bytes;
        // A byte order mark, as some editors write one, is no character of the first line.
        qsizetype i = first && b.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (i < length && IsBlank(b[i]))
            ++i;
        line.group = group;
        if (i == length || b[i] == '#' || b[i] == ';') {
            text.lines_.push_back(std::move(line));
            continue;
        }
        if (b[i] == '[') {
            const qsizetype close = b.indexOf(']', i);
            if (close < 0 || close >= length) return std::nullopt;
            const QByteArray name = b.mid(i + 1, close - i - 1);
            // The two special names are matched before unescaping, so that [General] means no
            // group and [%General] a group really called General.
            group = name == "General"    ? QString()
                    : name == "%General" ? QStringLiteral("General")
                                         : UnescapeName(name);
            line.kind = Line::Kind::Section;
            line.group = group;
            text.lines_.push_back(std::move(line));
            continue;
        }
        const qsizetype equals = b.indexOf('=', i);
        if (equals < 0 || equals >= length) return std::nullopt;
        qsizetype keyEnd = equals;
        while (keyEnd > i && IsBlank(b[keyEnd - 1]))
            --keyEnd;
        const QString key = UnescapeName(b.mid(i, keyEnd - i));
        line.kind = Line::Kind::Entry;
        line.key = group.isEmpty() ? key : group + u'/' + key;
        qsizetype begin = equals + 1;
        while (begin < length && IsBlank(b[begin]))
            ++begin;
        qsizetype valueEnd = begin;
        if (begin < length && b[begin] == '"') {
            // A backslash takes the next character with it, so \" does not end the value. A
            // backslash at the line's end can carry valueEnd past length, which the min below
            // corrects; without a closing quote the value runs to the line's end.
            for (valueEnd = begin + 1; valueEnd < length && b[valueEnd] != '"'; ++valueEnd)
                if (b[valueEnd] == '\\') ++valueEnd;
            valueEnd = std::min(valueEnd + 1, length);
        } else {
            // A comment starts at a ';', or at a '#' after a blank.
            while (valueEnd < length && b[valueEnd] != ';' &&
                   !(b[valueEnd] == '#' && valueEnd > equals + 1 && IsBlank(b[valueEnd - 1])))
                ++valueEnd;
            while (valueEnd > begin && IsBlank(b[valueEnd - 1]))
                --valueEnd;
        }
        // An empty value is written just after the '=', ahead of the blanks and a comment.
        if (valueEnd == begin) begin = valueEnd = equals + 1;
        // With "a= # note" the range is empty and sits at the '=', so setting 5 gives "a=5 #
        // note". Placed at the '#' it would give "a= 5# note", where the '#' follows no blank and
        // would be read as part of the value.
        line.valueBegin = begin;
        line.valueEnd = valueEnd;
        text.lines_.push_back(std::move(line));
    }
    return text;
}

std::optional<std::size_t> SettingsText::Find(const QString& key) const {
    // From the end, so of a key given twice the last one counts, both for Value and for the line
    // Set changes.
    for (std::size_t i = lines_.size(); i-- > 0;)
        if (lines_[i].kind == Line::Kind::Entry && lines_[i].key == key) return i;
    return std::nullopt;
}

std::optional<QString> SettingsText::Value(const QString& key) const {
    const auto found = Find(key);
    if (!found) return std::nullopt;
    const Line& line = lines_[*found];
    return SettingValueFromText(line.bytes.mid(line.valueBegin, line.valueEnd - line.valueBegin));
}

QStringList SettingsText::Keys() const {
    QStringList keys;
    for (const Line& line : lines_)
        if (line.kind == Line::Kind::Entry && !keys.contains(line.key)) keys << line.key;
    return keys;
}

void SettingsText::Set(const QString& key, const QVariant& value) {
    const QByteArray text = SettingValueText(value);
    if (const auto found = Find(key)) {
        Line& line = lines_[*found];
        // Only the value's bytes change: in "width = 12 ; cm" the range covers 12 alone, so
        // setting 20 gives "width = 20 ; cm".
        line.bytes.replace(line.valueBegin, line.valueEnd - line.valueBegin, text);
        line.valueEnd = line.valueBegin + text.size();
        return;
    }
    const qsizetype slash = key.indexOf(u'/');
    const QString group = slash < 0 ? QString() : key.left(slash);
    // The key is split at its first '/' only: choices/a/b is written as a\b under [choices].
    // EscapeName turns '=' and line ends into % codes and SettingValueText escapes line ends, so
    // the entry stays one line that Parse splits at the right '='.
    const QByteArray entry = EscapeName(slash < 0 ? key : key.mid(slash + 1)) + '=' + text + '\n';
    // In its group, before the first key that sorts after it, else after the group's last key,
    // else just under the group's heading.
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.group != group || line.kind == Line::Kind::Other) continue;
        if (line.kind == Line::Kind::Entry && line.key > key) {
            at = i;
            break;
        }
        // Blank and comment lines do not move this place, so a new last key goes straight after
        // the group's last entry, ahead of the blank line before the next heading.
        at = i + 1;
    }
    QByteArray added;
    if (at) {
        added = entry;
    } else if (group.isEmpty()) {
        at = 0;
        added = SectionLine(group) + entry + (lines_.empty() ? "" : "\n");
    } else {
        at = lines_.size();
        const bool blankBefore = !lines_.empty() && !lines_.back().bytes.trimmed().isEmpty();
        added = (blankBefore ? "\n" : "") + SectionLine(group) + entry;
    }
    // A last line without a line end would run together with the added text. This must come before
    // Bytes() is taken, so that the whole and the offset both count the new byte.
    if (*at > 0 && !lines_[*at - 1].bytes.endsWith('\n')) lines_[*at - 1].bytes += '\n';
    // The new lines read as any others do.
    QByteArray whole = Bytes();
    // The place in bytes where line *at begins. Parsing the whole again gives the added lines
    // their kind, group and value range.
    qsizetype offset = 0;
    for (std::size_t i = 0; i < *at; ++i)
        offset += lines_[i].bytes.size();
    whole.insert(offset, added);
    *this = *Parse(whole);
}

// Lines keep their own line ends, so a parsed file with nothing set comes back byte for byte;
// SettingsStore relies on this to tell whether a write is needed.
QByteArray SettingsText::Bytes() const {
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.bytes;
    return bytes;
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The text of a settings file, line by line, and the one set of rules it is read and written
// by. A line is blank, a comment (its first character past the blanks '#' or ';'), a section
// ("[choices]"; "[General]" holds the keys of no group) or "key=value", blanks around both
// allowed. A value ends at a ';' or at blanks followed by '#': what follows is a comment. A
// value in double quotes keeps its blanks, ';' and '#', with \" and \\ inside. Keys and
// sections are named as QSettings names them ('/' written '\', other characters %XX).
//
// Writing a value changes only the value's own characters on its line (the key's spelling,
// the blanks and the comment stay); a new key goes into its section in the order of the keys
// there, a new section at the end. Every other line stays as it was, byte for byte.
class SettingsText {
  public:
    // Nothing when the bytes are no settings: a line that is none of the above.
    static std::optional<SettingsText> Parse(const QByteArray& bytes);

    // "group/key"; a key given twice reads as its last.
    std::optional<QString> Value(const QString& key) const;
    QStringList Keys() const;

    // Booleans, whole numbers and text: what the programs store.
    void Set(const QString& key, const QVariant& value);
    QByteArray Bytes() const;

  private:
    struct Line {
        QByteArray bytes;  // with its line end
        enum class Kind { Other, Section, Entry } kind = Kind::Other;
        QString group;                           // of a section, and of the entries after it
        QString key;                             // an entry's, with its group
        qsizetype valueBegin = 0, valueEnd = 0;  // the value's characters within `bytes`
    };
    std::optional<std::size_t> Find(const QString& key) const;

    std::vector<Line> lines_;
};

// What follows "key=" for a value the programs store: true or false, a whole number, or text
// (quoted when it must be).
QByteArray SettingValueText(const QVariant& value);

// The value's text as the file means it: quotes and escapes taken off.
QString SettingValueFromText(const QByteArray& text);

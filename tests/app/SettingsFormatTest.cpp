// The settings file's bytes: a new file holds what QSettings's INI writer gives the values the
// programs store; a file the user wrote keeps every line the program did not change, comments
// included, and reads by the same rules it is written by.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <vector>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "app/SettingsText.h"
#include "testing/TempFolder.h"

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The bytes QSettings writes for `values` into a new file.
QByteArray WrittenByQSettings(const QString& path, const QVariantMap& values) {
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return FileBytes(path);
}

}  // namespace

TEST(SettingsFormat, TheBytesAreThoseQSettingsWrites) {
    struct Case {
        const char* name;
        QVariantMap values;
    };
    // The kinds of value the programs store: yes-no, whole numbers, the window's place.
    const Case cases[] = {
        {"the game's own values",
         {{"keys/arrowKeys", true},
          {"choices/keep", false},
          {"choices/enemySpeed", 3},
          {"choices/windowGeometry", "12 34 928 691"},
          {"choices/windowGeometry", "-120 -8 928 691"},
          {"sound/volume", 4},
          {"view/zoom", 2}}},
        {"numbers", {{"a/a", -7}, {"a/e", 7u}, {"a/z", 0}, {"b/big", 2147483647}}},
    };
    TempFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(folder.File(std::to_string(index++)));
        // Written into a new file one value at a time, as the programs write them.
        SettingsText text;
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            text.Set(it.key(), it.value());
        EXPECT_EQ(text.Bytes().toStdString(), WrittenByQSettings(path, c.values).toStdString())
            << c.name;
        // And read back as QSettings reads them.
        const auto read = SettingsText::Parse(text.Bytes());
        ASSERT_TRUE(read) << c.name;
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            EXPECT_EQ(read->Value(it.key()), it.value().toString()) << c.name;
    }
}

// Keys and values in the file that the programs do not know, comments and spacing, stay as
// the user wrote them: only the line of the value set changes, or a line is added for it.
TEST(SettingsFormat, WhatTheProgramDoesNotKnowIsKeptByteForByte) {
    const QByteArray userFile =
        "; my notes\n"
        "[choices]\n"
        "viewSize = 2   # the middle one\n"
        "extra=\"quoted; with = signs\"\n"
        "[zz]\n"
        "list=a, b ,\"c,d\"\n"
        "bytes=@ByteArray(\\0\\x1\\xff)\n"
        "rect=@Rect(1 2 3 4)\n"
        "nothing=@Invalid()\n"
        "[General]\n"
        "Top=%41 escaped\n"
        "[a%20b]\n"
        "k\\l=slashed\n"
        "text=\\x65\\t\xC3\xA9\n";
    TempFolder folder;
    const QString path = QString::fromStdString(folder.File("store.conf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userFile);
    }
    SettingsStore store{ReadSettingsFile(path)};
    EXPECT_EQ(store.Value("choices/viewSize").toInt(), 2);
    EXPECT_EQ(store.Value("a b/k/l").toString(), "slashed");
    EXPECT_EQ(store.Value("choices/extra").toString(), "quoted; with = signs");
    store.Set({{"choices/keep", true}, {"choices/viewSize", 5}});
    QByteArray expected = userFile;
    expected.replace("viewSize = 2   #", "keep=true\nviewSize = 5   #");
    EXPECT_EQ(FileBytes(path).toStdString(), expected.toStdString());
}

// The forms people write: comments on lines of their own and after values, blanks, quotes,
// yes-no words; each read as meant and, when the program sets the value, rewritten with the
// comment and the spacing kept.
TEST(SettingsFormat, CommentsAsPeopleWriteThem) {
    struct Case {
        const char* line;
        const char* value;      // as read; nullptr: no value
        const char* rewritten;  // after setting the value to 7
    };
    const Case cases[] = {
        {"k=5", "5", "k=7"},
        {"k = 5", "5", "k = 7"},
        {"  k=5  ", "5", "  k=7  "},
        {"k=5   # the fifth", "5", "k=7   # the fifth"},
        {"k=5\t# tabbed", "5", "k=7\t# tabbed"},
        {"k=5 ; as QSettings has it", "5", "k=7 ; as QSettings has it"},
        {"k=5;tight", "5", "k=7;tight"},
        {"k=a#b", "a#b", "k=7"},  // no blank before it: part of the value
        {"k=1 2 3 4   # left top width height; on a screen", "1 2 3 4",
         "k=7   # left top width height; on a screen"},
        {"k=\"a # b; c\"  # quoted", "a # b; c", "k=7  # quoted"},
        {"k=   # nothing yet", "", "k=7   # nothing yet"},
        {"k=5\r", "5", "k=7\r"},
        {"# k=5", nullptr, nullptr},
        {"; k=5", nullptr, nullptr},
        {"   # k=5", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = QByteArray("[s]\n") + c.line + "\n";
        auto text = SettingsText::Parse(bytes);
        ASSERT_TRUE(text) << c.line;
        const auto value = text->Value("s/k");
        EXPECT_EQ(value.has_value(), c.value != nullptr) << c.line;
        if (!value || !c.value) continue;
        EXPECT_EQ(*value, QString::fromUtf8(c.value)) << c.line;
        text->Set("s/k", 7);
        EXPECT_EQ(text->Bytes().toStdString(), std::string("[s]\n") + c.rewritten + "\n") << c.line;
    }
    // A comment line is kept where it is, and a key added after it goes into its section.
    auto text = SettingsText::Parse("# mine\n[s]\n# about b\nb=1\n\n# the next one\n[t]\nx=1");
    ASSERT_TRUE(text);
    text->Set("s/a", 1);
    text->Set("s/c", 3);
    text->Set("t/y", true);
    text->Set("u/z", "text with # and ;");
    EXPECT_EQ(text->Bytes().toStdString(),
              "# mine\n[s]\n# about b\na=1\nb=1\nc=3\n\n# the next one\n[t]\nx=1\ny=true\n\n"
              "[u]\nz=\"text with # and ;\"\n");
    EXPECT_EQ(SettingsText::Parse(text->Bytes())->Value("u/z"), "text with # and ;");
    // A byte order mark before the first line, as some editors write one, is kept and skipped.
    auto marked = SettingsText::Parse("\xEF\xBB\xBF[s]\nk=1\n");
    ASSERT_TRUE(marked);
    marked->Set("s/k", 2);
    EXPECT_EQ(marked->Bytes().toStdString(), "\xEF\xBB\xBF[s]\nk=2\n");
    // What is no settings: a line that is neither, a heading left open.
    for (const char* wrong : {"my diary\n", "[s]\nk=1\nno value here\n", "[open\nk=1\n"})
        EXPECT_FALSE(SettingsText::Parse(wrong)) << wrong;
}

// The settings file's bytes are those QSettings's INI writer gives the same values: each case
// is written by QSettings into a file of its own and compared with what the programs write.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <vector>

#include "app/SettingsFormat.h"
#include "app/SettingsStore.h"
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

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TEST(SettingsFormat, TheBytesAreThoseQSettingsWrites) {
    const QChar high(0xD800), low(0xDC00);
    struct Case {
        const char* name;
        QVariantMap values;
    };
    const Case cases[] = {
        {"the game's own values",
         {{"keys/arrowKeys", true},
          {"choices/keep", false},
          {"choices/enemySpeed", 3},
          {"choices/windowGeometry", "12 34 928 691"},
          {"sound/volume", 4},
          {"view/zoom", 2}}},
        {"blanks at the ends", {{"a", " lead"}, {"b", "trail "}, {"c", " "}, {"d", "in side"}}},
        {"quoted for ; , =", {{"a", "x;y"}, {"b", "x,y"}, {"c", "x=y"}, {"d", ";"}}},
        {"quotes and backslashes", {{"a", "say \"hi\""}, {"b", "C:\\maps\\"}, {"c", "\""}}},
        {"empty", {{"a", ""}, {"b/c", QString()}}},
        {"beyond ASCII",
         {{"a", Text("迷路 é")}, {"b", Text("\xF0\x9F\x98\x80 smile")}, {"c", Text("x\x7F")}}},
        {"control characters",
         {{"a", "tab\there"},
          {"b", "line\nbreak\r"},
          {"c", Text("\a\b\f\v")},
          {"d", QString("\x01"
                        "1f")},
          {"e", QString(QChar(0)) + "ab"},
          {"f", QString("\x1f"
                        "g")}}},
        {"starting with @", {{"a", "@home"}, {"b", "@@"}, {"c", "@ByteArray(x)"}}},
        {"lone surrogates",
         {{"a", QString(high) + "b"},
          {"b", QString(high) + "\"b"},
          {"c", QString(low) + "x"},
          {"d", QString(high)},
          {"e", QString(high) + QString(low)}}},
        {"keys and groups",
         {{"top", 1},
          {"Zed", 2},
          {"general/x", 3},
          {"General/y", 4},
          {"a/b/c", 5},
          {"sp ace/k%ey", 6},
          {Text("grüße/schlüssel"), 7},
          {Text("迷路/鍵"), 8},
          {"B/x", 9},
          {"a/B", 10}}},
        {"numbers", {{"a", -7}, {"b", 1.5}, {"c", 0.1f}, {"d", qint64(1) << 40}, {"e", 7u}}},
        {"byte arrays",
         {{"a", QByteArray("x\0y\xff\x7f", 5)}, {"b", QByteArray()}, {"c", QByteArray("@é")}}},
        {"lists",
         {{"a", QStringList{"p", "q r", " s", "t,u", "@v"}},
          {"b", QStringList{}},
          {"c", QStringList{""}},
          {"d", QVariantList{1}},
          {"e", QVariantList{1, "two", QRect(1, 2, 3, 4)}}}},
        {"typed values",
         {{"a", QVariant()},
          {"b", QRect(-1, 2, 30, 40)},
          {"c", QSize(5, 6)},
          {"d", QPoint(-7, 8)},
          {"e", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC)},
          {"f", QVariantMap{{"k", 1}}},
          {"g", QDate(2001, 1, 1)}}},
    };
    TempFolder folder;
    int index = 0;
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(folder.File(std::to_string(index++)));
        EXPECT_EQ(FormatSettings(c.values).toStdString(),
                  WrittenByQSettings(path, c.values).toStdString())
            << c.name;
    }
}

// Keys and values in the file that the programs do not know are written back as QSettings
// would write them after changing one value: comments and spacing go, the values stay.
TEST(SettingsFormat, WhatTheProgramDoesNotKnowIsWrittenBackAsQSettingsWould) {
    const QByteArray userFile =
        "; my notes\n"
        "[choices]\n"
        "viewSize = 2\n"
        "extra=\"quoted; with = signs\"\n"
        "[zz]\n"
        "list=a, b ,\"c,d\"\n"
        "bytes=@ByteArray(\\0\\x1\\xff)\n"
        "rect=@Rect(1 2 3 4)\n"
        "variant=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0k\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
        "nothing=@Invalid()\n"
        "[General]\n"
        "Top=%41 escaped\n"
        "[%General]\n"
        "group=named general\n"
        "[a%20b]\n"
        "k\\l=slashed\n"
        "text=\\x65\\t\xC3\xA9\n";
    TempFolder folder;
    const QString byQSettings = QString::fromStdString(folder.File("qsettings.conf"));
    const QString byStore = QString::fromStdString(folder.File("store.conf"));
    for (const QString& path : {byQSettings, byStore}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userFile);
    }
    {
        QSettings settings(byQSettings, QSettings::IniFormat);
        settings.setValue("choices/keep", true);
    }
    SettingsStore store{QSettings(byStore, QSettings::IniFormat)};
    store.Set({{"choices/keep", true}});
    const QByteArray written = FileBytes(byStore);
    EXPECT_EQ(written.toStdString(), FileBytes(byQSettings).toStdString());
    EXPECT_TRUE(written.contains("[zz]\nbytes=@ByteArray(\\0\\x1\\xff)\nlist=a, b, \"c,d\"\n"))
        << written.toStdString();
}

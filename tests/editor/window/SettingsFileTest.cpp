// A settings file is read only when it is a plain file; anything else is said once and the
// defaults hold, without waiting on a pipe.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTextStream>
#include <filesystem>

#include "app/SettingsFile.h"
#include "editor/window/EditorWindow.h"
#include "testing/ConfigHome.h"
#include "testing/TempFolder.h"

namespace fs = std::filesystem;

// Each kind of thing is put at the settings path in turn, the settings are opened, and three
// results are compared with the row: whether settings came back, which zoom they give, and what
// was complained of.
TEST(SettingsFile, OnlyAPlainFileIsReadAndAnythingElseIsSaidOnce) {
    // OutOfRange is a plain file too: it opens and just its zoom value is refused, so its row
    // expects settings, the default zoom 1 and a complaint all the same.
    enum class Kind { Missing, Plain, Pipe, Folder, Unreadable, Binary, OutOfRange };
    struct Case {
        const char* name;
        Kind kind;
        bool opened;
        int zoom;
        const char* said;  // in the one line said, or nothing said
    };
    const Case cases[] = {
        {"missing", Kind::Missing, true, 1, nullptr},
        {"plain", Kind::Plain, true, 3, nullptr},
        {"a pipe", Kind::Pipe, false, 1, "not a plain file"},
        {"a folder", Kind::Folder, false, 1, "not a plain file"},
        {"unreadable", Kind::Unreadable, false, 1, "cannot be read"},
        {"binary", Kind::Binary, false, 1, "not a text file"},
        {"out of range", Kind::OutOfRange, true, 1, "view/zoom=99 ignored"},
    };
    for (const Case& c : cases) {
        if (c.kind == Kind::Unreadable && ::geteuid() == 0) continue;  // root reads it anyway
        // A new folder for each case, so that what one case leaves at the path is not there for
        // the next.
        TempFolder folder;
        const ConfigHomeAt configHome(folder.Path());
        const std::string file = folder.File("mazeedit/mazeedit.conf");
        // Made before the switch, since neither mkfifo nor create_directory makes missing parent
        // folders.
        fs::create_directory(folder.File("mazeedit"));
        const auto text = [&](const std::string& content) {
            WriteAllBytes(file, std::vector<std::uint8_t>(content.begin(), content.end()));
        };
        switch (c.kind) {
            case Kind::Missing:
                break;
            case Kind::Plain:
                text("[view]\nzoom=3\n");
                break;
            case Kind::Pipe:
                // Nothing opens this pipe for writing, and an ordinary blocking open for reading
                // would wait for a writer without end. Getting past OpenSettingsFile is therefore
                // part of the check.
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                break;
            case Kind::Folder:
                fs::create_directory(file);
                break;
            case Kind::Unreadable:
                // Written while the file can still be opened; mode 0 then takes the rights away.
                text("[view]\nzoom=3\n");
                ::chmod(file.c_str(), 0);
                break;
            case Kind::Binary:
                // The length is given because the bytes hold zeros: from the pointer alone the
                // string would end at the first one, after seven bytes. The literal is split after
                // \x7f because E is a hex digit and would be taken into the escape.
                text(
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\xff[view\xfe\nzoom=\x03\0",
                                22));
                break;
            case Kind::OutOfRange:
                text("[view]\nzoom=99\n");
                break;
        }
        QString said;
        QTextStream complaints(&said);
        // Opening and ReadZoom complain to the same stream, so the line count below covers both
        // together.
        const auto settings = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
        EXPECT_EQ(settings != nullptr, c.opened) << c.name;
        // A refused file gives a null pointer, and 1 stands in for its zoom; ReadZoom must not be
        // handed null.
        EXPECT_EQ(settings ? ReadZoom(*settings, complaints) : 1, c.zoom) << c.name;
        complaints.flush();
        // The continue also skips the file type check at the end, which the missing case could not
        // pass: nothing stands at its path.
        if (!c.said) {
            EXPECT_TRUE(said.isEmpty()) << c.name << ": " << said.toStdString();
            continue;
        }
        EXPECT_EQ(said.count(u'\n'), 1) << c.name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromStdString(file))) << c.name;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said)))
            << c.name << ": " << said.toStdString();
        // Nothing was written over what stands there.
        EXPECT_EQ(fs::symlink_status(file).type(), c.kind == Kind::Pipe ? fs::file_type::fifo
                                                   : c.kind == Kind::Folder
                                                       ? fs::file_type::directory
                                                       : fs::file_type::regular)
            << c.name;
    }
}

// Text that does not read as settings is the user's: moved aside, never over another file set
// aside before, told in one line, and the defaults are used.
TEST(SettingsFile, TextThatIsNoSettingsIsMovedAsideAndTold) {
    TempFolder folder;
    const ConfigHomeAt configHome(folder.Path());
    const std::string file = folder.File("mazeedit/mazeedit.conf");
    fs::create_directory(folder.File("mazeedit"));
    std::string diary;
    // The line is 22 characters long, so the loop stops after 187 of them, at 4114 bytes.
    while (diary.size() < 4096)
        diary += "my diary, no settings\n";
    const std::vector<std::uint8_t> bytes(diary.begin(), diary.end());
    // The second round finds the first name taken by the first round's file, so the text has to go
    // to the name ending in .1.
    for (const char* aside : {"mazeedit.conf.not-settings", "mazeedit.conf.not-settings.1"}) {
        // Written anew in each round, because the round before moved it away.
        WriteAllBytes(file, bytes);
        QString said;
        QTextStream complaints(&said);
        const auto settings = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
        // Unlike a pipe or a folder, such text still yields settings. ASSERT, because the pointer
        // is dereferenced next.
        ASSERT_NE(settings, nullptr) << aside;
        EXPECT_EQ(ReadZoom(*settings, complaints), 1) << aside;
        complaints.flush();
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromStdString(folder.File("mazeedit/") + aside)))
            << said.toStdString();
        EXPECT_EQ(ReadAllBytes(folder.File("mazeedit/") + aside), bytes) << aside;
        EXPECT_FALSE(fs::exists(file)) << aside;
    }
    EXPECT_EQ(ReadAllBytes(folder.File("mazeedit/mazeedit.conf.not-settings")), bytes);
}

// "Copy link": offered only with a page address in the settings, an http or https one, and the
// link it copies opens the maze being edited, as Save would write it.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <filesystem>

#include "app/SettingsFile.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/PageLink.h"
#include "mapfile/MazeLink.h"
#include "mapfile/RandomMaze.h"
#include "testing/ConfigHome.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

// The editor's settings file holding `text`, in a folder of its own while this lives.
class EditorSettings {
  public:
    explicit EditorSettings(const std::string& text) {
        std::filesystem::create_directory(folder_.File("mazeedit"));
        WriteAllBytes(folder_.File("mazeedit/mazeedit.conf"),
                      std::vector<std::uint8_t>(text.begin(), text.end()));
    }

  private:
    TempFolder folder_;
    ConfigHomeAt configHome_{folder_.Path()};
};

std::string AddressLine(const std::string& address) {
    return "[link]\npageAddress=" + address + "\n";
}

std::vector<QString> notices;

void RecordNotice(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about &&
        about->role() == QAccessible::Notification)
        notices.push_back(about->text(QAccessible::Name));
}

}  // namespace

TEST(CopyLink, OnlyAnHttpOrHttpsAddressIsTakenAndAnythingElseIsSaid) {
    struct Case {
        const char* name;
        std::string settings;
        const char* address;  // as links start, or nothing
    };
    const Case cases[] = {
        {"no settings", "", nullptr},
        {"another key", "[view]\nzoom=2\n", nullptr},
        {"https", AddressLine("https://example.org/maze/"), "https://example.org/maze/"},
        {"http with a port and a page", AddressLine("http://127.0.0.1:8000/index.html"),
         "http://127.0.0.1:8000/index.html"},
        {"a fragment of its own", AddressLine("https://example.org/play?x=1#maze=AAAA"),
         "https://example.org/play?x=1"},
        {"blanks around", "[link]\npageAddress =  https://example.org/  \n",
         "https://example.org/"},
        {"a scheme in capitals", AddressLine("HTTPS://example.org/"), "https://example.org/"},
        {"javascript", AddressLine("javascript:alert(document.cookie)//"), nullptr},
        {"javascript in capitals", AddressLine("JavaScript:alert(1)"), nullptr},
        {"a local file", AddressLine("file:///home/me/maze/index.html"), nullptr},
        {"data", AddressLine("data:text/html,<script>alert(1)</script>"), nullptr},
        {"ftp", AddressLine("ftp://example.org/"), nullptr},
        {"no scheme", AddressLine("example.org/maze/"), nullptr},
        {"no host", AddressLine("https:///maze/"), nullptr},
        {"a password", AddressLine("https://me:secret@example.org/"), nullptr},
        {"a blank inside", AddressLine("https://example.org/my maze/"), nullptr},
    };
    for (const Case& c : cases) {
        const EditorSettings settings(c.settings);
        QString said;
        QTextStream complaints(&said);
        const auto file = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
        ASSERT_NE(file, nullptr) << c.name;
        const auto address = ReadPageAddress(*file, complaints);
        complaints.flush();
        EXPECT_EQ(address.has_value(), c.address != nullptr) << c.name;
        if (address) {
            EXPECT_EQ(address->toString(), QString::fromUtf8(c.address)) << c.name;
        }
        // A value refused is said in one line naming the key; nothing else is said.
        const bool refused = !c.address && c.settings.find("pageAddress") != std::string::npos;
        EXPECT_EQ(said.count(u'\n'), refused ? 1 : 0) << c.name << ": " << said.toStdString();
        if (refused) {
            EXPECT_TRUE(said.contains(u"link/pageAddress=")) << said.toStdString();
        }

        // The window offers the link exactly when the address was taken.
        EditorWindow window(std::make_unique<FakeDialogs>());
        EXPECT_EQ(window.PageAddress().isEmpty(), !address) << c.name;
        EXPECT_EQ(Named<QPushButton>(window, "copyLinkButton")->isVisibleTo(&window), !!address)
            << c.name;
        EXPECT_EQ(Named<QAction>(window, "copyLinkAction")->isEnabled(), !!address) << c.name;
    }
}

TEST(CopyLink, WithoutAnAddressTheWindowIsAsBeforeAndCopiesNothing) {
    const EditorSettings settings("");
    EditorWindow plain(std::make_unique<FakeDialogs>());
    const QSize plainSize = plain.size();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    plain.show();
    QTest::keyClick(&plain, Qt::Key_L, Qt::ControlModifier);
    plain.CopyLink();
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // With one, the window grows to hold the button under the check line, and nothing of the
    // rest moves.
    const EditorSettings withAddress(AddressLine("https://example.org/"));
    EditorWindow linked(std::make_unique<FakeDialogs>());
    EXPECT_EQ(linked.width(), plainSize.width());
    EXPECT_GT(linked.height(), plainSize.height());
    const auto* button = Named<QPushButton>(linked, "copyLinkButton");
    EXPECT_GE(button->geometry().top(), plainSize.height() - 4);
    EXPECT_LE(button->geometry().bottom(), linked.height());
    // A caption wider than the column grows leftwards: its right edge is the column's.
    auto* wideButton = Named<QPushButton>(linked, "copyLinkButton");
    wideButton->setText(QStringLiteral("A caption much wider than the buttons' column"));
    linked.SetZoom(1);
    EXPECT_EQ(wideButton->geometry().right(),
              Named<QWidget>(linked, "randomButton")->geometry().right());
    EXPECT_GT(wideButton->width(), 72);
    for (const char* name :
         {"clearButton", "saveButton", "loadButton", "playButton", "randomButton", "gridView"})
        EXPECT_EQ(Named<QWidget>(linked, name)->geometry(), Named<QWidget>(plain, name)->geometry())
            << name;
}

TEST(CopyLink, TheLinkOpensTheEditedMazeAndTheScreenReaderIsTold) {
    const EditorSettings settings(AddressLine("http://127.0.0.1:8000/index.html#stage=3"));
    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& asked = *dialogs;
    EditorWindow window(std::move(dialogs));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.MakeRandomMaze(1234);
    window.Document().SetEnemyCount(7);
    // An open border cell: the link holds the maze as Save writes it, the border walled.
    MazeGrid openBorder = window.Document().Maze();
    openBorder.At(0, 5) = CellFloor;
    window.Document().ReplaceMaze(openBorder);
    QApplication::processEvents();

    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    QAccessible::installUpdateHandler(RecordNotice);
    notices.clear();
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QApplication::processEvents();
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);

    const QString link = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(link.startsWith(QStringLiteral("http://127.0.0.1:8000/index.html#maze=")))
        << link.left(60).toStdString();
    EXPECT_EQ(link.size(), QStringLiteral("http://127.0.0.1:8000/index.html#maze=").size() + 818);
    const MazeLinkReading reading = ReadMazeLink(link.toStdString());
    ASSERT_TRUE(reading.maze) << MazeLinkErrorText(*reading.error);
    EXPECT_EQ(*reading.maze, window.Document().ContentToSave(7));
    MazeGrid walled = openBorder;
    SetBorderWalls(walled);
    EXPECT_EQ(*reading.maze, EncodeMapFile(walled, 7));
    EXPECT_TRUE(asked.questions.empty());
    EXPECT_EQ(notices, std::vector<QString>{QStringLiteral("リンクをコピーしました")});
    // Copying changed nothing of the work.
    EXPECT_EQ(window.Document().Maze(), openBorder);
}

TEST(CopyLink, AMazeTheGameCannotPlayIsCopiedOnlyWhenTheUserSaysSo) {
    const EditorSettings settings(AddressLine("https://example.org/"));
    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& asked = *dialogs;
    EditorWindow window(std::move(dialogs));
    window.Document().ReplaceMaze(MazeGrid{});  // all wall: nowhere to start
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    asked.yesNoAnswers = {false};
    window.CopyLink();
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_TRUE(
        asked.questions[0].text.contains(QStringLiteral("このままリンクをコピーしますか？")))
        << asked.questions[0].text.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    asked.yesNoAnswers = {true};
    window.CopyLink();
    EXPECT_EQ(asked.questions.size(), 2u);
    const MazeLinkReading decoded =
        DecodeMazeLink(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_TRUE(decoded.maze);
    EXPECT_EQ(*decoded.maze, EncodeMapFile(MazeGrid{}, window.Document().EnemyCount()));
}

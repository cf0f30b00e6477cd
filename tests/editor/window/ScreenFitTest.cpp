#include "editor/window/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

// The editor's client area at each zoom: 344 x 244, and 248 x 184 more for each step.
QSize EditorClientAt(int zoom) {
    return {344 + 248 * (zoom - 1), 244 + 184 * (zoom - 1)};
}

const QMargins Openbox(1, 20, 1, 5);  // as openbox's default theme frames a window

}  // namespace

TEST(ScreenFit, TheLargestZoomWhoseFramedWindowFitsTheRoom) {
    struct Case {
        QSize room;
        QMargins frame;
        int wanted, largest;
    };
    for (const Case c : {
             Case{{1920, 1080}, Openbox, 4, 4},
             Case{{1280, 1024}, Openbox, 4, 4},
             Case{{1280, 800}, {}, 4, 4},       // 796 high: fits only without a frame
             Case{{1280, 800}, Openbox, 4, 3},  // 821 high with it
             Case{{1090, 821}, Openbox, 4, 4},  // exactly
             Case{{1089, 821}, Openbox, 4, 3},  // a pixel short across
             Case{{1090, 820}, Openbox, 4, 3},  // a pixel short down
             Case{{1024, 768}, Openbox, 4, 3},
             Case{{800, 600}, {}, 4, 2},         // the offscreen platform's own screen
             Case{{1920, 1080}, Openbox, 2, 2},  // never above the zoom asked for
             Case{{300, 200}, Openbox, 4, 1},    // nothing fits: the picture's own size
             Case{{1920, 1080}, QMargins(0, 300, 0, 0), 4, 3},
         })
        EXPECT_EQ(LargestZoomThatFits(c.wanted, c.room, c.frame, EditorClientAt), c.largest)
            << c.room.width() << "x" << c.room.height() << " frame " << c.frame.top();
}

TEST(ScreenFit, AWindowMovesOnlyAsFarAsItRunsOver) {
    struct Case {
        QRect frame, room;
        QPoint by;
    };
    const QRect screen(0, 0, 1280, 1024);
    // A second screen to the right, under a 24-pixel panel.
    const QRect second(1280, 24, 1920, 1056);
    for (const Case c : {
             Case{{190, 203, 1090, 821}, screen, {0, 0}},
             Case{{468, 390, 842, 637}, screen, {-30, -3}},  // zoom 3 grown from the centre
             Case{{468, 390, 1090, 821}, screen, {-278, -187}},
             Case{{-10, -5, 344, 269}, screen, {10, 5}},
             Case{{100, 100, 1400, 1100}, screen, {-100, -100}},  // larger: its corner kept
             Case{{1280, 0, 1090, 821}, second, {0, 24}},
             Case{{2500, 400, 1090, 821}, second, {-390, -141}},
         })
        EXPECT_EQ(MoveIntoRoom(c.frame, c.room), c.by)
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width() << "x"
            << c.frame.height();
}

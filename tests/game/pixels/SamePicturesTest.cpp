#include <gtest/gtest.h>

#include "game/picture/QtPixels.h"
#include "testing/PaintingGameView.h"
#include "testing/PictureCases.h"
#include "testing/PixelPaintingGameView.h"

// The desktop's window (the painter through Qt, the pictures read from the PNG files) and the
// page's (the pixel library alone, the art drawn as the page starts) show every case alike.
TEST(SamePictures, TheDesktopsAndThePagesWindowsAgreeOnEveryCase) {
    const GameImages drawn = MakeGameImages(MakeViewArt());
    for (const PictureCase& c : PictureCases()) {
        PaintingGameView desktop;
        PixelPaintingGameView page(CaseCanvasWidth, CaseCanvasHeight, drawn);
        GameState desktopState, pageState;
        ASSERT_TRUE(PlayPictureCase(c, desktopState, desktop)) << c.name;
        ASSERT_TRUE(PlayPictureCase(c, pageState, page)) << c.name;
        ASSERT_EQ(desktop.canvas.size(), QSize(page.canvas.Width(), page.canvas.Height()));
        EXPECT_TRUE(desktop.canvas == ImageOver(page.canvas)) << c.name;
        EXPECT_EQ(desktop.changed, ToQRect(page.changed)) << c.name;
    }
}

#pragma once

#include "game/pixels/CanvasPainter.h"
#include "game/pixels/PixelImage.h"
#include "game/session/SessionOutput.h"
#include "web/game/PageEvents.h"

class PageSound;

// The page's side of the session: the pictures painted into a picture of the desktop window's
// client area (the page's canvas), the area changed since the page last copied it, and what the
// page shows beside the canvas (the caption, the lives, the boxes) as events.
class PageOutput : public SessionOutput {
  public:
    static constexpr int CanvasWidth = 928, CanvasHeight = 672;

    PageOutput(PageEvents& events, PageSound& sound);

    const PixelImage& Canvas() const { return canvas_; }
    // What changed since the last call.
    PixelRect TakeChanged();

    void ShowHeld() override;
    void StartWanted() override { events_.Add(PageEventKind::StartWanted); }
    void OpenWanted() override { events_.Add(PageEventKind::OpenWanted); }
    void MenuWanted() override { events_.Add(PageEventKind::MenuWanted); }
    void FinishBoxClosed() override { events_.Add(PageEventKind::FinishBoxClosed); }
    void DemoNotSaved(const std::string&, const FileError&) override {}  // a page records none

    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowMapHidden(bool hidden) override;
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;
    void ShowCounts(int visits, int floorTotal) override;
    void ShowMessage(GameMessage message) override;
    void ShowTimers(bool, bool) override {}
    void ShowEnemyPeriod(int milliseconds) override;
    void ShowLives(int lives, bool shown) override;

    // The session that tells this whether it is held.
    void Held(std::function<bool()> shownHeld) { shownHeld_ = std::move(shownHeld); }

  private:
    void Changed(const PixelRect& area);

    PageEvents& events_;
    PageSound& sound_;
    PixelImage canvas_;
    CanvasPainter painter_;
    PixelRect changed_;
    std::function<bool()> shownHeld_;
};

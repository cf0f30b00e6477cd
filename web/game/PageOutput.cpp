#include "web/game/PageOutput.h"

#include "game/pixels/GameImages.h"
#include "web/game/PageSound.h"

namespace {

const GameImages& Pictures() {
    static const GameImages pictures = MakeGameImages(MakeViewArt());
    return pictures;
}

}  // namespace

PageOutput::PageOutput(PageEvents& events, PageSound& sound)
    : events_(events),
      sound_(sound),
      canvas_(CanvasWidth, CanvasHeight, WindowBlue),
      painter_(&Pictures()),
      changed_(canvas_.Rect()) {
    // The page shows the whole blue picture first, the held mark and the lives bar in place.
    const PixelRect& view = painter_.Layout().view;
    events_.Add(PageEventKind::ViewPlaced, view.left, view.top, view.width, view.height);
}

PixelRect PageOutput::TakeChanged() {
    return std::exchange(changed_, PixelRect{});
}

void PageOutput::Changed(const PixelRect& area) {
    changed_ = changed_.United(area.Intersected(canvas_.Rect()));
}

void PageOutput::ShowHeld() {
    events_.Add(PageEventKind::Held, shownHeld_ && shownHeld_());
}

void PageOutput::ShowMapCell(int x, int y, std::uint8_t value) {
    Changed(painter_.DrawMapCell(canvas_.View(), x, y, value));
}

void PageOutput::ShowMapMarker(int x, int y, int marker) {
    Changed(painter_.DrawMapMarker(canvas_.View(), x, y, marker));
}

void PageOutput::ShowWholeMap(const MazeGrid& cells) {
    Changed(painter_.DrawWholeMap(canvas_.View(), cells));
}

void PageOutput::CoverMap() {
    Changed(painter_.CoverMap(canvas_.View()));
}

void PageOutput::ShowMapHidden(bool hidden) {
    events_.Add(PageEventKind::MapHidden, hidden);
}

void PageOutput::ShowView(const ViewCells& cells, int bobPhase) {
    Changed(painter_.DrawView(canvas_.View(), cells, bobPhase));
}

// The page moves the held mark and the lives bar with the view and the map.
void PageOutput::ShowViewSize(const ViewSize& size) {
    Changed(painter_.LayOut(canvas_.View(), size));
    const PixelRect& view = painter_.Layout().view;
    events_.Add(PageEventKind::ViewPlaced, view.left, view.top, view.width, view.height);
}

void PageOutput::ShowCounts(int visits, int floorTotal) {
    events_.Add(PageEventKind::Counts, visits, floorTotal);
}

void PageOutput::ShowMessage(GameMessage message) {
    events_.Add(PageEventKind::Message, message == GameMessage::Finished ? 1 : 2);
}

void PageOutput::ShowEnemyPeriod(int milliseconds) {
    events_.Add(PageEventKind::EnemyPeriod, milliseconds);
}

// The loss is heard before the box a death opens, as on the desktop.
void PageOutput::ShowLives(int lives, bool shown) {
    sound_.LivesShown(lives);
    events_.Add(PageEventKind::Lives, lives, shown);
}

/*
 * Turns key presses into the player's moves and shows the result. FormKeyDown only changes the
 * facing or notes requests; jibun1Timer carries them out on the next tick, marks the visit,
 * renders the frame and hands it to ShowView. Timer1Timer checks separately whether all the floor
 * has been visited.
 */
#include "PlayerTick.h"

#include "Minimap.h"
#include "RenderView.h"

namespace {

constexpr QPoint ViewCorner{16, 16};

// A neighbour off the grid counts as wall, so a map with an open border keeps the player in.
bool OpenNeighbour(const GameState& state, int x, int y, int dir) {
    const int nx = x + StepX[dir], ny = y + StepY[dir];
    return IsOnGrid(nx, ny) && IsOpen(state.ShownCells.At(nx, ny));
}

// The 0x10 flag lifts Dir above 15, which is how the tick knows that a step is waiting.
void RequestStep(GameState& state, bool& request) {
    state.Player.Dir |= StepPending;
    request = true;
}

// The smallest rectangle where two frames of the same size differ; empty when they agree.
QRect ChangedArea(const QImage& a, const QImage& b) {
    // left starts at the width and right at -1, so the first differing row sets both. If row 3
    // differs in columns 5..9 and row 4 in 2..6, the result spans columns 2..9 and rows 3..4.
    int top = -1, bottom = -1, left = a.width(), right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int first = 0;
        while (first < a.width() && rowA[first] == rowB[first])
            ++first;
        if (first == a.width()) continue;
        int last = a.width() - 1;
        // Needs no bound, since the pixel at first is known to differ.
        while (rowA[last] == rowB[last])
            --last;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void FormKeyDown(GameState& state, int key) {
    switch (key) {
        case KeyPad8:
            RequestStep(state, state.WantForward);
            break;
        case KeyPad1:
            RequestStep(state, state.WantLeft);
            break;
        case KeyPad3:
            RequestStep(state, state.WantRight);
            break;
        case KeyPad2:
            RequestStep(state, state.WantBack);
            break;
        case KeyPad4:
            // Adding 3 is one turn left modulo 4: North (0) becomes West (3). The mask also drops
            // StepPending, so a step asked for earlier in the same tick is lost unless another
            // step key follows.
            state.Player.Dir = (state.Player.Dir + 3) & 3;
            break;
        case KeyPad6:
            state.Player.Dir = (state.Player.Dir + 1) & 3;
            break;
        default:
            break;
    }
}

void jibun1Timer(Game& game) {
    GameState& state = game.state;
    PlayerRecord& player = state.Player;
    // Wipes the arrow from the old cell before the player moves off it.
    DrawMinimapTile(game, player.X, player.Y, state.ShownCells.At(player.X, player.Y));

    if (player.Dir > 15) {
        player.Dir &= 15;
        const struct {
            bool wanted;
            int turn;
        } requests[] = {
            {state.WantForward, 0}, {state.WantLeft, 3}, {state.WantRight, 1}, {state.WantBack, 2}};
        // Several requests can be met in one tick, each from the cell the last one reached. Facing
        // North at (4, 4), forward and right lead to (4, 3) and then (5, 3), if both are open. The
        // facing itself does not change.
        for (const auto& request : requests) {
            if (!request.wanted) continue;
            const int dir = (player.Dir + request.turn) & 3;
            if (OpenNeighbour(state, player.X, player.Y, dir)) {
                player.X += StepX[dir];
                player.Y += StepY[dir];
            }
        }
    }

    // MapCells is asked because an enemy's marker may hide the floor value in ShownCells. The cell
    // becomes CellVisited below, so it counts once.
    if (state.MapCells.At(player.X, player.Y) == CellFloor) {
        ++state.VisitCount;
        game.host.SetCaption(
            QStringLiteral("[%1] -> [%2]").arg(state.VisitCount).arg(state.FloorTotal));
    }
    state.ShownCells.At(player.X, player.Y) = CellVisited;
    // Enemies restore cells from MapCells, so a visit noted only in ShownCells would vanish when
    // one passed.
    state.MapCells.At(player.X, player.Y) = CellVisited;
    DrawMinimapSprite(game, player.X, player.Y, player.Dir);

    RenderView(state, game.pictures, static_cast<std::uint8_t>(player.X),
               static_cast<std::uint8_t>(player.Y), static_cast<std::uint8_t>(player.Dir),
               state.ViewBitmap);
    ShowView(game);
    state.WantForward = state.WantLeft = state.WantRight = state.WantBack = false;
}

void ShowView(Game& game) {
    GameState& state = game.state;
    const QRect area(ViewCorner, QSize(state.ViewWidth, state.ViewHeight));
    QRect changed = area;
    // Repaint only what changed since the frame last stretched to this same place and size.
    if (state.ShownViewArea == area) {
        const QRect source = ChangedArea(state.ViewBitmap, state.ShownView);
        if (source.isEmpty()) return;
        const int w = state.ViewBitmap.width(), h = state.ViewBitmap.height();
        // Destination pixels whose source falls inside the changed source rectangle.
        const auto first = [](int s, int size, int from) { return (s * size + from - 1) / from; };
        // Rounding up finds the first destination pixel that reads a given source pixel. For 180
        // stretched to 300, source column 9 starts at (9 * 300 + 179) / 180 = 15 and column 10 at
        // 17, so column 9 covers 15..16, counted from the area's left edge.
        changed = QRect(QPoint(area.left() + first(source.left(), area.width(), w),
                               area.top() + first(source.top(), area.height(), h)),
                        QPoint(area.left() + first(source.right() + 1, area.width(), w) - 1,
                               area.top() + first(source.bottom() + 1, area.height(), h) - 1));
    }
    // The whole frame goes to the canvas; only the report to the window is narrowed.
    state.ViewStretch.Copy(state.ViewBitmap, game.host.Canvas(), area);
    DrawOpaque(state.ShownView, state.ViewBitmap, 0, 0);
    state.ShownViewArea = area;
    game.host.CanvasChanged(changed);
}

void Timer1Timer(Game& game) {
    GameState& state = game.state;
    if (state.VisitCount != 0 && state.VisitCount >= state.FloorTotal) {
        // Cleared before the modal box opens, so a tick during the message does not announce the
        // end again.
        state.VisitCount = 0;
        game.host.ShowMessage(QStringLiteral("終了！"));
    }
}

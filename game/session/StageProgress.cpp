/*
 * Follows a stage from its start to the finish check that zeroes the visit count, timing it by
 * counting player ticks.
 */
#include "game/session/StageProgress.h"

#include <utility>

void StageProgress::Started(int stage) {
    current_ = stage;
    ticks_ = 0;
}

void StageProgress::GameStarting(const GameState& state) {
    visitCount_ = state.VisitCount;
}

void StageProgress::EventHandled(const GameState& state, GameEvent event, int, int) {
    const bool finished =
        event == GameEvent::FinishCheck && visitCount_ != 0 && state.VisitCount == 0;
    visitCount_ = state.VisitCount;
    if (event == GameEvent::PlayerTick) ++ticks_;
    if (!finished || !current_) return;
    // Cleared before the call, so a stage started from inside finished_ is not wiped afterwards.
    const int stage = *std::exchange(current_, std::nullopt);
    finished_(stage, ticks_ * PlayerTickPeriod / 100, state.Lives);
}

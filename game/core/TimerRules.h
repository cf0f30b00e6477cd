#pragma once

// The game's timers: enabling a running timer does not restart it, the period it already has
// changes nothing, and a new period restarts it while it runs. The window's timers and the
// tests' recorded ones both follow these.
enum class TimerStep { Nothing, Start, Stop, Restart };

constexpr TimerStep WhenEnabled(bool running, bool enabled) {
    if (enabled == running) return TimerStep::Nothing;
    return enabled ? TimerStep::Start : TimerStep::Stop;
}

constexpr TimerStep WhenPeriodSet(bool running, int period, int wanted) {
    if (wanted == period) return TimerStep::Nothing;
    return running ? TimerStep::Restart : TimerStep::Nothing;
}

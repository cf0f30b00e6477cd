/*
 * Lets the game run without a window: drawing goes to an image in memory, settings the game reads
 * back are kept in plain fields, and captions, messages and repaint notices are dropped. No event
 * loop or real timer is involved.
 */
#pragma once

#include "GameHost.h"

// A window stand-in that draws into a picture and shows nothing.
class BenchTimer : public GameTimer {
  public:
    // Only remembered: enabling the timer starts nothing, so ticks have to be driven from outside.
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
    void SetInterval(int ms) override { interval = ms; }
    int Interval() const override { return interval; }
    bool enabled = false;
    int interval = 1000;
};

class BenchLives : public LivesBar {
  public:
    int Position() const override { return position; }
    void SetPosition(int p) override { position = p; }
    // Stays true even after SetVisible(false), which is ignored; Position is the one property of
    // the bar that keeps what was set.
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    int Left() const override { return 0; }
    void SetLeft(int) override {}
    int position = 5;
};

class BenchHost : public GameHost {
  public:
    BenchHost();
    QImage& Canvas() override { return canvas; }
    void CanvasChanged(const QRect&) override {}
    QSize ClientSize() const override { return canvas.size(); }
    bool MapHidden() const override { return mapHidden; }
    void SetMapHidden(bool hidden) override { mapHidden = hidden; }
    void SetCaption(const QString&) override {}
    GameTimer& PlayerTimer() override { return player; }
    GameTimer& EnemyTimer() override { return enemy; }
    LivesBar& Lives() override { return lives; }
    void ShowMessage(const QString&) override {}
    void ShowError(const QString&) override {}
    // Answers at once with no file, so nothing waits for a user.
    std::optional<QString> ChooseMapFile() override { return std::nullopt; }

    QImage canvas;
    bool mapHidden = false;
    BenchTimer player, enemy;
    BenchLives lives;
};

#pragma once

#include <QStringList>
#include <functional>

#include "GameHost.h"

// A timer that only records, with the game's semantics; restarts counts every new period.
class FakeTimer : public GameTimer {
  public:
    explicit FakeTimer(int milliseconds) : interval(milliseconds) {}
    void SetEnabled(bool on) override {
        if (on && !enabled) ++restarts;
        enabled = on;
    }
    bool Enabled() const override { return enabled; }
    void SetInterval(int milliseconds) override {
        if (milliseconds == interval) return;
        interval = milliseconds;
        if (enabled) ++restarts;
    }
    int Interval() const override { return interval; }

    bool enabled = false;
    int interval;
    int restarts = 0;
};

class FakeLivesBar : public LivesBar {
  public:
    int Position() const override { return position; }
    void SetPosition(int p) override { position = p; }
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    int Left() const override { return left; }
    void SetLeft(int l) override { left = l; }

    int position = 5;
    bool visible = false;
    int left = 332;
};

// The window as the rules see it, recording what they asked of it.
class FakeGameHost : public GameHost {
  public:
    FakeGameHost();

    QImage& Canvas() override { return canvas; }
    void CanvasChanged(const QRect& area) override { changed |= area; }
    QSize ClientSize() const override { return canvas.size(); }
    bool MapHidden() const override { return mapHidden; }
    void SetMapHidden(bool hidden) override { mapHidden = hidden; }
    void SetCaption(const QString& text) override { caption = text; }
    GameTimer& PlayerTimer() override { return playerTimer; }
    GameTimer& EnemyTimer() override { return enemyTimer; }
    LivesBar& Lives() override { return lives; }
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override { errors << text; }
    std::optional<QString> ChooseMapFile() override;

    QImage canvas;
    QRect changed;
    bool mapHidden = true;
    QString caption = QStringLiteral("Quorvel！");
    FakeTimer playerTimer{200}, enemyTimer{1000};
    FakeLivesBar lives;
    QStringList messages, errors;
    QStringList fileChoices;  // an empty one, or none left, cancels
    // Called while a message box is open, as timers would tick behind it.
    std::function<void()> whileMessageOpen;
};

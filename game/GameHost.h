#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// A timer as the game relies on it: enabling a running timer does not restart it, setting the
// period it already has changes nothing, a new period restarts a running timer.
class GameTimer {
  public:
    virtual ~GameTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
};

// The lives bar; the lives are held only in its position.
class LivesBar {
  public:
    virtual ~LivesBar() = default;
    virtual int Position() const = 0;
    virtual void SetPosition(int position) = 0;  // callers keep it within 0..5
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual int Left() const = 0;
    virtual void SetLeft(int left) = 0;
};

// Everything the rules need from the game's window.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // The window's picture: every drawing goes here; Changed tells the window what to show.
    virtual QImage& Canvas() = 0;
    virtual void CanvasChanged(const QRect& area) = 0;
    virtual QSize ClientSize() const = 0;

    // The tick of the menu item that hides the map.
    virtual bool MapHidden() const = 0;
    virtual void SetMapHidden(bool hidden) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    virtual GameTimer& PlayerTimer() = 0;
    virtual GameTimer& EnemyTimer() = 0;
    virtual LivesBar& Lives() = 0;

    // Modal boxes, captioned with the application title; they return when closed.
    virtual void ShowMessage(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    // The Open dialog; nothing when the user cancels.
    virtual std::optional<QString> ChooseMapFile() = 0;
};

#pragma once

#include <string>

#include "game/core/GameView.h"
#include "mapfile/FileError.h"

// What the session tells its front end: everything the rules show (GameView), and what the
// session itself decides. Output only, like the view: nothing here reports back.
class SessionOutput : public GameView {
  public:
    // What is shown held has changed: the player's pause, the replay's hold or a pause in the
    // demo, and the replay's start and end. The caption and the held mark follow.
    virtual void ShowHeld() = 0;
    // The player asked for START or LOAD_FILE: the front end plays its default map, or asks
    // which map to play, and hands it to the session.
    virtual void StartWanted() = 0;
    virtual void OpenWanted() = 0;
    // The player asked for the menus (a pad's Back): the first menu opens, as F10 opens it.
    virtual void MenuWanted() = 0;
    // The box of a finished game has closed: the next stage may be offered.
    virtual void FinishBoxClosed() = 0;
    // The demo could not be written to `path`.
    virtual void DemoNotSaved(const std::string& path, const FileError& error) = 0;
};

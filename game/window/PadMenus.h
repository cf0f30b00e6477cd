#pragma once

#include "game/session/PlayerCommand.h"

class QMenuBar;
class QWidget;

// A game pad in the menus: while a menu of the bar is open or one of its items highlighted, the
// D-pad and the stick move through it as the arrow keys do, A chooses as Return does, and B or
// Back closes the menus. Each call does nothing and returns false when no menu is open, so that
// the pad's control goes to the game instead.
class PadMenus {
  public:
    explicit PadMenus(QMenuBar& bar) : bar_(bar) {}

    bool Open() const;
    // A move turned into an arrow key; the other commands are swallowed, Pause after closing
    // the menus (it returns false then, so that the command still reaches the game).
    bool Take(PlayerCommand command);
    bool Choose();
    bool Close();

  private:
    void Key(int key);

    QMenuBar& bar_;
};

#pragma once

#include <array>
#include <vector>

// What the game tells the page's script, in the order it happened; the script takes them after
// each call into the game. The numbers are the script's too (main.js): change both together.
enum class PageEventKind {
    Counts = 1,           // visits, floor cells
    Held = 2,             // shown held 0/1
    Lives = 3,            // lives, shown 0/1
    Message = 4,          // 1 finished, 2 died
    StartWanted = 5,      // START
    OpenWanted = 6,       // LOAD_FILE
    MenuWanted = 7,       // the first menu (a pad's Back)
    FinishBoxClosed = 8,  // the finish box may lead to the next stage once the player closed it
    MapHidden = 9,        // hidden 0/1
    ViewPlaced = 10,      // the view's left, top, width, height on the canvas
    StageFinished = 11,   // stage, tenths of a second, lives
    EnemyPeriod = 12,     // milliseconds
};

struct PageEvent {
    int kind = 0;
    std::array<int, 4> values{};
};

// The events not yet taken, as a flat array of five ints each.
class PageEvents {
  public:
    void Add(PageEventKind kind, int a = 0, int b = 0, int c = 0, int d = 0) {
        events_.push_back({static_cast<int>(kind), {a, b, c, d}});
    }
    // Moves the events waiting into `taken` (emptied first), for the script to read.
    void TakeInto(std::vector<PageEvent>& taken) {
        taken.swap(events_);
        events_.clear();
    }

  private:
    std::vector<PageEvent> events_;
};

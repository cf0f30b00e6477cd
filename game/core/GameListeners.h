#pragma once

#include <array>
#include <cstddef>

class GameListener;

// Who hears the rules, one place each. Every event reaches them in this order, whatever order
// they were set up in: the demo recorder first (it keeps the event as the rules left it), then
// the stage progress, then the sound. A later listener takes a place of its own here, at the
// point in the order where it must hear.
enum class ListenerRole : std::size_t { DemoRecorder, StageProgress, Sound, Count };

class GameListeners {
  public:
    // Puts `listener` in the role's place (none: the place is empty).
    void Set(ListenerRole role, GameListener* listener) {
        places_[static_cast<std::size_t>(role)] = listener;
    }
    // Empties the role's place if `listener` holds it.
    void Leave(ListenerRole role, const GameListener* listener) {
        if (In(role) == listener) Set(role, nullptr);
    }
    GameListener* In(ListenerRole role) const { return places_[static_cast<std::size_t>(role)]; }
    bool Any() const {
        for (GameListener* listener : places_)
            if (listener) return true;
        return false;
    }
    template <class Tell>
    void ForEach(Tell tell) const {
        for (GameListener* listener : places_)
            if (listener) tell(*listener);
    }

  private:
    std::array<GameListener*, static_cast<std::size_t>(ListenerRole::Count)> places_{};
};

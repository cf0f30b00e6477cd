/*
 * Boils a game state down to one number by feeding its fields, in a fixed order, through a running
 * hash. AddRulesState adds the part both functions share; EventCheck folds that to 32 bits, while
 * StateDigest goes on with the whole cell grids and the view settings. Reordering, adding or
 * dropping a field changes the results, so values stored earlier would no longer match.
 */
#include "game/core/StateFingerprint.h"

#include <cstddef>

namespace {

// FNV-1a: small, fast and the same on every machine.
class Fingerprint {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    // Splits the value low byte first, so the machine's byte order does not matter: 258 goes in as
    // 2, 1 and six zeros.
    void Add(std::int64_t value) {
        std::uint8_t bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
        Add(bytes, 8);
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddRulesState(Fingerprint& f, const GameState& state) {
    f.Add(state.Player.X);
    f.Add(state.Player.Y);
    f.Add(state.Player.Dir);
    f.Add(state.EnemyNumber);
    // EnemyNumber is the last index, not a count: 0 still adds Enemies[0]. The second bound stops
    // the loop at MaxEnemyNumber.
    for (int i = 0; i <= state.EnemyNumber && i <= MaxEnemyNumber; ++i) {
        f.Add(state.Enemies[i].X);
        f.Add(state.Enemies[i].Y);
        f.Add(state.Enemies[i].Dir);
    }
    f.Add(state.FloorTotal);
    f.Add(state.VisitCount);
    f.Add(state.Lives);
    // Two flags in one value: enemy alone 1, player alone 2, both 3.
    f.Add(state.PlayerTimerRunning * 2 + state.EnemyTimerRunning);
    f.Add(state.Random.State());
    f.Add(state.WantForward * 8 + state.WantLeft * 4 + state.WantRight * 2 + state.WantBack);
    // The cells the actors stand on, so that a change to what the rules mark shows at once.
    if (IsOnGrid(state.Player.X, state.Player.Y))
        f.Add(state.MapCells.At(state.Player.X, state.Player.Y));
    for (int i = 0; i <= state.EnemyNumber && i <= MaxEnemyNumber; ++i)
        if (IsOnGrid(state.Enemies[i].X, state.Enemies[i].Y))
            f.Add(state.ShownCells.At(state.Enemies[i].X, state.Enemies[i].Y));
}

}  // namespace

std::uint32_t EventCheck(const GameState& state) {
    Fingerprint f;
    AddRulesState(f, state);
    const std::uint64_t h = f.Value();
    // XORs the high half into the low one, so that all 64 bits affect the result.
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::uint64_t StateDigest(const GameState& state) {
    Fingerprint f;
    AddRulesState(f, state);
    f.Add(state.MapCells.bytes.data(), state.MapCells.bytes.size());
    f.Add(state.ShownCells.bytes.data(), state.ShownCells.bytes.size());
    f.Add(state.MapHidden);
    f.Add(state.View.Width);
    f.Add(state.View.Height);
    f.Add(state.EnemyPeriod);
    f.Add(state.BobPhase);
    return f.Value();
}

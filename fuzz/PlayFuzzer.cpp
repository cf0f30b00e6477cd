// A map played with keys, ticks and menu commands through the rules alone: no Qt, no window,
// no pixels, thousands of inputs a second. The input's meaning is in PlayInput.h.
#include "fuzz/PlayInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayInput<RecordingGameView>(data, size);
    return 0;
}

// SDL loaded when first wanted: a library that is missing or is not SDL leaves the game without
// sound and pads, told in one line only when the player asked for sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/platform/SdlSubsystems.h"

namespace {

// What `run` wrote on standard error.
template <typename Run>
std::string StandardError(Run run) {
    std::fflush(stderr);
    testing::internal::CaptureStderr();
    run();
    std::fflush(stderr);
    return testing::internal::GetCapturedStderr();
}

TEST(SdlLibrary, TheGamesSdlLoadsWithEveryFunctionItCalls) {
    const SdlCalls* sdl = GameSdl().Calls();
    ASSERT_NE(sdl, nullptr) << GameSdl().Failure();
    EXPECT_EQ(GameSdl().Calls(), sdl);  // loaded once
    EXPECT_NE(sdl->PollEvent, nullptr);
    EXPECT_NE(sdl->GameControllerClose, nullptr);
}

TEST(SdlLibrary, ALibraryThatCannotServeIsNoSdl) {
    struct Case {
        const char* file;
        const char* failure;  // part of the reason
    };
    const Case cases[] = {
        {"libSDL2-none-such.so.0", "libSDL2-none-such.so.0"},
        // Loads, but is not SDL.
        {"libm.so.6", "no SDL_SetHint in SDL"},
    };
    for (const Case& c : cases) {
        SdlLibrary library(c.file);
        EXPECT_EQ(library.Calls(), nullptr) << c.file;
        EXPECT_EQ(library.Calls(), nullptr) << c.file;  // tried once, stays missing
        EXPECT_NE(library.Failure().find(c.failure), std::string::npos) << library.Failure();
    }
}

TEST(SdlLibrary, AMissingSdlIsToldOnlyWhenSoundWasAskedFor) {
    SdlLibrary missing("libSDL2-none-such.so.0");
    const std::string pads = StandardError([&] {
        EXPECT_EQ(StartSdlSubsystem(SDL_INIT_GAMECONTROLLER, "no game controllers", false, missing),
                  nullptr);
    });
    EXPECT_EQ(pads, "");
    const std::string sound = StandardError(
        [&] { EXPECT_EQ(StartSdlSubsystem(SDL_INIT_AUDIO, "no sound", true, missing), nullptr); });
    EXPECT_EQ(sound.rfind("mazegame: no sound: ", 0), 0u) << sound;
    EXPECT_NE(sound.find("libSDL2-none-such.so.0"), std::string::npos) << sound;
    EXPECT_EQ(std::count(sound.begin(), sound.end(), '\n'), 1) << sound;
}

}  // namespace

#pragma once

#include <SDL.h>

#include <string>
#include <utility>

// The SDL functions the game calls. Their types come from SDL's headers; the functions
// themselves from the library loaded at run time.
struct SdlCalls {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
};

// SDL loaded the first time the game wants it (sound, the guide or the game pads, once the
// window shows), never at start: linking it would map SDL and the sound and display libraries
// it pulls in before the first picture. Once loaded it stays for the life of the process, as a
// linked library would.
class SdlLibrary {
  public:
    explicit SdlLibrary(std::string fileName) : fileName_(std::move(fileName)) {}
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // The functions, loading the library on the first call; null when it cannot be loaded or
    // lacks one of them (Failure() says why).
    const SdlCalls* Calls();
    const std::string& Failure() const { return failure_; }

  private:
    std::string fileName_;
    bool tried_ = false;
    bool loaded_ = false;
    SdlCalls calls_{};
    std::string failure_;
};

// The game's SDL: the library of SDL 2's runtime package.
SdlLibrary& GameSdl();

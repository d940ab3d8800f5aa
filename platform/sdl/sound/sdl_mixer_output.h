#pragma once

#include <cstdint>
#include <string>

// SDL_mixer has one output for the whole program, which the audio device plays through. These
// operations run on the main thread.
namespace keyfall::sdl::mixer_output {

// How the audio device's output was opened.
struct DeviceOpening {
    std::string driver;    // the SDL audio driver in use
    std::string problem;   // why the system's device could not be used (then the driver is "dummy"); empty if it could
    std::string name;      // the device that plays, for the player; empty on the dummy driver
    std::uint32_t id = 0;  // SDL's id of the opened device, which its events name
    int rate = 0;          // frames a second the output runs at
};

// Opens the output for the audio device: the system's device, else the dummy driver, at `requestedRate`
// or, given 0, at the device's own.
DeviceOpening openForDevice(int bufferFrames, int requestedRate);

// Closes what openForDevice opened.
void closeForDevice();

}  // namespace keyfall::sdl::mixer_output

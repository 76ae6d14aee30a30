// The beep: a short square tone on the default audio device. Audio is opened
// only for a beep and closed again once the tone has played, so a waiting
// program has no audio thread waking it; without an audio device the beep is
// silent. A beep while the tone sounds is not queued behind it.
#pragma once

#include <SDL.h>

#include <optional>

namespace hosts {

class Beeper {
public:
    static constexpr double kToneSeconds = 0.25;

    ~Beeper() { close(); }
    void beep(double now);
    // The tone still queued for the device, in seconds; 0 with no device.
    double queued_seconds() const;
    // Lets go of the audio device and subsystem (before SDL itself goes).
    void close();
    // When the tone will have played, so that the caller wakes to close the
    // device; nothing while no device is open.
    std::optional<double> busy_until() const;
    // Closes the device once the tone has played.
    void settle(double now);

private:
    bool tried_ = false;
    bool available_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    double toneEnd_ = 0;  // when the tone last queued has played
    double until_ = 0;
};

}  // namespace hosts

#include "hosts/window/beeper.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace hosts {

namespace {

constexpr int kToneHz = 800;

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Whether a sound server or sound card is there at all. Probing the audio
// drivers without one prints complaints from the sound libraries and costs
// time; a beep is not worth either.
bool audio_present() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = runtime;
        if (exists(dir + "/pulse/native") || exists(dir + "/pipewire-0")) return true;
    }
    return exists("/dev/snd");
}

}  // namespace

void Beeper::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    available_ = false;
}

void Beeper::beep(double now) {
    if (!tried_) {
        tried_ = true;
        available_ = audio_present() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!available_) return;
    if (!device_) {
        SDL_AudioSpec wanted{};
        wanted.freq = 22050;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 512;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
        if (!device_) return;
        SDL_PauseAudioDevice(device_, 0);
    }
    // One tone at a time: a beep while one sounds, or is still waiting for
    // the device, adds nothing, so a held key or a stream of typing into a
    // full line neither queues minutes of tone nor memory for it.
    if (now < toneEnd_ || SDL_GetQueuedAudioSize(device_) > 0) return;
    const int samples = static_cast<int>(spec_.freq * kToneSeconds);
    const int halfPeriod = spec_.freq / (2 * kToneHz);
    std::vector<Sint16> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) tone[i] = (i / halfPeriod) % 2 ? -4000 : 4000;
    SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
    toneEnd_ = now + kToneSeconds;
    until_ = toneEnd_ + 0.1;
}

double Beeper::queued_seconds() const {
    if (!device_) return 0;
    const double bytesPerSecond = static_cast<double>(spec_.freq) * spec_.channels * sizeof(Sint16);
    return SDL_GetQueuedAudioSize(device_) / bytesPerSecond;
}

std::optional<double> Beeper::busy_until() const {
    if (!device_) return std::nullopt;
    return until_;
}

void Beeper::settle(double now) {
    if (!device_ || now < until_) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        until_ = now + 0.05;  // the device is running late; look again shortly
        return;
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace hosts

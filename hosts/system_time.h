// The real clocks behind the window and terminal hosts: a monotonic clock for
// pauses and blinking, and the local time of day for the programs' seeds.
#pragma once

#include <chrono>
#include <ctime>

namespace hosts {

inline double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

inline long local_time_of_day_hundredths() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const long hundredths =
        static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000) / 10;
    return ((local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths;
}

}  // namespace hosts

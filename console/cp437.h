// The code page 437 to Unicode table shared by every host and dump that
// shows screen text outside the console.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace console {

extern const std::array<char32_t, 256> kCp437ToUnicode;

// One code page 437 character as UTF-8.
std::string cp437_to_utf8(std::uint8_t character);

}  // namespace console

// How numbers look when printed: sign character (blank or "-"), at most seven
// significant digits in fixed or exponent form, then one blank.
#pragma once

#include <string>

namespace console {

std::string number_text(float value);

}  // namespace console

// The yes/no question the drills ask after a problem, "ANOTHER PROBLEM (Y/N)":
// it goes on unless the student says no.
#pragma once

#include <string_view>

#include "console/console.h"

namespace console {

// Only a capital "N" says no; a small "n", "Y" or any other key goes on.
bool says_no(std::string_view key);

// Writes `question` at (row, column) in foreground `attribute` on the
// background already set, waits for a key and echoes it after the question
// with a line end. True unless the key says no.
bool ask_yes_no(Console& console, int row, int column, int attribute, std::string_view question);

}  // namespace console

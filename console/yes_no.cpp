/*
 * Writes a question, reads one key and judges it; the question has no line end so that the echo
 * follows on its row.
 */
#include "console/yes_no.h"

#include <string>

#include "console/text_at.h"

namespace console {

bool says_no(std::string_view key) { return key == "N"; }

bool ask_yes_no(Console& console, int row, int column, int attribute, std::string_view question) {
    print_at(console, row, column, attribute, question, LineEnd::No);
    const std::string key = console.read_key();
    console.print_text(key, LineEnd::Yes);
    return !says_no(key);
}

}  // namespace console

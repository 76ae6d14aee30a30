// The framed panel: a double-line frame around a solid area of one colour,
// drawn through ordinary text output.
#include <string>

#include "console/console.h"

namespace console {

namespace {
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);
constexpr char kFullBlock = static_cast<char>(219);
}  // namespace

void Console::draw_panel(int top, int left, int bottom, int right, int fillAttribute,
                         std::optional<int> frameAttribute) {
    const int width = right - left - 1;
    if (width < 0 || bottom < top) return;
    // Without a frame attribute the frame takes the caller's colours.
    if (frameAttribute) set_color(*frameAttribute, fillAttribute);

    const std::string bar(static_cast<std::size_t>(width), kHorizontal);
    locate(top, left);
    print_text(std::string(1, kTopLeft) + bar + kTopRight);
    locate(bottom, left);
    print_text(std::string(1, kBottomLeft) + bar + kBottomRight);
    for (int row = top + 1; row < bottom; ++row) {
        locate(row, left);
        print_text(std::string(1, kVertical));
        locate(row, right);
        print_text(std::string(1, kVertical));
    }

    // Full blocks make the inside solid whatever the background.
    set_color(fillAttribute);
    const std::string fill(static_cast<std::size_t>(width), kFullBlock);
    for (int row = top + 1; row < bottom; ++row) {
        locate(row, left + 1);
        print_text(fill, LineEnd::Yes);
    }
}

}  // namespace console

// Sixel output of the graphics screen: the encoder's bytes for a small
// hand-made image, the layout for terminals of several sizes, and the painter
// checked by decoding what it sends onto a model of the terminal's pixels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/render.h"
#include "hosts/terminal/sixel_encoder.h"
#include "hosts/terminal/sixel_screen.h"
#include "tests/console_fixture.h"

namespace {

using hosts::PixelSize;
using hosts::SixelImage;
using hosts::SixelLayout;
using hosts::SixelPainter;

// One letter keeps the hand-made image below lined up with its digits.
constexpr std::uint8_t T = hosts::kSixelTransparent;

TEST(SixelEncoder, PaletteRunsAndBandsOfAHandMadeImage) {
    // Band 1: register 0 fills columns 0-3; register 1 has the top two
    // pixels of column 4. Band 2 (one row): register 1 in columns 1-3.
    SixelImage image;
    // Seven rows need two bands, since a sixel covers six. The second band has just one row with
    // pixels, so its other five bits must stay clear.
    image.width = 5, image.height = 7;
    image.colours = {0xFF0000, 0x00AA55};
    image.pixels = {
        0, 0, 0, 0, 1,  //
        0, 0, 0, 0, 1,  //
        0, 0, 0, 0, T,  //
        0, 0, 0, 0, T,  //
        0, 0, 0, 0, T,  //
        0, 0, 0, 0, T,  //
        T, 1, 1, 1, T,  //
    };
    // A sixel is '?' plus its bits, the top row being bit 0: all six give 63, '~'; rows 0-1 give
    // 3, 'B'; row 0 alone gives 1, '@'. A run is written as '!', count and sixel, which saves
    // nothing for three. '$' goes back to the start of the band, '-' on to the next, and
    // transparent columns at the end of a band are not sent. In percent 0xAA is 67 and 0x55 is 33.
    EXPECT_EQ(hosts::encode_sixel(image),
              "\x1bP0;1;0q\"1;1;5;7"      // transparent background, square pixels, 5x7
              "#0;2;100;0;0#1;2;0;67;33"  // the registers in percent
              "#0!4~$#1!4?B"              // band 1: a run of four full sixels; four empty, then rows 0-1
              "-#1?@@@"                   // band 2: three equal sixels stay literal
              "\x1b\\");
}

TEST(SixelEncoder, TransparentBandsCostOneByte) {
    SixelImage image;
    image.width = 2, image.height = 18;
    image.colours = {0xFFFFFF};
    image.pixels.assign(36, T);
    // Index 34 is 17 * 2 + 0. Row 17 is the last of the third band, bit 5, so the sixel is '?' +
    // 32, '_'. The two empty bands before it are just their "-".
    image.pixels[34] = 0;  // row 17, column 0
    EXPECT_EQ(hosts::encode_sixel(image), "\x1bP0;1;0q\"1;1;2;18#0;2;100;100;100--#0_\x1b\\");
}

// A terminal's size with the layout expected for it. Row and column are the cell of the picture's
// top left corner, counted from 1. A cell of 0x0 stands for a terminal whose cell size is not
// known.
struct LayoutCase {
    const char* name;
    int columns, rows;
    PixelSize cell;
    int scale;
    bool fourThree;
    int row, column;
    bool fits;
};

class SixelLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SixelLayoutTest, LargestWholeScaleCentredByCells) {
    const LayoutCase& c = GetParam();
    const SixelLayout layout = hosts::choose_sixel_layout(c.columns, c.rows, c.cell);
    EXPECT_EQ(layout.scale, c.scale);
    EXPECT_EQ(layout.fourThree, c.fourThree);
    EXPECT_EQ(layout.width, 640 * c.scale);
    // The frame has 350 rows. They are stretched to 480 for the 4:3 shape, or kept as they are
    // when that is too high.
    EXPECT_EQ(layout.height, (c.fourThree ? 480 : 350) * c.scale);
    EXPECT_EQ(layout.row, c.row);
    EXPECT_EQ(layout.column, c.column);
    EXPECT_EQ(layout.fits, c.fits);
}

// The last terminal row is kept free. For 120x45 with 6x13 cells that leaves 44 rows: (44 - 37) /
// 2 = 3 rows above give row 4, and (120 - 107) / 2 = 6 columns give column 7. At 100x30 with 8x16
// cells, 480 pixels need 30 rows but 29 are left, so the height is 350. With an unknown cell size
// the picture goes to the corner at scale 1 and counts as fitting.
INSTANTIATE_TEST_SUITE_P(Terminals, SixelLayoutTest,
                         ::testing::Values(
                             // 720x585 text area: 640x480 in 107 columns and 37 rows, one row to spare.
                             LayoutCase{"Cells6x13At120x45", 120, 45, {6, 13}, 1, true, 4, 7, true},
                             // 1900x1200: twice 640x480.
                             LayoutCase{"Cells10x20At190x60", 190, 60, {10, 20}, 2, true, 6, 32, true},
                             // Too low for 480 rows but 350 fit: the frame's own shape.
                             LayoutCase{"Cells8x16At100x30", 100, 30, {8, 16}, 1, false, 4, 11, true},
                             // Exactly 480 rows above the last: still 4:3.
                             LayoutCase{"Cells8x16At80x31", 80, 31, {8, 16}, 1, true, 1, 1, true},
                             LayoutCase{"TooSmall", 80, 24, {6, 13}, 1, false, 1, 1, false},
                             LayoutCase{"CellSizeUnknown", 80, 24, {0, 0}, 1, false, 1, 1, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The terminal's pixels as the decoded sixel images leave them.
class TerminalPixels {
public:
    // The cell size turns the cursor positions in the output into pixels, so it must be the one
    // the painter's layout was made with.
    explicit TerminalPixels(PixelSize cell) : cell_(cell) {}

    // Pixels and the image count are kept from one call to the next, so an update lands on the
    // picture already there; only the drawn box starts anew. Bytes that the painter is not
    // expected to send fail the test.
    void apply(const std::string& bytes) {
        drawn_ = {};
        int row = 1, column = 1;
        for (std::size_t at = 0; at < bytes.size();) {
            // The two fixed sequences must be tried before the general "\x1b[" branch. That one
            // searches for an 'H' or 'm', which neither has, and would run on into a later
            // sequence.
            if (bytes.compare(at, 6, "\x1b[?25l") == 0) {
                at += 6;
            } else if (bytes.compare(at, 4, "\x1b[2J") == 0) {
                pixels_.clear();
                at += 4;
            } else if (bytes.compare(at, 2, "\x1b[") == 0) {
                const std::size_t end = bytes.find_first_of("Hm", at);
                if (bytes[end] == 'H') std::sscanf(bytes.c_str() + at, "\x1b[%d;%dH", &row, &column);
                at = end + 1;
            } else if (bytes.compare(at, 2, "\x1bP") == 0) {
                const std::size_t end = bytes.find("\x1b\\", at);
                // Cursor positions count from 1 and pixels from 0: column 7 with cells 6 wide
                // starts at pixel 36.
                decode(bytes.substr(at, end - at), (column - 1) * cell_.width, (row - 1) * cell_.height);
                ++images_;
                at = end + 2;
            } else {
                ADD_FAILURE() << "unexpected byte " << static_cast<int>(bytes[at]);
                return;
            }
        }
    }
    // The colour at a terminal pixel in sixel percent (0xRRGGBB of 0-100s); -1 if never drawn.
    long at(int x, int y) const {
        const auto found = pixels_.find({x, y});
        return found == pixels_.end() ? -1 : found->second;
    }
    int images() const { return images_; }
    // The terminal pixels drawn by the last apply(), [left, right) x [top, bottom).
    struct Box {
        // Starts inside out, so that the first pixel drawn sets all four sides through min and
        // max.
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    Box last_drawn() const { return drawn_; }

private:
    // Draws one image with its top left corner at the given pixel. The registers are local, so
    // each image must define the colours it uses: colours.at() throws for one that was not set.
    void decode(const std::string& s, int left, int top) {
        std::map<int, long> colours;
        int x = left, y = top, current = 0;
        std::size_t i = s.find('q') + 1;
        // Reads digits from the shared position i and leaves i on the first character after them,
        // which the callers must step over themselves. No digits give 0.
        auto number = [&] {
            int value = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                value = value * 10 + (s[i++] - '0');
            return value;
        };
        while (i < s.size()) {
            const char c = s[i];
            if (c == '"') {
                for (int k = 0; k < 4; ++k) ++i, number();  // " and three ; before the sizes
            } else if (c == '#') {
                ++i;
                current = number();
                // With a ';' after the number the register is defined, without one it is only
                // selected. Either way it becomes the current colour.
                if (i < s.size() && s[i] == ';') {
                    // Steps over the colour system, the 2 that means RGB, to reach the three
                    // percentages.
                    ++i, number(), ++i;
                    const int r = number();
                    ++i;
                    const int g = number();
                    ++i;
                    const int b = number();
                    colours[current] = (static_cast<long>(r) << 16) | (g << 8) | b;
                }
            } else if (c == '$') {
                x = left, ++i;
            } else if (c == '-') {
                x = left, y += 6, ++i;
            } else {
                int count = 1;
                // The comma keeps both steps under the if. Afterwards i is on the sixel to repeat,
                // as it is for a single one.
                if (c == '!') ++i, count = number();
                const int bits = s[i++] - '?';
                for (int n = 0; n < count; ++n, ++x) {
                    for (int k = 0; k < 6; ++k) {
                        // A clear bit leaves the terminal's pixel as it was, as the transparent
                        // background asks. This is how an update keeps the picture around it.
                        if (!(bits & (1 << k))) continue;
                        pixels_[{x, y + k}] = colours.at(current);
                        drawn_.left = std::min(drawn_.left, x), drawn_.right = std::max(drawn_.right, x + 1);
                        drawn_.top = std::min(drawn_.top, y + k),
                        drawn_.bottom = std::max(drawn_.bottom, y + k + 1);
                    }
                }
            }
        }
    }

    PixelSize cell_;
    // Holds just the pixels that were drawn, so one never touched since the last clear can be told
    // from a black one.
    std::map<std::pair<int, int>, long> pixels_;
    int images_ = 0;
    Box drawn_;
};

// Rounds to the nearest percent, as the encoder must too: 170 gives (34000 + 255) / 510 = 67 and
// 85 gives 33. The three values are packed as decode() packs them, so that they can be compared
// directly.
long in_percent(std::uint32_t rgb) {
    auto p = [](std::uint32_t c) { return static_cast<long>((c * 200 + 255) / 510); };
    return (p((rgb >> 16) & 0xFF) << 16) | (p((rgb >> 8) & 0xFF) << 8) | p(rgb & 0xFF);
}

struct SixelPainterTest : ::testing::Test {
    SixelPainterTest() {
        session.console.set_screen_mode(console::ScreenKind::Graphics);
        // Gives the picture something to show. The line has attribute 14, whose palette entry a
        // later test changes.
        session.console.draw_line(10, 10, 300, 200, 14);
    }
    std::vector<std::uint32_t> frame() { return console::render_frame(session.screen()); }

    // Every frame pixel shows in its block of the picture.
    void expect_picture(const TerminalPixels& terminal, const SixelPainter& painter,
                        const std::vector<std::uint32_t>& shown) {
        const SixelLayout& layout = painter.layout();
        const int left = (layout.column - 1) * layout.cell.width, top = (layout.row - 1) * layout.cell.height;
        int wrong = 0;
        for (int y = 0; y < layout.height; ++y) {
            for (int x = 0; x < layout.width; ++x) {
                // Frame rows are 640 pixels long. Columns repeat evenly, so a division finds them,
                // but the rows of a 4:3 picture have uneven heights and the painter has to be
                // asked.
                const std::uint32_t want =
                    shown[static_cast<std::size_t>(painter.source_row(y)) * 640 + x / layout.scale];
                // A wrong picture could give hundreds of thousands of failures, so only the first
                // four are reported while all are counted.
                if (terminal.at(left + x, top + y) != in_percent(want) && ++wrong < 5) {
                    ADD_FAILURE() << "picture pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    testing_support::ScriptedConsole session;
};

TEST_F(SixelPainterTest, FirstFrameIsTheWholeScaledPicture) {
    for (const PixelSize cell : {PixelSize{6, 13}, PixelSize{10, 20}}) {
        // These sizes give scale 1 and scale 2, both in the 4:3 shape.
        const SixelLayout layout =
            hosts::choose_sixel_layout(cell.width == 6 ? 120 : 190, cell.width == 6 ? 45 : 60, cell);
        SixelPainter painter(layout);
        TerminalPixels terminal(cell);
        const auto shown = frame();
        const std::string out = painter.frame(shown);
        EXPECT_EQ(out.rfind("\x1b[?25l\x1b[0m\x1b[2J", 0), 0u);
        terminal.apply(out);
        expect_picture(terminal, painter, shown);
        EXPECT_EQ(painter.frame(shown), "");  // nothing changed: nothing sent
    }
}

TEST_F(SixelPainterTest, FourThreeRowsAreWholeBlocksWithinOnePixel) {
    const SixelPainter painter(hosts::choose_sixel_layout(190, 60, {10, 20}));  // 1280x960
    std::vector<int> heights(350);
    // 960 rows over 350 make about 2.74 each, so every frame row must get 2 or 3. A least height
    // of 2 also shows that no row is skipped.
    for (int y = 0; y < painter.layout().height; ++y)
        ++heights[static_cast<std::size_t>(painter.source_row(y))];
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), 2);
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 3);
}

TEST_F(SixelPainterTest, OneCellChangeSendsOnlyTheBandsThatHoldIt) {
    struct Case {
        int columns, rows;
        PixelSize cell;
        const char* letter;  // a new one each time, so that the cell changes
    };
    // A 4:3 picture at scale 1, one at scale 2, and one 350 high: 29 free rows of 14 pixels are
    // 406, too few for 480. The console is shared by the cases and keeps the earlier letters, but
    // each case has a new painter that begins with a whole picture.
    for (const Case c :
         {Case{120, 45, {6, 13}, "W"}, Case{190, 60, {10, 20}, "M"}, Case{100, 30, {8, 14}, "X"}}) {
        SCOPED_TRACE(c.cell.width);
        SixelPainter painter(hosts::choose_sixel_layout(c.columns, c.rows, c.cell));
        const SixelLayout& layout = painter.layout();
        TerminalPixels terminal(c.cell);
        terminal.apply(painter.frame(frame()));

        session.console.locate(20, 41);  // frame pixels x 320-327, y 266-279
        session.console.print_text(c.letter);
        const auto shown = frame();
        const std::string out = painter.frame(shown);
        // The cell in picture pixels, widened up and left to the terminal
        // cells it starts in, where an image can be placed.
        const int left = (layout.column - 1) * c.cell.width, top = (layout.row - 1) * c.cell.height;
        // Finds the picture rows that show frame rows 266 to 279. Counting up like this works
        // because source_row() does not go down as the picture row grows.
        int firstY = 0;
        while (painter.source_row(firstY) < 266) ++firstY;
        int lastY = firstY;
        while (lastY + 1 < layout.height && painter.source_row(lastY + 1) <= 279) ++lastY;
        // Dividing first and then multiplying rounds down to a whole cell: with cells 6 wide, 320
        // becomes 53 * 6 = 318. The right edge needs no rounding, since an image may end inside a
        // cell.
        const int x0 = 320 * layout.scale / c.cell.width * c.cell.width, x1 = 328 * layout.scale;
        const int y0 = firstY / c.cell.height * c.cell.height;
        terminal.apply(out);
        // The first whole frame and a single update.
        EXPECT_EQ(terminal.images(), 2);
        const auto drawn = terminal.last_drawn();
        EXPECT_GE(drawn.left, left + x0);
        EXPECT_LE(drawn.right, left + x1);
        EXPECT_GE(drawn.top, top + y0);
        EXPECT_LE(drawn.bottom, top + lastY + 1);
        // One image of a few bands: at most those from the cell's top row on.
        EXPECT_LE(std::count(out.begin(), out.end(), '-'), (lastY + 1 - y0 + 5) / 6 - 1);
        // Far less than a whole picture takes, with the colour registers counted in.
        EXPECT_LT(out.size(), 400u);
        // Drawing the same update again must change nothing. The comparison then covers the whole
        // picture, so pixels outside the cell must have survived as well.
        terminal.apply(out);
        expect_picture(terminal, painter, shown);
    }
}

TEST_F(SixelPainterTest, ChangesFarApartShareOneImageWithEmptyBandsBetween) {
    SixelPainter painter(hosts::choose_sixel_layout(120, 45, {6, 13}));
    TerminalPixels terminal({6, 13});
    terminal.apply(painter.frame(frame()));
    session.console.locate(2, 3);
    session.console.print_text("A");
    session.console.locate(24, 70);
    session.console.print_text("B");
    // No pixel of the screen is drawn anew here, only its colour changes, so the painter has to
    // notice it from the rendered colours.
    session.console.set_palette(14, 4);  // the line turns red
    const auto shown = frame();
    const std::string out = painter.frame(shown);
    terminal.apply(out);
    // The letters are near opposite corners with the line between them, yet all of it comes as one
    // image after the first frame.
    EXPECT_EQ(terminal.images(), 2);
    expect_picture(terminal, painter, shown);
}

TEST_F(SixelPainterTest, InvalidateSendsTheWholePictureAgain) {
    SixelPainter painter(hosts::choose_sixel_layout(120, 45, {6, 13}));
    const std::string first = painter.frame(frame());
    painter.invalidate();
    // Without the invalidate an unchanged frame would give an empty string. The bytes must be
    // equal, so the clearing and the order of the colour registers have to come out the same
    // again.
    EXPECT_EQ(painter.frame(frame()), first);
}

}  // namespace

// Line input: the prompt, the line editor, and the checking of the typed line
// for one item, with "Redo from start" until it holds one.
#include <cctype>
#include <string>

#include "console/console.h"
#include "console/number_parse.h"

namespace console {

namespace {

// Checked only where the line grows, in type(); on a full line, overwriting and erasing still
// work.
constexpr std::size_t kMaxLine = 255;

// The cast matters: code page 437 characters above 127 can be negative as char, which isalnum must
// not be given.
bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool only_blanks(std::string_view text) {
    for (const char c : text)
        if (!is_blank(c)) return false;
    return true;
}

// One text item: quoted, or up to the first comma with trailing spaces
// removed. Nothing when the line holds more than the item.
std::optional<std::string> check_text_item(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        // Without a closing quote the rest of the line is the item, trailing blanks included.
        if (close == std::string_view::npos) return std::string(line.substr(i + 1));
        if (!only_blanks(line.substr(close + 1))) return std::nullopt;
        return std::string(line.substr(i + 1, close - i - 1));
    }
    // A comma outside quotes refuses the whole line: a, b is refused, while "a, b" in quotes gives
    // the text a, b. A blank line passes as an empty text.
    const std::size_t comma = line.find(',', i);
    if (comma != std::string_view::npos) return std::nullopt;
    std::string item(line.substr(i));
    while (!item.empty() && item.back() == ' ') item.pop_back();
    return item;
}

// Neither flag set means the line is not one number; value counts only when accepted is set.
struct NumberCheck {
    bool accepted = false;
    bool overflow = false;
    float value = 0;
};

// A blank line counts as 0. The number must be all there is: "5,6" parses as 5 with length 1, and
// the ",6" left over refuses it.
NumberCheck check_number_item(std::string_view line) {
    if (only_blanks(line)) return {true, false, 0.0f};
    const auto number = parse_number(line);
    // Leftover text is checked before overflow, so "1E99" reports an overflow but "1E99x" is
    // refused without one.
    if (!number || !only_blanks(line.substr(number->length))) return {};
    if (number->overflow) return {false, true, 0.0f};
    return {true, false, number->value};
}

}  // namespace

// Edits one line on the screen from the cursor, as the student types it.
class LineEditor {
public:
    // The line begins at the cursor, so the prompt must be printed before the editor is built.
    // Rows and columns count from 1, the offset from 0: with 80 columns, row 3 column 5 is 2 * 80
    // + 4 = 164.
    explicit LineEditor(Console& console)
        : console_(console),
          screen_(console.screen_),
          startOffset_((screen_.cursorRow - 1) * kColumns + (screen_.cursorColumn - 1)) {}

    std::string edit();

private:
    bool type(char c);  // false when the line is full
    void erase(std::size_t from, std::size_t count);
    void redraw_from(std::size_t index, std::size_t oldLength);
    void place_cursor();
    // Row and column of line index i, scrolling the viewport first when i
    // would fall below it.
    std::pair<int, int> cell_of(std::size_t index);
    void word_left();
    void word_right();
    [[noreturn]] void break_program();

    Console& console_;
    Screen& screen_;
    // Drops by one row with each scroll made in cell_of, so it keeps pointing at the same
    // character.
    int startOffset_;  // cell offset of the line's first character
    std::string line_;
    // Runs from 0 to line_.size(); at the size, typing appends.
    std::size_t pos_ = 0;
    bool insert_ = false;
};

// With 80 columns, bottom 24 and start offset 1915 (row 24, column 76), index 5 is offset 1920,
// row 25. One scroll lowers the start to 1835, and the index lands on row 24, column 1.
std::pair<int, int> LineEditor::cell_of(std::size_t index) {
    const int bottom = screen_.text_viewport_bottom();
    for (;;) {
        const int offset = startOffset_ + static_cast<int>(index);
        const int row = offset / kColumns + 1;
        // A line that starts below the viewport causes no scrolling; its rows are held at the last
        // screen row instead.
        if (row <= bottom || startOffset_ / kColumns + 1 > bottom) {
            return {std::min(row, screen_.rows), offset % kColumns + 1};
        }
        console_.scroll_viewport();
        startOffset_ -= kColumns;
    }
}

// Runs to the longer of the two lengths, so cells the line no longer reaches are blanked: going
// from 5 characters to 4 writes a space at index 4.
void LineEditor::redraw_from(std::size_t index, std::size_t oldLength) {
    for (std::size_t i = index; i < std::max(line_.size(), oldLength); ++i) {
        const auto [row, column] = cell_of(i);
        console_.write_cell(row, column, i < line_.size() ? static_cast<std::uint8_t>(line_[i]) : ' ');
    }
}

// Unlike cell_of this does not scroll, so after a full bottom row the cursor may stand below the
// viewport; past the last screen row it stays in the last column.
void LineEditor::place_cursor() {
    const int offset = startOffset_ + static_cast<int>(pos_);
    int row = offset / kColumns + 1;
    int column = offset % kColumns + 1;
    if (row > screen_.rows) row = screen_.rows, column = kColumns;
    screen_.cursorRow = row;
    screen_.cursorColumn = column;
    screen_.insertMode = insert_;
}

bool LineEditor::type(char c) {
    // At the end of the line there is nothing to overwrite, so the line grows there even with
    // insert mode off.
    if (insert_ || pos_ == line_.size()) {
        if (line_.size() >= kMaxLine) {
            console_.beep();
            return false;
        }
        const std::size_t oldLength = line_.size();
        line_.insert(line_.begin() + static_cast<std::ptrdiff_t>(pos_), c);
        redraw_from(pos_, oldLength);
    } else {
        line_[pos_] = c;
        redraw_from(pos_, pos_ + 1);
    }
    ++pos_;
    return true;
}

void LineEditor::erase(std::size_t from, std::size_t count) {
    // Makes Delete at the end and Backspace on an empty line harmless; a larger count is cut off
    // by string::erase.
    if (from >= line_.size() || count == 0) return;
    const std::size_t oldLength = line_.size();
    line_.erase(from, count);
    redraw_from(from, oldLength);
}

// In "one two" from position 7 this goes to 4, then to 0: separators first, then the word before
// them.
void LineEditor::word_left() {
    while (pos_ > 0 && !is_word_character(line_[pos_ - 1])) --pos_;
    while (pos_ > 0 && is_word_character(line_[pos_ - 1])) --pos_;
}

// Stops at the start of the next word, or at the end of the line: from 0 in "one two" it goes to
// 4.
void LineEditor::word_right() {
    while (pos_ < line_.size() && is_word_character(line_[pos_])) ++pos_;
    while (pos_ < line_.size() && !is_word_character(line_[pos_])) ++pos_;
}

// Puts the cursor behind the whole line before the message is printed. The console's break_program
// throws, so edit() does not resume.
void LineEditor::break_program() {
    pos_ = line_.size();
    place_cursor();
    console_.break_program();
}

std::string LineEditor::edit() {
    screen_.cursorVisible = true;
    for (;;) {
        // next_typed_key shows the screen before it waits, so the cursor and insert mode must be
        // current by then.
        place_cursor();
        const Console::TypedKey key = console_.next_typed_key();
        const KeyEvent& event = key.event;
        switch (event.code) {
            case KeyCode::Enter:
                insert_ = false;
                pos_ = line_.size();
                place_cursor();
                // For an empty line, size() - 1 would wrap round to a huge index.
                if (!line_.empty()) {
                    // Stand just after the last character (column 81 when the
                    // line filled its row), so the line end moves down once.
                    const auto [row, column] = cell_of(line_.size() - 1);
                    screen_.cursorRow = row;
                    screen_.cursorColumn = column + 1;
                }
                screen_.cursorVisible = false;
                screen_.insertMode = false;
                return line_;
            case KeyCode::Backspace:
                if (pos_ > 0) {
                    --pos_;
                    erase(pos_, 1);
                } else {
                    // At the start of the line Backspace removes the character under the cursor,
                    // as Delete does.
                    erase(0, 1);
                }
                break;
            case KeyCode::Delete: erase(pos_, 1); break;
            case KeyCode::Left:
                // Cursor movement ends insert mode; Backspace, Delete and Tab leave it as it is.
                insert_ = false;
                if (event.ctrl) {
                    word_left();
                } else if (pos_ > 0) {
                    --pos_;
                }
                break;
            case KeyCode::Right:
                insert_ = false;
                if (event.ctrl) {
                    word_right();
                } else if (pos_ < line_.size()) {
                    ++pos_;
                } else {
                    type(' ');
                }
                break;
            case KeyCode::Home:
                insert_ = false;
                pos_ = 0;
                break;
            case KeyCode::End:
                insert_ = false;
                if (event.ctrl) {
                    erase(pos_, line_.size() - pos_);
                } else {
                    pos_ = line_.size();
                }
                break;
            case KeyCode::Escape:
                insert_ = false;
                erase(0, line_.size());
                pos_ = 0;
                break;
            case KeyCode::Insert: insert_ = !insert_; break;
            case KeyCode::Tab:
                // Stops count from the start of the line, not the screen column: from 3 it types
                // five spaces, from 8 eight. Without insert mode they overwrite. A full line ends
                // the loop.
                do {
                    if (!type(' ')) break;
                } while (pos_ % 8 != 0);
                break;
            case KeyCode::Up:
            case KeyCode::Down: console_.beep(); break;
            case KeyCode::Character:
                // Ctrl+C arrives as 3 and other Ctrl or Alt combinations as 0, so Alt beeps and
                // the remaining Ctrl keys do nothing.
                if (key.character == 3) break_program();
                if (event.alt) {
                    console_.beep();
                } else if (key.character >= 32 && key.character != 127) {
                    type(static_cast<char>(key.character));
                }
                break;
            default: break;  // function keys and other keys without a character
        }
    }
}

void Console::print_prompt(std::string_view prompt) {
    // A prompt is written as it stands, without moving to a fresh row first.
    for (const char c : prompt) write_character(static_cast<std::uint8_t>(c));
}

void Console::refuse_line(bool overflow) {
    line_end();
    if (overflow) print_text("Overflow", LineEnd::Yes);
    print_text("Redo from start", LineEnd::Yes);
}

std::string Console::input_text(std::string_view prompt) {
    for (;;) {
        print_prompt(prompt);
        // Each attempt gets a new editor, so a refused line must be typed again from nothing.
        const std::string line = LineEditor(*this).edit();
        line_end();
        if (auto item = check_text_item(line)) return *item;
        refuse_line(false);
    }
}

float Console::input_number(std::string_view prompt) {
    for (;;) {
        print_prompt(prompt);
        const std::string line = LineEditor(*this).edit();
        line_end();
        const NumberCheck check = check_number_item(line);
        if (check.accepted) return check.value;
        refuse_line(check.overflow);
    }
}

}  // namespace console

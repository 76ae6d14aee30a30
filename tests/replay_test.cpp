// The replay tool from the outside: its command line, exit codes and dumps.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/replay_runner.h"

namespace {

using testing_support::ReplayRun;
using testing_support::run_shell;
constexpr auto replay = testing_support::run_replay;
constexpr auto lines = testing_support::split_lines;

// Matching the key together with its following space keeps a key from matching a longer one that
// starts the same way. The first matching line wins, and the text may hold other dumps ahead of
// the state.
std::string state_value(const std::string& state, const std::string& key) {
    for (const auto& line : lines(state)) {
        if (line.compare(0, key.size() + 1, key + " ") == 0) return line.substr(key.size() + 1);
    }
    // A missing key gives an empty string, so a comparison with an expected value fails instead of
    // throwing.
    return "";
}

struct Failure {
    int status = -1;
    std::string errors;  // standard error
};

// replay with standard output sent to `standardOutput` (a shell redirection
// target: a path, or "&-" for closed), keeping what it says on standard error.
Failure replay_errors(const std::string& arguments, const std::string& standardOutput = "/dev/null") {
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone is moved to the target. Swapped, both would go to the target and
    // nothing would be captured. With "&-" the command ends in ">&-", which closes standard
    // output.
    const ReplayRun run = run_shell(std::string(REPLAY_PATH) + " " + arguments + " 2>&1 >" + standardOutput);
    return {run.status, run.out};
}

// A file that cannot be opened reads as empty, the same as one with nothing in it.
std::string file_contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// A set, because directory iteration has no fixed order. Comparing the whole set also catches
// files a test did not expect.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

// A fresh folder under the system's temporary one, removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "replay-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer. The pointer it
        // returns is into that buffer, and assigning it to the path copies the name before the
        // buffer goes away.
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

}  // namespace

TEST(Replay, EquationsMenuTextAndState) {
    const ReplayRun run = replay("equations --text - --state -");
    ASSERT_EQ(run.status, 0);
    const auto all = lines(run.out);
    // Guards the indexing below: the 25 screen rows come first, so all[1] is row 2 of the screen.
    ASSERT_GE(all.size(), 25u);
    EXPECT_EQ(all[1].substr(26, 26), "EQUATIONS WITH ONE UNKNOWN");
    // The 27 characters from index 26 end at index 52, which leaves the cursor at index 53, the
    // column 54 expected in the state below.
    EXPECT_EQ(all[4].substr(26, 27), "ENTER YOUR SELECTION (1-4) ");
    // Offsets count bytes, not columns: each of these box characters takes three bytes in UTF-8,
    // so nine bytes are three characters.
    EXPECT_EQ(all[2].substr(24, 3 * 3), "═══") << "UTF-8 of code page 437";
    // Cuts off the screen text so that only state lines are searched. This relies on no screen row
    // containing "screen " earlier in the output.
    const std::string state = run.out.substr(run.out.find("screen "));
    EXPECT_EQ(state_value(state, "cursor"), "5 54");
    EXPECT_EQ(state_value(state, "palette"), "49 63 36 18 4 5 20 7 56 57 58 59 60 61 62 63");
    EXPECT_EQ(state_value(state, "caps-lock"), "on");
    EXPECT_EQ(state_value(state, "ended"), "no");
    EXPECT_EQ(state_value(state, "clock"), "12:00:00.00");
    EXPECT_EQ(state_value(state, "size"), "80x25");
}

TEST(Replay, EchoPauseAndHelpScreen) {
    const ReplayRun echo = replay("equations --keys 2 --text -");
    ASSERT_EQ(echo.status, 0);
    EXPECT_EQ(lines(echo.out)[4].substr(26, 30), "ENTER YOUR SELECTION (1-4)  2 ");

    const ReplayRun help = replay("equations --keys '2{wait 1.5}' --text - --state -");
    ASSERT_EQ(help.status, 0);
    // The superscript two takes two bytes in UTF-8, so these 14 characters are 15 bytes.
    EXPECT_EQ(lines(help.out)[3].substr(32, 15), "X²  BECOMES X2");
    EXPECT_EQ(state_value(help.out, "clock"), "12:00:01.50");
}

TEST(Replay, ExitRestoresThePalette) {
    const ReplayRun run = replay("equations --keys '4{wait 2}' --attrs - --state -");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(state_value(run.out, "ended"), "yes");
    // Attributes 0 to 3 hold 49, 63, 36 and 18 while the menu is up; here they are back to 0 to 3.
    EXPECT_EQ(state_value(run.out, "palette"), "0 1 2 3 4 5 20 7 56 57 58 59 60 61 62 63");
    EXPECT_EQ(state_value(run.out, "colour"), "7 0");
    const auto all = lines(run.out);
    // The attribute dump precedes the state, so its first line is screen row 1: 240 characters
    // over 80 columns, three to a column.
    EXPECT_EQ(all[0].size(), 240u);
}

TEST(Replay, UsageErrorsExitWith2) {
    // Many of these are forms that the C number parsers would take, such as hexadecimal, "inf",
    // leading blanks and signs, so the tool has to check the spelling itself. A clock needs
    // exactly two digits in every field.
    const char* cases[] = {
        "",
        "chess",
        "equations --frobnicate 1",
        "equations --pixels -",  // a text screen has no pixels
        "equations --keys '{Bogus}'",
        "equations --keys '{wait x}'",
        "equations --keys '{wait 0x10}'",
        "equations --keys '{wait inf}'",
        "equations --keys '{F01}'",
        "equations --clock 25:00:00.00",
        "equations --clock ' 1:00:00.00'",
        "equations --clock '+1:00:00.00'",
        "equations --clock '12:-0:00.00'",
        "equations --clock 1:00:00.00",
        "equations --clock 12:00:00.100",
        "equations --clock 12:60:00.00",
    };
    for (const char* arguments : cases) EXPECT_EQ(replay(arguments).status, 2) << arguments;
}

TEST(Replay, HelpPrintsTheUsageAndExitsZero) {
    // Help wins wherever it stands, even after other options. It has to come on standard output,
    // since replay() drops standard error.
    for (const char* arguments : {"--help", "equations --help", "equations --keys 1 --help --text -"}) {
        const ReplayRun run = replay(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out.compare(0, 14, "usage: replay "), 0) << arguments << ": " << run.out;
    }
}

TEST(Replay, WaitsUpToADayAndTheClockWrapsAtMidnight) {
    const Failure tooLong = replay_errors("equations --keys '{wait 1e17}' --state -");
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_NE(tooLong.errors.find("86400"), std::string::npos) << tooLong.errors;
    EXPECT_EQ(replay("equations --keys '{wait 1e308}{wait 1e308}' --state -").status, 2);

    // The bound holds for each wait, not for their sum: 172800.5 seconds are two whole days and
    // half a second, so the clock shows noon plus 0.50.
    const ReplayRun days = replay("equations --keys '{wait 86400}{wait 86400}{wait 0.5}' --state -");
    EXPECT_EQ(days.status, 0);
    EXPECT_EQ(state_value(days.out, "clock"), "12:00:00.50");
    const ReplayRun midnight = replay("equations --clock 23:59:59.00 --keys '{wait 2}' --state -");
    EXPECT_EQ(state_value(midnight.out, "clock"), "00:00:01.00");
}

TEST(Replay, KeysFileMustBeReadableAsAFile) {
    const Failure folder = replay_errors("equations --keys-file . --state -");
    EXPECT_EQ(folder.status, 2);
    // On Linux a folder can be opened for reading and only the read fails, so this message shows
    // that read errors are noticed, not just failed opens.
    const std::string isFolder = std::strerror(EISDIR);
    EXPECT_NE(folder.errors.find("cannot read keys file '.': " + isFolder), std::string::npos)
        << folder.errors;
    EXPECT_EQ(replay("equations --keys-file /nonexistent/keys").status, 2);

    // A pipe is a file to read like any other.
    const ReplayRun piped =
        run_shell("printf 2 | " + std::string(REPLAY_PATH) + " equations --keys-file /dev/stdin --text -");
    EXPECT_EQ(piped.status, 0);
    ASSERT_GT(lines(piped.out).size(), 4u);
    EXPECT_EQ(lines(piped.out)[4].substr(26, 30), "ENTER YOUR SELECTION (1-4)  2 ");
}

// Every output is checked once written and closed: a full device, a closed
// or full standard output, a missing folder.
TEST(Replay, AnOutputThatCannotBeWrittenExitsWith2NamingIt) {
    // /dev/full opens normally and fails writes with this error, so an output checked only when it
    // is opened would pass unnoticed.
    const std::string full = std::strerror(ENOSPC);
    const struct {
        const char* arguments;
        const char* standardOutput;
        std::string message;
    } cases[] = {
        {"circles --png /dev/full", "/dev/null", "'/dev/full': " + full},
        {"circles --text /dev/full", "/dev/null", "'/dev/full': " + full},
        {"circles --attrs /dev/full", "/dev/null", "'/dev/full': " + full},
        {"circles --pixels /dev/full", "/dev/null", "'/dev/full': " + full},
        {"circles --state /dev/full", "/dev/null", "'/dev/full': " + full},
        {"circles --text -", "/dev/full", "standard output: " + full},
        {"circles --png -", "/dev/full", "standard output: " + full},
        {"circles --state -", "&-", "standard output: " + std::string(std::strerror(EBADF))},
        {"circles --text /nonexistent/screen.txt", "/dev/null",
         "'/nonexistent/screen.txt': " + std::string(std::strerror(ENOENT))},
    };
    for (const auto& c : cases) {
        const Failure run = replay_errors(c.arguments, c.standardOutput);
        EXPECT_EQ(run.status, 2) << c.arguments << " >" << c.standardOutput;
        EXPECT_NE(run.errors.find("cannot write " + c.message), std::string::npos)
            << c.arguments << " >" << c.standardOutput << ": " << run.errors;
    }
}

// A file is written in full or not at all: under a file-size limit the PNG
// fails and the file of that name stays as it was, with nothing left beside
// it, while the small state file still gets written. Once it can be written
// it replaces the old one, which keeps its permissions.
TEST(Replay, AFailedWriteLeavesNoPartialFile) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const auto png = folder.path / "screen.png";
    const auto state = folder.path / "state.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool runs.
    std::ofstream(png) << "earlier";
    // Owner-only access differs from what a new file gets under the usual umask, so a replacement
    // that forgot to copy the permissions would show.
    fs::permissions(png, fs::perms::owner_read | fs::perms::owner_write);
    const std::string outputs = " circles --png " + png.string() + " --state " + state.string();

    // Going over the limit normally kills the process with SIGXFSZ. An ignored signal stays
    // ignored in the programs the shell starts, so the write fails with an error the tool can
    // report and it goes on to the state file.
    const ReplayRun limited = run_shell("trap '' XFSZ; ulimit -f 8; " + std::string(REPLAY_PATH) + outputs);
    EXPECT_EQ(limited.status, 2);
    EXPECT_EQ(file_contents(png), "earlier");
    EXPECT_EQ(file_contents(state).compare(0, 16, "screen graphics\n"), 0);
    EXPECT_EQ(names_in(folder.path), (std::set<std::string>{"screen.png", "state.txt"}));

    EXPECT_EQ(replay(outputs).status, 0);
    EXPECT_EQ(file_contents(png).substr(1, 3), "PNG");
    EXPECT_EQ(fs::status(png).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names_in(folder.path), (std::set<std::string>{"screen.png", "state.txt"}));
}

// Writing through a symbolic link replaces the file it names, not the link.
TEST(Replay, AnOutputThroughALinkKeepsTheLink) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const auto target = folder.path / "state.txt";
    const auto link = folder.path / "latest";
    std::ofstream(target) << "earlier";
    // The link holds just the bare name "state.txt", which resolves against the link's own folder
    // and not the working directory of the tool.
    fs::create_symlink(target.filename(), link);
    EXPECT_EQ(replay("circles --state " + link.string()).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(file_contents(target).compare(0, 16, "screen graphics\n"), 0);
    EXPECT_EQ(names_in(folder.path), (std::set<std::string>{"latest", "state.txt"}));
}

TEST(Replay, PngHasTheNativeSize) {
    const ReplayRun run = replay("equations --png -");
    ASSERT_EQ(run.status, 0);
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type. The width is therefore at byte 16 and the height at byte 20, and 24 bytes cover both.
    ASSERT_GT(run.out.size(), 24u);
    EXPECT_EQ(run.out.substr(1, 3), "PNG");
    // PNG integers are big-endian. The casts stop a byte of 0x80 or more from being sign-extended:
    // 640 is stored as 00 00 02 80, giving 512 + 128, and a negative last byte would spoil the
    // result.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(run.out[at]) << 24) |
               (static_cast<unsigned char>(run.out[at + 1]) << 16) |
               (static_cast<unsigned char>(run.out[at + 2]) << 8) |
               static_cast<unsigned char>(run.out[at + 3]);
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 350);
}

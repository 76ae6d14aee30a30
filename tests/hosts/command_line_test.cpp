// What a drill answers on its command line before any host starts.
#include "hosts/launcher/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The short name, the title, the description and the Text need all reach the expected strings
// below: the usage line is built from the first two, and the help opens with the title followed by
// the description.
const hosts::ProgramFacts kEquations{
    "equations", "Equations",
    "Equations with one unknown: number and literal equations solved step by step, and word problems.",
    hosts::ScreenNeed::Text};
// The Graphics need makes this the second case of the help test, where the text must speak of
// figures and not offer the terminal.
const hosts::ProgramFacts kCircles{"circles", "Circles", "The geometry of circles.",
                                   hosts::ScreenNeed::Graphics};

// An empty status means that the command line was not answered and the drill goes on to start.
// Otherwise it is the exit status: 0 for an answered option, 2 for wrong arguments, 1 when
// standard output cannot be written.
struct Answer {
    std::optional<int> status;
    std::string out, err;
};

// The path of a file in the temporary folder, named after the test running
// so that tests run at once do not share it.
std::string temporary_path(const char* name) {
    // GoogleTest gives a null current_test_info() outside a running test, so a path can be made
    // only from within a test.
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return testing::TempDir() + "command_line_" + test + "_" + name;
}

// A file opened with `mode` whose contents can be read back.
class Capture {
public:
    explicit Capture(const char* name, const char* mode = "w+b")
        : path_(temporary_path(name)), file_(std::fopen(path_.c_str(), mode)) {}
    // The file is closed before it is removed, because Windows does not delete an open file. The
    // check is needed because fclose() must not be given the null that a failed fopen() leaves.
    ~Capture() {
        if (file_) std::fclose(file_);
        std::remove(path_.c_str());
    }
    std::FILE* file() const { return file_; }
    // Needs a file that did open, in a mode that can be read. The C library requires a flush or a
    // reposition between writing and reading the same stream, and the rewind also brings the text
    // back from its start.
    std::string contents() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        char buffer[4096];
        // Appending by count keeps any zero bytes. A count of 0, at the end of the file or on an
        // error, ends the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
        return text;
    }

private:
    // Declared before file_ because members are initialised in this order and fopen() uses the
    // path.
    std::string path_;
    std::FILE* file_;
};

// argv holds the program's name first, as main() gets it, so {"equations"} is a call with no
// arguments. Both texts are copied out before the captures go and delete their files, so one test
// can call this repeatedly with the same two file names.
Answer answer(const hosts::ProgramFacts& program, std::vector<const char*> argv) {
    const Capture out("out"), err("err");
    Answer a;
    a.status = hosts::answer_command_line(program, static_cast<int>(argv.size()), argv.data(), out.file(),
                                          err.file());
    a.out = out.contents();
    a.err = err.contents();
    return a;
}

// Compared whole, so a refusal must print this one line and nothing else. The first word comes
// from argv[0] without its folders, the name in brackets from the program's title.
const char* const kUsage = "Usage: equations [--help | --version] (Equations takes no other arguments)\n";

TEST(CommandLine, OnlyTheTwoOptionsAloneAreAnswered) {
    struct Case {
        std::vector<const char*> args;
        int status;
        // Only the beginning is compared; the tests further down look at the rest of the text.
        const char* outStart;  // nullptr: nothing on standard output
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: equations [--help | --version]\n"},
        {{"-h"}, 0, "Usage: equations [--help | --version]\n"},
        {{"--version"}, 0, "equations (mathdrills) "},
        {{"--bogus"}, 2, nullptr},
        {{""}, 2, nullptr},
        {{"-"}, 2, nullptr},
        {{"--"}, 2, nullptr},
        {{"-help"}, 2, nullptr},
        {{"--HELP"}, 2, nullptr},
        {{"--help="}, 2, nullptr},
        {{"--version=1"}, 2, nullptr},
        {{"-hh"}, 2, nullptr},
        {{"-v"}, 2, nullptr},
        {{"help"}, 2, nullptr},
        {{"--help", "--version"}, 2, nullptr},
        {{"--version", "extra"}, 2, nullptr},
        {{"--", "--help"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        // The folder must not show in the output: the expected lines begin with plain "equations".
        std::vector<const char*> argv{"/usr/bin/equations"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Answer a = answer(kEquations, argv);
        // The quotes make the empty argument visible in a failure message, as ''.
        const std::string label = c.args.size() == 1 ? std::string("'") + c.args[0] + "'" : "two arguments";
        // Stops the test here when there is no status, since the next line dereferences it.
        ASSERT_TRUE(a.status.has_value()) << label;
        EXPECT_EQ(*a.status, c.status) << label;
        if (c.outStart) {
            // rfind() with position 0 can match only at the very start, so this is a "starts with"
            // test that does not search the rest of the text.
            EXPECT_EQ(a.out.rfind(c.outStart, 0), 0u) << label << ": " << a.out;
            EXPECT_EQ(a.err, "") << label;
        } else {
            EXPECT_EQ(a.out, "") << label;
            EXPECT_EQ(a.err, kUsage) << label;
        }
    }
}

TEST(CommandLine, NoArgumentsLetTheDrillStart) {
    const Answer a = answer(kEquations, {"equations"});
    EXPECT_FALSE(a.status.has_value());
    EXPECT_EQ(a.out + a.err, "");
}

TEST(CommandLine, NamesTheProgramAsItWasStarted) {
    EXPECT_EQ(answer(kEquations, {"build/equations/equations", "-x"}).err, kUsage);
    // A name with a prefix is kept whole: only folders are cut from it.
    EXPECT_EQ(
        answer(kEquations, {"mathdrills-equations", "--version"}).out.rfind("mathdrills-equations (", 0), 0u);
    // No name to go by: the installed one.
    EXPECT_EQ(answer(kEquations, {"", "--version"}).out.rfind("mathdrills-equations (", 0), 0u);
    // Nothing is left after the last slash, so this counts as having no name, like the empty
    // string above.
    EXPECT_EQ(answer(kEquations, {"dir/", "--version"}).out.rfind("mathdrills-equations (", 0), 0u);
    const Capture out("out"), err("err");
    // With argc 0 there is not even an argv[0], and argv is null here, so the count has to be
    // looked at before the name.
    EXPECT_EQ(hosts::answer_command_line(kEquations, 0, nullptr, out.file(), err.file()), std::nullopt);
}

TEST(CommandLine, VersionCarriesTheBuildsVersionAndLicence) {
    const std::string out = answer(kEquations, {"equations", "--version"}).out;
    // DRILLS_VERSION is a string literal joined to the text before it at compile time. Cutting at
    // the first newline compares the whole first line, so nothing may follow the version there.
    EXPECT_EQ(out.substr(0, out.find('\n')), "equations (mathdrills) " DRILLS_VERSION);
    EXPECT_NE(out.find("GNU GPL version 2"), std::string::npos) << out;
}

TEST(CommandLine, HelpSaysWhatTheDrillIsAndHowItRuns) {
    const std::string text = answer(kEquations, {"equations", "--help"}).out;
    for (const char* part : {"Equations, a technical mathematics drill. Equations with one unknown:",
                             "F11, Alt+Enter", "DRILLS_HOST=window", "DRILLS_HOST=terminal",
                             "terminal it was", "--version", "Report problems at http"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " not in\n" << text;
    }
    // A drill with figures does not offer the terminal.
    const std::string figures = answer(kCircles, {"circles", "--help"}).out;
    EXPECT_NE(figures.find("draws figures"), std::string::npos) << figures;
    EXPECT_EQ(figures.find("terminal it was"), std::string::npos) << figures;
    // Both texts must fit a terminal 80 columns wide. The size counts bytes, so a character of
    // several bytes would count more than once.
    for (const std::string& t : {text, figures}) {
        std::istringstream lines(t);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CommandLine, AFailedWriteIsAnError) {
    // Standard output open for reading only: every write to it fails.
    std::fclose(std::fopen(temporary_path("read_only").c_str(), "wb"));
    // Mode "rb" opens only a file that exists, which is why an empty one is made first. Both lines
    // get the same path because it depends on just the test and the name; the capture removes the
    // file afterwards.
    const Capture out("read_only", "rb"), err("err");
    ASSERT_NE(out.file(), nullptr);
    const char* argv[] = {"equations", "--help"};
    // Status 1 keeps a failed write apart from the 2 of wrong arguments, and the reason goes to
    // the error stream, which still works.
    EXPECT_EQ(hosts::answer_command_line(kEquations, 2, argv, out.file(), err.file()), 1);
    EXPECT_EQ(err.contents(), "equations: cannot write to standard output\n");
}

}  // namespace

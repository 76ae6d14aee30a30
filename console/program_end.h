// How a drill stops before its own end: the exception that every wait may
// throw, and the reasons it carries.
#pragma once

#include <stdexcept>

namespace console {

// Thrown out of any wait when the program must stop at once: Ctrl+C, the
// window closed, or a scripted session that has run out of keys. Program
// code does not catch it; run_program (console.h) does.
class ProgramEnd : public std::exception {
public:
    enum class Reason {
        Finished,    // the program returned by itself (run_program's result only)
        Break,       // Ctrl+C: "*Break*" was written on the screen
        Quit,        // the student closed the window, or the terminal went away
        ScriptDone,  // a scripted host has no keys left
    };
    explicit ProgramEnd(Reason reason) : reason_(reason) {}
    Reason reason() const { return reason_; }
    const char* what() const noexcept override { return "program ended"; }

private:
    Reason reason_;
};

}  // namespace console

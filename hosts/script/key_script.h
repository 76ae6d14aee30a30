// Key scripts: a session's keys written as text. Each printable ASCII
// character is one key press (a capital letter is its key with Shift);
// named keys go in braces ("{Enter}", "{Ctrl+Left}", "{Alt+X}", "{F5}"),
// "{{" is a literal brace and "{wait S}" lets S seconds of waiting pass
// before the next key: S is decimal seconds, at most a day.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace hosts {

// The longest single {wait S}, in seconds: a day.
constexpr int kMaxWaitSeconds = 86400;

struct ScriptedKey {
    console::KeyEvent event;
    double waitBefore = 0;  // seconds of waiting before the key is pressed, >= 0
};

struct KeyScript {
    std::vector<ScriptedKey> keys;
    double finalWait = 0;  // waiting allowed after the last key
};

class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends the keys of `text` to `script`; throws KeyScriptError on an
// unknown name, a malformed wait or one longer than kMaxWaitSeconds.
void parse_key_script(std::string_view text, KeyScript& script);

inline KeyScript parse_key_script(std::string_view text) {
    KeyScript script;
    parse_key_script(text, script);
    return script;
}

}  // namespace hosts

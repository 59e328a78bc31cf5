#pragma once
// Test scripts: one command a line, `#` comments. docs/SCRIPTS.md is the reference.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Expectation {
    enum class Kind {
        Text,
        Label,
        Frame,
        Visible,
        Hidden,
        Present,
        Absent,
        Opened,
        View,
        Playing,
        Stopped,
        Volume
    };
    Kind kind = Kind::Present;
    std::string subject; // instance path, address, view name or sound id
    std::string value;   // text or label
    int frame = 0;
    double volume = 0; // Volume: the channel volume, 0 to 1
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Down,
        Up,
        Move,
        TapAt,
        Key,
        Deactivate,
        Activate,
        Answer,
        Shot,
        Expect,
        Until,
        ExpectExit // expect exit [CODE]: the script ends here, passed, when the app asks to exit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string path;        // instance path; answer word; shot file
    std::uint64_t count = 1; // wait frames, move steps, until's maximum
    double x = 0, y = 0;
    Expectation expect;
    int exitCode = -1; // ExpectExit: the code the app must exit with; -1 for any
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
    std::string error; // "FILE:LINE: ..." when the text is not a valid script
};

Script parseScript(const std::string& text, const std::string& file);
// Reads and parses a file; a file that cannot be read is an error too.
Script loadScript(const std::string& file);

// The default and the largest number of frames `until` waits.
inline constexpr std::uint64_t UNTIL_DEFAULT_MAX = 2500;

} // namespace app

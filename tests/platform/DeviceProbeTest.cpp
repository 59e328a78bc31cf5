/*
 * Runs the display and sound probes against invented machines, so the results do not depend on the
 * computer running the tests. Each machine is a map of environment variables and a map of files;
 * the test wraps them in the two lookups the probes take and compares both answers with the row's
 * flags.
 */
#include "platform/sdl/DeviceProbe.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

// The name also becomes part of the test's name.
struct Machine {
    const char* name;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> files; // "socket:PATH" marks a socket
    bool display, sound;
};

// The last two rows differ in /proc/version. With that file readable, a missing card list means
// there is no sound; with no files at all nothing rules sound out, and the answer is true. A card
// list that is blank or says there are no cards can still be outweighed by a PipeWire or Pulse
// socket.
const Machine machines[] = {
    {"bare_server", {}, {{"/proc/asound/cards", "--- no soundcards ---\n"}}, false, false},
    {"empty_card_list", {}, {{"/proc/asound/cards", "\n"}}, false, false},
    {"x11_with_card", {{"DISPLAY", ":0"}}, {{"/proc/asound/cards", " 0 [PCH ]: HDA-Intel\n"}}, true, true},
    {"wayland_with_pipewire",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     {{"/proc/asound/cards", "--- no soundcards ---\n"}, {"socket:/run/user/1000/pipewire-0", ""}},
     true,
     true},
    {"pulse_socket",
     {{"XDG_RUNTIME_DIR", "/run/u"}},
     {{"socket:/run/u/pulse/native", ""}, {"/proc/asound/cards", "--- no soundcards ---"}},
     false,
     true},
    {"drivers_asked_by_name",
     {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
     {},
     true,
     true},
    {"empty_display_is_none",
     {{"DISPLAY", ""}},
     {{"/proc/asound/cards", "--- no soundcards ---"}},
     false,
     false},
    {"kernel_without_sound_driver", {}, {{"/proc/version", "Linux"}}, false, false},
    {"no_proc_at_all_may_have_sound", {}, {}, false, true},
};

class DeviceProbeTest : public testing::TestWithParam<Machine> {};

TEST_P(DeviceProbeTest, FindsWhatTheMachineHas) {
    const Machine& m = GetParam();
    rt::EnvLookup env = [&](const char* name) -> std::optional<std::string> {
        // A variable that is set but empty comes back as an empty string, not as nullopt; the
        // empty_display_is_none row depends on that difference.
        auto it = m.env.find(name);
        if (it == m.env.end()) return std::nullopt;
        return it->second;
    };
    rt::FileRead read = [&](const std::string& path) -> std::optional<std::string> {
        auto it = m.files.find(path);
        if (it == m.files.end()) return std::nullopt;
        return it->second;
    };
    // Neither check stops the test, so a machine that fails on the display still reports its sound
    // answer.
    EXPECT_EQ(rt::displayServerNamed(env), m.display);
    EXPECT_EQ(rt::soundDeviceMayExist(env, read), m.sound);
}

INSTANTIATE_TEST_SUITE_P(Machines, DeviceProbeTest, testing::ValuesIn(machines),
                         [](const testing::TestParamInfo<Machine>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once, hence the spelling of the machine names.
                             return std::string(info.param.name);
                         });

} // namespace

#pragma once
// Quiet probes run before SDL opens a subsystem: when no display server or sound device can exist,
// SDL is not asked at all, so its libraries print nothing (a missing Wayland runtime folder, eight
// lines of ALSA configuration errors) and the program says in one line of its own what it found.

#include <functional>
#include <optional>
#include <string>

namespace rt {

// Reads an environment variable (std::getenv in the program; a table in tests).
using EnvLookup = std::function<std::optional<std::string>(const char*)>;
// Reads a small file whole; nothing when it cannot be read.
using FileRead = std::function<std::optional<std::string>(const std::string&)>;

EnvLookup processEnvironment();
FileRead realFiles();

// A display server is named (X11 or Wayland), or SDL is told which video driver to use.
bool displayServerNamed(const EnvLookup& env);

// A sound server's socket or a sound card may exist, or SDL is told which audio driver to use. False
// only when nothing could play sound: no card in the kernel's list and no sound server.
bool soundDeviceMayExist(const EnvLookup& env, const FileRead& read);

} // namespace rt

#pragma once
// The module side of the host-episode contract, beside EpisodeApi (what an episode offers the host) and
// HostApi (what the host offers an episode). The one function an episode module exports. The host opens
// <moduleDir>/<Episode>.so, finds this function by name and calls it once per run. It registers the module's
// classes and library in rt::ClassSpace::shared() (the runtime is a shared library, so host and modules share
// one class space); the class named after the episode must implement rt::EpisodeApi. `assetsDir` is the
// folder that holds every module's library folder (<assetsDir>/<Episode>/library.json); `levels` says which
// levels the module's level container builds for the whole run. False when the module could not register
// (its library did not load, for example): the host then treats the load as failed.
//
// A module defines it with
//     CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) { ... }
// and is built with hidden visibility (cw_add_module), so that this is its only exported symbol.

#define CW_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace rt {

// The episode's own levels, or stand-ins that end on a tap (--stand-in-levels: tests of the flow and the
// screens, which should not depend on how a real level is played).
enum class Levels { Real, StandIns };

using RegisterModuleFn = bool (*)(const char* assetsDir, Levels levels);
inline constexpr const char* REGISTER_MODULE_SYMBOL = "cw_register_module";
inline constexpr const char* MODULE_EXTENSION = ".so";

} // namespace rt

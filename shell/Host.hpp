#pragma once
// The host application's entry points for the front end: register the host's library and classes, say
// where episode modules and the analytics property come from, and finish module loads between ticks.

#include "runtime/services/ModuleApi.hpp"

#include <string>

namespace shell {

// Loads <assetsDir>/host/library.json and registers it with the host's classes ("SWCClass", its splash
// clips and the exit popup) in rt::ClassSpace::shared(). The front end then creates "SWCClass" and adds it
// to the stage; that host registers the episode modules it loads with `levels`. False (with the library's
// error lines on standard error) when the library does not load.
bool registerHost(const std::string& assetsDir, rt::Levels levels);

// The folder that holds the host's and the modules' libraries, as registerHost was given it.
const std::string& assetsDir();

// Where episode modules (<Episode>.so) are loaded from; default: the build's modules folder.
void setModuleDir(std::string dir);
const std::string& moduleDir();

// The analytics property id that screen views are recorded under; default: the build's setting.
void setTrackingId(std::string id);
const std::string& trackingId();

// Finishes the module loads that thumbnail taps started: each ends in its completion or failure, handled
// to its end. Front ends call this at the start of every gap, before input.
void deliverModuleLoads();

} // namespace shell

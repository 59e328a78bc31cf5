#pragma once
// What every run sets up once its platform services are installed: the random seed, the shell's folders
// and analytics property, and the root on the stage (the host, or a library symbol for tests).

#include "app/Options.hpp"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app {

struct Session {
    std::shared_ptr<rt::DisplayObject> root; // on the stage; null when it could not be made
    std::string error;                       // why not, one or more lines
};

// The assets folder a run uses: --assets, else the source tree's assets/.
std::string assetsDir(const Options& options);
Session startSession(const Options& options);

} // namespace app

// The first infant-care episode module's one exported function: registers its library and classes.

#include "CradleweeModule.hpp"

#include "shell/ModuleAbi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    return cw::registerCradleweeModule(assetsDir);
}

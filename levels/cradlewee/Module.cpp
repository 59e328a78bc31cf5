// The Cradlewee module's one exported function: registers its library and classes.

#include "CradleweeModule.hpp"

#include "runtime/services/ModuleApi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::cradlewee::registerCradleweeModule(assetsDir, levels);
}

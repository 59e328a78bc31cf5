// The Kinmuddle module's one exported function: registers its library and classes.

#include "KinmuddleModule.hpp"

#include "runtime/services/ModuleApi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::kinmuddle::registerKinmuddleModule(assetsDir, levels);
}

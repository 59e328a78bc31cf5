#pragma once
// Registers one episode's screen classes, toggles, logo, link clips and animation clips in the class
// space, each bound to the episode's library symbol of the same name and to the episode's statics.

#include "runtime/ClassSpace.hpp"

#include <memory>
#include <string>

namespace cw {

struct EpisodeScreens;
struct EpisodeStatics;

class ScreenRegistrar {
public:
    ScreenRegistrar(const EpisodeScreens& data, EpisodeStatics& statics, rt::LibraryPtr library);

    // A class built from the statics: screens, toggles, logos.
    template <class T> void add(const std::string& name) {
        EpisodeStatics& s = statics_;
        registerFactory(name, [&s] { return std::make_shared<T>(s); });
    }
    // The link clips and animation clips of the episode's row.
    void addClips();

private:
    void registerFactory(const std::string& name, rt::ClassSpace::Factory factory);

    const EpisodeScreens& data_;
    EpisodeStatics& statics_;
    rt::LibraryPtr library_;
};

} // namespace cw

/*
 * Registers an episode's clip classes in the shared class space under its own library: one
 * LinkClip factory per link row, then the table of animation clips.
 */
#include "screens/ScreenRegistrar.hpp"

#include "episode/clip/Clip.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/LinkClip.hpp"

namespace cw {

ScreenRegistrar::ScreenRegistrar(const EpisodeScreens& data, EpisodeStatics& statics, rt::LibraryPtr library)
    : data_(data), statics_(statics), library_(std::move(library)) {}

void ScreenRegistrar::registerFactory(const std::string& name, rt::ClassSpace::Factory factory) {
    rt::ClassSpace::shared().registerClass(name, std::move(factory), library_);
}

void ScreenRegistrar::addClips() {
    EpisodeStatics* s = &statics_;
    // The factory captures the row by reference and LinkClip keeps that reference, so the links
    // vector must neither move nor grow afterwards.
    for (const LinkRow& link : data_.links)
        registerFactory(link.symbol, [&link, s] { return std::make_shared<LinkClip>(link, s); });
    registerClipTable(data_.clips, statics_, library_);
}

} // namespace cw

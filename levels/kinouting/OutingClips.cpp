/*
 * Builds the frame steps that a level's clip tables are written with, and registers each table row
 * as the behaviour of its library symbol. Each builder returns a closure that acts later, on the
 * clip whose frame runs it, so one step can serve many clips.
 */
#include "OutingClips.hpp"

#include "Kinouting.hpp"

#include "runtime/ClassSpace.hpp"

namespace cw {

void registerOutingClips(const rt::LibraryPtr& library,
                         std::initializer_list<const std::vector<ClipScript>*> tables) {
    EpisodeStatics* statics = &Kinouting::statics();
    // The factories keep a reference to each row, not a copy, so the tables must stay in place,
    // unresized, as long as clips can be created.
    for (const auto* table : tables)
        for (const ClipScript& script : *table)
            rt::ClassSpace::shared().registerClass(
                script.symbol,
                [&script, statics] { return std::make_shared<ScriptedClip>(script, *statics); }, library);
}

FrameDo stopHere() {
    return [](ScriptedClip& c) { c.stop(); };
}

FrameDo stopThen(FrameDo then) {
    return [then = std::move(then)](ScriptedClip& c) {
        // The stop comes first, so that a `then` which starts the clip playing again is not
        // undone.
        c.stop();
        then(c);
    };
}

FrameDo steps(std::initializer_list<FrameDo> list) {
    return [all = std::vector<FrameDo>(list)](ScriptedClip& c) {
        for (const auto& s : all)
            s(c);
    };
}

FrameDo holderTo(std::string label) {
    return [label = std::move(label)](ScriptedClip& c) {
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(label);
    };
}

FrameDo holderStep(int frames) {
    return [frames](ScriptedClip& c) {
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(holder->currentFrame() + frames);
    };
}

FrameDo stopSound(int id) {
    return [id](ScriptedClip& c) { c.stopSound(id); };
}

FrameDo inputFlags(bool self, bool children) {
    return [self, children](ScriptedClip& c) {
        c.mouseEnabled = self;
        c.mouseChildren = children;
    };
}

FrameDo playFrom(std::string label) {
    return [label = std::move(label)](ScriptedClip& c) { c.gotoAndPlay(label); };
}

} // namespace cw

/*
 * Gives levels their way up to the document and listeners tied to their own lifetime.
 */
#include "episode/LevelBase.hpp"

#include "episode/EpisodeDocument.hpp"

namespace cw {

LevelBase::LevelBase(const EpisodeSettings& settings, EpisodeStatics& statics)
    : settings_(settings), statics_(statics) {}
LevelBase::~LevelBase() = default;

// Null also when the container's parent is not an EpisodeDocument, so callers must test the
// result.
EpisodeDocument* LevelBase::document() const {
    auto* container = parent();
    return container ? dynamic_cast<EpisodeDocument*>(container->parent()) : nullptr;
}

rt::ListenerId LevelBase::listenWhileAlive(rt::EventDispatcher& source, const std::string& type,
                                           rt::Handler handler) {
    rt::ListenerOptions options;
    // weak_from_this() is empty until a shared_ptr owns the level, so this must not be called from
    // a constructor.
    options.owner = weak_from_this();
    options.hasOwner = true;
    return source.addEventListener(type, std::move(handler), options);
}

} // namespace cw

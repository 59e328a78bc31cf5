// Behaviour classes for the script tests' library: what the app's scripts can observe happens here.
// Loaded by `cradlewee --classes`, like an episode module.

#include "runtime/ClassSpace.hpp"
#include "runtime/Event.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Services.hpp"

#include <memory>
#include <string>

namespace {

// Turns clicks, mouse moves and app events into changes that a script can check, mostly the text
// of the status field. The mouse listeners sit on this root and tell instances apart by the name
// of the event's target. They are added in the constructor, while those on the shared NativeApp
// wait for construct().
class TestRoot : public rt::MovieClip {
public:
    TestRoot() {
        addEventListener(rt::EventType::CLICK, [this](rt::Event& e) { onClick(e); });
        addEventListener(rt::EventType::MOUSE_MOVE, [this](rt::Event& e) {
            if (targetName(e) == "pad") say("moved " + std::to_string(++moves_));
        });
    }

protected:
    void construct() override {
        // weak_from_this() is still empty inside a constructor, as no shared pointer owns the
        // object yet, so the owner can be set only here.
        rt::ListenerOptions owned;
        owned.owner = weak_from_this();
        owned.hasOwner = true;
        auto& native = rt::NativeApp::shared();
        native.addEventListener(
            rt::EventType::KEY_DOWN,
            [this](rt::Event& e) {
                e.preventDefault();
                say("back");
            },
            owned);
        native.addEventListener(
            rt::EventType::DEACTIVATE, [this](rt::Event&) { say("paused"); }, owned);
        native.addEventListener(
            rt::EventType::ACTIVATE, [this](rt::Event&) { say("resumed"); }, owned);
    }

private:
    static std::string targetName(const rt::Event& e) {
        auto* o = dynamic_cast<rt::DisplayObject*>(e.target());
        // A target that is no display object gives an empty name, which matches no branch in
        // onClick.
        return o ? o->name : "";
    }
    void say(const std::string& text) { tf("status").text = text; }

    void onClick(rt::Event& e) {
        const std::string name = targetName(e);
        auto& s = rt::services();
        if (name == "btn") {
            mc("counter").nextFrame();
            say("tapped " + std::to_string(++taps_));
            s.navigator->open("https://example.com/tapped");
            s.analytics->trackScreen("UA-test", "tapped");
            // A library without this sound is accepted: the tap has its other effects and plays
            // nothing.
            if (const rt::SoundDef* beep = library()->sound("beep")) s.sound->play(*beep, 0, 0, {});
        } else if (name == "showBtn") {
            child("ghost").visible = !child("ghost").visible;
        } else if (name == "askBtn") {
            auto self = std::static_pointer_cast<TestRoot>(shared());
            s.dialog->ask("Question", "Go on?", "Yes", "No",
                          [weak = std::weak_ptr<TestRoot>(self)](const std::string& label) {
                              // The answer may come after this root is gone, so the callback holds
                              // it weakly and then does nothing.
                              if (auto me = weak.lock()) me->say("answered " + label);
                          });
        }
    }

    int taps_ = 0, moves_ = 0;
};

} // namespace

CW_MODULE_EXPORT bool cw_register_module(const char*, rt::Levels) {
    // Both parameters are ignored; the result is that of the registration.
    auto& space = rt::ClassSpace::shared();
    return space.registerClass<TestRoot>("testRoot", space.libraryOf("testRoot"));
}

// The scenes' clips that the scenes' own art does not show, each built from a small library of its own
// frames, placed where it would stand and played to its acting frames: what it calls, where it stops, what
// it sends and what it plays.

#include "PartyFixture.hpp"

#include <functional>

#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

namespace cwtest {
namespace {

using S = cw::FestoriaSounds;

// One row of the table: which clip to build, where to put it, how to drive it and what must then
// hold. The check receives the scene, the clip and the sounds because rows differ in where their
// effect shows.
struct Played {
    const char* name;
    const char* symbol;
    int scene;
    const char* holder; // the scene's instance it stands in; "" for the scene itself
    int passes;         // how many times it passes its acting frame (the scene counts the passes)
    int frame;          // the acting frame it is sent to
    std::function<bool(rt::MovieClip& scene, rt::MovieClip& clip, cw::SoundController& sounds)> shows;
};
// GoogleTest finds this overload by the type's namespace and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Played& p, std::ostream* os) {
    *os << p.name;
}

// The path is looked up from the scene, so this reads the label of one of the scene's own
// instances, not of the clip placed by the test.
bool labelIs(rt::MovieClip& scene, const char* path, const char* label) {
    return scene.mc(path).currentLabel() == label;
}

class NamedClips : public PartyFixture, public ::testing::WithParamInterface<Played> {
protected:
    // The class of `symbol` built over a library symbol of `frames` frames and put in `holder`.
    std::shared_ptr<rt::MovieClip> place(const std::string& symbol, int frames,
                                         rt::DisplayObjectContainer& holder) {
        // The symbol gets a name and a frame count but no drawings, so whatever the clip does on a
        // frame comes from its class.
        auto library = std::make_shared<rt::Library>();
        rt::Symbol& art = library->symbols[symbol];
        art.name = symbol;
        art.frames = frames;
        library_ = library;
        const auto* factory = rt::ClassSpace::shared().classFactory(symbol);
        // A symbol without a registered class gives null, which the callers report as "no class".
        if (!factory) return nullptr;
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>((*factory)());
        // The clip is built from its symbol before it joins the holder, so it already has its
        // frames when it is added.
        rt::ClassSpace::shared().build(*clip, library_->symbol(symbol), library_);
        holder.addChild(clip);
        return clip;
    }

private:
    // Holds the library of the latest clip placed; the next call to place replaces it.
    rt::LibraryPtr library_;
};

TEST_P(NamedClips, ActOnTheirFramesInTheirScene) {
    const Played& p = GetParam();
    startScene(p.scene, 300, 500, 20);
    // Both branches are cast to the shared base because the conditional operator needs one common
    // type. An empty holder name selects the scene itself.
    auto& holder = *p.holder ? static_cast<rt::DisplayObjectContainer&>(clip(p.holder))
                             : static_cast<rt::DisplayObjectContainer&>(level());
    // Five frames follow the acting one, so it is never the last: a clip acting on frame 11 is
    // built with 16 frames.
    auto c = place(p.symbol, p.frame + 5, holder);
    ASSERT_TRUE(c) << "no class";
    // No tick runs between the passes or before the check, so the jump to the frame must itself
    // set off the action, and each jump counts as one pass.
    for (int pass = 0; pass < p.passes; ++pass)
        c->gotoAndPlay(p.frame);
    EXPECT_TRUE(p.shows(level(), *c, sound()));
}

// The clips that count passes have two rows each: the third pass acts, while the second must only
// send the clip back to its start. The row names become test names, so they must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Festoria, NamedClips,
    ::testing::Values(Played{"HurryThirdPassGoes", "Babystnd3_4hurrycopy3_978", 1, "nuvi5", 3, 11,
                             [](rt::MovieClip& s, rt::MovieClip&, cw::SoundController& sounds) {
                                 // The label and the sound are both required, so a pass that
                                 // changes the pose silently fails.
                                 return labelIs(s, "nuvi5", "goingToParty") &&
                                        sounds.effectPlaying(S::SOUND_IAMGOING);
                             }},
                      Played{"HurrySecondPassPlaysAgain", "Babystnd3_4hurrycopy3_978", 1, "nuvi5", 2, 11,
                             [](rt::MovieClip& s, rt::MovieClip& c, cw::SoundController&) {
                                 // Two passes are one short: the clip is playing again from frame
                                 // 1 and Nuvi has not been sent off.
                                 return c.currentFrame() == 1 && c.isPlaying() &&
                                        !labelIs(s, "nuvi5", "goingToParty");
                             }},
                      Played{"InvitationTurnsBothToTheAunt", "Auntyinvitationcard_310", 1, "", 1, 20,
                             [](rt::MovieClip& s, rt::MovieClip& c, cw::SoundController&) {
                                 // The clip must also stop on its acting frame, besides turning
                                 // the two figures.
                                 return !c.isPlaying() && labelIs(s, "nuvi5", "lookAtAunty2") &&
                                        labelIs(s, "mom1", "lookAtAunty2");
                             }},
                      Played{"EntranceAppears", "sdgvfd_1023", 4, "mom1", 1, 2,
                             [](rt::MovieClip&, rt::MovieClip&, cw::SoundController& sounds) {
                                 return sounds.effectPlaying(S::SOUND_APPEAR);
                             }},
                      Played{"EntranceEndsLooking", "sdgvfd_1023", 4, "mom1", 1, 6,
                             [](rt::MovieClip& s, rt::MovieClip&, cw::SoundController&) {
                                 return labelIs(s, "mom1", "youLook");
                             }},
                      Played{"SprayThirdPassAsks", "Mom_d22copy2hfghgfh_1149", 5, "mom1", 3, 10,
                             [](rt::MovieClip& s, rt::MovieClip&, cw::SoundController&) {
                                 // The ask shows in the scene as a drop place that now takes the
                                 // pointer.
                                 return s.mc("hitPlaceRemoveCurler").mouseEnabled;
                             }},
                      Played{"SpraySecondPassPlaysAgain", "Mom_d22copy2hfghgfh_1149", 5, "mom1", 2, 10,
                             [](rt::MovieClip&, rt::MovieClip& c, cw::SoundController&) {
                                 return c.currentFrame() == 1 && c.isPlaying();
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The clips that only rest: on their first frame they stop and take the pointer as their scenes want.
TEST_F(NamedClips, RestingClipsStopAndSetTheirInput) {
    // After the symbol, the columns are whether the clip stops, takes the pointer itself, lets its
    // children take it, and acts as a button. The pause button's row thus reads: stops, takes the
    // pointer, children do not, is a button. Mc_Auntystnding_255 is the one row that keeps
    // playing.
    const struct {
        const char* symbol;
        bool stops, self, children, button;
    } rests[] = {{"Mc_NVsitting_92", true, true, false, false},
                 {"Mc_Auntystnding_255", false, true, false, false},
                 {"door1_254", true, false, true, false},
                 {"Mc_pausebutton_166", true, true, false, true},
                 {"handcursorcopy_213", true, false, false, false},
                 {"Symbol95copy_407", true, true, false, false},
                 {"mc_Bathtub_497", true, false, false, false},
                 {"bathtubf_578", true, false, false, false},
                 {"rufo_sitstep2tub_506", true, true, false, false},
                 {"mc_handshoFGHFGH_617", true, true, false, false},
                 {"rufo_sitstep3_763", true, true, false, false},
                 {"mc_Bathroomdoor_2_695", true, true, false, false},
                 {"Symbol10_Step2_848", true, true, true, false},
                 {"Mc_Aunty1_1605", true, true, false, false},
                 {"kayalamainsitt_1560", true, true, false, false}};
    startScene(1);
    for (const auto& r : rests) {
        // Three frames give a clip room to play on, so isPlaying tells a stopped clip from a
        // running one. The clips go straight on the stage, as no row depends on a place within the
        // scene.
        auto c = place(r.symbol, 3, rt::Stage::current());
        ASSERT_TRUE(c) << r.symbol << ": no class";
        EXPECT_EQ(c->isPlaying(), !r.stops) << r.symbol;
        EXPECT_EQ(c->mouseEnabled, r.self) << r.symbol;
        EXPECT_EQ(c->mouseChildren, r.children) << r.symbol;
        EXPECT_EQ(c->buttonMode, r.button) << r.symbol;
    }
}

} // namespace
} // namespace cwtest

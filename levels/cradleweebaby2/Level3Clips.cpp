// The clips of level 3: Nuvi's four pose clips with their animations, Granny's visits, Rufo in the gym,
// the crib toy and the gym parts coming out of the gift.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step3_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw {

namespace {

using namespace babyclips;
using L = Step3_CradleweeBaby2;
using C = ScriptedClip;
using S = CradleweeBaby2Sounds;

std::vector<ClipScript> poses() {
    ClipScript seated = pose("Mc_NVsitting_943", 25, heroineSounds(),
                             keeping({{S::SOUND_LAUGH, {3, 4, 19}},
                                      {S::SOUND_WATCH, {5}},
                                      {S::SOUND_TENSED, {6}},
                                      {S::SOUND_SOB, {7}},
                                      {S::SOUND_CLAP, {15, 16}}}),
                             {}, {8, 22, 23, 24});
    for (int f : {1, 21, 25}) { // the seated heroine's quiet frames also end her talk
        auto pose = seated.frames[f];
        seated.frames[f] = [pose](C& c) {
            pose(c);
            c.stopSound(S::SOUND_TALK);
        };
    }
    std::set<int> easelInert{2};
    for (int f = 11; f <= 20; ++f)
        easelInert.insert(f);
    return {
        pose("Mc_NVstandingstep3_905", 45, heroineSounds(),
             keeping({{S::SOUND_LAUGH, {2, 3, 27, 31}},
                      {S::SOUND_WATCH, {4}},
                      {S::SOUND_TENSED, {5, 29, 38}},
                      {S::SOUND_SOB, {6, 30, 39}}}),
             {}, {7}),
        pose("Mc_BabystndFstep3_888", 12, heroineSounds(),
             keeping({{S::SOUND_LAUGH, {3}},
                      {S::SOUND_WATCH, {4}},
                      {S::SOUND_TENSED, {5}},
                      {S::SOUND_SOB, {6}},
                      {S::SOUND_CLAP, {7}}}),
             {}, {2}),
        pose("Mc_Babystndstep03_892", 21, heroineSounds(),
             keeping({{S::SOUND_LAUGH, {3, 10}},
                      {S::SOUND_WATCH, {4}},
                      {S::SOUND_TENSED, {5}},
                      {S::SOUND_SOB, {6}},
                      {S::SOUND_CLAP, {7}}}),
             {}, easelInert),
        seated,
        ClipScript{"Mc_rufotrolly1jim_972",
                   {{1,
                     [](C& c) {
                         c.stop();
                         c.stopSound(S::SOUND_RUFOLAUGH);
                     }}}},
    };
}

// A counted loop whose end runs `then` (the loop's own stop comes first).
Act<L> loopThen(int limit, std::function<void(L&, C&)> then) {
    return [limit, then](L& l, C& c) {
        if (!passes(l.talkCount, c, limit)) return;
        c.stop();
        then(l, c);
    };
}

// A talk stretch repeated from "continuetalk"; at its end the talk sound stops when `stopsTalk`.
Act<L> talkLoop(int limit, bool stopsTalk = false) {
    return [limit, stopsTalk](L& l, C& c) {
        if (passes(l.talkCount, c, limit, "continuetalk") && stopsTalk) l.stopEffect(S::SOUND_TALK);
    };
}

Act<L> cue(const char* word) {
    return [word](L& l, C&) { l.playEffects(word); };
}

// The praise after a catch: the ball put down after the third throw, else held for the next.
void praised(L& l, C& c) {
    c.stop();
    l.checkActComplete();
    if (l.totalActCount >= 3) {
        l.go("wball3", 1);
        character(c, "normal");
    } else {
        character(c, "Expnormalball");
    }
}

std::vector<ClipScript> play() {
    return {
        shot<L>("Babystndpaintting_901", {{69,
                                           [](L& l, C& c) {
                                               l.playEffects("laugh");
                                               l.go("painting", 2);
                                               character(c, "laugh brush");
                                           }}}),
        shot<L>("Babystndstp5laughbrush_902", {{9, loopThen(4,
                                                            [](L& l, C& c) {
                                                                l.checkComplete();
                                                                l.clip("brush1").visible = true;
                                                                character(c, "normal");
                                                            })}}),
        shot<L>("Babystndballthrow_890", {{15, cue("jump")},
                                          {16, cue("BallPass")},
                                          {19, cue("ballHit")},
                                          {25, cue("ballHit2")},
                                          {33,
                                           [](L& l, C& c) {
                                               l.go("ball2", 1);
                                               l.playEffects("clap");
                                               character(c, "clap");
                                           }}}),
        shot<L>("Babystndstp5clapL_512", {{7, loopThen(4,
                                                       [](L& l, C& c) {
                                                           l.checkComplete();
                                                           character(c, "normal");
                                                       })}}),
        shot<L>("NV_D01copy_676", {{10, cue("talk")},
                                   {34, talkLoop(2, true)},
                                   {38,
                                    [](L& l, C& c) {
                                        c.stop();
                                        l.showHint("h_ball1");
                                        l.setHintPos(214, 153);
                                        character(c, "normal");
                                    }}}),
        shot<L>("NV_ballcatch_909", {{16, cue("ballToss2")},
                                     {18, cue("jump")},
                                     {20,
                                      [](L& l, C& c) {
                                          c.stop();
                                          if (l.hitAttempt >= 1 && l.hitAttempt <= 3) {
                                              l.mark(true);
                                              l.playEffects("rightSelect");
                                          }
                                          l.positiveExpression();
                                      }}}),
        shot<L>("NV_ballcatch2_911", {{14, cue("jump")},
                                      {16, cue("ballHit")},
                                      {23, cue("ballHit2")},
                                      {31,
                                       [](L& l, C& c) {
                                           c.stop();
                                           l.afterBallCatch1();
                                       }}}),
        shot<L>("NV_ballcatch3_912", {{14, cue("ballHit")},
                                      {15, cue("jump")},
                                      {20, cue("ballHit2")},
                                      {30,
                                       [](L& l, C& c) {
                                           c.stop();
                                           l.afterBallCatch2();
                                       }}}),
        shot<L>("NV_hurraywithball_927", {{1, cue("yes")}, {14, praised}}),
        shot<L>("NV_yeahwidball_928", {{1, cue("hurray")},
                                       {15,
                                        [](L& l, C& c) {
                                            l.stopEffect(S::SOUND_HURRAY);
                                            praised(l, c);
                                        }}}),
        shot<L>("NV_No2_161", {{4, cue("no")},
                               {23,
                                [](L& l, C& c) {
                                    c.stop();
                                    l.checkActComplete();
                                    character(c, "normal");
                                }}}),
        shot<L>("NV_Wrong_164", {{1, cue("whatHappened")},
                                 {20,
                                  [](L& l, C& c) {
                                      c.stop();
                                      l.checkActComplete();
                                      character(c, "normal");
                                  }}}),
    };
}

std::vector<ClipScript> visit() {
    return {
        shot<L>("grnnycome_872", {{10,
                                   [](L& l, C& c) {
                                       c.stop();
                                       l.go("nuvi", "look grany happy");
                                   }}}),
        shot<L>("NV_lookgranyhappy_178", {{15,
                                           [](L& l, C& c) {
                                               l.playEffects("hiNuvi");
                                               l.go("granny1", "hinuvi");
                                               l.go("crib", "normal");
                                               l.go("gift", 1);
                                               character(c, "lookgranny");
                                           }}}),
        shot<L>("Mc_GmD1copy_882", {{27, talkLoop(1)},
                                    {31,
                                     [](L& l, C& c) {
                                         c.stop();
                                         l.go("nuvi", "higranny");
                                         character(c, "looknuvi");
                                     }}}),
        shot<L>("NV_higranny_180", {{4, cue("nuviHi")},
                                    {22, talkLoop(1)},
                                    {27,
                                     [](L& l, C& c) {
                                         c.stop();
                                         l.go("granny1", "looknuvi");
                                         character(c, "rufogift");
                                     }}}),
        shot<L>("trel_NV_rufogift_922", {{4, cue("talk")},
                                         {31, talkLoop(1, true)},
                                         {35,
                                          [](L& l, C& c) {
                                              c.stop();
                                              l.go("granny1", "justnow");
                                              character(c, "lookgranny");
                                          }}}),
        shot<L>("Mc_GmD1justnow_884", {{4, cue("grannyYes")},
                                       {26, talkLoop(1)},
                                       {30,
                                        [](L& l, C& c) {
                                            c.stop();
                                            l.go("nuvi", "lookcrib");
                                            character(c, "normal");
                                        }}}),
        shot<L>("NV_lookgiftandcrib_921", {{15,
                                            [](L& l, C& c) {
                                                l.showHint("h_gift");
                                                l.mirrorHint(); // mirrored for the rest of the level
                                                l.setHintPos(421, 158);
                                                character(c, "normal");
                                            }}}),
        shot<L>("NV_Normalgiftopen_929", {{13, loopThen(2,
                                                        [](L& l, C& c) {
                                                            for (const char* part :
                                                                 {"bpillow", "bed", "pipe", "toy",
                                                                  "drag_spillow1", "drag_spillow2",
                                                                  "drag_spillow3", "drag_spillow4"})
                                                                l.go(part, 3);
                                                            l.playEffects("wow");
                                                            character(c, "wow");
                                                        })}}),
        shot<L>("NV_1Nicegift_186", {{5, cue("niceGift")},
                                     {22, talkLoop(2, true)},
                                     {26,
                                      [](L& l, C& c) {
                                          l.playEffects("laugh");
                                          l.playEffects("grannyLaugh");
                                          l.go("granny1", "laughgift");
                                          character(c, "laughgift");
                                      }}}),
        shot<L>("trel_Mc_Gmlaughgift_867", {{9, loopThen(2,
                                                         [](L& l, C&) {
                                                             l.go("nuvi", "lookgranny");
                                                             l.go("granny1", "lookrufo");
                                                         })}}),
        shot<L>("Mc_GmD1_878", {{31, talkLoop(2)},
                                {35,
                                 [](L& l, C& c) {
                                     c.stop();
                                     l.go("nuvi", "ok");
                                     character(c, "looknuvi");
                                 }}}),
        shot<L>("NV_sayokgranny_923", {{4, cue("ok")},
                                       {25,
                                        [](L& l, C& c) {
                                            c.stop();
                                            l.go("granny1", "normal");
                                            l.showGHint("h_granny");
                                            l.setGHintPos(276, 132);
                                            character(c, "normal");
                                        }}}),
        shot<L>("gogranny_879", {{10,
                                  [](L& l, C& c) {
                                      c.stop();
                                      l.resetHint();
                                      l.go("nuvi", "normal");
                                      l.showHint("h_cribtoy");
                                  }}}),
        shot<L>("NV_Thinkbed_908", {{15, loopThen(2, [](L&, C& c) { character(c, "chutki"); })}}),
        ClipScript{"trel_cribtoy_939",
                   {{1,
                     [](C& c) {
                         c.stop();
                         c.mouseChildren = false;
                     }},
                    {2, [](C& c) { c.stop(); }}}},
        ClipScript{"cribtoy_940",
                   {{1, [](C& c) { c.stop(); }},
                    {13,
                     [](C& c) {
                         auto* l = dynamic_cast<L*>(c.ancestor(3));
                         if (!l) return;
                         if (l->loopCount != 7) {
                             ++l->loopCount;
                             c.gotoAndPlay(2);
                             return;
                         }
                         c.stopSound(S::SOUND_CRIBTOY);
                         l->go("nuvi", "think_bed");
                         l->go("crib.cribtoy", 3);
                     }}}},
        // The gym parts come out of the gift and lie ready to be picked.
        ClipScript{"appeargtym_839",
                   {{10,
                     [](C& c) {
                         c.stop();
                         if (auto* prop = c.ancestorClip(1)) prop->gotoAndStop(1);
                     }}}},
        ClipScript{"pipeappaear_848",
                   {{11,
                     [](C& c) {
                         c.stop();
                         if (auto* prop = c.ancestorClip(1)) prop->gotoAndStop(1);
                     }}}},
    };
}

std::vector<ClipScript> gym() {
    return {
        shot<L>("NV_Normallookbed_958", {{15, [](L& l, C&) { l.afterDrop(); }}}),
        shot<L>("NV_Laughsit_949", {{7, loopThen(4,
                                                 [](L& l, C& c) {
                                                     l.showHint("h_spillow");
                                                     l.zoneInput("pipe", false);
                                                     character(c, "normal");
                                                 })}}),
        shot<L>("NV_Normalthumbsup_964", {{15,
                                           [](L& l, C& c) {
                                               c.stop();
                                               l.resetHint();
                                               l.showHint("h_pillow");
                                               character(c, "normal");
                                           }}}),
        shot<L>("NV_wowcopy_959", {{13,
                                    [](L& l, C& c) {
                                        c.stop();
                                        l.zoneInput("pipe", true);
                                        l.showHint("h_candy");
                                        character(c, "normal");
                                    }}}),
        shot<L>("NV_Normallollyy_965", {{32,
                                         [](L& l, C& c) {
                                             if (!passes(l.talkCount, c, 2)) return;
                                             l.zoneInput("pipe", true);
                                             l.showHint("h_pipe");
                                             character(c, "normal");
                                         }}}),
        shot<L>("NV_clap_960", {{7, loopThen(4,
                                             [](L& l, C& c) {
                                                 l.showHint("h_toy");
                                                 character(c, "normal");
                                             })}}),
        shot<L>("NVhurrycopy_956", {{9, loopThen(4, [](L&, C& c) { character(c, "madehouse"); })}}),
        shot<L>("NV_D01copy2_955", {{5, cue("ready")},
                                    {26, talkLoop(2, true)},
                                    {30,
                                     [](L& l, C& c) {
                                         c.stop();
                                         l.showHint("h_rufo");
                                         character(c, "normal");
                                     }}}),
        shot<L>("NV_toyclap_961", {{7, loopThen(4,
                                                [](L& l, C& c) {
                                                    l.go("granny2", "comeAgain");
                                                    l.playEffects("appear");
                                                    l.go("gym.rufo", "normal");
                                                    character(c, "normal");
                                                })}}),
        ClipScript{"comegranny_881",
                   {{10,
                     [](C& c) {
                         c.stop();
                         character(c, "lookgym");
                     }}}},
        shot<L>("Mc_Gmnormalcopy2_887", {{19, loopThen(1,
                                                       [](L& l, C&) {
                                                           l.go("nuvi3", "lookgranny");
                                                           l.go("granny2", "nicegym");
                                                       })}}),
        shot<L>("Mc_nicegym_885", {{4, cue("goodWork")},
                                   {26, talkLoop(1)},
                                   {30,
                                    [](L& l, C& c) {
                                        c.stop();
                                        l.go("nuvi3", "ty");
                                        character(c, "normal");
                                    }}}),
        shot<L>("NV_1Nicegiftcopy_962", {{4, cue("thanks")},
                                         {30,
                                          [](L& l, C& c) {
                                              c.stop();
                                              l.go("granny2", "fr_shopping");
                                              character(c, "lookgranny");
                                          }}}),
        shot<L>("Mc_fr_shoppingcopy_886", {{32, talkLoop(2)},
                                           {35,
                                            [](L& l, C& c) {
                                                c.stop();
                                                l.go("nuvi3", "yes");
                                                character(c, "normal");
                                            }}}),
        shot<L>("NV_1Nicesayyes_963", {{5, cue("yes")},
                                       {30,
                                        [](L& l, C& c) {
                                            c.stop();
                                            l.go("granny2", "happy");
                                            for (const char* word : {"grannyLaugh", "laugh", "rufoLaugh"})
                                                l.playEffects(word);
                                            l.go("gym.rufo", "laugh");
                                            character(c, "happy");
                                        }}}),
    };
}

} // namespace

std::vector<ClipScript> level3Clips() {
    std::vector<ClipScript> all;
    for (auto part : {poses(), play(), visit(), gym()})
        for (auto& s : part)
            all.push_back(std::move(s));
    return all;
}

} // namespace cw

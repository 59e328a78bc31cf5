// The clips of level 4: Nuvi's shop pose with its one-shots, Granny's pose with hers, the two display
// lamps and the props that play when tapped.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw {

namespace {

using namespace babyclips;
using L = Step4_CradleweeBaby2;
using C = ScriptedClip;
using S = CradleweeBaby2Sounds;

std::vector<ClipScript> poses() {
    std::map<int, int> keeps{{3, S::SOUND_WATCH}, {4, S::SOUND_TENSED}, {5, S::SOUND_SOB}};
    for (int f : {2, 21, 35, 39, 40})
        keeps[f] = S::SOUND_LAUGH;
    for (int f : {9, 10, 34})
        keeps[f] = S::SOUND_CLAP;
    std::set<int> inert{6, 11, 12, 14, 15, 16, 20, 25, 26, 27};
    for (int f = 41; f <= 57; ++f)
        inert.insert(f);
    ClipScript granny = pose("Mc_Grandmastandingins4_209", 12, {S::SOUND_GRANNYLAUGH}, {}, {}, {3, 4, 5, 6});
    return {pose("Mc_NVstandingstep4_134", 58, heroineSounds(), keeps, {}, inert), granny};
}

// A one-shot that carries the shop outfit: its first frame dresses Nuvi at once.
ClipScript dressed(std::string symbol, std::vector<std::pair<int, Act<L>>> acts) {
    acts.insert(acts.begin(), {1, [](L& l, C&) { l.setDressVisibility(); }});
    return shot<L>(std::move(symbol), std::move(acts));
}

std::vector<ClipScript> nuvis() {
    return {
        shot<L>("NV_ballplay_190", {{18, [](L& l, C&) { l.playEffects("ballToss"); }},
                                    {23,
                                     [](L& l, C& c) {
                                         if (l.playCount != 2) {
                                             ++l.playCount;
                                             c.gotoAndPlay(1);
                                             return;
                                         }
                                         c.stop();
                                         l.hiddenWish("h_ball1");
                                         l.pointHand("hand_pickball");
                                         l.zoneInput("hitpickball", true);
                                         character(c, "normalball");
                                     }}}),
        dressed("NV_Laughnuvi4_143", {{7,
                                       [](L& l, C& c) {
                                           if (!passes(l.talkCount, c, 4)) return;
                                           c.stop();
                                           const std::string wish = l.hintLabel();
                                           if (wish == "h_ball1")
                                               l.checkComplete();
                                           else if (wish == "h_cloudlamp")
                                               l.checkActComplete();
                                       }}}),
        dressed("NV_clapcopy_162", {{9,
                                     [](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         const std::string wish = l.hintLabel();
                                         if (wish == "h_snake") {
                                             l.checkComplete();
                                         } else if (wish == "h_bed") {
                                             l.resetHint();
                                             l.showHint("h_bg");
                                             character(c, "normal");
                                         }
                                     }}}),
        // Also the close-up heroine's wow of level 5, three parents up: the toy is done.
        ClipScript{"NV_wow_181",
                   {{1,
                     [](C& c) {
                         if (auto* l = dynamic_cast<L*>(c.ancestor(2))) l->setDressVisibility();
                     }},
                    {13,
                     [](C& c) {
                         if (auto* l = dynamic_cast<L*>(c.ancestor(2))) {
                             l->showHint("h_lampsec");
                             character(c, "normal");
                         } else if (auto* play = dynamic_cast<Step3_CradleweeBaby2*>(c.ancestor(2))) {
                             play->go("granny1", "looknuvi");
                             character(c, "Nice gift");
                         } else if (auto* room = dynamic_cast<Step5_CradleweeBaby2*>(c.ancestor(3))) {
                             c.stop();
                             room->checkComplete();
                         }
                     }}}},
        shot<L>("NV_Normallookmoonlamp_195", {{17,
                                               [](L& l, C& c) {
                                                   if (!passes(l.talkCount, c, 2)) return;
                                                   c.stop();
                                                   l.playEffects("clap");
                                                   character(c, "clapping");
                                               }}}),
        dressed("NV_clapping_163", {{7,
                                     [](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.checkActComplete();
                                     }}}),
        shot<L>("NV_fingerchoosing_200", {{39, [](L& l, C&) { l.playEffects("starLamp"); }},
                                          {66,
                                           [](L& l, C& c) {
                                               if (passes(l.talkCount, c, 2, "continuetalk"))
                                                   l.stopEffect(S::SOUND_STARLAMP);
                                           }},
                                          {67,
                                           [](L& l, C& c) {
                                               c.stop();
                                               l.showHint("h_moonlamp1");
                                               character(c, "normal");
                                           }}}),
        dressed("NVThumbs_174", {{23,
                                  [](L& l, C& c) {
                                      c.stop();
                                      l.go("granny1", "nuvi");
                                      character(c, "look granny");
                                  }}}),
        shot<L>("NVsayawesome_177", {{20,
                                      [](L& l, C& c) {
                                          c.stop();
                                          l.playEffects("laugh");
                                          l.playEffects("grannyLaugh");
                                          l.go("granny1", "laugh");
                                          character(c, "laugh1");
                                      }}}),
        dressed("NV_Laughnuvi4copy_208", {}),
        shot<L>("NV_Normallookbednormalcopy_184", {{17,
                                                    [](L& l, C& c) {
                                                        l.playEffects("wow");
                                                        character(c, "wow look bed");
                                                    }}}),
        shot<L>("NV_wowbed_204", {{13,
                                   [](L& l, C& c) {
                                       c.stop();
                                       l.playEffects("grannyLaugh");
                                       l.go("granny2", "laugh2");
                                       character(c, "normal");
                                   }}}),
        dressed("NVhurrystep4_173", {{9,
                                      [](L& l, C& c) {
                                          if (!passes(l.talkCount, c, 2)) return;
                                          c.stop();
                                          character(c, "ty");
                                      }}}),
        shot<L>("NV_Normallooktopcopy2_167", {{7, [](L& l, C&) { l.playEffects("talk"); }},
                                              {27,
                                               [](L& l, C& c) {
                                                   if (passes(l.talkCount, c, 1, "continuetalk"))
                                                       l.stopEffect(S::SOUND_TALK);
                                               }},
                                              {30,
                                               [](L& l, C& c) {
                                                   c.stop();
                                                   l.playEffects("laugh");
                                                   l.playEffects("grannyLaugh");
                                                   l.go("granny2", "happy");
                                                   character(c, "happy");
                                               }}}),
    };
}

std::vector<ClipScript> grannies() {
    return {
        shot<L>("Mc_GmD1nvi_227", {{3, [](L& l, C&) { l.playEffects("grannyNuvi"); }},
                                   {29, [](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); }},
                                   {30,
                                    [](L& l, C& c) {
                                        c.stop();
                                        l.showHint("h_granny");
                                        l.go("nuvi2", "normal");
                                        character(c, "normal");
                                    }}}),
        shot<L>("Mc_GmD1pinkwall_228", {{34, [](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); }},
                                        {35,
                                         [](L& l, C& c) {
                                             c.stop();
                                             l.playEffects("superb");
                                             l.go("nuvi4", "awesome");
                                             character(c, "normal");
                                         }}}),
        shot<L>("Mc_Gmhappy_222", {{9,
                                    [](L& l, C& c) {
                                        if (!passes(l.talkCount, c, 4)) return;
                                        c.stop();
                                        l.showGHint("h_wallpaper1");
                                        l.setGHintPos(363, 135);
                                        l.zoneInput("hitnuvigranny", true);
                                        l.go("nuvi4", "normal");
                                        character(c, "normal");
                                    }}}),
        shot<L>("Mc_Gmlaughtrelcopy_221", {{11,
                                            [](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 3)) return;
                                                c.stop();
                                                l.go("nuvi3", "normal");
                                                l.showHint("h_bed");
                                                l.setHintPos(485, 195);
                                                character(c, "normal");
                                            }}}),
        shot<L>("Mc_GmD1nvicopy_229", {{48, [](L& l, C& c) { passes(l.talkCount, c, 2, "continuetalk"); }},
                                       {52,
                                        [](L& l, C& c) {
                                            c.stop();
                                            l.playEffects("laugh");
                                            l.playEffects("grannyLaugh");
                                            l.go("nuvi3", "happy");
                                            character(c, "happy");
                                        }}}),
    };
}

// A lit lamp counts its glow loops; at the tenth repeat Nuvi reacts to it.
ClipScript lamp(std::string symbol, int testFrame, const char* cue, const char* pose) {
    return {std::move(symbol), {{1, [](C& c) { c.stop(); }}, {testFrame, [cue, pose](C& c) {
                                                                  auto* l = dynamic_cast<L*>(c.ancestor(1));
                                                                  if (!l) return;
                                                                  if (!passes(l->talkCount, c, 10, "lighton"))
                                                                      return;
                                                                  c.stop();
                                                                  l->playEffects(cue);
                                                                  l->go("nuvi2", pose);
                                                              }}}};
}

// A prop's animation: three passes, then the prop rests again on its frame 1.
ClipScript repeating(std::string symbol, int testFrame, int L::*counter) {
    return {std::move(symbol), {{testFrame, [counter](C& c) {
                                     auto* l = dynamic_cast<L*>(c.ancestor(2));
                                     if (!l || !passes(l->*counter, c, 2)) return;
                                     if (auto* prop = c.ancestorClip(1)) prop->gotoAndStop(1);
                                 }}}};
}

std::vector<ClipScript> props() {
    // A prop at rest answers a tap under its own name.
    ClipScript rest{"lamppdhsjdsg_129", {{1, [](C& c) {
                                              c.stop();
                                              c.mouseChildren = false;
                                          }}}};
    return {rest,
            lamp("Cloudlamp_247", 8, "laugh", "laugh"),
            lamp("Moonlamp_243", 6, "clap", "clapping"),
            repeating("alltoyanim_107", 13, &L::shakeCount),
            repeating("plshgsuashj_128", 15, &L::talkCount),
            repeating("lmpppanima_133", 17, &L::talkCount)};
}

} // namespace

std::vector<ClipScript> level4Clips() {
    std::vector<ClipScript> all;
    for (auto part : {poses(), nuvis(), grannies(), props()})
        for (auto& s : part)
            all.push_back(std::move(s));
    return all;
}

} // namespace cw

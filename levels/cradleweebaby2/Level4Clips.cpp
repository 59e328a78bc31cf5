// The clips of level 4: Nuvi's shop pose with its one-shots, Granny's pose with hers, the two display
// lamps and the props that play when tapped.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace babyclips;
using namespace clip;
using L = Step4_CradleweeBaby2;
using C = Clip;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    std::map<int, int> keeps{{3, S::SOUND_WATCH}, {4, S::SOUND_TENSED}, {5, S::SOUND_SOB}};
    for (int f : {2, 21, 35, 39, 40})
        keeps[f] = S::SOUND_LAUGH;
    for (int f : {9, 10, 34})
        keeps[f] = S::SOUND_CLAP;
    std::set<int> inert{6, 11, 12, 14, 15, 16, 20, 25, 26, 27};
    for (int f = 41; f <= 57; ++f)
        inert.insert(f);
    ClipRow granny = pose("Mc_Grandmastandingins4_209", 12, {S::SOUND_GRANNYLAUGH}, {}, {}, {3, 4, 5, 6});
    return {pose("Mc_NVstandingstep4_134", 58, heroineSounds(), keeps, {}, inert), granny};
}

// A one-shot that carries the shop outfit: its first frame dresses Nuvi at once.
ClipRow dressed(std::string symbol, std::map<int, Steps> frames) {
    auto& first = frames[1];
    first.insert(first.begin(), with<L>([](L& l, C&) { l.setDressVisibility(); }));
    return {std::move(symbol), std::move(frames)};
}

// The thumbs-up: it holds in any level; in the shop Granny then calls Nuvi (level 2 has nothing to
// answer it with).
Steps thumbsUp() {
    return {stop(), with<L>([](L& l, C& c) {
                l.send("granny1", "nuvi");
                holderTo("look granny")(c);
            })};
}

// "Awesome": it holds in any level; in the shop Nuvi and Granny laugh.
Steps awesome() {
    return {stop(), with<L>([](L& l, C& c) {
                l.playEffects("laugh");
                l.playEffects("grannyLaugh");
                l.send("granny1", "laugh");
                holderTo("laugh1")(c);
            })};
}

std::vector<ClipRow> nuvis() {
    return {
        ClipRow{"NV_ballplay_190",
                {{18, {with<L>([](L& l, C&) { l.playEffects("ballToss"); })}},
                 {23, {with<L>([](L& l, C& c) {
                      if (l.playCount != 2) {
                          ++l.playCount;
                          c.gotoAndPlay(1);
                          return;
                      }
                      c.stop();
                      l.hiddenWish("h_ball1");
                      l.pointHand("hand_pickball");
                      l.zone("hitpickball", true);
                      holderTo("normalball")(c);
                  })}}}},
        dressed("NV_Laughnuvi4_143", {{7,
                                       {with<L>([](L& l, C& c) {
                                            if (!passes(l.talkCount, c, 4)) return;
                                            c.stop();
                                            const std::string wish = l.hintLabel();
                                            if (wish == "h_ball1")
                                                l.checkComplete();
                                            else if (wish == "h_cloudlamp")
                                                l.checkActComplete();
                                        }),
                                        tableLaughEnds(false)}}}),
        dressed("NV_clapcopy_162", {{9, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         const std::string wish = l.hintLabel();
                                         if (wish == "h_snake") {
                                             l.checkComplete();
                                         } else if (wish == "h_bed") {
                                             l.resetHint();
                                             l.showHint("h_bg");
                                             holderTo("normal")(c);
                                         }
                                     })}}}),
        // Also the close-up heroine's wow of level 5, three parents up: the toy is done.
        ClipRow{"NV_wow_181",
                {{1, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) l->setDressVisibility();
                  }}},
                 {13, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) {
                          l->showHint("h_lampsec");
                          holderTo("normal")(c);
                      } else if (auto* play = dynamic_cast<Step3_CradleweeBaby2*>(c.ancestor(2))) {
                          play->send("granny1", "looknuvi");
                          holderTo("Nice gift")(c);
                      } else if (auto* room = dynamic_cast<Step5_CradleweeBaby2*>(c.ancestor(3))) {
                          c.stop();
                          room->checkComplete();
                      }
                  }}}},
                3,
                isA<Step3_CradleweeBaby2, Step4_CradleweeBaby2, Step5_CradleweeBaby2>,
                2},
        ClipRow{"NV_Normallookmoonlamp_195", {{17, {with<L>([](L& l, C& c) {
                                                   if (!passes(l.talkCount, c, 2)) return;
                                                   c.stop();
                                                   l.playEffects("clap");
                                                   holderTo("clapping")(c);
                                               })}}}},
        dressed("NV_clapping_163", {{7, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.checkActComplete();
                                     })}}}),
        ClipRow{"NV_fingerchoosing_200",
                {{39, {with<L>([](L& l, C&) { l.playEffects("starLamp"); })}},
                 {66, {with<L>([](L& l, C& c) {
                      if (passes(l.talkCount, c, 2, "continuetalk")) l.stopEffect(S::SOUND_STARLAMP);
                  })}},
                 {67, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.showHint("h_moonlamp1");
                      holderTo("normal")(c);
                  })}}}},
        dressed("NVThumbs_174", {{23, thumbsUp()}}),
        dressed("NVthumbsupcopy_175", {{22, thumbsUp()}}),
        ClipRow{"NVsayawesome_177", {{20, awesome()}}},
        dressed("NVthumbsuplookinggranny_176", {{20, awesome()}}),
        dressed("NV_tensebagcopy_150", {}),
        dressed("NV_sobbagcopy_152", {}),
        dressed("NV_Laughnuvi4copy_208", {}),
        ClipRow{"NV_Normallookbednormalcopy_184", {{17, {with<L>([](L& l, C& c) {
                                                        l.playEffects("wow");
                                                        holderTo("wow look bed")(c);
                                                    })}}}},
        ClipRow{"NV_wowbed_204", {{13, {stop(), with<L>([](L& l, C& c) {
                                            l.playEffects("grannyLaugh");
                                            l.send("granny2", "laugh2");
                                            holderTo("normal")(c);
                                        })}}}},
        dressed("NVhurrystep4_173", {{9, {with<L>([](L& l, C& c) {
                                          if (!passes(l.talkCount, c, 2)) return;
                                          c.stop();
                                          holderTo("ty")(c);
                                      })}}}),
        // Also on the changing table, where it talks once through and holds with the talk still on.
        ClipRow{"NV_Normallooktopcopy2_167",
                {{7,
                  {with<L>([](L& l, C&) { l.playEffects("talk"); }),
                   with<Step2_CradleweeBaby2>([](Step2_CradleweeBaby2& l, C&) { l.playEffects("talk"); })}},
                 {27, {with<L>([](L& l, C& c) {
                      if (passes(l.talkCount, c, 1, "continuetalk")) l.stopEffect(S::SOUND_TALK);
                  })}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.playEffects("laugh");
                           l.playEffects("grannyLaugh");
                           l.send("granny2", "happy");
                           holderTo("happy")(c);
                       })}}}},
    };
}

std::vector<ClipRow> grannies() {
    return {
        ClipRow{"Mc_GmD1nvi_227",
                {{3, {with<L>([](L& l, C&) { l.playEffects("grannyNuvi"); })}},
                 {29, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.showHint("h_granny");
                           l.send("nuvi2", "normal");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"Mc_GmD1pinkwall_228",
                {{34, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {35, {stop(), with<L>([](L& l, C& c) {
                           l.playEffects("superb");
                           l.send("nuvi4", "awesome");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"Mc_Gmhappy_222", {{9, {with<L>([](L& l, C& c) {
                                        if (!passes(l.talkCount, c, 4)) return;
                                        c.stop();
                                        l.showHint(l.asker("G"), "h_wallpaper1");
                                        l.setHintPos(l.asker("G"), 625, 162);
                                        l.zone("hitnuvigranny", true);
                                        l.send("nuvi4", "normal");
                                        holderTo("normal")(c);
                                    })}}}},
        ClipRow{"Mc_Gmlaughtrelcopy_221", {{11, {with<L>([](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 3)) return;
                                                c.stop();
                                                l.send("nuvi3", "normal");
                                                l.showHint("h_bed");
                                                l.setHintPos(485, 195);
                                                holderTo("normal")(c);
                                            })}}}},
        ClipRow{"Mc_GmD1nvicopy_229",
                {{48, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 2, "continuetalk"); })}},
                 {52, {stop(), with<L>([](L& l, C& c) {
                           l.playEffects("laugh");
                           l.playEffects("grannyLaugh");
                           l.send("nuvi3", "happy");
                           holderTo("happy")(c);
                       })}}}},
    };
}

// A lit lamp counts its glow loops; at the tenth repeat Nuvi reacts to it.
ClipRow lamp(std::string symbol, int testFrame, const char* cue, const char* pose) {
    return {std::move(symbol),
            {{1, {[](C& c) { c.stop(); }}}, {testFrame, {[cue, pose](C& c) {
                                                 auto* l = c.targetAs<L>();
                                                 if (!l) return;
                                                 if (!passes(l->talkCount, c, 10, "lighton")) return;
                                                 c.stop();
                                                 l->playEffects(cue);
                                                 l->send("nuvi2", pose);
                                             }}}}};
}

// A prop's animation: three passes, then the prop rests again on its frame 1.
ClipRow repeating(std::string symbol, int testFrame, int L::*counter) {
    return {std::move(symbol), {{testFrame, {[counter](C& c) {
                                     auto* l = c.targetAs<L>();
                                     if (!l || !passes(l->*counter, c, 2)) return;
                                     if (auto* prop = c.holder()) prop->gotoAndStop(1);
                                 }}}}};
}

std::vector<ClipRow> props() {
    // A prop at rest answers a tap under its own name.
    ClipRow rest{"lamppdhsjdsg_129",
                 {{1, {[](C& c) {
                       c.stop();
                       c.mouseChildren = false;
                   }}}},
                 1};
    return {rest,
            lamp("Cloudlamp_247", 8, "laugh", "laugh"),
            lamp("Moonlamp_243", 6, "clap", "clapping"),
            repeating("alltoyanim_107", 13, &L::shakeCount),
            repeating("plshgsuashj_128", 15, &L::talkCount),
            repeating("lmpppanima_133", 17, &L::talkCount)};
}

// The rows of every part; their changing-table branches act in level 2.
std::vector<ClipRow> allRows() {
    std::vector<ClipRow> all = joined({poses(), nuvis(), grannies(), props()});
    servedBy(isA<Step4_CradleweeBaby2, Step2_CradleweeBaby2>, all,
             {"NV_Laughnuvi4_143", "NVThumbs_174", "NV_Normallooktopcopy2_167"});
    return all;
}

} // namespace

const std::vector<ClipRow>& level4Clips() {
    static const std::vector<ClipRow> rows = serving(2, isA<Step4_CradleweeBaby2>, allRows(),
                                                     {{"Cloudlamp_247", 1},
                                                      {"Mc_Grandmastandingins4_209", 1},
                                                      {"Mc_NVstandingstep4_134", 1},
                                                      {"Moonlamp_243", 1}});
    return rows;
}

} // namespace cw::cradleweebaby2

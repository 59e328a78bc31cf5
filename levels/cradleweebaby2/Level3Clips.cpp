// The clips of level 3: Nuvi's four pose clips with their animations, Granny's visits, Rufo in the gym,
// the crib toy and the gym parts coming out of the gift.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace babyclips;
using namespace clip;
using L = Step3_CradleweeBaby2;
using C = Clip;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    ClipRow seated = pose("Mc_NVsitting_943", 25, heroineSounds(),
                          keeping({{S::SOUND_LAUGH, {3, 4, 19}},
                                   {S::SOUND_WATCH, {5}},
                                   {S::SOUND_TENSED, {6}},
                                   {S::SOUND_SOB, {7}},
                                   {S::SOUND_CLAP, {15, 16}}}),
                          {}, {8, 22, 23, 24});
    for (int f : {1, 21, 25}) { // the seated heroine's quiet frames also end her talk
        seated.frames[f].push_back(stopSound(S::SOUND_TALK));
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
        ClipRow{"Mc_rufotrolly1jim_972", {{1, {[](C& c) {
                                               c.stop();
                                               c.stopSound(S::SOUND_RUFOLAUGH);
                                           }}}}},
    };
}

// The two greetings are also worn in the shop, where their first frame dresses Nuvi.
Step dressInShop() {
    return with<Step4_CradleweeBaby2>([](Step4_CradleweeBaby2& l, C&) { l.setDressVisibility(); });
}

// A counted loop whose end runs `then` (the loop's own stop comes first).
std::function<void(L&, C&)> loopThen(int limit, std::function<void(L&, C&)> then) {
    return [limit, then](L& l, C& c) {
        if (!passes(l.talkCount, c, limit)) return;
        c.stop();
        then(l, c);
    };
}

// A talk stretch repeated from "continuetalk"; at its end the talk sound stops when `stopsTalk`.
std::function<void(L&, C&)> talkLoop(int limit, bool stopsTalk = false) {
    return [limit, stopsTalk](L& l, C& c) {
        if (passes(l.talkCount, c, limit, "continuetalk") && stopsTalk) l.stopEffect(S::SOUND_TALK);
    };
}

// The praise after a catch: the ball put down after the third throw, else held for the next.
void praised(L& l, C& c) {
    c.stop();
    l.checkActComplete();
    if (l.totalActCount >= 3) {
        l.send("wball3", 1);
        holderTo("normal")(c);
    } else {
        holderTo("Expnormalball")(c);
    }
}

// A praise talk after a catch: its words, the talk twice more, then the ball held for the next throw.
ClipRow praiseTalk(std::string symbol, const char* words) {
    ClipRow row{std::move(symbol), {{17, {with<L>(talkLoop(2))}}, {20, {with<L>([](L& l, C& c) {
                                                                       c.stop();
                                                                       l.checkActComplete();
                                                                       holderTo("Expnormalball")(c);
                                                                   })}}}};
    if (words) row.frames[3] = {clip::cue(words)};
    return row;
}

std::vector<ClipRow> playing() {
    return {
        ClipRow{"Babystndpaintting_901", {{69, {with<L>([](L& l, C& c) {
                                               l.playEffects("laugh");
                                               l.send("painting", 2);
                                               holderTo("laugh brush")(c);
                                           })}}}},
        ClipRow{"Babystndstp5laughbrush_902",
                {{9,
                  {with<L>(loopThen(4,
                                    [](L& l, C& c) {
                                        l.checkComplete();
                                        l.clip("brush1").visible = true;
                                        holderTo("normal")(c);
                                    }))}}}},
        ClipRow{"Babystndballthrow_890",
                {{15, {clip::cue("jump")}},
                 {16, {clip::cue("BallPass")}},
                 {19, {clip::cue("ballHit")}},
                 {25, {clip::cue("ballHit2")}},
                 {33, {with<L>([](L& l, C& c) {
                      l.send("ball2", 1);
                      l.playEffects("clap");
                      holderTo("clap")(c);
                  })}}}},
        ClipRow{"Babystndstp5clapL_512",
                {{7,
                  {with<L>(loopThen(4,
                                    [](L& l, C& c) {
                                        l.checkComplete();
                                        holderTo("normal")(c);
                                    }))}}}},
        ClipRow{"NV_D01copy_676",
                {{10, {clip::cue("talk")}},
                 {34, {with<L>(talkLoop(2, true))}},
                 {38, {stop(), with<L>([](L& l, C& c) {
                           l.showHint("h_ball1");
                           l.setHintPos(214, 153);
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"NV_ballcatch_909",
                {{16, {clip::cue("ballToss2")}},
                 {18, {clip::cue("jump")}},
                 {20, {stop(), with<L>([](L& l, C& c) {
                           if (l.hitAttempt >= 1 && l.hitAttempt <= 3) {
                               l.mark(true);
                               l.playEffects("rightSelect");
                           }
                           l.positiveExpression();
                       })}}}},
        ClipRow{"NV_ballcatch2_911",
                {{14, {clip::cue("jump")}},
                 {16, {clip::cue("ballHit")}},
                 {23, {clip::cue("ballHit2")}},
                 {31, {stop(), with<L>([](L& l, C& c) { l.afterBallCatch1(); })}}}},
        ClipRow{"NV_ballcatch3_912",
                {{14, {clip::cue("ballHit")}},
                 {15, {clip::cue("jump")}},
                 {20, {clip::cue("ballHit2")}},
                 {30, {stop(), with<L>([](L& l, C& c) { l.afterBallCatch2(); })}}}},
        ClipRow{"NV_hurraywithball_927", {{1, {clip::cue("yes")}}, {14, {with<L>(praised)}}}},
        ClipRow{"NV_yeahwidball_928", {{1, {clip::cue("hurray")}}, {15, {with<L>([](L& l, C& c) {
                                                                        l.stopEffect(S::SOUND_HURRAY);
                                                                        praised(l, c);
                                                                    })}}}},
        praiseTalk("NV_ballcatchdoilog_913", "good"),
        praiseTalk("NV_ballcatchdoilogsuperb_914", nullptr),
        praiseTalk("NV_ballcatchwelldone_915", "wellDone"),
        ClipRow{"NV_No2_161", {{4, {clip::cue("no")}}, {23, {with<L>([](L& l, C& c) {
                                                            c.stop();
                                                            l.checkActComplete();
                                                            holderTo("normal")(c);
                                                        })}}}},
        ClipRow{"NV_Wrong_164", {{1, {clip::cue("whatHappened")}}, {20, {with<L>([](L& l, C& c) {
                                                                        c.stop();
                                                                        l.checkActComplete();
                                                                        holderTo("normal")(c);
                                                                    })}}}},
    };
}

std::vector<ClipRow> visit() {
    return {
        ClipRow{"grnnycome_872",
                {{10, {stop(), with<L>([](L& l, C& c) { l.send("nuvi", "look grany happy"); })}}}},
        ClipRow{"NV_lookgranyhappy_178", {{1, {dressInShop()}}, {15, {with<L>([](L& l, C& c) {
                                                                     l.playEffects("hiNuvi");
                                                                     l.send("granny1", "hinuvi");
                                                                     l.send("crib", "normal");
                                                                     l.send("gift", 1);
                                                                     holderTo("lookgranny")(c);
                                                                 })}}}},
        ClipRow{"Mc_GmD1copy_882", {{27, {with<L>(talkLoop(1))}}, {31, {stop(), with<L>([](L& l, C& c) {
                                                                            l.send("nuvi", "higranny");
                                                                            holderTo("looknuvi")(c);
                                                                        })}}}},
        ClipRow{"NV_higranny_180",
                {{1, {dressInShop()}},
                 {4, {clip::cue("nuviHi")}},
                 {22, {with<L>(talkLoop(1))}},
                 {27, {stop(), with<L>([](L& l, C& c) {
                           l.send("granny1", "looknuvi");
                           holderTo("rufogift")(c);
                       })}}}},
        ClipRow{"trel_NV_rufogift_922",
                {{4, {clip::cue("talk")}},
                 {31, {with<L>(talkLoop(1, true))}},
                 {35, {stop(), with<L>([](L& l, C& c) {
                           l.send("granny1", "justnow");
                           holderTo("lookgranny")(c);
                       })}}}},
        ClipRow{"Mc_GmD1justnow_884",
                {{4, {clip::cue("grannyYes")}},
                 {26, {with<L>(talkLoop(1))}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.send("nuvi", "lookcrib");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"NV_lookgiftandcrib_921", {{15, {with<L>([](L& l, C& c) {
                                                l.showHint("h_gift");
                                                l.mirrorHint(); // mirrored for the rest of the level
                                                l.setHintPos(421, 158);
                                                holderTo("normal")(c);
                                            })}}}},
        ClipRow{"NV_Normalgiftopen_929",
                {{13,
                  {with<L>(loopThen(2,
                                    [](L& l, C& c) {
                                        for (const char* part :
                                             {"bpillow", "bed", "pipe", "toy", "drag_spillow1",
                                              "drag_spillow2", "drag_spillow3", "drag_spillow4"})
                                            l.send(part, 3);
                                        l.playEffects("wow");
                                        holderTo("wow")(c);
                                    }))}}}},
        ClipRow{"NV_1Nicegift_186",
                {{5, {clip::cue("niceGift")}},
                 {22, {with<L>(talkLoop(2, true))}},
                 {26, {with<L>([](L& l, C& c) {
                      l.playEffects("laugh");
                      l.playEffects("grannyLaugh");
                      l.send("granny1", "laughgift");
                      holderTo("laughgift")(c);
                  })}}}},
        ClipRow{"trel_Mc_Gmlaughgift_867",
                {{9,
                  {with<L>(loopThen(2,
                                    [](L& l, C&) {
                                        l.send("nuvi", "lookgranny");
                                        l.send("granny1", "lookrufo");
                                    }))}}}},
        ClipRow{"Mc_GmD1_878", {{31, {with<L>(talkLoop(2))}}, {35, {stop(), with<L>([](L& l, C& c) {
                                                                        l.send("nuvi", "ok");
                                                                        holderTo("looknuvi")(c);
                                                                    })}}}},
        ClipRow{"NV_sayokgranny_923", {{4, {clip::cue("ok")}}, {25, {stop(), with<L>([](L& l, C& c) {
                                                                         l.send("granny1", "normal");
                                                                         l.showHint(l.asker("G"), "h_granny");
                                                                         l.setHintPos(l.asker("G"), 540, 210);
                                                                         holderTo("normal")(c);
                                                                     })}}}},
        ClipRow{"gogranny_879", {{10, {stop(), with<L>([](L& l, C& c) {
                                           l.resetHint();
                                           l.send("nuvi", "normal");
                                           l.showHint("h_cribtoy");
                                       })}}}},
        ClipRow{"NV_Thinkbed_908", {{15, {with<L>(loopThen(2, [](L&, C& c) { holderTo("chutki")(c); }))}}}},
        ClipRow{"trel_cribtoy_939",
                {{1, {[](C& c) {
                      c.stop();
                      c.mouseChildren = false;
                  }}},
                 {2, {[](C& c) { c.stop(); }}}}},
        ClipRow{"cribtoy_940",
                {{1, {[](C& c) { c.stop(); }}}, {13, {[](C& c) {
                                                     auto* l = c.targetAs<L>();
                                                     if (!l) return;
                                                     if (l->loopCount != 7) {
                                                         ++l->loopCount;
                                                         c.gotoAndPlay(2);
                                                         return;
                                                     }
                                                     c.stopSound(S::SOUND_CRIBTOY);
                                                     l->send("nuvi", "think_bed");
                                                     l->send("crib.cribtoy", 3);
                                                 }}}},
                3},
        // The gym parts come out of the gift and lie ready to be picked.
        ClipRow{"appeargtym_839", {{10, {[](C& c) {
                                        c.stop();
                                        if (auto* prop = c.holder()) prop->gotoAndStop(1);
                                    }}}}},
        ClipRow{"pipeappaear_848", {{11, {[](C& c) {
                                         c.stop();
                                         if (auto* prop = c.holder()) prop->gotoAndStop(1);
                                     }}}}},
    };
}

std::vector<ClipRow> gym() {
    return {
        ClipRow{"NV_Normallookbed_958", {{15, {with<L>([](L& l, C&) { l.afterDrop(); })}}}},
        ClipRow{"NV_Laughsit_949",
                {{7,
                  {with<L>(loopThen(4,
                                    [](L& l, C& c) {
                                        l.showHint("h_spillow");
                                        l.zone("pipe", false);
                                        holderTo("normal")(c);
                                    }))}}}},
        ClipRow{"NV_Normalthumbsup_964", {{15, {stop(), with<L>([](L& l, C& c) {
                                                    l.resetHint();
                                                    l.showHint("h_pillow");
                                                    holderTo("normal")(c);
                                                })}}}},
        ClipRow{"NV_wowcopy_959", {{13, {stop(), with<L>([](L& l, C& c) {
                                             l.zone("pipe", true);
                                             l.showHint("h_candy");
                                             holderTo("normal")(c);
                                         })}}}},
        ClipRow{"NV_Normallollyy_965", {{32, {with<L>([](L& l, C& c) {
                                             if (!passes(l.talkCount, c, 2)) return;
                                             l.zone("pipe", true);
                                             l.showHint("h_pipe");
                                             holderTo("normal")(c);
                                         })}}}},
        ClipRow{"NV_lollypop_930", {{34, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         l.showHint("h_pipe");
                                         holderTo("normal")(c);
                                     })}}}},
        ClipRow{"NV_clap_960",
                {{7,
                  {with<L>(loopThen(4,
                                    [](L& l, C& c) {
                                        l.showHint("h_toy");
                                        holderTo("normal")(c);
                                    }))}}}},
        ClipRow{"NVhurrycopy_956", {{9, {with<L>(loopThen(4, [](L&, C& c) { holderTo("madehouse")(c); }))}}}},
        ClipRow{"NV_D01copy2_955",
                {{5, {clip::cue("ready")}},
                 {26, {with<L>(talkLoop(2, true))}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.showHint("h_rufo");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"NV_toyclap_961",
                {{7,
                  {with<L>(loopThen(4,
                                    [](L& l, C& c) {
                                        l.send("granny2", "comeAgain");
                                        l.playEffects("appear");
                                        l.send("gym.rufo", "normal");
                                        holderTo("normal")(c);
                                    }))}}}},
        ClipRow{"comegranny_881", {{10, {[](C& c) {
                                        c.stop();
                                        holderTo("lookgym")(c);
                                    }}}}},
        ClipRow{"Mc_Gmnormalcopy2_887",
                {{19,
                  {with<L>(loopThen(1,
                                    [](L& l, C&) {
                                        l.send("nuvi3", "lookgranny");
                                        l.send("granny2", "nicegym");
                                    }))}}}},
        ClipRow{"Mc_nicegym_885",
                {{4, {clip::cue("goodWork")}},
                 {26, {with<L>(talkLoop(1))}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.send("nuvi3", "ty");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"NV_1Nicegiftcopy_962", {{4, {clip::cue("thanks")}}, {30, {stop(), with<L>([](L& l, C& c) {
                                                                               l.send("granny2",
                                                                                      "fr_shopping");
                                                                               holderTo("lookgranny")(c);
                                                                           })}}}},
        ClipRow{"Mc_fr_shoppingcopy_886",
                {{32, {with<L>(talkLoop(2))}}, {35, {stop(), with<L>([](L& l, C& c) {
                                                         l.send("nuvi3", "yes");
                                                         holderTo("normal")(c);
                                                     })}}}},
        ClipRow{
            "NV_1Nicesayyes_963",
            {{5, {clip::cue("yes")}}, {30, {stop(), with<L>([](L& l, C& c) {
                                                l.send("granny2", "happy");
                                                for (const char* word : {"grannyLaugh", "laugh", "rufoLaugh"})
                                                    l.playEffects(word);
                                                l.send("gym.rufo", "laugh");
                                                holderTo("happy")(c);
                                            })}}}},
    };
}

// The rows of every part; Nuvi's greetings of Granny dress her in the shop too.
std::vector<ClipRow> allRows() {
    std::vector<ClipRow> all = joined({poses(), playing(), visit(), gym()});
    servedBy(isA<Step3_CradleweeBaby2, Step4_CradleweeBaby2>, all, {"NV_lookgranyhappy_178", "NV_higranny_180"});
    return all;
}

} // namespace

const std::vector<ClipRow>& level3Clips() {
    static const std::vector<ClipRow> rows = serving(2, isA<Step3_CradleweeBaby2>, allRows(),
                                                     {{"Mc_BabystndFstep3_888", 1},
                                                      {"Mc_Babystndstep03_892", 1},
                                                      {"Mc_NVsitting_943", 1},
                                                      {"Mc_NVstandingstep3_905", 1}});
    return rows;
}

} // namespace cw::cradleweebaby2

// The clips of level 2: Nuvi's two pose clips and their one-shots, the laughs levels 2 and 5 share, Rufo
// on the table and in the close-up with his body clips, the dustbin, the flying pig, the rattle, the
// wrap's folds, the close-up, its item panel and the animations of the items used on Rufo.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace babyclips;
using namespace clip;
using L = Step2_CradleweeBaby2;
using C = Clip;
using S = CradleweeBaby2Sounds;

constexpr const char* TRAY = "zoomBaby.panel.panel.";

// A pose clip whose first frame also makes its children take no pointer input.
ClipRow inert(ClipRow row) {
    auto& first = row.frames[1];
    first.insert(first.begin(), childInput(false));
    return row;
}

std::vector<ClipRow> poses() {
    const std::vector<int> rufos{S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING};
    ClipRow table = pose("Mc_NVstandingstep2_672", 29, heroineSounds(),
                         keeping({{S::SOUND_LAUGH, {2, 3}},
                                  {S::SOUND_WATCH, {4}},
                                  {S::SOUND_TENSED, {5, 24, 28}},
                                  {S::SOUND_SOB, {6, 25, 29}},
                                  {S::SOUND_CLAP, {22}}}),
                         {4}, {7});
    return {
        table,
        pose("Mc_BabystndFstep2_659", 19, {S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH},
             keeping({{S::SOUND_LAUGH, {3, 4, 15}},
                      {S::SOUND_WATCH, {5}},
                      {S::SOUND_TENSED, {6, 13}},
                      {S::SOUND_SOB, {7, 14}}}),
             {}, {16, 17}),
        inert(pose("rufo_sitstep3_712", 10, rufos,
                   keeping({{S::SOUND_RUFOLAUGH, {2, 5, 7, 8, 9}}, {S::SOUND_RUFOCRY, {4}}}))),
        inert(pose(
            "rufo_sitstepzoom_776", 7, rufos,
            keeping({{S::SOUND_RUFOLAUGH, {2, 5, 7}}, {S::SOUND_RUFOSOB, {3}}, {S::SOUND_RUFOCRY, {4}}}))),
    };
}

std::vector<ClipRow> nuvis() {
    const auto talk = [](const char* symbol, int soundFrame, const char* line, int test, int limit, int end,
                         std::function<void(L&, C&)> then) {
        return ClipRow{symbol,
                       {{soundFrame, {with<L>([line](L& l, C&) { l.playEffects(line); })}},
                        {test, {with<L>([limit](L& l, C& c) {
                             if (passes(l.talkCount, c, limit, "continuetalk")) l.stopEffect(S::SOUND_TALK);
                         })}},
                        {end, {stop(), with<L>(then)}}}}; // the end frame holds in any level
    };
    return {
        talk("NV_phon_685", 5, "change", 35, 2, 38,
             [](L& l, C& c) {
                 l.showHint("h_nuvi");
                 holderTo("Expnormalmobile")(c);
             }),
        talk("NV_D01takecare_675", 6, "thanks", 37, 1, 40,
             [](L& l, C& c) {
                 l.showHint("h_milk");
                 l.setHintPos(235, 165);
                 holderTo("Expnormalmilk")(c);
             }),
        talk("NV_D01_165", 5, "talk", 42, 2, 45,
             [](L& l, C& c) {
                 l.showHint("h_nuvi");
                 holderTo("normal")(c);
             }),
        ClipRow{"NV_handnosecopy_678", {{15, {with<L>([](L& l, C& c) {
                                             if (!passes(l.talkCount, c, 2)) return;
                                             c.stop();
                                             l.showHint("h_nappy");
                                             l.zone("hitnappy", true);
                                             holderTo("normal")(c);
                                         })}}}},
        ClipRow{"nvigo_662", {{10, {[](C& c) {
                                   c.stop();
                                   auto* l = c.targetAs<L>();
                                   if (!l) return;
                                   l->hiddenWish("h_zoom");
                                   l->pointHint();
                                   l->zone("hitrufo", true);
                               }}}}},
        ClipRow{"come_665", {{10, {[](C& c) {
                                  c.stop();
                                  auto* l = c.targetAs<L>();
                                  if (!l) return;
                                  l->playEffects("rufoLaugh");
                                  l->playEffects("laugh");
                                  l->send("rufo", "laugh");
                                  l->setCurrentBaby("nuvi1");
                                  l->send("nuvi1", "laughMilk");
                              }}}}},
        ClipRow{"Babystndstp5laughLcopy2_669", {{7, {with<L>([](L& l, C& c) {
                                                     if (!passes(l.talkCount, c, 4)) return;
                                                     c.stop();
                                                     l.send("rufo", "normal");
                                                     l.showHint("h_rufo1");
                                                     l.setHintPos(120, 135);
                                                     l.zone("hitnuvidrop", true);
                                                     l.send("nuvi1", "Expnormalmilk");
                                                 })}}}},
        ClipRow{"Babystndstp5laughL_501", {{7, {with<L>([](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 2)) return;
                                                c.stop();
                                                l.send("rufo", "normal");
                                                holderTo("takecare")(c);
                                            })}}}},
        ClipRow{"Babystndstp5talking_671", {{17, {stop(), with<L>([](L& l, C& c) {
                                                      l.showHint("h_wrap");
                                                      l.setHintPos(357, 110);
                                                      holderTo("normal")(c);
                                                  })}}}},
        ClipRow{"NVhungry_679", {{39, {stop(), holderTo("toeat")}}}}, // whatever holds it, in any level
        ClipRow{"NVThumbsfhgh_677",
                {{8, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) l->playEffects("superb");
                  }}},
                 {20, {[](C& c) {
                      c.stop();
                      auto* l = c.targetAs<L>();
                      if (!l) return;
                      l->playEffects("rufoLaugh");
                      l->playEffects("laugh");
                      l->send("rufo", "happy");
                      l->send("nuvi", "happy");
                  }}}}},
    };
}

// The laughs of levels 2 and 5: a counted laugh on the level's talkCount (five passes on the changing
// table, the clip's own count in the room), to which the room answers with afterLaugh. In any other level
// the clip laughs on by itself.
ClipRow sharedLaugh(std::string symbol, int test, int roomLimit, Steps first = {}) {
    ClipRow row{std::move(symbol),
                {{test,
                  {with<L>([](L& l, C& c) { tableLaughEnds(l, c, true); }),
                   with<Step5_CradleweeBaby2>([roomLimit](Step5_CradleweeBaby2& l, C& c) {
                       if (!passes(l.talkCount, c, roomLimit)) return;
                       c.stop();
                       l.afterLaugh();
                   })}}}};
    if (!first.empty()) row.frames[1] = std::move(first);
    // Shared by the rooms: it serves whichever of them holds it (level 4 dresses Nuvi on its first frame).
    row.serves = isA<Step2_CradleweeBaby2, Step4_CradleweeBaby2, Step5_CradleweeBaby2>;
    return row;
}

std::vector<ClipRow> sharedLaughs() {
    return {
        sharedLaugh("NV_Laughcopy2_205", 7, 4, {with<Step4_CradleweeBaby2>([](Step4_CradleweeBaby2& l, C&) {
                        l.setDressVisibility();
                    })}),
        sharedLaugh("NV_Laughstep5_348", 13, 2, {with<Step5_CradleweeBaby2>([](Step5_CradleweeBaby2& l, C&) {
                        l.setDressVisibility();
                    })}),
        sharedLaugh("trelNV_Laughgift_907", 11, 4),
    };
}

// Rufo's body clips put on the clothes he has on their first frame.
ClipRow body(std::string symbol) {
    return {std::move(symbol), {{1, {with<L>([](L& l, C&) { l.setRufoDressVisiblity(); })}}}};
}

std::vector<ClipRow> rufo() {
    ClipRow milk = body("rufo_milkdrink_754");
    milk.frames[13] = {[](C& c) {
        auto* l = c.targetAs<L>();
        if (!l) return;
        if (l->drinkCount < 3) {
            ++l->drinkCount;
            c.gotoAndPlay(1);
            return;
        }
        c.stop();
        l->stopEffect(S::SOUND_RUFODRINK);
        l->drinkCount = 0;
        l->send("milk", 1);
        l->showHint("h_wrap");
        l->setHintPos(235, 165);
        l->send("rufo", "normal");
    }};
    ClipRow inner = body("babyRufoBody2"); // stands in Rufo's poses one level deeper, or in his figure
    inner.up = 3;
    inner.orUp = 2;
    return {body("rufo_happycopy2_743"), body("rufo_laugh_749"), inner, milk};
}

// A toy played second brings Nuvi back with the milk.
void bringMilk(L& l) {
    l.playEffects("appear");
    l.send("nuvi1", "comeMilk");
}

std::vector<ClipRow> props() {
    return {
        ClipRow{"diaperdusbin_657", {{1, {[](C& c) { c.stop(); }}}, {6, {[](C& c) {
                                                                         c.stop();
                                                                         if (auto* l = c.targetAs<L>()) {
                                                                             if (auto* baby =
                                                                                     l->currentBaby())
                                                                                 baby->gotoAndStop("normal");
                                                                             l->resetHint();
                                                                             l->showHint("h_mobile");
                                                                             l->playEffects("ring");
                                                                             l->send("mobile", 2);
                                                                         }
                                                                         if (auto* bin = c.holder())
                                                                             bin->gotoAndStop(1);
                                                                     }}}}},
        ClipRow{"pigflying_757",
                {{1, {[](C& c) {
                      c.stop();
                      c.mouseChildren = false;
                  }}}},
                1},
        ClipRow{"flypig_762",
                {{1, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) ++l->jumpCount;
                  }}},
                 {40, {[](C& c) {
                      c.stop();
                      auto* l = c.targetAs<L>();
                      if (!l) return;
                      if (l->jumpCount == 1 && l->totalToyCount == 1) bringMilk(*l);
                      if (l->jumpCount == 2) {
                          l->jumpCount = 0;
                          l->getOrder();
                          l->send("rufo", "normal");
                          l->checkComplete();
                          l->stopEffect(S::SOUND_PIGFLYING);
                          l->send("ftoy", 1); // the flight ends here
                          return;
                      }
                      c.gotoAndPlay(1);
                  }}}}},
        ClipRow{"rattle_766",
                {{1, {[](C& c) {
                      c.mouseChildren = false;
                      if (auto* l = c.targetAs<L>()) ++l->playCount;
                  }}},
                 {3, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) l->playEffects("rubberToy");
                  }}},
                 {12, {[](C& c) { c.stopSound(S::SOUND_RUBBERTOY); }}},
                 {13, {[](C& c) {
                      c.stop();
                      auto* l = c.targetAs<L>();
                      if (!l) return;
                      if (l->playCount == 2 && l->totalToyCount == 1) bringMilk(*l);
                      if (l->playCount == 6) {
                          l->stopEffect(S::SOUND_RUBBERTOY);
                          l->getOrder();
                          l->send("rufo", "normal");
                          l->checkComplete();
                          l->send("rattle", 1);
                          l->send("rattle1", "blank"); // the shaking ends here
                          return;
                      }
                      c.gotoAndPlay(1);
                  }}}}},
        ClipRow{"foldover_729", {{1, {[](C& c) { c.stop(); }}}, {11, {[](C& c) {
                                                                     c.stop();
                                                                     if (auto* l = c.targetAs<L>())
                                                                         l->send("nuvi", "thumbsup1");
                                                                 }}}}},
    };
}

std::vector<ClipRow> closeUp() {
    const auto level = [](C& c, int) { return c.targetAs<L>(); };
    // The close-up's frames clear its Rufo; the zoom-out's frames dress him in the chosen nappy.
    const auto clear = [level](bool withNappy, bool stops) {
        return [level, withNappy, stops](C& c) {
            if (stops) c.stop();
            if (auto* l = level(c, 1)) l->clearCloseUp(withNappy);
        };
    };
    ClipRow zoom{"zoombaby_771",
                 {{1, {clear(false, true)}},
                  {2, {clear(false, false)}},
                  {7, {[clear](C& c) {
                       clear(false, true)(c);
                       c.mc("panel").gotoAndPlay(2);
                   }}},
                  {8, {clear(true, false)}},
                  {14, {clear(true, false)}},
                  {19, {[level, clear](C& c) {
                       clear(true, false)(c);
                       if (auto* l = level(c, 1)) {
                           l->showHint(l->asker("M"), "h_cupboard");
                           l->setHintPos(l->asker("M"), 535, 257);
                       }
                   }}},
                  {20, {[](C& c) { c.stop(); }}}},
                 1};
    ClipRow panel{"Mc_panel_809",
                  {{1, {[](C& c) { c.stop(); }}},
                   {2, {[level](C& c) {
                        auto* l = level(c, 2);
                        if (!l) return;
                        ++l->panelCount;
                        if (l->panelCount == 2 || l->panelCount == 3)
                            c.mc("panel").gotoAndStop(l->panelCount);
                    }}},
                   {8, {[level](C& c) {
                        c.stop();
                        auto* l = level(c, 2);
                        if (!l) return;
                        const std::string tray = TRAY;
                        if (l->panelCount == 1) {
                            l->openAt("h_tissue", false);
                            l->playEffects("rightSelect");
                            l->glow(tray + "tissue", true);
                        } else if (l->panelCount == 2) {
                            l->openAt("h_lotion", std::nullopt);
                            l->playEffects("rightSelect");
                            l->glow(tray + "lotion", true);
                        } else if (l->panelCount == 3) {
                            l->openAt("h_newnappy", std::nullopt);
                            l->rufoActivity();
                        }
                    }}},
                   {14, {[](C& c) { c.gotoAndPlay(2); }}}}};
    ClipRow bowl{"Mc_Bowlwithbatter2fgfg_694",
                 {{1, {[](C& c) {
                       c.stop();
                       c.mouseChildren = false;
                   }}}},
                 4};
    ClipRow cotton{"spongedipping_696",
                   {{1, {[](C& c) { c.stop(); }}}, {12, {[level](C& c) {
                                                        c.stop();
                                                        if (auto* l = level(c, 5)) l->attachSponge();
                                                    }}}},
                   5};
    ClipRow powder{"powderdrop_737",
                   {{1, {[](C& c) { c.stop(); }}},
                    {10, {[level](C& c) {
                         auto* l = level(c, 3);
                         if (!l) return;
                         if (l->talkCount == 1) l->clip("zoomBaby.rufo.floweranim1").visible = false;
                         passes(l->talkCount, c, 2, 2);
                     }}},
                    {11, {[level](C& c) {
                         c.stop();
                         auto* l = level(c, 3);
                         if (!l) return;
                         const std::string tray = TRAY;
                         l->removeDragObject();
                         l->send(tray + "powder", 1);
                         l->glow(tray + "powder", false);
                         l->send("hint.hint", "blank");
                         l->playEffects("rightSelect");
                         l->glow(tray + "powdersponge", true);
                         l->openAt("h_powdersponge", std::nullopt);
                     }}}},
                   3};
    ClipRow sponge{"spongr_793",
                   {{1, {[](C& c) { c.stop(); }}}, {10, {[level](C& c) {
                                                        auto* l = level(c, 3);
                                                        if (!l || !passes(l->talkCount, c, 2, 2)) return;
                                                        c.stop();
                                                        const std::string tray = TRAY;
                                                        l->send(tray + "powdersponge", 1);
                                                        l->glow(tray + "powdersponge", false);
                                                        l->clip("zoomBaby.rufo.floweranim").visible = true;
                                                        l->clip("zoomBaby.rufo.floweranim1").visible = true;
                                                        l->clip("zoomBaby.rufo.powderanim").visible = false;
                                                        c.gotoAndStop("blank");
                                                        l->clip("zoomBaby.panel").gotoAndPlay(2);
                                                    }}}},
                   3};
    const auto drop = [level](const char* symbol, int sound, int stopAt, int end) {
        return ClipRow{symbol,
                       {{1, {[](C& c) { c.stop(); }}},
                        {sound, {[level](C& c) {
                             if (auto* l = level(c, 4)) l->playEffects("lotion");
                         }}},
                        {stopAt, {[](C& c) { c.stopSound(S::SOUND_OILDROP); }}},
                        {end, {[level](C& c) {
                             c.stop();
                             auto* l = level(c, 4);
                             if (!l) return;
                             if (l->condCount < 6) {
                                 l->attachCond();
                                 return;
                             }
                             l->condCount = 0;
                             l->send(std::string(TRAY) + "lotion", 1);
                             l->glow(std::string(TRAY) + "lotion", false);
                             l->setHand(true);
                             l->openAt("h_moveoilhand", true);
                             if (auto* layer = c.holder()) layer->gotoAndStop("spreadoil");
                         }}}}};
    };
    return {zoom,
            panel,
            bowl,
            cotton,
            powder,
            sponge,
            drop("shampoodrop2copy3_778", 9, 14, 16),
            drop("shampoodrop2copy4_784", 8, 13, 15)};
}

} // namespace

void tableLaughEnds(Step2_CradleweeBaby2& l, Clip& c, bool placesBubble) {
    if (!passes(l.talkCount, c, 4)) return;
    c.stop();
    if (l.hintLabel() != "h_newnappy") return;
    l.showHint(l.asker("M"), "h_cupboard");
    if (placesBubble) l.setHintPos(l.asker("M"), 497, 298);
    holderTo("normal")(c);
}

std::vector<ClipRow> level2Clips() {
    std::vector<ClipRow> all;
    for (auto part : {poses(), nuvis(), sharedLaughs(), rufo(), props(), closeUp()})
        for (auto& s : part)
            all.push_back(std::move(s));
    return serving(2, isA<Step2_CradleweeBaby2>, std::move(all),
                   {{"Mc_BabystndFstep2_659", 1},
                    {"Mc_NVstandingstep2_672", 1},
                    {"rufo_sitstep3_712", 1},
                    {"shampoodrop2copy3_778", 4},
                    {"shampoodrop2copy4_784", 4}});
}

} // namespace cw::cradleweebaby2

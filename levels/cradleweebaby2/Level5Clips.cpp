// The clips of level 5: Nuvi's room pose and the close-up's heroine with their animations, Mom, Granny
// and Rufo in his crib, the close-up itself and the crib, the curtain and the props that play when tapped.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace babyclips;
using namespace clip;
using L = Step5_CradleweeBaby2;
using C = Clip;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    std::map<int, int> keeps{
        {4, S::SOUND_WATCH}, {5, S::SOUND_TENSED}, {6, S::SOUND_TENSED}, {7, S::SOUND_SOB}};
    for (int f : {3, 31, 45, 46, 50})
        keeps[f] = S::SOUND_LAUGH;
    for (int f : {12, 17, 30})
        keeps[f] = S::SOUND_CLAP;
    return {
        pose("Mc_NVstandingstep5_343", 55, heroineSounds(), keeps, {},
             {8, 13, 14, 15, 16, 18, 19, 20, 22, 24, 53, 54}),
        // The close-up's heroine: her laugh with the ball keeps its laugh, the ladder's rungs their sounds.
        pose("babyZoomNuvi", 12, heroineSounds(),
             {{7, S::SOUND_LAUGH}, {10, S::SOUND_WATCH}, {11, S::SOUND_TENSED}, {12, S::SOUND_SOB}}),
        pose("Mc_rufocrib_439", 7,
             {S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING},
             {{2, S::SOUND_RUFOCRY},
              {3, S::SOUND_RUFOLAUGH},
              {4, S::SOUND_RUFOSOB},
              {5, S::SOUND_SLEEPING},
              {7, S::SOUND_RUFOLAUGH}}),
    };
}

void talk(L& l, C& c, int limit, int sound) {
    if (passes(l.talkCount, c, limit, "continuetalk")) l.stopEffect(sound);
}

std::vector<ClipRow> room() {
    return {
        ClipRow{"NV_yehhh_401", {{17, {with<L>([](L& l, C&) {
                                      l.stopEffect(S::SOUND_YEAH);
                                      l.checkActComplete();
                                  })}}}},
        ClipRow{"NV_D01lookroom_404",
                {{5, {with<L>([](L& l, C&) { l.playEffects("talk"); })}},
                 {6, {with<L>([](L& l, C&) { ++l.talkCount; })}},
                 {37, {with<L>([](L& l, C& c) { talk(l, c, 2, S::SOUND_TALK); })}},
                 {40, {stop(), with<L>([](L&, C& c) { holderTo("callmom")(c); })}}}},
        ClipRow{"NV_Normalmom_408",
                {{4, {with<L>([](L& l, C&) { l.playEffects("nuviMom"); })}},
                 {27, {with<L>([](L& l, C& c) {
                      if (l.talkCount < 1) l.playEffects("nuviMom");
                      talk(l, c, 1, S::SOUND_NUVIMOM);
                  })}},
                 {30, {stop(), with<L>([](L& l, C& c) {
                           l.stopEffect(S::SOUND_NUVIMOM);
                           l.playEffects("appear");
                           l.send("granny1", "come");
                           l.send("mom", "come");
                       })}}}},
        ClipRow{"NV_thanku_387",
                {{4, {with<L>([](L& l, C&) { l.playEffects("thanks"); })}},
                 {22, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {23, {stop(), with<L>([](L& l, C& c) {
                           l.showHint("h_rufo");
                           l.setHintPos(507, 152);
                           l.send("mom", "normalrufo");
                           holderTo("normal")(c);
                       })}}}},
        ClipRow{"NV_lookrufo_352", {{17, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 1)) return;
                                         c.stop();
                                         l.playEffects("laugh");
                                         l.send("granny1", "normal");
                                         l.send("mom", "normal");
                                         l.send("nuvi1", "laugh");
                                     })}}}},
        // The finger snap of levels 3 and 5: each asks for its own next wish.
        ClipRow{"NV_Normalcutkii_187",
                {{7, {[](C& c) {
                      if (auto* l = c.targetAs<L>()) l->playEffects("chutaki");
                      if (auto* play = dynamic_cast<Step3_CradleweeBaby2*>(c.ancestor(2)))
                          play->playEffects("chutaki");
                  }}},
                 {20, {[](C& c) {
                      c.stop();
                      if (auto* l = c.targetAs<L>()) {
                          l->showHint("h_close");
                          holderTo("normal")(c);
                      } else if (auto* play = dynamic_cast<Step3_CradleweeBaby2*>(c.ancestor(2))) {
                          play->showHint("h_sit");
                          holderTo("normal")(c);
                      }
                  }}}},
                2,
                isA<Step3_CradleweeBaby2, Step5_CradleweeBaby2>},
        ClipRow{"NV_Normalstep5wowlight_346",
                {{17, {[](C& c) { c.stopSound(S::SOUND_WOW); }}}, {25, {[](C& c) {
                                                                       c.stop();
                                                                       if (auto* l = c.targetAs<L>()) {
                                                                           l->playEffects("hurray");
                                                                           holderTo("hurry")(c);
                                                                       }
                                                                   }}}}},
        ClipRow{"NVhurry_172",
                {{1, {[](C& c) {
                      if (auto* shop = dynamic_cast<Step4_CradleweeBaby2*>(c.ancestor(2)))
                          shop->setDressVisibility();
                  }}},
                 {9, {[](C& c) {
                      auto* l = c.targetAs<L>();
                      if (!l || !passes(l->talkCount, c, 3)) return;
                      c.stop();
                      holderTo("lookingawesome")(c);
                  }}}}},
        ClipRow{"NV_D01awesomedailogcopy_351",
                {{5, {with<L>([](L& l, C&) { l.clip("dailog").gotoAndPlay(2); })}},
                 {8, {with<L>([](L& l, C&) { l.playEffects("awesome"); })}},
                 {36, {with<L>([](L& l, C& c) { talk(l, c, 1, S::SOUND_TALK); })}},
                 {37, {with<L>([](L& l, C&) { l.send("dailog", "blank"); })}},
                 {39, {stop(), with<L>([](L& l, C& c) {
                           l.send("mom", "laugh");
                           l.send("granny1", "happy");
                           for (const char* cue : {"laugh", "rufoLaugh", "momLaugh", "grannyLaugh"})
                               l.playEffects(cue);
                           l.send("crib.crib", "laugh");
                           holderTo("happy")(c);
                       })}}}},
        // The ending reached by thanking Mom instead: everyone laughs and Nuvi wins.
        ClipRow{"NV_thankuMOM_388",
                {{4, {with<L>([](L& l, C&) { l.playEffects("thanks"); })}},
                 {23, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {26, {stop(), with<L>([](L& l, C& c) {
                           for (const char* cue : {"laugh", "rufoLaugh", "grannyLaugh", "momLaugh"})
                               l.playEffects(cue);
                           l.send("granny1", "happy");
                           l.send("mom", "happy");
                           l.send("crib.crib", "laugh");
                           holderTo("happy")(c);
                       })}}}},
    };
}

// Two side stories of the room that its wishes never start: the snake toy that makes Rufo cry, and the
// phone call; and two bag poses of no step.
std::vector<ClipRow> sideStories() {
    const auto bag = [](const char* symbol, bool reports) {
        return ClipRow{symbol, {{17, {with<L>([reports](L& l, C& c) {
                                     if (!passes(l.talkCount, c, 2)) return;
                                     c.stop();
                                     if (reports) l.checkActComplete();
                                 })}}}};
    };
    return {
        ClipRow{"NV_toyplay_392",
                {{1, {with<L>([](L& l, C&) { l.clip("crib").visible = false; })}},
                 {15, {stop(), with<L>([](L& l, C& c) {
                           if (!passes(l.talkCount, c, 2)) return;
                           l.clip("crib").visible = true;
                           l.send("crib.snake", 1);
                           l.playEffects("rufoCry");
                           l.send("crib.crib", "cry");
                           l.send("granny1", "tense");
                           l.send("mom", "tense");
                           holderTo("sad")(c);
                       })}}}},
        ClipRow{"NV_tensebagsad_349", {{19, {with<L>([](L& l, C& c) {
                                            if (!passes(l.talkCount, c, 2)) return;
                                            c.stop();
                                            l.send("granny1", "normal");
                                            l.send("mom", "normal");
                                            holderTo("normal")(c);
                                        })}}}},
        ClipRow{"NV_mopress_373",
                {{7, {with<L>([](L& l, C&) { l.playEffects("keyPress"); })}},
                 {15, {stop(), with<L>([](L& l, C& c) {
                           l.playEffects("conversePopup");
                           holderTo("call")(c);
                       })}}}},
        ClipRow{"NV_mocall_376",
                {{6, {with<L>([](L& l, C&) { l.playEffects("talk"); })}},
                 {41, {with<L>([](L& l, C& c) { talk(l, c, 2, S::SOUND_TALK); })}},
                 {69, {with<L>([](L& l, C& c) {
                      if (passes(l.talkCount, c, 2, "ok")) l.playEffects("conversePopup");
                  })}},
                 {76, {stop(), with<L>([](L& l, C& c) {
                           l.showHint("h_mobile1");
                           holderTo("Expnormalmobile")(c);
                       })}}}},
        bag("NV_Normalbagcopy3_136", false),
        bag("NV_Normalbagcopy4_192", true),
    };
}

// A talk of Mom's that Nuvi answers with her thanks, which ends the level (no pose of the room's story
// shows it).
ClipRow momThanked(const char* symbol, int test, int end, const char* then) {
    return {symbol,
            {{test, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 2, "continuetalk"); })}},
             {end, {stop(), with<L>([then](L& l, C&) {
                        l.send("nuvi1", "tymom");
                        l.send("mom", then);
                    })}}}};
}

std::vector<ClipRow> family() {
    return {
        ClipRow{"momincopy3_435",
                {{8, {[](C& c) { c.stopSound(S::SOUND_APPEAR); }}}, {20, {[](C& c) {
                                                                         c.stop();
                                                                         if (auto* l = c.targetAs<L>()) {
                                                                             l->send("granny1", "lookmom");
                                                                             l->send("nuvi1", "look granny");
                                                                             l->send("mom", "nice");
                                                                         }
                                                                     }}}}},
        ClipRow{"Mom_D2copy_427",
                {{22, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {23, {stop(), with<L>([](L& l, C& c) {
                           l.send("nuvi1", "thanku");
                           l.send("granny1", "normal");
                           l.send("mom", "looknuvi");
                       })}}}},
        momThanked("Mom_D2copy2_429", 27, 30, "normal"),
        momThanked("Mom_Ddddd_430", 32, 35, "looknuvi"),
        ClipRow{"Mom_normalwowlightcopy_415", {{17, {[](C& c) {
                                                    c.stop();
                                                    holderTo("normal")(c);
                                                }}}}},
        ClipRow{"Mc_Gmnormalwowlightcopy_452", {{20, {[](C& c) {
                                                     c.stop();
                                                     holderTo("normal")(c);
                                                 }}}}},
        ClipRow{"Mc_lookwallcopy_457", {{8, {stop(), holderTo("normal")}}}}, // a look, whoever holds it
        ClipRow{"bro_sidebabylaughingnewnappycopy_443", {{9, {[](C& c) {
                                                              L* l = c.targetAs<L>();
                                                              if (!l || !passes(l->talkCount, c, 2)) return;
                                                              c.stop();
                                                              c.stopSound(S::SOUND_RUFOLAUGH);
                                                              holderTo("normal")(c);
                                                          }}}}},
    };
}

// The close-up's heroine puts an item into the crib, which she hides meanwhile.
void cribShown(L& l, bool shown) {
    l.clip("zoomCrib.crib").visible = shown;
}

// The ball and the toy drawn in Nuvi's hands start hidden, in any level.
Step ownToys() {
    return [](C& c) {
        c.mc("ball").visible = false;
        c.mc("toy").visible = false;
    };
}

std::vector<ClipRow> closeUp() {
    const auto sheet = [](const char* symbol, int end, const char* next, const char* cribLabel) {
        return ClipRow{symbol,
                       {{1, {with<L>([](L& l, C&) { cribShown(l, false); })}},
                        {end, {stop(), with<L>([next, cribLabel](L& l, C& c) {
                                   l.showHint(next);
                                   cribShown(l, true);
                                   l.send("zoomCrib.crib", cribLabel);
                                   holderTo("normal")(c);
                               })}}}};
    };
    return {
        sheet("NV_bedput_353", 16, "h_sheet2", "sheet1"),
        sheet("NV_bedput1_363", 14, "h_sheet3", "sheet2"),
        sheet("NV_bedput2_364", 12, "h_sheet4", "sheet3"),
        ClipRow{"NV_bedput1ball_366",
                {{1, {ownToys(), with<L>([](L& l, C& c) {
                          c.mc("toy").visible = l.toyDrop;
                          cribShown(l, false);
                      })}},
                 {7, {[](C& c) { c.mc("ball").visible = true; }}},
                 {12, {stop(), with<L>([](L& l, C& c) {
                           cribShown(l, true);
                           if (l.toyDrop) l.send("zoomCrib.crib.toy", 1);
                           l.send("zoomCrib.crib.ball", 1);
                           l.playEffects("laugh");
                           holderTo("laugh_ball")(c);
                       })}}}},
        ClipRow{"NV_bedput2toy_372",
                {{1, {ownToys(), with<L>([](L& l, C& c) {
                          c.mc("ball").visible = l.ballDrop;
                          cribShown(l, false);
                      })}},
                 {7, {[](C& c) { c.mc("toy").visible = true; }}},
                 {13, {stop(), with<L>([](L& l, C& c) {
                           l.send("zoomCrib.crib.toy", 1);
                           cribShown(l, true);
                           if (l.ballDrop) l.send("zoomCrib.crib.ball", 1);
                           l.playEffects("wow");
                           holderTo("wow")(c);
                       })}}}},
        ClipRow{"NV_bedput1snake_371",
                {{1, {with<L>([](L& l, C&) { cribShown(l, false); })}},
                 {12, {stop(), with<L>([](L& l, C&) {
                           l.send("zoomCrib.crib.snake", 1);
                           cribShown(l, true);
                           l.checkComplete();
                       })}}}},
        ClipRow{"NV_Laughinzoomcrib_403", {{7, {with<L>([](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 4)) return;
                                                c.stop();
                                                l.checkComplete();
                                            })}}}},
    };
}

// The close-up: zooms in to wait on "activity", zooms out on the level's word and gives the story back.
ClipRow zoomCrib() {
    const auto toysIn = [](L& l, const std::string& crib) {
        l.send(crib + ".ball", 1);
        l.send(crib + ".toy", 1);
    };
    return {"Mc_zoomcrib_469",
            {{1, {[](C& c) { c.stop(); }}},
             {9, {[](C& c) {
                  c.stop();
                  if (auto* l = c.targetAs<L>()) {
                      l->showHint("h_sheet1");
                      l->setCurrentBaby("zoomCrib.nuvi1");
                      l->setHintPos(560, 120);
                  }
              }}},
             {10, {[toysIn](C& c) {
                  c.mc("crib.ball").gotoAndStop(1);
                  c.mc("crib.toy").gotoAndStop(1);
                  if (auto* l = c.targetAs<L>()) {
                      l->stopEffect(S::SOUND_LAUGH);
                      for (const char* item : {"toy", "ball", "bg", "mat"})
                          l->send(item, "blank");
                      l->send("crib", "toy");
                      toysIn(*l, "crib");
                  }
              }}},
             {18, {[toysIn](C& c) {
                  if (auto* l = c.targetAs<L>()) {
                      l->setCurrentBaby("nuvi1");
                      l->send("nuvi1", "lookroom");
                      l->send("crib", "toy");
                      toysIn(*l, "crib");
                  }
                  if (c.parent()) c.gotoAndStop(19);
              }}}},
            1};
}

// A prop's animation: a set number of passes, then the prop rests again on its frame 1.
ClipRow repeating(std::string symbol, int testFrame, int L::*counter, int limit) {
    return {std::move(symbol), {{testFrame, {[counter, limit](C& c) {
                                     L* l = c.targetAs<L>();
                                     if (!l || !passes(l->*counter, c, limit)) return;
                                     if (auto* prop = c.holder()) prop->gotoAndStop(1);
                                 }}}}};
}

std::vector<ClipRow> props() {
    return {
        zoomCrib(),
        ClipRow{"mc_crib_438",
                {{1, {[](C& c) { c.stop(); }}}, {10, {[](C& c) {
                                                     c.stop();
                                                     c.mc("ball").gotoAndStop("blank");
                                                     c.mc("toy").gotoAndStop("blank");
                                                 }}}},
                2,
                nullptr,
                1},
        ClipRow{"curtinclose_338",
                {{1, {[](C& c) {
                      c.stop();
                      c.mouseChildren = false;
                  }}},
                 {16, {[](C& c) {
                      c.stop();
                      if (auto* l = c.targetAs<L>()) {
                          l->showHint("h_moonlamp1");
                          l->send("darkshade", 1);
                      }
                  }}}},
                1},
        repeating("sballcopy_327", 19, &L::talkCount, 3),
        repeating("toytbl_337", 14, &L::shakeCount, 2),
        repeating("shelfanim_472", 30, &L::shakeCount, 2),
    };
}

} // namespace

const std::vector<ClipRow>& level5Clips() {
    static const std::vector<ClipRow> rows = serving(2, isA<Step5_CradleweeBaby2>, joined({poses(), room(), sideStories(), family(), closeUp(), props()}),
                   {{"Mc_NVstandingstep5_343", 1},
                    {"NV_bedput1_363", 3},
                    {"NV_bedput2_364", 3},
                    {"NV_bedput_353", 3},
                    {"shelfanim_472", 3},
                    {"bro_sidebabylaughingnewnappycopy_443", 3},
                    {"NV_bedput1ball_366", 3},
                    {"NV_bedput2toy_372", 3},
                    {"NV_bedput1snake_371", 3},
                    {"NV_Laughinzoomcrib_403", 3}});
    return rows;
}

} // namespace cw::cradleweebaby2

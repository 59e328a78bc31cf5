// The clips of level 1: the two heroine poses and the crib with their one-shots, the bubble, the select
// button and its glow, the dark room.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step1_CradleweeBaby2.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace babyclips;
using namespace clip;
using L = Step1_CradleweeBaby2;
using C = Clip;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    const std::vector<int> nuvis{S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH};
    const std::vector<int> rufos{S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING};
    return {
        pose("Mc_NVstanding1_578", 33, nuvis,
             {{2, S::SOUND_LAUGH},
              {3, S::SOUND_WATCH},
              {4, S::SOUND_TENSED},
              {5, S::SOUND_SOB},
              {22, S::SOUND_LAUGH}},
             {2}, {13, 20, 21}),
        pose("Mc_Babystndstep6L_484", 18, nuvis,
             {{3, S::SOUND_LAUGH},
              {16, S::SOUND_LAUGH},
              {4, S::SOUND_WATCH},
              {5, S::SOUND_TENSED},
              {6, S::SOUND_SOB}}),
        pose("crib_02step4_554", 16, rufos,
             {{2, S::SOUND_RUFOCRY},
              {3, S::SOUND_RUFOCRY},
              {4, S::SOUND_RUFOCRY},
              {5, S::SOUND_RUFOLAUGH},
              {13, S::SOUND_RUFOLAUGH},
              {16, S::SOUND_RUFOLAUGH},
              {9, S::SOUND_RUFOSOB}},
             {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {6}),
    };
}

// The chair heroine's one-shots (character `nuvi`).
std::vector<ClipRow> chair() {
    return {
        ClipRow{"NV_bookpage_586",
                {{5, {with<L>([](L& l, C&) { l.playEffects("pageturn"); })}},
                 {13, {with<L>([](L&, C& c) { holderTo("reading1")(c); })}}}},
        ClipRow{"NV_readingagain_592",
                {{1, {with<L>([](L& l, C&) {
                      l.send("openbook", "blank");
                      l.playEffects("threeMonkey");
                  })}},
                 {2, {with<L>([](L& l, C&) { ++l.talkCount; })}},
                 {19, {with<L>([](L& l, C& c) {
                      if (!passes(l.talkCount, c, 1, 2)) return;
                      c.stop();
                      l.nuvi().restartWait();
                      l.hiddenWish("h_book1");
                      l.pointHand("hand_nuvi");
                      l.send("openbook", 2);
                      holderTo("normal")(c);
                  })}}}},
        ClipRow{"NV_bookpagecopy_587",
                {{5, {with<L>([](L& l, C&) { l.playEffects("pageturn"); })}}, {13, {with<L>([](L&, C& c) {
                                                                                   c.stop();
                                                                                   holderTo("reading2")(c);
                                                                               })}}}},
        ClipRow{"NV_reading_590",
                {{1, {with<L>([](L& l, C&) {
                      l.send("openbook", "blank");
                      l.playEffects("appleTree");
                  })}},
                 {2, {with<L>([](L& l, C&) { ++l.talkCount; })}},
                 {11, {with<L>([](L& l, C& c) {
                      if (!passes(l.talkCount, c, 1, 2)) return;
                      c.stop();
                      l.playEffects("laugh");
                      holderTo("laugh book")(c);
                  })}}}},
        ClipRow{"NV_Laughlookbook_593",
                {{1, {with<L>([](L& l, C&) { l.send("openbook", "blank"); })}},
                 {7, {with<L>([](L& l, C& c) {
                      if (!passes(l.talkCount, c, 6)) return;
                      c.stop();
                      l.playEffects("rufoCry");
                      l.send("rufo", "crying");
                      l.send("openbook", 3);
                      l.nuvi().restartWait();
                      holderTo("shock look rufo")(c);
                  })}}}},
        ClipRow{"NV_shocklookrufo_608", {{15, {with<L>([](L&, C& c) { holderTo("shock")(c); })}}}},
        ClipRow{"NV_shocklookrufocopy_617", {{15, {with<L>([](L& l, C& c) {
                                                  if (!passes(l.talkCount, c, 1)) return;
                                                  c.stop();
                                                  l.showHint("h_rufo");
                                                  holderTo("normal")(c);
                                              })}}}},
        ClipRow{"NV_bookpageturn_588",
                {{6, {with<L>([](L& l, C&) {
                      l.send("openbook", "blank");
                      l.playEffects("pageturn");
                  })}},
                 {14, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.send("openbook", "blank_apple");
                      l.showHint("h_sketchpen");
                      holderTo("normal")(c);
                  })}}}},
        ClipRow{"NV_bookcolorapple_618",
                {{1, {with<L>([](L& l, C&) { l.send("openbook", "blank"); })}},
                 {14, {with<L>([](L& l, C&) {
                      l.playEffects("rufoCry");
                      l.send("rufo", "crying2");
                  })}},
                 {40, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.send("openbook", "half");
                      holderTo("relax")(c);
                  })}}}},
        ClipRow{"NV_Relaxes_611",
                {{1, {with<L>([](L& l, C&) {
                      l.playEffects("rufoSob");
                      l.send("rufo", "sobbing");
                      l.send("openbook", "blank");
                  })}},
                 {17, {with<L>([](L& l, C&) { l.playEffects("relax"); })}},
                 {38, {with<L>([](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); })}},
                 {42, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.nuvi().restartWait();
                      l.hiddenWish("h_book3", false);
                      l.pointHand("hand_nuvi");
                      l.send("openbook", "half");
                      holderTo("normalpen")(c);
                  })}}}},
        ClipRow{"NV_bookcolorapplecopy_619",
                {{1, {with<L>([](L& l, C&) { l.send("openbook", "blank"); })}},
                 {16, {with<L>([](L& l, C&) {
                      l.playEffects("rufoCry");
                      l.send("rufo", "crying1");
                  })}},
                 {27, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.send("openbook", "apple");
                      l.send("sketchpen", 1);
                      l.playEffects("angry");
                      holderTo("Iirritate")(c);
                  })}}}},
        ClipRow{"NV_Iirritate_610", {{15, {with<L>([](L& l, C& c) {
                                          if (!passes(l.talkCount, c, 1)) return;
                                          c.stop();
                                          holderTo("book side")(c);
                                      })}}}},
        ClipRow{"NV_bookside_613",
                {{1, {with<L>([](L& l, C&) { l.send("openbook", "blank"); })}}, {15, {with<L>([](L& l, C& c) {
                                                                                     c.stop();
                                                                                     l.showHint("h_crib");
                                                                                     l.setHintPos(427, 190);
                                                                                     l.send("book1", "apple");
                                                                                     l.send("openbook",
                                                                                            "blank");
                                                                                     holderTo("normal")(c);
                                                                                 })}}}},
        ClipRow{"NV_smelling_614", {{15, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.showHint("h_nuvi5");
                                         l.setHintPos(432, 192);
                                         holderTo("normal")(c);
                                     })}}}},
        ClipRow{"NV_handnose_616", {{15, {with<L>([](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.send("rufo", "laugh");
                                         l.send("toy", 1);
                                         l.playEffects("yuk");
                                         holderTo("wyck")(c);
                                     })}}}},
        ClipRow{"NV_wyck_615", {{11, {with<L>([](L& l, C& c) {
                                     c.stop();
                                     l.showHint("h_rufo1");
                                     l.setHintPos(427, 190);
                                     holderTo("normal")(c);
                                 })}}}},
    };
}

// A talking clip's loop: at its end the talk stops and the clip plays on to its last frame.
void talkLoop(L& l, C& c, int limit) {
    if (passes(l.talkCount, c, limit, "continuetalk")) l.stopEffect(S::SOUND_TALK);
}

// The floor heroine's one-shots (character `nuvi1`).
std::vector<ClipRow> floor() {
    return {
        ClipRow{"Babystndstp5sshhhanim_525", {{20, {with<L>([](L&, C& c) {
                                                   c.stop();
                                                   holderTo("think")(c);
                                               })}}}},
        ClipRow{"Babystndstp5think_516", {{15, {with<L>([](L& l, C& c) {
                                               if (!passes(l.talkCount, c, 1)) return;
                                               c.stop();
                                               holderTo("chuttki")(c);
                                           })}}}},
        ClipRow{"Babystndstp5chuttki_518",
                {{8, {with<L>([](L& l, C&) { l.playEffects("chutaki"); })}}, {17, {with<L>([](L& l, C& c) {
                                                                                  c.stop();
                                                                                  l.showHint("h_switch");
                                                                                  l.mirrorHint();
                                                                                  l.setHintPos(376, 122);
                                                                                  holderTo("normal")(c);
                                                                              })}}}},
        ClipRow{"Babystndstp5twinkle_twinkle_519", {{23, {with<L>([](L& l, C& c) {
                                                         if (!passes(l.talkCount, c, 1)) return;
                                                         c.stop();
                                                         auto& s = l.statics();
                                                         l.changeMusicVolume(70, S::MUSIC_INGAME1);
                                                         s.musicFlag = false;
                                                         l.stopEffect(S::SOUND_TWINKLE);
                                                         l.playEffects("laugh");
                                                         l.playEffects("rufoLaugh");
                                                         l.send("rufo", "laugh");
                                                         holderTo("laugh")(c);
                                                     })}}}},
        ClipRow{"Babystndstp5Whathappened_522",
                {{3, {with<L>([](L& l, C&) { l.playEffects("whatRufo"); })}},
                 {27, {with<L>([](L& l, C& c) { talkLoop(l, c, 1); })}},
                 {30, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.stopEffect(S::SOUND_TALK);
                      l.showHint("h_toy");
                      l.setHintPos(678, 121);
                      holderTo("normal")(c);
                  })}}}},
        ClipRow{"Babystndstp5nocopy_523",
                {{4, {with<L>([](L& l, C&) { l.playEffects("talk"); })}},
                 {21, {with<L>([](L& l, C& c) { talkLoop(l, c, 2); })}},
                 {25, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.playEffects("laugh");
                      l.playEffects("rufoLaugh");
                      l.send("rufo", "laugh1");
                      holderTo("laugh")(c);
                  })}}}},
        ClipRow{"trel_Babystndshock_527", {{15, {with<L>([](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 1)) return;
                                                c.stop();
                                                holderTo("thatswhy")(c);
                                            })}}}},
        ClipRow{"Babystndstp5Whathappenedcopy_524",
                {{3, {with<L>([](L& l, C&) { l.playEffects("talk"); })}},
                 {27, {with<L>([](L& l, C& c) { talkLoop(l, c, 3); })}},
                 {30, {with<L>([](L& l, C& c) {
                      c.stop();
                      l.stopEffect(S::SOUND_TALK);
                      l.showHint("h_pant");
                      holderTo("normal")(c);
                  })}}}},
    };
}

// The crib's toy laughs both end the toy scene, once: whichever ends first cuts Nuvi's "dont cry" talk
// short, so its looping talk sound is stopped here rather than left running; the toy play that the
// second laugh starts again then ends quietly, without posting the wish anew or fetching Nuvi back.
void toyScene(L& l, C& c) {
    c.stop();
    if (l.nuvi().nextAction() != "h_nuvi4") {
        l.stopEffect(S::SOUND_TALK);
        l.showHint("h_nuvi4");
        l.send("nuvi1", "normal");
    }
    holderTo("toyplaying")(c);
}

// The crib's one-shots (character `rufo`).
std::vector<ClipRow> crib() {
    return {
        ClipRow{"bro_sidebabylaughingnewnappy_559", {{11, {with<L>([](L& l, C& c) {
                                                          if (!passes(l.talkCount, c, 2)) return;
                                                          c.stop();
                                                          if (l.nuvi().nextAction() == "h_nuvi") {
                                                              l.showHint("h_switchon");
                                                              l.zone("hitswitch", true);
                                                              l.send("nuvi1", "normal");
                                                          }
                                                          holderTo("normal")(c);
                                                      })}}}},
        ClipRow{"bro_sidebabytoycopy_571", {{18, {with<L>([](L& l, C& c) {
                                                 c.stop();
                                                 l.send("nuvi1", "dont cry");
                                                 holderTo("toyplaying")(c);
                                             })}}}},
        ClipRow{"trel_sidebabytoyplaylaugh_574", {{11, {with<L>([](L& l, C& c) {
                                                       if (passes(l.talkCount, c, 2)) toyScene(l, c);
                                                   })}}}},
        ClipRow{"bro_sidebabylaughingone_560", {{11, {with<L>([](L& l, C& c) {
                                                     if (passes(l.talkCount, c, 4)) toyScene(l, c);
                                                 })}}}},
    };
}

std::vector<ClipRow> props() {
    ClipRow select{"bathroombtncopy_628",
                   {{1, {[](C& c) { c.stop(); }}},
                    {10, {[](C& c) {
                         c.stop();
                         c.mouseEnabled = true;
                         c.mouseChildren = false;
                     }}},
                    {11, {[](C& c) { c.stopSound(S::SOUND_HIGHLIGHT); }}},
                    {19, {[](C& c) { c.stop(); }}}},
                   1};
    ClipRow glow{"batharrowcopy_629",
                 {{5, {[](C& c) { c.stopSound(S::SOUND_HIGHLIGHT); }}},
                  {6, {[](C& c) {
                       if (auto* l = c.targetAs<L>()) l->playEffects("highlightSound");
                   }}},
                  {11, {[](C& c) { c.gotoAndPlay(1); }}}}};
    ClipRow dark{"DARKROOM_623",
                 {{3, {[](C& c) {
                       c.stop();
                       c.mouseEnabled = false;
                   }}}},
                 1};
    return {select, glow, dark};
}

} // namespace

std::vector<ClipRow> level1Clips() {
    std::vector<ClipRow> all;
    for (auto part : {poses(), chair(), floor(), crib(), props()})
        for (auto& s : part)
            all.push_back(std::move(s));
    return serving(2, isA<Step1_CradleweeBaby2>, std::move(all),
                   {{"Mc_Babystndstep6L_484", 1}, {"Mc_NVstanding1_578", 1}, {"crib_02step4_554", 1}});
}

} // namespace cw::cradleweebaby2

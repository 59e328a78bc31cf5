// The clips of level 1: the two heroine poses and the crib with their one-shots, the bubble, the select
// button and its glow, the dark room.

#include "BabyClips.hpp"
#include "LevelClips.hpp"
#include "Step1_CradleweeBaby2.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw {

namespace {

using namespace babyclips;
using L = Step1_CradleweeBaby2;
using C = ScriptedClip;
using S = CradleweeBaby2Sounds;

std::vector<ClipScript> poses() {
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
std::vector<ClipScript> chair() {
    return {
        shot<L>("NV_bookpage_586", {{5, [](L& l, C&) { l.playEffects("pageturn"); }},
                                    {13, [](L&, C& c) { character(c, "reading1"); }}}),
        shot<L>("NV_readingagain_592", {{1,
                                         [](L& l, C&) {
                                             l.go("openbook", "blank");
                                             l.playEffects("threeMonkey");
                                         }},
                                        {2, [](L& l, C&) { ++l.talkCount; }},
                                        {19,
                                         [](L& l, C& c) {
                                             if (!passes(l.talkCount, c, 1, 2)) return;
                                             c.stop();
                                             l.responseTime() = 0;
                                             l.hiddenWish("h_book1");
                                             l.pointHand("hand_nuvi");
                                             l.go("openbook", 2);
                                             character(c, "normal");
                                         }}}),
        shot<L>("NV_bookpagecopy_587", {{5, [](L& l, C&) { l.playEffects("pageturn"); }},
                                        {13,
                                         [](L&, C& c) {
                                             c.stop();
                                             character(c, "reading2");
                                         }}}),
        shot<L>("NV_reading_590", {{1,
                                    [](L& l, C&) {
                                        l.go("openbook", "blank");
                                        l.playEffects("appleTree");
                                    }},
                                   {2, [](L& l, C&) { ++l.talkCount; }},
                                   {11,
                                    [](L& l, C& c) {
                                        if (!passes(l.talkCount, c, 1, 2)) return;
                                        c.stop();
                                        l.playEffects("laugh");
                                        character(c, "laugh book");
                                    }}}),
        shot<L>("NV_Laughlookbook_593", {{1, [](L& l, C&) { l.go("openbook", "blank"); }},
                                         {7,
                                          [](L& l, C& c) {
                                              if (!passes(l.talkCount, c, 6)) return;
                                              c.stop();
                                              l.playEffects("rufoCry");
                                              l.go("rufo", "crying");
                                              l.go("openbook", 3);
                                              l.responseTime() = 0;
                                              character(c, "shock look rufo");
                                          }}}),
        shot<L>("NV_shocklookrufo_608", {{15, [](L&, C& c) { character(c, "shock"); }}}),
        shot<L>("NV_shocklookrufocopy_617", {{15,
                                              [](L& l, C& c) {
                                                  if (!passes(l.talkCount, c, 1)) return;
                                                  c.stop();
                                                  l.showHint("h_rufo");
                                                  character(c, "normal");
                                              }}}),
        shot<L>("NV_bookpageturn_588", {{6,
                                         [](L& l, C&) {
                                             l.go("openbook", "blank");
                                             l.playEffects("pageturn");
                                         }},
                                        {14,
                                         [](L& l, C& c) {
                                             c.stop();
                                             l.go("openbook", "blank_apple");
                                             l.showHint("h_sketchpen");
                                             character(c, "normal");
                                         }}}),
        shot<L>("NV_bookcolorapple_618", {{1, [](L& l, C&) { l.go("openbook", "blank"); }},
                                          {14,
                                           [](L& l, C&) {
                                               l.playEffects("rufoCry");
                                               l.go("rufo", "crying2");
                                           }},
                                          {40,
                                           [](L& l, C& c) {
                                               c.stop();
                                               l.go("openbook", "half");
                                               character(c, "relax");
                                           }}}),
        shot<L>("NV_Relaxes_611", {{1,
                                    [](L& l, C&) {
                                        l.playEffects("rufoSob");
                                        l.go("rufo", "sobbing");
                                        l.go("openbook", "blank");
                                    }},
                                   {17, [](L& l, C&) { l.playEffects("relax"); }},
                                   {38, [](L& l, C& c) { passes(l.talkCount, c, 1, "continuetalk"); }},
                                   {42,
                                    [](L& l, C& c) {
                                        c.stop();
                                        l.responseTime() = 0;
                                        l.hiddenWish("h_book3", false);
                                        l.pointHand("hand_nuvi");
                                        l.go("openbook", "half");
                                        character(c, "normalpen");
                                    }}}),
        shot<L>("NV_bookcolorapplecopy_619", {{1, [](L& l, C&) { l.go("openbook", "blank"); }},
                                              {16,
                                               [](L& l, C&) {
                                                   l.playEffects("rufoCry");
                                                   l.go("rufo", "crying1");
                                               }},
                                              {27,
                                               [](L& l, C& c) {
                                                   c.stop();
                                                   l.go("openbook", "apple");
                                                   l.go("sketchpen", 1);
                                                   l.playEffects("angry");
                                                   character(c, "Iirritate");
                                               }}}),
        shot<L>("NV_Iirritate_610", {{15,
                                      [](L& l, C& c) {
                                          if (!passes(l.talkCount, c, 1)) return;
                                          c.stop();
                                          character(c, "book side");
                                      }}}),
        shot<L>("NV_bookside_613", {{1, [](L& l, C&) { l.go("openbook", "blank"); }},
                                    {15,
                                     [](L& l, C& c) {
                                         c.stop();
                                         l.showHint("h_crib");
                                         l.setHintPos(427, 190);
                                         l.go("book1", "apple");
                                         l.go("openbook", "blank");
                                         character(c, "normal");
                                     }}}),
        shot<L>("NV_smelling_614", {{15,
                                     [](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.showHint("h_nuvi5");
                                         l.setHintPos(432, 192);
                                         character(c, "normal");
                                     }}}),
        shot<L>("NV_handnose_616", {{15,
                                     [](L& l, C& c) {
                                         if (!passes(l.talkCount, c, 2)) return;
                                         c.stop();
                                         l.go("rufo", "laugh");
                                         l.go("toy", 1);
                                         l.playEffects("yuk");
                                         character(c, "wyck");
                                     }}}),
        shot<L>("NV_wyck_615", {{11,
                                 [](L& l, C& c) {
                                     c.stop();
                                     l.showHint("h_rufo1");
                                     l.setHintPos(427, 190);
                                     character(c, "normal");
                                 }}}),
    };
}

// A talking clip's loop: at its end the talk stops and the clip plays on to its last frame.
void talkLoop(L& l, C& c, int limit) {
    if (passes(l.talkCount, c, limit, "continuetalk")) l.stopEffect(S::SOUND_TALK);
}

// The floor heroine's one-shots (character `nuvi1`).
std::vector<ClipScript> floor() {
    return {
        shot<L>("Babystndstp5sshhhanim_525", {{20,
                                               [](L&, C& c) {
                                                   c.stop();
                                                   character(c, "think");
                                               }}}),
        shot<L>("Babystndstp5think_516", {{15,
                                           [](L& l, C& c) {
                                               if (!passes(l.talkCount, c, 1)) return;
                                               c.stop();
                                               character(c, "chuttki");
                                           }}}),
        shot<L>("Babystndstp5chuttki_518", {{8, [](L& l, C&) { l.playEffects("chutaki"); }},
                                            {17,
                                             [](L& l, C& c) {
                                                 c.stop();
                                                 l.showHint("h_switch");
                                                 l.mirrorHint();
                                                 l.setHintPos(376, 122);
                                                 character(c, "normal");
                                             }}}),
        shot<L>("Babystndstp5twinkle_twinkle_519", {{23,
                                                     [](L& l, C& c) {
                                                         if (!passes(l.talkCount, c, 1)) return;
                                                         c.stop();
                                                         auto& s = l.statics();
                                                         if (!s.musicOff && !s.Paused)
                                                             l.setMusicVolume(S::MUSIC_INGAME1, 70);
                                                         s.musicFlag = false;
                                                         l.stopEffect(S::SOUND_TWINKLE);
                                                         l.playEffects("laugh");
                                                         l.playEffects("rufoLaugh");
                                                         l.go("rufo", "laugh");
                                                         character(c, "laugh");
                                                     }}}),
        shot<L>("Babystndstp5Whathappened_522", {{3, [](L& l, C&) { l.playEffects("whatRufo"); }},
                                                 {27, [](L& l, C& c) { talkLoop(l, c, 1); }},
                                                 {30,
                                                  [](L& l, C& c) {
                                                      c.stop();
                                                      l.stopEffect(S::SOUND_TALK);
                                                      l.showHint("h_toy");
                                                      l.setHintPos(678, 121);
                                                      character(c, "normal");
                                                  }}}),
        shot<L>("Babystndstp5nocopy_523", {{4, [](L& l, C&) { l.playEffects("talk"); }},
                                           {21, [](L& l, C& c) { talkLoop(l, c, 2); }},
                                           {25,
                                            [](L& l, C& c) {
                                                c.stop();
                                                l.playEffects("laugh");
                                                l.playEffects("rufoLaugh");
                                                l.go("rufo", "laugh1");
                                                character(c, "laugh");
                                            }}}),
        shot<L>("trel_Babystndshock_527", {{15,
                                            [](L& l, C& c) {
                                                if (!passes(l.talkCount, c, 1)) return;
                                                c.stop();
                                                character(c, "thatswhy");
                                            }}}),
        shot<L>("Babystndstp5Whathappenedcopy_524", {{3, [](L& l, C&) { l.playEffects("talk"); }},
                                                     {27, [](L& l, C& c) { talkLoop(l, c, 3); }},
                                                     {30,
                                                      [](L& l, C& c) {
                                                          c.stop();
                                                          l.stopEffect(S::SOUND_TALK);
                                                          l.showHint("h_pant");
                                                          character(c, "normal");
                                                      }}}),
    };
}

// The crib's toy laughs both end the toy scene, once: whichever ends first cuts Nuvi's "dont cry" talk
// short, so its looping talk sound is stopped here rather than left running; the toy play that the
// second laugh starts again then ends quietly, without posting the wish anew or fetching Nuvi back.
void toyScene(L& l, C& c) {
    c.stop();
    if (l.nuvi().nextAction != "h_nuvi4") {
        l.stopEffect(S::SOUND_TALK);
        l.showHint("h_nuvi4");
        l.go("nuvi1", "normal");
    }
    character(c, "toyplaying");
}

// The crib's one-shots (character `rufo`).
std::vector<ClipScript> crib() {
    return {
        shot<L>("bro_sidebabylaughingnewnappy_559", {{11,
                                                      [](L& l, C& c) {
                                                          if (!passes(l.talkCount, c, 2)) return;
                                                          c.stop();
                                                          if (l.nuvi().nextAction == "h_nuvi") {
                                                              l.showHint("h_switchon");
                                                              l.zoneInput("hitswitch", true);
                                                              l.go("nuvi1", "normal");
                                                          }
                                                          character(c, "normal");
                                                      }}}),
        shot<L>("bro_sidebabytoycopy_571", {{18,
                                             [](L& l, C& c) {
                                                 c.stop();
                                                 l.go("nuvi1", "dont cry");
                                                 character(c, "toyplaying");
                                             }}}),
        shot<L>("trel_sidebabytoyplaylaugh_574", {{11,
                                                   [](L& l, C& c) {
                                                       if (passes(l.talkCount, c, 2)) toyScene(l, c);
                                                   }}}),
        shot<L>("bro_sidebabylaughingone_560", {{11,
                                                 [](L& l, C& c) {
                                                     if (passes(l.talkCount, c, 4)) toyScene(l, c);
                                                 }}}),
    };
}

std::vector<ClipScript> props() {
    ClipScript select{"bathroombtncopy_628",
                      {{1, [](C& c) { c.stop(); }},
                       {10,
                        [](C& c) {
                            c.stop();
                            c.mouseEnabled = true;
                            c.mouseChildren = false;
                        }},
                       {11, [](C& c) { c.stopSound(S::SOUND_HIGHLIGHT); }},
                       {19, [](C& c) { c.stop(); }}}};
    ClipScript glow{"batharrowcopy_629",
                    {{5, [](C& c) { c.stopSound(S::SOUND_HIGHLIGHT); }},
                     {6,
                      [](C& c) {
                          if (auto* l = dynamic_cast<L*>(c.ancestor(2))) l->playEffects("highlightSound");
                      }},
                     {11, [](C& c) { c.gotoAndPlay(1); }}}};
    ClipScript dark{"DARKROOM_623", {{3, [](C& c) {
                                          c.stop();
                                          c.mouseEnabled = false;
                                      }}}};
    return {select, glow, dark};
}

} // namespace

std::vector<ClipScript> level1Clips() {
    std::vector<ClipScript> all;
    for (auto part : {poses(), chair(), floor(), crib(), props()})
        for (auto& s : part)
            all.push_back(std::move(s));
    return all;
}

} // namespace cw

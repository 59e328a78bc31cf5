// The clips of level 4, the nursery afternoon: the poses of the heroine, Ethan and Rufo, the bubble, the
// bib, tissue and chocolate box, and the one-shots and loops of the hall, lunch, the greeting and the
// play corner.

#include "PlaynookClips.hpp"
#include "Step4_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step4_Playnook;
using S = PlaynookSounds;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> ETHAN{S::SOUND_ETENSE, S::SOUND_ESOB, S::SOUND_ELAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH};

void poses(ClipShelf& shelf) {
    auto keep = [](int id) { return allBut(HEROINE, id); };
    addPoseClip(shelf, "Mc_Babystep4_852",
                {{{"1"}, HEROINE, true},
                 {{"3"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5"}, keep(S::SOUND_TENSED)},
                 {{"6"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)},
                 {{"8-14"}, HEROINE}});
    addPoseClip(shelf, "Mc_Babystep4a_996",
                {{{"1"}, HEROINE, true},
                 {{"3", "16", "19"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5"}, keep(S::SOUND_TENSED)},
                 {{"6"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)},
                 {{"8-15", "17", "18"}, HEROINE}});
    // The heroine in the hall and by the play-room door: her moods are driven there too.
    const std::vector<PoseRow> heroine{{{"normal"}, HEROINE, true},
                                       {{"watch"}, keep(S::SOUND_WATCH)},
                                       {{"tense"}, keep(S::SOUND_TENSED)},
                                       {{"sobbing"}, keep(S::SOUND_SOB)},
                                       {{"lookdoor", "hello", "lookethan", "lookava", "blank"}, HEROINE}};
    addPoseClip(shelf, "L4_nuvi1", heroine);
    addPoseClip(shelf, "L4_nuvi3", heroine);
    addPoseClip(shelf, "ethan3thcopy_959",
                {{{"1"}, ETHAN, true},
                 {{"2"}, allBut(ETHAN, S::SOUND_ELAUGH)},
                 {{"3"}, allBut(ETHAN, S::SOUND_ETENSE)},
                 {{"4"}, allBut(ETHAN, S::SOUND_ESOB)},
                 {{"5", "6", "7", "9"}, ETHAN}});
    addPoseClip(shelf, "ethan3thcopy2_1021",
                {{{"1"}, ETHAN, true},
                 {{"2"}, allBut(ETHAN, S::SOUND_ELAUGH)},
                 {{"3"}, allBut(ETHAN, S::SOUND_ETENSE)},
                 {{"4"}, allBut(ETHAN, S::SOUND_ESOB)},
                 {{"5-9"}, ETHAN}});
    // Ethan arriving at the door, whose moods the level drives.
    addPoseClip(shelf, "L4_ethan1",
                {{{"normal"}, ETHAN, true},
                 {{"tense"}, allBut(ETHAN, S::SOUND_ETENSE)},
                 {{"sobbing"}, allBut(ETHAN, S::SOUND_ESOB)},
                 {{"comein", "blank"}, ETHAN}});
    addPoseClip(shelf, "rufo_sitstep04_943",
                {{{"1"}, RUFO, true},
                 {{"2", "6"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"3"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"4", "5", "7", "8", "11", "12"}, RUFO}});
}

void props(ClipShelf& shelf) {
    addBubble(shelf, "hintEthanste04_922");
    auto parts = [](bool whole) {
        return [whole](Clip& c) {
            c.stop();
            c.mouseEnabled = whole;
            c.mouseChildren = !whole;
        };
    };
    auto& bib = shelf.add("babybib_915");
    bib.frames[1].push_back(parts(true));
    bib.frames[2].push_back(parts(false));
    bib.frames[3].push_back(parts(false));
    auto& tissue = shelf.add("tissue01_953");
    tissue.frames[1].push_back([](Clip& c) {
        c.stop();
        c.mouseChildren = false;
    });
    tissue.frames[2].push_back(parts(false));
    auto& chocolates = shelf.add("cakepop1copy_872");
    for (int frame : {1, 2, 3})
        chocolates.frames[frame].push_back(parts(true));
    chocolates.frames[4].push_back(parts(false));
    // The door bell's ringing: once through, then its holder rests on its first frame.
    shelf.add("cxcxcvvvcopy_976").frames[33].push_back([](Clip& c) {
        c.stop();
        if (auto* holder = c.holder()) holder->gotoAndStop(1);
    });
}

void hallAndLunch(ClipShelf& shelf) {
    shelf.add({"comein_865", {{5, {cue("appear")}}, {8, {stop(), with<L>([](L& l, Clip&) {
                                                             l.stopEffect(S::SOUND_APPEAR);
                                                             l.send("door1", 1);
                                                             l.playEffects("doorclose");
                                                             l.showHint(l.asker("chint"), "h_asktable");
                                                             l.send("caretaker1", "Expnormaltray");
                                                         })}}}});
    shelf.add({"bodyBabyeat_853",
               {{1, {add(&L::eatCount)}},
                {14, {with<L>([](L& l, Clip&) {
                     if (l.eatCount <= 2) l.playEffects("eat");
                 })}},
                {37, {stopSound(S::SOUND_EAT)}}}});
    shelf.add({"teachernormalcopy5_827",
               {{1, {add(&L::feedCount)}},
                {44,
                 {stop(), ifCount(&L::feedCount, 4, {zero(&L::feedCount), with<L>([](L& l, Clip&) {
                                                         l.stopEffect(S::SOUND_TALK);
                                                         l.send("bowl1", 2);
                                                         l.show("bowl1");
                                                         l.show("table1");
                                                         l.send("rufo2", "normaldirty");
                                                         l.showHint(l.asker("chint"), "h_tissue");
                                                         l.send("caretaker3", "normal");
                                                     })},
                                  {playFrom(1)})}}}});
    shelf.add({"teachercleanrufoface_841", {{37, {stop(), with<L>([](L& l, Clip&) {
                                                      l.showHint(l.asker("chint"), "h_milk");
                                                      l.show("bowl1");
                                                      l.show("table1");
                                                      l.send("rufo2", "Expnormalbib");
                                                      l.send("caretaker3", "normal");
                                                  })}}}});
    shelf.add({"rufo_normalbibdrink_947",
               {{1, {add(&L::rufodrinkCount)}},
                {14,
                 {stop(), ifCount(&L::rufodrinkCount, 4, {zero(&L::rufodrinkCount), with<L>([](L& l, Clip&) {
                                                              l.stopEffect(S::SOUND_RUFODRINK);
                                                              l.send("tray1", 6);
                                                              l.showHint(l.asker("chint"), "h_removebib");
                                                              l.send("rufo2", "Expnormalbib");
                                                          })},
                                  {playFrom(1)})}}}});
    shelf.add({"bodyBabynormal4copy4_854",
               {{1, {add(&L::drinkCount)}},
                {13,
                 {ifCount(&L::drinkCount, 3, {zero(&L::drinkCount), with<L>([](L& l, Clip&) {
                                                  l.stopEffect(S::SOUND_DRINK);
                                                  l.send("glass", 3);
                                                  l.send("rufo2", "yawn");
                                                  l.asker("hint").restartWait();
                                                  l.send("nuvi2", "normal");
                                              })},
                          {playFrom(1)})}}}});
    shelf.add({"rufo_normalyawning_951", {{7, {cue("yawn")}}, {20, {stop(), with<L>([](L& l, Clip&) {
                                                                        l.stopEffect(S::SOUND_RUFOYAWN);
                                                                        l.showHint(l.asker("chint"),
                                                                                   "h_askrufo");
                                                                        l.send("rufo2", "normalsleep");
                                                                    })}}}});
    shelf.add({"teachernormalrufo_844", {{25, {stop(), with<L>([](L& l, Clip&) {
                                                   l.send("nuvi2", "lookrufo");
                                                   l.send("caretaker3", "Expnormalrufo");
                                               })}}}});
    shelf.add({"bodyBabylookrufo1_856",
               {{11, {cue("talk")}},
                {12, {add(&L::talkCount)}},
                {34,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {39, {stop(), with<L>([](L& l, Clip&) {
                          l.send("caretaker3", "doortalk");
                          l.playFrom("echoSound", 1);
                          l.playEffects("doorbell");
                          l.send("nuvi2", "lookdoor");
                      })}}}});
    shelf.add({"teachernormaldoorknock_849",
               {{11, {add(&L::talkCount)}},
                {29,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {33, {stop(), with<L>([](L& l, Clip&) {
                          l.stopEffect(S::SOUND_KNOCK);
                          l.gotoAndPlay("goback");
                          l.send("caretaker3", "blank");
                      })}}}});
}

void greetings(ClipShelf& shelf) {
    shelf.add({"gfgfs_995", {{5, {stop(), with<L>([](L& l, Clip& c) {
                                      l.stopEffect(S::SOUND_APPEAR);
                                      l.playEffects("doorclose");
                                      l.send("door", 1);
                                      l.showEHint("h_pickkids");
                                      l.setHintPos(l.asker("ehint"), 200, 230); // over Ethan
                                      c.holder()->gotoAndStop("normal");
                                  })}}}});
    shelf.add(
        {"gfgfgwqw_987", {{5, {stop(), with<L>([](L&, Clip& c) { c.holder()->gotoAndStop("normal"); })}}}});
    shelf.add({"ethanHello_967", {{11, {cue("ethanhi")}}, {31, {stop(), with<L>([](L& l, Clip&) {
                                                                    l.stopEffect(S::SOUND_EHI);
                                                                    l.send("caretaker4", "hello");
                                                                    l.send("ethan2", "normal");
                                                                })}}}});
    shelf.add({"teachernormalHello_848", {{13, {cue("cthi")}}, {33, {stop(), with<L>([](L& l, Clip&) {
                                                                         l.stopEffect(S::SOUND_CTHI);
                                                                         l.send("nuvi3", "hello");
                                                                         l.send("ethan2", "looknuvi");
                                                                         l.send("caretaker4",
                                                                                "Expnormalrufo");
                                                                     })}}}});
    // The heroine's hello and her name: two talk stretches of three passes each.
    shelf.add({"bodyBabyHi_Iamnuvi_859",
               {{11, {cue("hii")}},
                {12, {add(&L::talkCount)}},
                {23, {ifCount(&L::talkCount, 3, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {35, {cue("talk")}},
                {36, {add(&L::talkCount)}},
                {54,
                 {ifCount(&L::talkCount, 3, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk1")})}},
                {61, {stop(), with<L>([](L& l, Clip&) {
                          l.send("ethan2", "intro");
                          l.send("nuvi3", "lookethan");
                      })}}}});
    shelf.add({"ethanHiIamEthan_968", {{10, {cue("ethanhi")}}, {64, {stop(), with<L>([](L& l, Clip&) {
                                                                         l.stopEffect(S::SOUND_EHI);
                                                                         l.send("ava2", "movehand");
                                                                         l.send("nuvi3", "lookava");
                                                                         l.asker("hint").restartWait();
                                                                         l.send("ethan2", "normal");
                                                                     })}}}});
    shelf.add({"avamovinghand_904", {{9, {cue("avahi")}}, {29, {stop(), with<L>([](L& l, Clip&) {
                                                                    l.stopEffect(S::SOUND_AVAHI);
                                                                    l.showHint(l.asker("chint"), "h_crib");
                                                                    l.send("nuvi3", "normal");
                                                                    l.send("ethan2", "normal");
                                                                    l.setHintPos(l.asker("chint"), 540, 150); // over the caretaker
                                                                    l.mirror("chint");
                                                                    l.send("ava2", "normal");
                                                                })}}}});
}

void playCorner(ClipShelf& shelf) {
    shelf.add({"caretakerLetsplaypassing_1013", {{39, {stop(), with<L>([](L& l, Clip&) {
                                                           for (const char* who : {"nuvi4", "ava3", "ethan3"})
                                                               l.send(who, "yes");
                                                           l.send("caretaker6", "normal");
                                                       })}}}});
    shelf.add({"bodyBabyyes_997", {{11, {cue("hurrayall")}}, {26, {stop(), with<L>([](L& l, Clip&) {
                                                                       l.stopEffect(S::SOUND_HURRAYALL);
                                                                       l.showHint("h_ball");
                                                                       l.setHintPos(354.9, 250);
                                                                       l.send("nuvi4", "normal");
                                                                   })}}}});
    shelf.add({"ava3thyes_1040", {{28, {stop(), with<L>([](L& l, Clip&) { l.send("ava3", "normal"); })}}}});
    shelf.add({"ethanyes_1027", {{26, {stop(), with<L>([](L& l, Clip&) { l.send("ethan3", "normal"); })}}}});
    shelf.add({"caretakerletsstart_1014", {{7, {cue("ctstart")}}, {25, {stop(), with<L>([](L& l, Clip&) {
                                                                            l.stopEffect(S::SOUND_CTSTART);
                                                                            l.send("nuvi4", "passtheball");
                                                                            l.send("ava3", "blank");
                                                                            l.send("ethan3", "blank");
                                                                            ++l.closeCount;
                                                                            l.send("caretaker6", "counting");
                                                                        })}}}});
    // The children passing the ball, three throws a pass, until the count stops it.
    ClipRow& passing = shelf.add("bodyBabyball_999");
    for (const auto& [thrown, caught] : {std::pair{14, 20}, {30, 37}, {50, 57}}) {
        passing.frames[thrown].push_back(cue("ballthrow"));
        passing.frames[caught].push_back(stopSound(S::SOUND_BALLTHROW));
    }
    // The teacher counts to five and calls stop: the ball stays with Ava, then with Ethan.
    ClipRow& counting = shelf.add("caretakercounting_1015");
    { counting.frames[15].push_back(cue("ladyone")); }
    const std::pair<int, int> numbers[] = {
        {27, S::SOUND_LADYONE}, {40, S::SOUND_LADYTWO}, {54, S::SOUND_LADYTHREE}, {68, S::SOUND_LADYFOUR}};
    const char* const next[] = {"ladytwo", "ladythree", "ladyfour", "ladyfive"};
    for (std::size_t i = 0; i < 4; ++i) {
        counting.frames[numbers[i].first].push_back(stopSound(numbers[i].second));
        counting.frames[numbers[i].first].push_back(cue(next[i]));
    }
    {
        counting.frames[79].push_back(stopSound(S::SOUND_LADYFIVE));
        counting.frames[79].push_back(cue("ctstop"));
        counting.frames[88].push_back(with<L>([](L& l, Clip&) {
            l.stopEffect(S::SOUND_BALLTHROW);
            l.stopEffect(S::SOUND_CTSTOP);
            const bool first = l.closeCount == 1;
            l.send(first ? "ava3" : "ethan3", "normalball");
            l.send("nuvi4", "normal");
            if (first) l.send("ethan3", "normal");
        }));
        counting.frames[93].push_back(stop());
        counting.frames[93].push_back(with<L>([](L& l, Clip&) {
            l.stopEffect(S::SOUND_CTSTOP);
            if (l.closeCount == 1) l.send("caretaker6", "urself");
            if (l.closeCount == 2) l.send("caretaker6", "showact");
        }));
    }
    shelf.add({"caretakerTellmeabouturself_1016",
               {{10, {add(&L::talkCount)}},
                {33,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {37, {stop(), with<L>([](L& l, Clip&) {
                          l.playEffects("poem");
                          l.send("ava3", "tellherself");
                          l.send("nuvi4", "lookava");
                          l.send("ball1", 1);
                          l.send("caretaker6", "lookdown");
                      })}}}});
    shelf.add({"ava3thMynameis1_1042",
               {{1, {add(&L::poemCount)}},
                {80,
                 {stop(), ifCount(&L::poemCount, 1, {zero(&L::poemCount), with<L>([](L& l, Clip&) {
                                                         l.stopEffect(S::SOUND_POEM);
                                                         l.send("nuvi4", "normal");
                                                         l.showHint("h_ball");
                                                         l.send("ava3", "normal");
                                                     })},
                                  {playFrom(1)})}}}});
    shelf.add({"caretakerShowsomeact_1018",
               {{14, {add(&L::talkCount)}},
                {29,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {33, {stop(), with<L>([](L& l, Clip&) {
                          l.playEffects("laugh");
                          l.playEffects("alllaugh");
                          l.send("ethan3", "showact");
                          l.send("nuvi4", "ethanlaugh");
                          l.send("ava3", "laugh");
                          l.send("ball1", 1);
                          l.send("caretaker6", "ethanlaugh");
                      })}}}});
    shelf.add({"ethannormalcopy5_1034",
               {{1, {add(&L::actCount)}},
                {6, {cue("monkey")}},
                {43, {stopSound(S::SOUND_MONKEY)}},
                {49,
                 {stop(), ifCount(&L::actCount, 2, {zero(&L::actCount), with<L>([](L& l, Clip&) {
                                                        l.stopEffect(S::SOUND_ALLLAUGH);
                                                        l.send("ava3", "normal");
                                                        l.send("nuvi4", "lookct");
                                                        l.send("caretaker6", "showdance");
                                                        l.send("ethan3", "normal");
                                                    })},
                                  {playFrom(1)})}}}});
    shelf.add({"caretakerShowdance_1019",
               {{11, {add(&L::talkCount)}},
                {28, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {32, {stop(), with<L>([](L& l, Clip&) {
                          l.showHint("h_askdance");
                          l.send("nuvi4", "normal");
                          l.asker("hint").restartWait();
                          l.send("caretaker6", "lookdown");
                      })}}}});
    shelf.add({"bodyBabydance01_1004",
               {{1, {add(&L::danceCount)}},
                {62,
                 {stop(), ifCount(&L::danceCount, 1, {zero(&L::danceCount), with<L>([](L& l, Clip&) {
                                                          l.playEffects("laugh");
                                                          l.send("nuvi4", "laugh");
                                                      })},
                                  {playFrom(1)})}}}});
    shelf.add({"bodyBabylaughcopy2_402",
               {{1, {add(&L::laughCount)}},
                {11,
                 {stop(), ifCount(&L::laughCount, 2,
                                  {zero(&L::laughCount), with<L>([](L& l, Clip&) {
                                       l.stopEffect(S::SOUND_KIDSCLAP);
                                       l.setHintPos(l.asker("chint"), 560, 140); // over the caretaker
                                       l.mirror("chint");
                                       l.showHint(l.asker("chint"), "h_hchoco");
                                       for (const char* who : {"ava3", "ethan3", "caretaker6", "nuvi4"})
                                           l.send(who, "normal");
                                   })},
                                  {playFrom(1)})}}}});
    shelf.add(
        {"ethannormalchoco_1035",
         {{1, {add(&L::eatCount)}},
          {35,
           {stop(), ifCount(&L::eatCount, 2, {zero(&L::eatCount), with<L>([](L& l, Clip&) {
                                                  l.stopEffect(S::SOUND_EAT);
                                                  for (const char* cue : {"laugh", "elaugh", "ctlaugh"})
                                                      l.playEffects(cue);
                                                  l.send("nuvi4", "happy");
                                                  for (const char* who : {"ava3", "caretaker6", "ethan3"})
                                                      l.send(who, "laugh");
                                              })},
                            {playFrom(1)})}}}});
}

} // namespace

void registerLevel4Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>,
                {{"L4_ethan1", 1},
                 {"L4_nuvi1", 1},
                 {"L4_nuvi3", 1},
                 {"Mc_Babystep4_852", 1},
                 {"Mc_Babystep4a_996", 1},
                 {"babybib_915", 1},
                 {"cakepop1copy_872", 1},
                 {"ethan3thcopy2_1021", 1},
                 {"ethan3thcopy_959", 1},
                 {"rufo_sitstep04_943", 1},
                 {"tissue01_953", 1}});
    poses(shelf);
    props(shelf);
    hallAndLunch(shelf);
    greetings(shelf);
    playCorner(shelf);
}

} // namespace cw::playnook

// The clips of level 4, the nursery afternoon: the poses of the heroine, Ethan and Rufo, the bubble, the
// bib, tissue and chocolate box, and the one-shots and loops of the hall, lunch, the greeting and the
// play corner.

#include "PlaynookClips.hpp"
#include "Step4_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw {

namespace {

using L = Step4_Playnook;
using S = PlaynookSounds;
using B = Beats<L>;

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
        return [whole](ScriptedClip& c) {
            c.stop();
            c.mouseEnabled = whole;
            c.mouseChildren = !whole;
        };
    };
    auto& bib = shelf.add("babybib_915");
    appendAction(bib, 1, parts(true));
    appendAction(bib, 2, parts(false));
    appendAction(bib, 3, parts(false));
    auto& tissue = shelf.add("tissue01_953");
    appendAction(tissue, 1, [](ScriptedClip& c) {
        c.stop();
        c.mouseChildren = false;
    });
    appendAction(tissue, 2, parts(false));
    auto& chocolates = shelf.add("cakepop1copy_872");
    for (int frame : {1, 2, 3})
        appendAction(chocolates, frame, parts(true));
    appendAction(chocolates, 4, parts(false));
    // The door bell's ringing: once through, then its holder rests on its first frame.
    appendAction(shelf.add("cxcxcvvvcopy_976"), 33, [](ScriptedClip& c) {
        c.stop();
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(1);
    });
}

void hallAndLunch(ClipShelf& shelf) {
    B(shelf.add("comein_865"), 2).cue(5, "appear").end(8, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_APPEAR);
        l.sendFrame("door1", 1);
        l.playEffects("doorclose");
        l.showCHint("h_asktable");
        l.send("caretaker1", "Expnormaltray");
    });
    B(shelf.add("bodyBabyeat_853"), 2)
        .count(1, &L::eatCount)
        .at(14,
            [](L& l, ScriptedClip&) {
                if (l.eatCount <= 2) l.playEffects("eat");
            })
        .stopSound(37, S::SOUND_EAT);
    B(shelf.add("teachernormalcopy5_827"), 2)
        .count(1, &L::feedCount)
        .stop(44)
        .passes(44, &L::feedCount, 4, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_TALK);
            l.sendFrame("bowl1", 2);
            l.show("bowl1");
            l.show("table1");
            l.send("rufo2", "normaldirty");
            l.showCHint("h_tissue");
            l.send("caretaker3", "normal");
        });
    B(shelf.add("teachercleanrufoface_841"), 2).end(37, [](L& l, ScriptedClip&) {
        l.showCHint("h_milk");
        l.show("bowl1");
        l.show("table1");
        l.send("rufo2", "Expnormalbib");
        l.send("caretaker3", "normal");
    });
    B(shelf.add("rufo_normalbibdrink_947"), 2)
        .count(1, &L::rufodrinkCount)
        .stop(14)
        .passes(14, &L::rufodrinkCount, 4, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_RUFODRINK);
            l.sendFrame("tray1", 6);
            l.showCHint("h_removebib");
            l.send("rufo2", "Expnormalbib");
        });
    B(shelf.add("bodyBabynormal4copy4_854"), 2)
        .count(1, &L::drinkCount)
        .passes(13, &L::drinkCount, 3, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_DRINK);
            l.sendFrame("glass", 3);
            l.send("rufo2", "yawn");
            l.asker("hint").waitingTime = 0;
            l.send("nuvi2", "normal");
        });
    B(shelf.add("rufo_normalyawning_951"), 2).cue(7, "yawn").end(20, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_RUFOYAWN);
        l.showCHint("h_askrufo");
        l.send("rufo2", "normalsleep");
    });
    B(shelf.add("teachernormalrufo_844"), 2).end(25, [](L& l, ScriptedClip&) {
        l.send("nuvi2", "lookrufo");
        l.send("caretaker3", "Expnormalrufo");
    });
    B(shelf.add("bodyBabylookrufo1_856"), 2)
        .cue(11, "talk")
        .talk(12, 34, &L::talkCount, 2, S::SOUND_TALK)
        .end(39, [](L& l, ScriptedClip&) {
            l.send("caretaker3", "doortalk");
            l.playFrom("echoSound", 1);
            l.playEffects("doorbell");
            l.send("nuvi2", "lookdoor");
        });
    B(shelf.add("teachernormaldoorknock_849"), 2)
        .talk(11, 29, &L::talkCount, 2, S::SOUND_TALK)
        .end(33, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_KNOCK);
            l.gotoAndPlay("goback");
            l.send("caretaker3", "blank");
        });
}

void greetings(ClipShelf& shelf) {
    B(shelf.add("gfgfs_995"), 2).end(5, [](L& l, ScriptedClip& c) {
        l.stopEffect(S::SOUND_APPEAR);
        l.playEffects("doorclose");
        l.sendFrame("door", 1);
        l.showEHint("h_pickkids");
        l.setEHintPos(600, 250);
        c.ancestorClip(1)->gotoAndStop("normal");
    });
    B(shelf.add("gfgfgwqw_987"), 2).end(5, [](L&, ScriptedClip& c) {
        c.ancestorClip(1)->gotoAndStop("normal");
    });
    B(shelf.add("ethanHello_967"), 2).cue(11, "ethanhi").end(31, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_EHI);
        l.send("caretaker4", "hello");
        l.send("ethan2", "normal");
    });
    B(shelf.add("teachernormalHello_848"), 2).cue(13, "cthi").end(33, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CTHI);
        l.send("nuvi3", "hello");
        l.send("ethan2", "looknuvi");
        l.send("caretaker4", "Expnormalrufo");
    });
    // The heroine's hello and her name: two talk stretches of three passes each.
    B(shelf.add("bodyBabyHi_Iamnuvi_859"), 2)
        .cue(11, "hii")
        .talk(12, 23, &L::talkCount, 3)
        .cue(35, "talk")
        .talk(36, 54, &L::talkCount, 3, S::SOUND_TALK, "continuetalk1")
        .end(61, [](L& l, ScriptedClip&) {
            l.send("ethan2", "intro");
            l.send("nuvi3", "lookethan");
        });
    B(shelf.add("ethanHiIamEthan_968"), 2).cue(10, "ethanhi").end(64, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_EHI);
        l.send("ava2", "movehand");
        l.send("nuvi3", "lookava");
        l.asker("hint").waitingTime = 0;
        l.send("ethan2", "normal");
    });
    B(shelf.add("avamovinghand_904"), 2).cue(9, "avahi").end(29, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_AVAHI);
        l.showCHint("h_crib");
        l.send("nuvi3", "normal");
        l.send("ethan2", "normal");
        l.setCHintPos(248.8, 178);
        l.mirror("chint");
        l.send("ava2", "normal");
    });
}

void playCorner(ClipShelf& shelf) {
    B(shelf.add("caretakerLetsplaypassing_1013"), 2).end(39, [](L& l, ScriptedClip&) {
        for (const char* who : {"nuvi4", "ava3", "ethan3"})
            l.send(who, "yes");
        l.send("caretaker6", "normal");
    });
    B(shelf.add("bodyBabyyes_997"), 2).cue(11, "hurrayall").end(26, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_HURRAYALL);
        l.showHint("h_ball");
        l.setHintPos(354.9, 250);
        l.send("nuvi4", "normal");
    });
    B(shelf.add("ava3thyes_1040"), 2).end(28, [](L& l, ScriptedClip&) { l.send("ava3", "normal"); });
    B(shelf.add("ethanyes_1027"), 2).end(26, [](L& l, ScriptedClip&) { l.send("ethan3", "normal"); });
    B(shelf.add("caretakerletsstart_1014"), 2).cue(7, "ctstart").end(25, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CTSTART);
        l.send("nuvi4", "passtheball");
        l.send("ava3", "blank");
        l.send("ethan3", "blank");
        ++l.closeCount;
        l.send("caretaker6", "counting");
    });
    // The children passing the ball, three throws a pass, until the count stops it.
    B passing(shelf.add("bodyBabyball_999"), 2);
    for (const auto& [thrown, caught] : {std::pair{14, 20}, {30, 37}, {50, 57}})
        passing.cue(thrown, "ballthrow").stopSoundAlways(caught, S::SOUND_BALLTHROW);
    // The teacher counts to five and calls stop: the ball stays with Ava, then with Ethan.
    B counting(shelf.add("caretakercounting_1015"), 2);
    counting.cue(15, "ladyone");
    const std::pair<int, int> numbers[] = {
        {27, S::SOUND_LADYONE}, {40, S::SOUND_LADYTWO}, {54, S::SOUND_LADYTHREE}, {68, S::SOUND_LADYFOUR}};
    const char* const next[] = {"ladytwo", "ladythree", "ladyfour", "ladyfive"};
    for (std::size_t i = 0; i < 4; ++i)
        counting.stopSound(numbers[i].first, numbers[i].second).cue(numbers[i].first, next[i]);
    counting.stopSound(79, S::SOUND_LADYFIVE)
        .cue(79, "ctstop")
        .at(88,
            [](L& l, ScriptedClip&) {
                l.stopEffect(S::SOUND_BALLTHROW);
                l.stopEffect(S::SOUND_CTSTOP);
                const bool first = l.closeCount == 1;
                l.send(first ? "ava3" : "ethan3", "normalball");
                l.send("nuvi4", "normal");
                if (first) l.send("ethan3", "normal");
            })
        .stop(93)
        .at(93, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_CTSTOP);
            if (l.closeCount == 1) l.send("caretaker6", "urself");
            if (l.closeCount == 2) l.send("caretaker6", "showact");
        });
    B(shelf.add("caretakerTellmeabouturself_1016"), 2)
        .talk(10, 33, &L::talkCount, 2, S::SOUND_TALK)
        .end(37, [](L& l, ScriptedClip&) {
            l.playEffects("poem");
            l.send("ava3", "tellherself");
            l.send("nuvi4", "lookava");
            l.sendFrame("ball1", 1);
            l.send("caretaker6", "lookdown");
        });
    B(shelf.add("ava3thMynameis1_1042"), 2)
        .count(1, &L::poemCount)
        .stop(80)
        .passes(80, &L::poemCount, 1, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_POEM);
            l.send("nuvi4", "normal");
            l.showHint("h_ball");
            l.send("ava3", "normal");
        });
    B(shelf.add("caretakerShowsomeact_1018"), 2)
        .talk(14, 29, &L::talkCount, 2, S::SOUND_TALK)
        .end(33, [](L& l, ScriptedClip&) {
            l.playEffects("laugh");
            l.playEffects("alllaugh");
            l.send("ethan3", "showact");
            l.send("nuvi4", "ethanlaugh");
            l.send("ava3", "laugh");
            l.sendFrame("ball1", 1);
            l.send("caretaker6", "ethanlaugh");
        });
    B(shelf.add("ethannormalcopy5_1034"), 2)
        .count(1, &L::actCount)
        .cue(6, "monkey")
        .stopSound(43, S::SOUND_MONKEY)
        .stop(49)
        .passes(49, &L::actCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_ALLLAUGH);
            l.send("ava3", "normal");
            l.send("nuvi4", "lookct");
            l.send("caretaker6", "showdance");
            l.send("ethan3", "normal");
        });
    B(shelf.add("caretakerShowdance_1019"), 2)
        .talk(11, 28, &L::talkCount, 2)
        .end(32, [](L& l, ScriptedClip&) {
            l.showHint("h_askdance");
            l.send("nuvi4", "normal");
            l.asker("hint").waitingTime = 0;
            l.send("caretaker6", "lookdown");
        });
    B(shelf.add("bodyBabydance01_1004"), 2)
        .count(1, &L::danceCount)
        .stop(62)
        .passes(62, &L::danceCount, 1, [](L& l, ScriptedClip&) {
            l.playEffects("laugh");
            l.send("nuvi4", "laugh");
        });
    B(shelf.add("bodyBabylaughcopy2_402"), 2)
        .count(1, &L::laughCount)
        .stop(11)
        .passes(11, &L::laughCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_KIDSCLAP);
            l.setCHintPos(250, 170);
            l.mirror("chint");
            l.showCHint("h_hchoco");
            for (const char* who : {"ava3", "ethan3", "caretaker6", "nuvi4"})
                l.send(who, "normal");
        });
    B(shelf.add("ethannormalchoco_1035"), 2)
        .count(1, &L::eatCount)
        .stop(35)
        .passes(35, &L::eatCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_EAT);
            for (const char* cue : {"laugh", "elaugh", "ctlaugh"})
                l.playEffects(cue);
            l.send("nuvi4", "happy");
            for (const char* who : {"ava3", "caretaker6", "ethan3"})
                l.send(who, "laugh");
        });
}

} // namespace

void registerLevel4Clips(ClipShelf& shelf) {
    poses(shelf);
    props(shelf);
    hallAndLunch(shelf);
    greetings(shelf);
    playCorner(shelf);
}

} // namespace cw

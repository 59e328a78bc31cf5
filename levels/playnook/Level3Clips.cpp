// The clips of level 3, to the nursery: the poses of the heroine, Rufo and the rocking horse, the
// bubbles, the shelf toys with their tap animations, and the one-shots of the arrival, the hand-over and
// the play room.

#include "PlaynookClips.hpp"
#include "Step3_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw {

namespace {

using L = Step3_Playnook;
using S = PlaynookSounds;
using B = Beats<L>;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH};

std::vector<int> plus(std::vector<int> set, int more) {
    set.push_back(more);
    return set;
}

void poses(ClipShelf& shelf) {
    auto keep = [](int id) { return allBut(HEROINE, id); };
    addPoseClip(shelf, "Mc_Babystep3a_508",
                {{{"1"}, HEROINE, true},
                 {{"3"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5"}, keep(S::SOUND_TENSED)},
                 {{"6"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)}});
    addPoseClip(shelf, "Mc_Babystep3acopy2_640",
                {{{"1"}, HEROINE, true},
                 {{"5-9", "15"}, HEROINE},
                 {{"10"}, keep(S::SOUND_LAUGH)},
                 {{"11"}, keep(S::SOUND_WATCH)},
                 {{"2", "12"}, keep(S::SOUND_TENSED)},
                 {{"3", "13"}, keep(S::SOUND_SOB)},
                 {{"4", "14"}, keep(S::SOUND_CLAP)}});
    addPoseClip(shelf, "Mc_Babystep3acopy3_613",
                {{{"1", "8", "9"}, HEROINE},
                 {{"3"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5"}, keep(S::SOUND_TENSED)},
                 {{"6"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)}});
    // The hopping ball: alone on frame 1; the hop keeps its sound, the heroine's rests cut it.
    const auto ball = plus(HEROINE, S::SOUND_HOPPINGBALL);
    addPoseClip(shelf, "hoopingball_757",
                {{{"1"}, {}, true},
                 {{"2"}, HEROINE},
                 {{"3"}, ball},
                 {{"4"}, allBut(ball, S::SOUND_TENSED)},
                 {{"5"}, allBut(ball, S::SOUND_SOB)}});
    addPoseClip(shelf, "Mc_Babystanding3_4L1copy_681",
                {{{"1"}, HEROINE, true},
                 {{"9", "11-19", "22", "23"}, HEROINE},
                 {{"3", "24"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5", "20"}, keep(S::SOUND_TENSED)},
                 {{"6", "21"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)}});
    addPoseClip(shelf, "rufo_sitstep03copy2_723",
                {{{"1"}, RUFO, true},
                 {{"6", "7", "9-11", "13"}, RUFO},
                 {{"2"}, allBut(RUFO, S::SOUND_MTENSE)},
                 {{"3"}, allBut(RUFO, S::SOUND_MSOB)},
                 {{"4"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"5"}, allBut(RUFO, S::SOUND_MLAUGH)}});
    const auto horse = plus(RUFO, S::SOUND_HORSE);
    addPoseClip(shelf, "horseani_766",
                {{{"1"}, {}, true},
                 {{"2"}, RUFO},
                 {{"3"}, horse},
                 {{"4"}, allBut(horse, S::SOUND_MTENSE)},
                 {{"5"}, allBut(horse, S::SOUND_MSOB)},
                 {{"6"}, allBut(horse, S::SOUND_MCRY)}});
}

// A tap animation on a toy's frame: once through, then its sound stops and the toy rests again.
void tapAnimation(ClipShelf& shelf, const std::string& symbol, int last, int sound) {
    appendAction(shelf.add(symbol), last, [sound](ScriptedClip& c) {
        c.stop();
        c.stopSound(sound);
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(1);
    });
}

void props(ClipShelf& shelf) {
    addBubble(shelf, "hintnuviste03_542");
    addBubble(shelf, "hintcareste03_786");
    // The box of blocks and the toy piano on the shelf: tapped as a whole where they rest.
    auto whole = [](bool takes) {
        return [takes](ScriptedClip& c) {
            c.stop();
            c.mouseEnabled = takes;
            c.mouseChildren = !takes;
        };
    };
    auto& blocks = shelf.add("gfg_638");
    for (int frame : {1, 2, 3, 4, 5, 6, 9, 10})
        appendAction(blocks, frame, whole(true));
    appendAction(blocks, 7, whole(false));
    auto& piano = shelf.add("gfgfhhhhh_576");
    for (int frame : {1, 4})
        appendAction(piano, frame, whole(true));
    for (int frame : {2, 5})
        appendAction(piano, frame, whole(false));
    tapAnimation(shelf, "rrtrrtt_639", 19, S::SOUND_TOYTHREE);
    tapAnimation(shelf, "ferer_579", 13, S::SOUND_TOYONE);
    tapAnimation(shelf, "yuyuyuy_566", 11, S::SOUND_TOYTWO);
    tapAnimation(shelf, "fefe_764", 13, S::SOUND_BALLPOPUP);
    // The second door reports itself, never its part.
    auto& door = shelf.add("door1_537");
    appendAction(door, 1, [](ScriptedClip& c) {
        c.stop();
        c.mouseChildren = false;
    });
    appendAction(door, 2, [](ScriptedClip& c) { c.stop(); });
    appendAction(shelf.add("Symbol41_538"), 1, [](ScriptedClip& c) { c.mouseEnabled = false; });
}

void arrival(ClipShelf& shelf) {
    B(shelf.add("carin_526"), 2).end(14, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CARARRIVE);
        l.showMomHint("h_car");
        l.sendFrame("car", l.clip("car").currentFrame() + 1);
    });
    // The arriving heroine's happy loop takes no taps once it runs.
    appendAction(shelf.add("bodyBabyhappycopy4_512"), 11, [](ScriptedClip& c) {
        c.mouseEnabled = false;
        c.mouseChildren = false;
    });
    B(shelf.add("teacherlookdoor_597"), 2).end(14, [](L& l, ScriptedClip&) {
        l.showCHint("h_stand");
        l.send("caretaker1", "normal");
    });
    B(shelf.add("caretakerhi_626"), 2).cue(9, "cthi").end(25, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CTHI);
        l.send("nuvi2", "hi");
        l.send("mom2", "hi");
        l.send("caretaker2", "lookmom");
    });
    B(shelf.add("bodyBabyhi_641"), 2).cue(19, "hi").end(44, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_HI);
        l.showMomHint("h_askrufo");
        l.setMomHintPos(480, 71);
        l.asker("hint").waitingTime = 0;
        l.send("nuvi2", "Expnormalbag");
    });
    B(shelf.add("momhi_520"), 2).cue(9, "momhi").end(22, [](L& l, ScriptedClip& c) {
        l.stopEffect(S::SOUND_MOMHI);
        c.ancestorClip(1)->gotoAndStop("normal");
    });
    B(shelf.add("momhicopy_610"), 2).cue(11, "momhi").end(23, [](L& l, ScriptedClip& c) {
        l.stopEffect(S::SOUND_MOMHI);
        c.ancestorClip(1)->gotoAndStop("normal");
    });
    B(shelf.add("caretakernormalrufo_631"), 2)
        .count(1, &L::rattleCount)
        .stop(16)
        .passes(16, &L::rattleCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_RATTLE);
            l.sendFrame("rattle", 1);
            l.setCurrentChar("mom2");
            l.send("mom2", "talkct");
            l.send("caretaker2", "Expnormalrufo");
        });
    B(shelf.add("talkIwillbecoming_523"), 2).talk(9, 35, &L::talkCount, 2).end(44, [](L& l, ScriptedClip&) {
        l.send("caretaker2", "dontworry");
        l.send("mom2", "lookct");
    });
    B(shelf.add("caretakernormalOkdon_t_635"), 2).cue(9, "dontworry").end(31, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_DONTWORRY);
        l.showMomHint("h_asknuvi");
        l.asker("momhint").waitingTime = 0;
        l.send("mom2", "Expnormalnorufo");
        l.send("caretaker2", "Expnormalrufo");
    });
    B(shelf.add("talk1copy3_524"), 2)
        .cue(9, "mombye")
        .stopSound(36, S::SOUND_MOMBYE)
        .end(41, [](L& l, ScriptedClip&) {
            l.send("nuvi2", "bye");
            l.send("mom2", "lookdown");
        });
    B(shelf.add("bodyBabybye_644"), 2).cue(12, "bye").end(31, [](L& l, ScriptedClip&) {
        l.setCurrentChar("mom2");
        l.send("mom2", "Expnormalnorufo");
        l.setHintPos(366, 168);
        l.mirror("hint", false);
        l.showHint("h_bag");
        l.send("nuvi2", "Expnormalbag");
    });
    B(shelf.add("gfghghgh_612"), 2).end(9, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_APPEAR);
        l.setCurrentChar("caretaker2");
        l.showCHint("h_carpet");
        l.playEffects("doorclose");
        l.sendFrame("door", 1);
        l.send("mom3", "blank");
    });
}

// An endless loop that tells the level at the end of each pass and plays on while its holder keeps it.
void endlessPass(B beats, int last, std::function<void(L&)> told) {
    beats.stop(last).at(last, [told = std::move(told)](L& l, ScriptedClip& c) {
        told(l);
        if (c.parent()) c.gotoAndPlay(1);
    });
}

void playRoom(ClipShelf& shelf) {
    B(shelf.add("bodyBabynormallookroom_614"), 2).end(29, [](L& l, ScriptedClip&) {
        l.showHint("h_hula");
        l.send("nuvi3", "normal");
    });
    B(shelf.add("bodyBabyHulahoop_616"), 2)
        .count(1, &L::hulaCount)
        .stop(15)
        .passes(15, &L::hulaCount, 2, [](L& l, ScriptedClip&) { l.afterHula(); });
    endlessPass(B(shelf.add("vdfdf_758"), 2).count(1, &L::ballCount).cue(14, "hoppingball"), 24, [](L& l) {
        l.stopEffect(S::SOUND_HOPPINGBALL);
        if (l.ballCount < 3) return;
        l.nuviAct = true;
        l.ballCount = 0;
        l.afterHopping();
    });
    endlessPass(B(shelf.add("rockhorse_775"), 2).count(1, &L::horseCount), 13,
                [](L& l) { l.afterRockHorse(); });
    endlessPass(B(shelf.add("rockhorsecopy_785"), 2).count(1, &L::horseCount), 11,
                [](L& l) { l.afterRockHorse(); });
    B(shelf.add("teacherI_llgetfood_661"), 2).talk(13, 33, &L::talkCount, 2).end(38, [](L& l, ScriptedClip&) {
        l.send("nuvi5", "ok");
        l.send("caretaker3", "looknuvi");
    });
    B(shelf.add("ggfgf_637"), 2).end(6, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_APPEAR);
        l.playEffects("doorclose");
        l.sendFrame("door1", 1);
        l.showMHint("h_piano");
        l.setMHintPos(363.95, 238.95);
        l.send("caretaker4", "blank");
    });
}

void castle(ClipShelf& shelf) {
    B(shelf.add("bodyBaby3_4think_694"), 2)
        .count(1, &L::thinkCount)
        .passes(13, &L::thinkCount, 2, [](L& l, ScriptedClip&) { l.send("nuvi5", "fingerclap"); });
    B(shelf.add("bodyBaby3_4twoclapcopy2_695"), 2).cue(11, "chutaki").end(17, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CHUTAKI);
        l.showHint("h_green");
        l.asker("hint").waitingTime = 0;
        l.send("nuvi5", "normal");
    });
    B(shelf.add("bodyBaby3_4normalLcopy11_696"), 2).end(18, [](L& l, ScriptedClip&) {
        l.send("blocks2", "green");
        l.showHint("h_yellow");
        l.send("nuvi5", "normal");
    });
    B(shelf.add("bodyBaby3_4normalLcopy10_697"), 2).end(19, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_PIANO);
        l.send("blocks2", "yellow");
        l.send("rufo1", "placepiano");
        l.send("nuvi5", "normal");
    });
    B(shelf.add("rufo_normalplacepiano_738"), 2).end(13, [](L& l, ScriptedClip&) {
        l.playFrom("crowlingrufo", 2);
        l.sendFrame("piano1", 1);
        l.send("rufo1", "blank");
    });
    B(shelf.add("rufo_normalcopy4_744"), 2).end(15, [](L& l, ScriptedClip&) {
        l.playFrom("crowlingrufo", 2);
        l.show("piano1");
        l.send("rufo1", "blank");
    });
    B(shelf.add("babyc_step03copy2_746"), 1).stop(1).end(11, [](L& l, ScriptedClip&) {
        l.setCurrent("mhint", "rufo2");
        l.send("rufo2", "normal");
        l.showHint("h_blue");
    });
    B(shelf.add("bodyBaby3_4normalLcopy9_698"), 2).end(21, [](L& l, ScriptedClip&) {
        l.send("blocks2", "blue");
        l.playEffects("clap");
        l.send("rufo2", "clap");
        l.send("nuvi5", "clap");
    });
    B(shelf.add("bodyBaby3_4clapingL_688"), 2)
        .count(1, &L::clapCount)
        .stop(11)
        .passes(11, &L::clapCount, 3, [](L& l, ScriptedClip&) {
            l.showMHint("h_askred");
            l.setMHintPos(441.45, 262.95);
            l.send("rufo2", "normal");
            l.send("nuvi5", "normal");
        });
    B(shelf.add("rufo_normalcopy2_739"), 2)
        .at(12, [](L& l, ScriptedClip&) { l.send("blocks1", "blank"); })
        .end(17, [](L& l, ScriptedClip&) {
            l.send("nuvi5", "takered");
            l.send("rufo2", "blank");
        });
    B(shelf.add("bodyBaby3_4normalLcopy7_700"), 2).end(18, [](L& l, ScriptedClip&) {
        l.send("rufo2", "normal");
        l.send("nuvi5", "thanks");
    });
    B(shelf.add("bodyBaby3_4thankyoucopy3_715"), 2)
        .cue(12, "thanks")
        .talk(13, 29, &L::talkCount, 2)
        .end(34, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_THANKS);
            l.showHint("h_red");
            l.send("nuvi5", "Expnormalblock");
        });
    B(shelf.add("bodyBaby3_4normalLcopy8_699"), 2).end(21, [](L& l, ScriptedClip&) {
        l.send("blocks2", "red");
        l.send("rufo2", "looknuvi");
        l.send("nuvi5", "castleready");
    });
    B(shelf.add("bodyBaby3_4mycastleisreadycopy_721"), 2)
        .cue(11, "ready")
        .talk(12, 34, &L::talkCount, 2, S::SOUND_READY)
        .end(39, [](L& l, ScriptedClip&) {
            l.playEffects("rufoclap");
            l.send("rufo2", "clap");
            l.send("nuvi5", "hurray");
        });
    B(shelf.add("bodyBaby3_4cheeringcopy_719"), 2).cue(5, "hurray").end(18, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_HURRAY);
        l.stopEffect(S::SOUND_MCLAP);
        l.playEffects("laugh");
        l.playEffects("rufolaugh");
        l.send("rufo2", "laugh");
        l.send("nuvi5", "happy");
    });
}

} // namespace

void registerLevel3Clips(ClipShelf& shelf) {
    poses(shelf);
    props(shelf);
    arrival(shelf);
    playRoom(shelf);
    castle(shelf);
}

} // namespace cw

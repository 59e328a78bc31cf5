// The clips of level 2, at home: the heroine's, Rufo's and the mother's poses, Rufo's body with his
// clothes, the one-shots that carry the dressing story, the dress popup and the nappy in the dustbin.

#include "PlaynookClips.hpp"
#include "Step2_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw {

namespace {

using L = Step2_Playnook;
using S = PlaynookSounds;
using B = Beats<L>;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH};

void poses(ClipShelf& shelf) {
    // The heroine's strip of 32 frames, by the sound each frame keeps.
    addPoseClip(shelf, "Mc_Babystanding_357",
                {{{"1"}, HEROINE, true},
                 {{"7", "9", "16-22", "27", "30", "31"}, HEROINE},
                 {{"3", "11", "32"}, allBut(HEROINE, S::SOUND_LAUGH)},
                 {{"4", "12", "23"}, allBut(HEROINE, S::SOUND_WATCH)},
                 {{"5", "13", "24"}, allBut(HEROINE, S::SOUND_TENSED)},
                 {{"6", "14", "25"}, allBut(HEROINE, S::SOUND_SOB)},
                 {{"8", "15", "29"}, allBut(HEROINE, S::SOUND_CLAP)}});
    // Rufo's strip of 17 frames.
    addPoseClip(shelf, "bro_side_babycopy_417",
                {{{"1"}, RUFO, true},
                 {{"2"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"3", "13"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"4-12", "14-17"}, RUFO}});
    // Rufo's body asks the level for his clothes each time it shows its first frame.
    B(shelf.add("rufonormal1copy4_435"), 2).at(1, [](L& l, ScriptedClip&) { l.setVisibility(); });
}

void heroine(ClipShelf& shelf) {
    B(shelf.add("bodyBabythink_375"), 2)
        .count(1, &L::thinkCount)
        .passes(13, &L::thinkCount, 2, [](L& l, ScriptedClip&) {
            l.afterThink();
            l.send("nuvi", "normal");
        });
    B(shelf.add("bodyBabynormalcopy2_388"), 2).cue(6, "wow").end(22, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_WOW);
        l.playEffects("rufonice");
        l.send("rufo", "nice");
        l.send("nuvi", "lookrufo");
    });
    B(shelf.add("bodyBabyflyingkisstorufo_389"), 2)
        .cue(7, "kiss")
        .stopSoundAlways(25, S::SOUND_KISS)
        .end(27, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_KISS);
            l.showHint("h_removedress");
            l.send("nuvi", "normaldress");
        });
    B(shelf.add("bodyBabydintlike_391"), 2)
        .cue(13, "talk")
        .talk(14, 43, &L::talkCount, 2, S::SOUND_TALK)
        .end(52, [](L& l, ScriptedClip&) {
            l.playEffects("rufono");
            l.send("rufo", "no");
            l.send("nuvi", "lookrufo");
        });
    B(shelf.add("bodyBabyThankyou1_394"), 2).cue(9, "thanks").end(39, [](L& l, ScriptedClip&) {
        l.showHint("h_shoes");
        l.asker("hint").waitingTime = 0;
        l.send("nuvi", "normaldress");
    });
    B(shelf.add("bodyBabyshoes_395"), 2).end(21, [](L& l, ScriptedClip&) {
        l.playEffects("clap");
        l.send("nuvi", "clap");
    });
    B(shelf.add("bodyBabyclapingcopy2_404"), 2)
        .count(1, &L::clapCount)
        .stop(11)
        .passes(11, &L::clapCount, 3, [](L& l, ScriptedClip&) {
            l.playEffects("appear");
            l.send("mom", "comein");
            l.send("nuvi", "normalshoes");
        });
    B(shelf.add("bodyBabyLetmecarrybag_405"), 2)
        .cue(13, "talk")
        .talk(14, 42, &L::talkCount, 2, S::SOUND_TALK)
        .end(51, [](L& l, ScriptedClip&) {
            l.showHint("h_bag");
            l.asker("hint").waitingTime = 0;
            l.send("nuvi", "normalshoes");
        });
    B(shelf.add("bodyBabylaughcopy3_383"), 2)
        .count(1, &L::laughCount)
        .stop(11)
        .passes(11, &L::laughCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_MLAUGH);
            l.showHint("h_socks");
            l.asker("hint").waitingTime = 0;
            l.send("rufo", "withdress");
            l.send("nuvi", "normaldress");
        });
    // The happy loops take no taps once they are under way.
    for (const auto& [symbol, frame] :
         {std::pair{"bodyBabyhappywihnshow_398", 15}, {"bodyBabyhappycopy2_403", 13}})
        appendAction(shelf.add(symbol), frame, [](ScriptedClip& c) {
            c.mouseEnabled = false;
            c.mouseChildren = false;
        });
}

void rufoAndMother(ClipShelf& shelf) {
    B(shelf.add("rufoniceanim_418"), 2)
        .count(1, &L::niceCount)
        .stop(13)
        .passes(13, &L::niceCount, 2, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_RUFONICE);
            l.send("nuvi", "kiss");
            l.send("rufo", "normal");
        });
    B(shelf.add("rufonormal1trytoremovet_shirt_442"), 2)
        .count(5, &L::actionCount)
        .stop(21)
        .passes(
            21, &L::actionCount, 2,
            [](L& l, ScriptedClip&) {
                l.stopEffect(S::SOUND_RUFODRESS);
                l.send("nuvi", "dontlike");
                l.playEffects("rufosad");
                l.send("rufo", "sobbing");
            },
            "continueAnim");
    B(shelf.add("rufonormal1no_446"), 2).end(21, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_MNO);
        l.send("nuvi", "normaldress");
        l.asker("hint").waitingTime = 0;
        l.showHint("h_newdress");
        l.send("rufo", "sobbing");
    });
    B(shelf.add("rufolookingatshoes_449"), 2).cue(10, "rufohappy").end(23, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_MHAPPY);
        l.send("rufo", "kiss");
    });
    B(shelf.add("rufokiss_451"), 2).cue(11, "rufokiss").end(26, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_MKISS);
        l.send("nuvi", "thanks");
        l.send("rufo", "withdress");
    });
    B(shelf.add("hghghg_473"), 2).end(4, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_APPEAR);
        l.showMHint("h_rufo");
        l.asker("mhint").waitingTime = 0;
        l.send("mom", "normal");
    });
    B(shelf.add("momGoodgirl1_472"), 2).end(23, [](L& l, ScriptedClip&) {
        l.playEffects("laugh");
        l.playEffects("momlaugh");
        l.send("nuvi", "happy");
        l.send("mom", "laugh");
    });
}

void props(ClipShelf& shelf) {
    B(shelf.add("dropnappy_412"), 2).end(6, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_DUSTBIN);
        l.showHint("h_smalldoor");
        l.asker("hint").waitingTime = 0;
        l.sendFrame("dustbin", 1);
    });
    // The dress popup sits in the level and addresses it as its parent.
    B(shelf.add("popdress_453"), 1)
        .stop(1)
        .stop(6)
        .at(6,
            [](L& l, ScriptedClip&) {
                l.stopEffect(S::SOUND_POPUP);
                l.send("nuvi", "think");
            })
        .end(10, [](L& l, ScriptedClip&) {
            l.playEffects("doorclose");
            l.sendFrame("door", 1);
        });
    addBubble(shelf, "hintnuviste02_479");
}

} // namespace

void registerLevel2Clips(ClipShelf& shelf) {
    poses(shelf);
    heroine(shelf);
    rufoAndMother(shelf);
    props(shelf);
}

} // namespace cw

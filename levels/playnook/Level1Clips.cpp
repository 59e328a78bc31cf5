// The clips of level 1, the garden: the characters' poses with the mood sounds each keeps, the story's
// one-shots, the zoom with its ball game, and the props.

#include "PlaynookClips.hpp"
#include "Step1_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw {

namespace {

using L = Step1_Playnook;
using S = PlaynookSounds;
using B = Beats<L>;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> ZOOMED{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB,
                              S::SOUND_CLAP,  S::SOUND_LAUGH,  S::SOUND_NO};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MCLAP, S::SOUND_MLAUGH};
const std::vector<int> SWING{S::SOUND_MTENSE, S::SOUND_MSOB,   S::SOUND_MCRY,
                             S::SOUND_MCLAP,  S::SOUND_MLAUGH, S::SOUND_SWING};

void poses(ClipShelf& shelf) {
    const std::vector<PoseRow> heroine{
        {{"normal"}, HEROINE, true},
        {{"laugh", "happy"}, allBut(HEROINE, S::SOUND_LAUGH)},
        {{"watch"}, allBut(HEROINE, S::SOUND_WATCH)},
        {{"tense"}, allBut(HEROINE, S::SOUND_TENSED)},
        {{"sobbing"}, allBut(HEROINE, S::SOUND_SOB)},
        {{"clap"}, allBut(HEROINE, S::SOUND_CLAP)},
        {{"fingerclap", "hurray", "launchball", "thumbsup", "catchtalk", "lookmom", "sayno", "sadface",
          "sure"},
         HEROINE},
    };
    addPoseClip(shelf, "Mc_Babystanding3_4_01_182", heroine);
    addPoseClip(shelf, "Mc_Babystanding3_4_Rcopy2_230", heroine);
    addPoseClip(shelf, "Mc_Babystanding3_4_Rcopy4_278",
                {{{"normal"}, ZOOMED, true},
                 {{"watch"}, allBut(ZOOMED, S::SOUND_WATCH)},
                 {{"tense"}, allBut(ZOOMED, S::SOUND_TENSED)},
                 {{"sobbing"}, allBut(ZOOMED, S::SOUND_SOB)},
                 {{"sayno"}, allBut(ZOOMED, S::SOUND_NO)},
                 {{"talk", "lookball", "thumbsup"}, ZOOMED}});
    addPoseClip(shelf, "bro_side_baby_253",
                {{{"normalrufo"}, RUFO, true},
                 {{"tenserufo"}, allBut(RUFO, S::SOUND_MTENSE)},
                 {{"sobbingrufo"}, allBut(RUFO, S::SOUND_MSOB)},
                 {{"cryrufo"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"balllaugh"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"blank", "catchball", "lookmom", "playball"}, RUFO}});
    // The empty swing is silent; on the swing Rufo's claps and the swing's creak run on.
    addPoseClip(shelf, "swingani_147",
                {{{"blank"}, {S::SOUND_SWING}, true},
                 {{"swing"}, {S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH}},
                 {{"clap"}, {S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH, S::SOUND_SWING}},
                 {{"looknuvi", "normalrufo"}, SWING},
                 {{"tenserufo"}, allBut(SWING, S::SOUND_MTENSE)},
                 {{"sobbingrufo"}, allBut(SWING, S::SOUND_MSOB)},
                 {{"cryrufo"}, allBut(SWING, S::SOUND_MCRY)}});
}

// The story between the served wishes; each one-shot finds the level two parents up (holder, level).
void story(ClipShelf& shelf) {
    // Rufo's swinging: one creak a pass, without end.
    B(shelf.add("gggrani_157"), 2).cue(10, "swing").stopSound(39, S::SOUND_SWING);

    B(shelf.add("bodyBaby3_4laugh_185"), 2)
        .count(1, &L::laughCount)
        .passes(11, &L::laughCount, 2, [](L& l, ScriptedClip&) {
            l.setHintPos(340, 270);
            l.showHint("h_pippop");
            l.send("nuvi1", "normal");
        });
    B(shelf.add("bodyBaby3_42fingerclappingcopy_214"), 2).cue(8, "chutaki").end(15, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_CHUTAKI);
        l.showHint("h_askrufo");
        l.asker("hint").waitingTime = 0;
        l.send("nuvi1", "normal");
    });
    B(shelf.add("bodyBaby3_4yeecopy_212"), 2).cue(5, "hurray").end(20, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_HURRAY);
        l.send("rufo2", "normalrufo");
        l.postStroller();
        l.asker("hint").waitingTime = 0;
        l.send("nuvi1", "normal");
    });

    // The throw to Rufo, his catch, and the laughter that brings the mother in.
    B(shelf.add("bodyBaby3_4launchballcopy_239"), 2)
        .at(14,
            [](L& l, ScriptedClip& c) {
                l.playEffects("ballpress");
                l.send("rufo1", "catchball");
                l.clip("rufo1.rufoIn").gotoAndPlay(1);
                c.mc("ball").gotoAndPlay("rufo");
            })
        .stop(23)
        .stopSoundAlways(23, S::SOUND_BALLPRESS);
    B(shelf.add("balla1copy_210"), 3)
        .stop(1)
        .at(4, [](L& l, ScriptedClip&) { l.send("rufo1", "catchball"); })
        .stop(7);
    B(shelf.add("rufocatch_257"), 2).stop(1).cue(8, "ballcatch").end(15, [](L& l, ScriptedClip&) {
        l.send("nuvi2", "thumbsup");
        l.show("pip2");
        l.send("rufo1", "lookmom");
    });
    B(shelf.add("bodyBaby3_42thumbsup_241"), 2).end(18, [](L& l, ScriptedClip&) {
        l.send("nuvi2", "catchtalk");
    });
    B(shelf.add("bodyBaby3_4catchtalk_242"), 2)
        .cue(6, "catch")
        .stopSound(26, S::SOUND_CATCH)
        .end(31, [](L& l, ScriptedClip&) {
            l.send("rufo1", "balllaugh");
            l.playEffects("rufolaugh");
            l.playEffects("laugh");
            l.send("nuvi2", "laugh");
        });
    B(shelf.add("bodyBaby3_4laughcopy_234"), 2)
        .count(1, &L::laughCount)
        .stop(11)
        .passes(11, &L::laughCount, 3, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_MLAUGH);
            l.playEffects("appear");
            l.playEffects("dooropen");
            l.sendFrame("door", 2);
            l.send("mom", "comein");
            l.send("rufo1", "playball");
            l.send("nuvi2", "lookmom");
        });

    // The mother: she comes in, talks, the heroine refuses, the mother pampers her and asks to be tapped.
    B(shelf.add("tyyhjhj_223"), 2).end(7, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_APPEAR);
        l.setCurrent("momhint", "mom");
        l.sendFrame("door", 1);
        l.playEffects("doorclose");
        l.send("mom", "outtalk");
    });
    B(shelf.add("talk1copy_226"), 2)
        .talk(10, 38, &L::talkCount, 2, S::SOUND_TALK)
        .end(47, [](L& l, ScriptedClip&) {
            l.playEffects("sayno");
            l.send("nuvi2", "sayno");
            l.send("mom", "looknuvi");
        });
    B(shelf.add("bodyBaby3_4no1_247"), 2)
        .count(1, &L::noCount)
        .stop(13)
        .passes(13, &L::noCount, 2, [](L& l, ScriptedClip&) {
            l.send("mom", "pamper");
            l.stopEffect(S::SOUND_NO);
            l.send("nuvi2", "sadface");
        });
    B(shelf.add("mommovehand_227"), 2).at(21, [](L& l, ScriptedClip&) {
        l.setMomHintPos(285, 70);
        l.showMomHint("h_clickmom");
        l.asker("momhint").waitingTime = 0;
        l.send("mom", "looknuvi");
    });

    // The gift talk: the stand-in art holds talk1_224, which leads through "sure" to the let's-play.
    B(shelf.add("talk1copy2_228"), 2).end(44, [](L& l, ScriptedClip&) {
        l.send("nuvi2", "sure");
        l.send("mom", "normal");
    });
    B(shelf.add("talk1_224"), 2).talk(9, 28, &L::talkCount, 2).end(36, [](L& l, ScriptedClip&) {
        l.send("nuvi2", "sure");
        l.send("mom", "looknuvi");
    });
    B(shelf.add("bodyBaby3_4Let_splay_249"), 2)
        .cue(6, "hurray")
        .talk(10, 23, &L::talkCount, 3, S::SOUND_TALK)
        .end(29, [](L& l, ScriptedClip&) {
            l.stopEffect(S::SOUND_HURRAY);
            l.playEffects("laugh");
            l.playEffects("momlaugh");
            l.send("mom", "laugh");
            l.send("nuvi2", "happy");
        });
    B(shelf.add("talk1yes_229"), 2)
        .cue(9, "momyes")
        .stopSound(35, S::SOUND_MOMYES)
        .end(40, [](L& l, ScriptedClip&) {
            l.playEffects("laugh");
            l.playEffects("momlaugh");
            l.send("nuvi2", "happy");
            l.send("mom", "laugh");
        });
}

// The zoomed ball game: the zoom in the level, the zoomed heroine's one-shots three parents up, the
// ball three (ball, launcher, zoom) and the basket's drop four.
void zoom(ClipShelf& shelf) {
    B(shelf.add("popup_266"), 1)
        .at(2,
            [](L& l, ScriptedClip&) {
                l.send("nuvi1", "blank");
                l.send("rufo2", "blank");
            })
        .stop(3)
        .at(3,
            [](L& l, ScriptedClip&) {
                l.stopEffect(S::SOUND_SWISH);
                l.show("zoomScreen.pip3", false);
                l.setCurrent("hint", "zoomScreen.nuvi2");
                l.send("zoomScreen.nuvi2", "talk");
            })
        .at(4,
            [](L& l, ScriptedClip&) {
                if (!l.isBallHit) l.send("zoomScreen.nuvi2", "tense");
                l.stopBabySound();
                l.sendFrame("zoomScreen.ballList", l.ballFrames);
            })
        .at(5,
            [](L& l, ScriptedClip&) {
                l.asker("mhint").waitingTime = 0;
                l.send("rufo2", "looknuvi");
            })
        .at(6,
            [](L& l, ScriptedClip&) {
                l.asker("hint").waitingTime = 0;
                l.send("nuvi1", "normal");
            })
        .end(8, [](L& l, ScriptedClip&) { l.afterZoom(); });

    B(shelf.add("bodyBaby3_4normaltalk_282"), 3)
        .cue(6, "talk")
        .talk(11, 31, &L::talkCount, 2, S::SOUND_TALK)
        .end(37, [](L& l, ScriptedClip&) {
            l.pointHand(7);
            l.asker("hint").waitingTime = 0;
            l.send("zoomScreen.nuvi2", "normal");
        });
    B(shelf.add("bodyBaby3_42thumbsupcopy_281"), 3)
        .cue(10, "superb")
        .stop(23)
        .stopSoundAlways(23, S::SOUND_SUPERB)
        .at(23, [](L& l, ScriptedClip&) {
            l.isBallHit = true;
            l.playFrom("zoomScreen", "goback");
            l.send("zoomScreen.nuvi2", "normal");
        });
    B(shelf.add("bodyBaby3_4nocopy_284"), 3).end(11, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_NO);
        if (l.ballCount < 5) {
            l.send("zoomScreen.nuvi2", "normal");
            return;
        }
        l.ballCount = 0;
        l.canMove = false;
        l.showHand = true;
        l.show("zoomScreen.pip3", false);
        l.show("zoomScreen.pip2");
        l.playFrom("zoomScreen", "goback");
        l.send("zoomScreen.nuvi2", "tense");
    });
    B(shelf.add("balla1copy2_289"), 3).stop(6).at(6, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_PIPBALL);
        l.checkHit();
        l.sendFrame("zoomScreen.pip3", 1);
    });
    B(shelf.add("gfgfqw_275"), 4).stop(22).at(22, [](L& l, ScriptedClip&) {
        l.stopEffect(S::SOUND_PIPBALL);
        l.afterBallDrop();
    });
    addSwingingTarget(shelf, "L1_basket", "inbasket", 260, 120);
}

void props(ClipShelf& shelf) {
    addWholeTarget(shelf, "pip_262");
    // The toy in its place is tapped as a whole; once taken only its parts could take taps.
    auto& toy = shelf.add("Picnpoptoy_215");
    appendAction(toy, 1, [](ScriptedClip& c) {
        c.stop();
        c.mouseEnabled = true;
        c.mouseChildren = false;
    });
    appendAction(toy, 2, [](ScriptedClip& c) {
        c.stop();
        c.mouseEnabled = false;
        c.mouseChildren = true;
    });
    addBubble(shelf, "hintnuviste01_295");
}

} // namespace

void registerLevel1Clips(ClipShelf& shelf) {
    poses(shelf);
    story(shelf);
    zoom(shelf);
    props(shelf);
}

} // namespace cw

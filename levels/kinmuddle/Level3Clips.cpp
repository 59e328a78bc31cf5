// Level 3's animation clips, frame by frame: Nuvi's block, banana, biscuit and paper poses, Rufo's
// crawls, tower-breaking and tearing, the nanny's poses, and the toy car, the caterpillar, the walking toy
// and the paper heaps.

#include "PoseClips.hpp"
#include "Step3_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

namespace {

using L = Step3_Kinmuddle;
using S = KinmuddleSounds;

// The biscuit offer: two rounds of give and take back before Nuvi grows angry.
PoseAct<L> takeBack() {
    return guarded<L>([](Pose<L>& p) {
        p.clip.stop();
        if (++p.level->loopCntH == 2) {
            p.level->loopCntH = 0;
            p.level->tryBiscuit();
        } else if (auto* nuvi = p.clip.ancestorClip(1)) {
            nuvi->gotoAndStop("give_biscuit");
        }
    });
}

// Nuvi's tearing: each pass one more heap of pieces, until the heap stands on its frame 4.
PoseAct<L> tearPass(bool ends) {
    return [ends](Pose<L>& p) {
        if (!p.level) return;
        L& l = *p.level;
        if (!ends) {
            l.show("paper1");
            l.mc("paper1").nextFrame();
            if (auto* own = p.clip.getChildByName("paperB"); own && own->asMovieClip())
                own->asMovieClip()->nextFrame();
        } else if (l.frameOf("paper1") == 4) {
            p.clip.stop();
            p.clip.stopSound(S::SOUND_TEAR);
            l.paperDone();
        }
    };
}

} // namespace

const std::vector<ClipScript>& level3Clips() {
    static const std::vector<ClipScript> clips = {
        // Nuvi.
        pose<L>("baby3_4sitting_blocktoy1copy3_892", 2, {{18, stopThen<L>(&L::BtoyDone)}}),
        pose<L>("baby3_4sitting_bskin_888", 2, {{12, all<L>({stops<L>(), parentTo<L>("throw_skin")})}}),
        pose<L>("baby3_4sitting_bskinplace_890", 2,
                {{6, cue<L>("throwSkin")},
                 {13, guarded<L>(showing<L>("skin1"))},
                 {17, guarded<L>(all<L>({stops<L>(), parentTo<L>("normal")}))}}),
        pose<L>("baby3_4sitting_bsket_think_L3_887", 2,
                {{7, counted<L>(&L::loopCntH, 2, calls<L>(&L::actionDoneH))}}),
        pose<L>("baby3_4sitting_bsketlookrufo3_L3_896", 2,
                {{7, guarded<L>(counted<L>(&L::loopCntH, 2, calls<L>(&L::actionDoneH)))}}),
        pose<L>("baby3_4sitting_bsketnormalmouthlickinganimatiom_897", 2,
                {{14, guarded<L>(counted<L>(&L::loopCntH, 1, calls<L>(&L::actionDoneH)))}}),
        pose<L>("baby3_4sitting_littlepush_885", 2,
                {{5, cue<L>("talk")},
                 {25, replays<L>(&L::loopCntH, 2, "startAgian")},
                 {27, cue<L>("stopTalk")},
                 {35, all<L>({stops<L>(), on<L>([](L& l) {
                                  l.loopCntH = 0;
                                  l.watUDone();
                              })})}}),
        pose<L>("baby3_4sitting_tongue_891", 2,
                {{12, [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      if (++l.loopCntH == 1) {
                          l.send("mobile", 2);
                          l.playCue("phoneRing");
                      } else {
                          p.clip.stop();
                          l.loopCntH = 0;
                          l.teaseDone();
                      }
                  }}}),
        pose<L>("baby3_4sitting_littlepushcopy_925", 2,
                {{12, guarded<L>(all<L>({stops<L>(), parentTo<L>("take_back")}))}}),
        pose<L>("baby3_4sitting_back_926", 2, {{13, takeBack()}}),
        pose<L>("baby3_4sitting_littlepushcopy2_930", 2, {{16, stopThen<L>(&L::nuviTookBiscuit)}}),
        pose<L>("baby3_4sitting_bsketnormalbiscopy_932", 2,
                {{13, all<L>({silences<L>({S::SOUND_EAT}), cue<L>("eat")})}}),
        pose<L>("baby3_4sitting_paper1_947", 2, {{32, tearPass(false)}, {35, tearPass(true)}}),
        // Rufo.
        pose<L>("rufo_normalblock_907", 2,
                {{5, cue<L>("mouthOpen")},
                 {6, cue<L>("cubeFall")},
                 {13, all<L>({stops<L>(), silences<L>({S::SOUND_CUBEFALL, S::SOUND_MOUTHOPEN}),
                              calls<L>(&L::BtoyBreaked)})}}),
        pose<L>("rufo_normalwbabybiscuitcopy_911", 2,
                {{14, all<L>({silences<L>({S::SOUND_EAT}), cue<L>("eat")})}}),
        pose<L>("rufo_magazinetear_976", 2,
                {{1, guarded<L>(all<L>({silences<L>({S::SOUND_TEAR}), cue<L>("tearPaper")}))},
                 {13, guarded<L>([](Pose<L>& p) {
                      if (!p.level->shown("paper")) return;
                      p.level->mc("paper").nextFrame();
                      if (auto* own = p.clip.getChildByName("paperM"); own && own->asMovieClip())
                          own->asMovieClip()->nextFrame();
                  })},
                 {18, guarded<L>([](Pose<L>& p) {
                      if (p.level->shown("paper")) return;
                      p.level->show("paper");
                      p.level->input("paper", true, false);
                  })}}),
        pose<L>("crawlanicopy_921", 2, {{1, stops<L>()}, {21, stopThen<L>(&L::crawl1Done)}}),
        pose<L>("crawlanicopy6_944", 2, {{1, stops<L>()}, {20, stopThen<L>(&L::reachedTable)}}),
        pose<L>("crawlanicopy3_955", 2, {{1, stops<L>()}, {25, stopThen<L>(&L::nearTank)}}),
        pose<L>("babycrawlnormalcopy_753", 2,
                {{13, all<L>({stops<L>(), silences<L>({S::SOUND_NORMALM}), parentTo<L>("crawl")})}}),
        pose<L>("crawlani_755", 2, {{18, all<L>({stops<L>(), cue<L>("rufoEfforts")})}}),
        // The nanny.
        pose<L>("nanny_sit_normal_thinkonsofa_802", 2,
                {{9, counted<L>(&L::loopCntN, 2, all<L>({silences<L>({S::SOUND_THINKN}), calls<L>(&L::actionDoneN)}))}}),
        pose<L>("nanny_sit_Shockedface2_812", 2,
                {{2, cue<L>("nannyShock")},
                 {25, all<L>({stops<L>(), silences<L>({S::SOUND_SHOCKN}), calls<L>(&L::actionDoneN)})}}),
        pose<L>("nanny_side_babybiscuit_861", 2, {{12, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("sleptdown_865", 2,
                {{9, all<L>({on<L>([](L& l) { l.hide("skin1"); }), cue<L>("nannyScream")})},
                 {15, all<L>({stops<L>(), silences<L>({S::SOUND_FALLN}), calls<L>(&L::nannyFall)})}}),
        pose<L>("bathroomcome_823", 2, {{9, stopThen<L>(&L::nannyOutofBath)}}),
        pose<L>("nanny_side_shock_824", 2, {{11, stopThen<L>(&L::nanny3Shock)}}),
        pose<L>("inbathroom_822", 2, {{10, stopThen<L>(&L::nannyInBath)}}),
        pose<L>("nanny_side_Oh_No_982", 2, {{40, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("nanny_side_papercopy_988", 2, {{10, stopThen<L>(&L::paperDropped)}}),
        pose<L>("nanny_side_No_989", 2,
                {{19, guarded<L>(counted<L>(&L::loopCntN, 2, calls<L>(&L::actionDoneN)))}}),
        pose<L>("ewer3_990", 2, {{14, stopThen<L>(&L::reachedSofa)}}),
        // Props.
        pose<L>("caranimation_829", 2,
                {{20, guarded<L>([](Pose<L>& p) {
                      L& l = *p.level;
                      if (l.nextAction != "m_rufo5" || !l.shown("rufo3")) return;
                      p.clip.stop();
                      p.clip.stopSound(S::SOUND_CAR);
                      l.loopCntH = 0;
                      l.carNuvi();
                  })}}),
        pose<L>("caterpillarstoyani_970", 1,
                {{1, stops<L>()},
                 {39, guarded<L>([](Pose<L>& p) {
                      if (p.level->nextAction == "m_Dbook" && p.level->shown("rufo3"))
                          p.clip.gotoAndStop(103);
                      else
                          p.clip.gotoAndPlay(2);
                  })}}),
        pose<L>("toywalk_937", 2,
                {{1, stops<L>()},
                 {2, [](Pose<L>& p) { p.clip.mouseEnabled = false; }},
                 {30, [](Pose<L>& p) {
                      p.clip.mouseEnabled = true;
                      p.clip.stop();
                      p.clip.stopSound(S::SOUND_TELE);
                  }}}),
        pose<L>("MC_paperpieces123_953", 1,
                {{1, [](Pose<L>& p) {
                      p.clip.stop();
                      p.clip.mouseChildren = false;
                  }}}),
    };
    return clips;
}

} // namespace cw

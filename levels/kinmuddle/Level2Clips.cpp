// Level 2's animation clips, frame by frame: Nuvi's opening, the television, the telephone, the rattle,
// the scolding, lunch with the spoon and its bowls, the lemon, the milk, the musical toy and the stool.

#include "PoseClips.hpp"
#include "Step2_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

namespace {

using L = Step2_Kinmuddle;
using S = KinmuddleSounds;
using Act = PoseAct<L>;

// The television pose reads the open wish: the first remote turns the set on and brings the nanny in,
// the second makes it loud.
Act tvAt(bool end) {
    return [end](Pose<L>& p) {
        if (end) p.clip.stop();
        if (!p.level) return;
        L& l = *p.level;
        if (l.nextAction == "n_nanny1") {
            if (!end) {
                l.send("tv", 2);
                return;
            }
            l.isCan[1] = true;
            l.send("baby1", "see_tv");
        } else if (l.nextAction == "n_nanny2") {
            if (!end) {
                l.show("sound1");
                return;
            }
            l.soundInc();
        }
    };
}

} // namespace

const std::vector<ClipScript>& level2Clips() {
    static const std::vector<ClipScript> clips = {
        // The opening.
        pose<L>("bodyBabynorma_read_comic_L2_594", 2,
                {{11, counted<L>(&L::loopCntH, 2, all<L>({showing<L>("comic"), send<L>("baby1", "bore1")}))}}),
        pose<L>("bodyBabynorma_gettingbore_L2_597", 2,
                {{14, counted<L>(&L::loopCntH, 1, all<L>({showing<L>("comic"), send<L>("baby1", "think1")}))}}),
        pose<L>("bodyBabynormalsitnthink_599", 2,
                {{13, counted<L>(&L::loopCntH, 2, calls<L>(&L::decideFirstAction))}}),
        pose<L>("bodyBabynormalsitntvon_600", 2, {{6, tvAt(false)}, {11, tvAt(true)}}),
        pose<L>("come2_630", 2, {{7, stopThen<L>(&L::nanny1Came)}}),
        pose<L>("nanny_side_lookatphone_634", 2, {{13, counted<L>(&L::loopCntN, 1, calls<L>(&L::actionDoneN))}}),
        // Rufo cries: the rattle and the comfort.
        pose<L>("nanny_side_normalrattlecr_672", 2,
                {{6, silences<L>({S::SOUND_CRYM})}, {10, stopThen<L>(&L::gaveRattle)}}),
        pose<L>("nanny_side_normalpampercr_674", 2,
                {{13, guarded<L>(counted<L>(&L::loopCntN, 2, calls<L>(&L::cryStop)))}}),
        // The teasing and the scolding.
        pose<L>("bodyBabylaughtongue_607", 2, {{7, counted<L>(&L::loopCntH, 2, calls<L>(&L::baby1Teased))}}),
        pose<L>("nanny_side_It_sbadmanner_665", 2, {{11, send<L>("baby1", "upset")}, {34, stopThen<L>(&L::badManner)}}),
        pose<L>("bodyBabynormalsitnok_609", 2,
                {{6, cue<L>("ok")}, {20, silences<L>({S::SOUND_OK})}, {23, stopThen<L>(&L::baby1OK)}}),
        pose<L>("nanny_side_9_shock_666", 2, {{20, stopThen<L>(&L::actionDoneN)}}),
        // Lunch.
        pose<L>("bodyBabynormalsitneating_678", 2,
                {{14, all<L>({silences<L>({S::SOUND_EAT}), cue<L>("eat")})}, {33, silences<L>({S::SOUND_EAT})}}),
        pose<L>("foodani_741", 2, {{8, stopThen<L>(&L::spoonFood1)}}),
        pose<L>("nanny_side_normalsitcfeed_699", 2, {{34, all<L>({stops<L>(), send<L>("nanny5", "feed_food1")})}}),
        pose<L>("nanny_side_normaleatsfood_704", 2, {{23, stopThen<L>(&L::feedFood1)}}),
        pose<L>("bro_side_babywillowtongue_715", 3, {{12, counted<L>(&L::loopCntM, 2, calls<L>(&L::willowDone))}}),
        pose<L>("nanny_side_normalNaughty_705", 2, {{31, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("mashedbananabowlcopy_735", 2, {{9, stopThen<L>(&L::spoonFood2)}}),
        pose<L>("nanny_side_anotherfood_706", 2,
                {{11, all<L>({on<L>([](L& l) { l.send("phone", 2); }), cue<L>("phoneRing")})}, {23, stopThen<L>(&L::feedFood2)}}),
        pose<L>("mc_nany5gocorner_L2_641", 2, {{7, stopThen<L>(&L::reachedCorner)}}),
        // The lemon.
        pose<L>("bodyBaby3_4normallemon_looknanny6_719", 2,
                {{22, counted<L>(&L::loopCntH, 1, calls<L>(&L::lookNanny6))}}),
        pose<L>("bodyBaby3_4normalfeedlemon_L2_723", 2,
                {{6, cue<L>("mouthOpen")},
                 {14, silences<L>({S::SOUND_MOUTHOPEN})},
                 {23, guarded<L>(stopThen<L>(&L::feedLemon))}}),
        pose<L>("nanny_side_tenselookatbaby_642", 2, {{9, counted<L>(&L::loopCntN, 2, calls<L>(&L::actionDoneN))}}),
        pose<L>("nanny_side_NuviIt_sbadmannercopy_639", 2,
                {{12, send<L>("baby2", "upset")}, {45, stopThen<L>(&L::badManner2)}}),
        pose<L>("bodyBabynormalSorryNannycopy_691", 2,
                {{6, cue<L>("sorry")}, {23, silences<L>({S::SOUND_SORRY})}, {28, stopThen<L>(&L::baby2Sorry)}}),
        // The milk, the toy, the stool.
        pose<L>("Milk_bottle1_287", 4, {{78, guarded<L>(stopThen<L>(&L::milkDone))}}),
        pose<L>("Milk_bottle1copy2_298", 4, {{110, guarded<L>(stopThen<L>(&L::milkDone))}}),
        pose<L>("bro_side_babynormalmusiccopy_717", 3,
                {{11, [](Pose<L>& p) {
                      // It counts every pass and calls once, on the third; the level resets the count.
                      if (p.level && ++p.level->loopCntM == 3) p.level->toy1Done();
                  }}}),
        pose<L>("nanny_side_stool_650", 2,
                {{5, cue<L>("nannyFall")}, {9, cue<L>("nannyScream")}, {18, stopThen<L>(&L::nannyFall)}}),
    };
    return clips;
}

} // namespace cw

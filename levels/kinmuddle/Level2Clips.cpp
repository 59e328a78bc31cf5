// Level 2's animation clips, frame by frame: Nuvi's opening, the television, the telephone, the rattle,
// the scolding, lunch with the spoon and its bowls, the lemon, the milk, the musical toy and the stool.

#include "SharedClips.hpp"
#include "Step2_Kinmuddle.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

namespace {

using namespace clip;

using L = Step2_Kinmuddle;
using S = KinmuddleSounds;
using Act = clip::Step;

// The television pose reads the open wish: the first remote turns the set on and brings the nanny in,
// the second makes it loud.
Act tvAt(bool end) {
    return end ? all({stop(), call(&L::tvPoseEnds)}) : call(&L::tvPoseTurns);
}

} // namespace

const std::vector<ClipRow>& level2Clips() {
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step2_Kinmuddle>,
        {
            // The opening.
            {"bodyBabynorma_read_comic_L2_594",
             {{11,
               {countFrom(&L::loopCntH, 2,
                          {stop(), zero(&L::loopCntH), all({show("comic"), send("baby1", "bore1")})})}}}},
            {"bodyBabynorma_gettingbore_L2_597",
             {{14,
               {countFrom(&L::loopCntH, 1,
                          {stop(), zero(&L::loopCntH), all({show("comic"), send("baby1", "think1")})})}}}},
            {"bodyBabynormalsitnthink_599",
             {{13, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::decideFirstAction)})}}}},
            {"bodyBabynormalsitntvon_600", {{6, {tvAt(false)}}, {11, {tvAt(true)}}}},
            {"come2_630", {{7, {stop(), call(&L::nanny1Came)}}}},
            {"nanny_side_lookatphone_634",
             {{13, {countFrom(&L::loopCntN, 1, {stop(), zero(&L::loopCntN), call(&L::actionDoneN)})}}}},
            // Rufo cries: the rattle and the comfort.
            {"nanny_side_normalrattlecr_672",
             {{6, {stopSounds({S::SOUND_CRYM})}}, {10, {stop(), call(&L::gaveRattle)}}}},
            {"nanny_side_normalpampercr_674",
             {{13,
               {only<L>({countFrom(&L::loopCntN, 2, {stop(), zero(&L::loopCntN), call(&L::cryStop)})})}}}},
            // The teasing and the scolding.
            {"bodyBabylaughtongue_607",
             {{7, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::baby1Teased)})}}}},
            {"nanny_side_It_sbadmanner_665",
             {{11, {send("baby1", "upset")}}, {34, {stop(), call(&L::badManner)}}}},
            {"bodyBabynormalsitnok_609",
             {{6, {cue("ok")}}, {20, {stopSounds({S::SOUND_OK})}}, {23, {stop(), call(&L::baby1OK)}}}},
            {"nanny_side_9_shock_666", {{20, {stop(), call(&L::actionDoneN)}}}},
            // Lunch.
            {"bodyBabynormalsitneating_678",
             {{14, {stopSounds({S::SOUND_EAT}), cue("eat")}}, {33, {stopSounds({S::SOUND_EAT})}}}},
            {"foodani_741", {{8, {stop(), call(&L::spoonFood1)}}}},
            {"nanny_side_normalsitcfeed_699", {{34, {stop(), send("nanny5", "feed_food1")}}}},
            {"nanny_side_normaleatsfood_704", {{23, {stop(), call(&L::feedFood1)}}}},
            {"bro_side_babywillowtongue_715",
             {{12, {countFrom(&L::loopCntM, 2, {stop(), zero(&L::loopCntM), call(&L::willowDone)})}}},
             3},
            {"nanny_side_normalNaughty_705", {{31, {stop(), call(&L::actionDoneN)}}}},
            {"mashedbananabowlcopy_735", {{9, {stop(), call(&L::spoonFood2)}}}},
            {"nanny_side_anotherfood_706",
             {{11, {with<L>([](L& l, Clip&) { l.send("phone", 2); }), cue("phoneRing")}},
              {23, {stop(), call(&L::feedFood2)}}}},
            {"mc_nany5gocorner_L2_641", {{7, {stop(), call(&L::reachedCorner)}}}},
            // The lemon.
            {"bodyBaby3_4normallemon_looknanny6_719",
             {{22, {countFrom(&L::loopCntH, 1, {stop(), zero(&L::loopCntH), call(&L::lookNanny6)})}}}},
            {"bodyBaby3_4normalfeedlemon_L2_723",
             {{6, {cue("mouthOpen")}},
              {14, {stopSounds({S::SOUND_MOUTHOPEN})}},
              {23, {only<L>({all({stop(), call(&L::feedLemon)})})}}}},
            {"nanny_side_tenselookatbaby_642",
             {{9, {countFrom(&L::loopCntN, 2, {stop(), zero(&L::loopCntN), call(&L::actionDoneN)})}}}},
            {"nanny_side_NuviIt_sbadmannercopy_639",
             {{12, {send("baby2", "upset")}}, {45, {stop(), call(&L::badManner2)}}}},
            {"bodyBabynormalSorryNannycopy_691",
             {{6, {cue("sorry")}},
              {23, {stopSounds({S::SOUND_SORRY})}},
              {28, {stop(), call(&L::baby2Sorry)}}}},
            // The milk, the toy, the stool.
            {"Milk_bottle1_287", {{78, {only<L>({all({stop(), call(&L::milkDone)})})}}}, 4},
            {"Milk_bottle1copy2_298", {{110, {only<L>({all({stop(), call(&L::milkDone)})})}}}, 4},
            // Only where it stands three parents below the level (not in the close-up): it counts every pass
            // and calls once, on the third; the level resets the count.
            {"bro_side_babynormalmusiccopy_717",
             {{11, {count(&L::loopCntM, {{3, {call(&L::toy1Done)}}})}}},
             3},
            {"nanny_side_stool_650",
             {{5, {cue("nannyFall")}}, {9, {cue("nannyScream")}}, {18, {stop(), call(&L::nannyFall)}}}},
        });
    return rows;
}

} // namespace cw::kinmuddle

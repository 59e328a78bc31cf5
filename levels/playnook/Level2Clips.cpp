// The clips of level 2, at home: the heroine's, Rufo's and the mother's poses, Rufo's body with his
// clothes, the one-shots that carry the dressing story, the dress popup and the nappy in the dustbin.

#include "PlaynookClips.hpp"
#include "Step2_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step2_Playnook;
using S = PlaynookSounds;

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
    shelf.add({"rufonormal1copy4_435", {{1, {call(&L::setVisibility)}}}});
}

void heroine(ClipShelf& shelf) {
    shelf.add(
        {"bodyBabythink_375",
         {{1, {add(&L::thinkCount)}},
          {13, {ifCount(&L::thinkCount, 2, {zero(&L::thinkCount), call(&L::thoughtDone)}, {playFrom(1)})}}}});
    shelf.add({"bodyBabynormalcopy2_388", {{6, {cue("wow")}}, {22, {stop(), call(&L::rufoToldNice)}}}});
    shelf.add(
        {"bodyBabyflyingkisstorufo_389",
         {{7, {cue("kiss")}}, {25, {stopSound(S::SOUND_KISS)}}, {27, {stop(), call(&L::flyingKissDone)}}}});
    shelf.add({"bodyBabydintlike_391",
               {{13, {cue("talk")}},
                {14, {add(&L::talkCount)}},
                {43,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {52, {stop(), call(&L::dislikeDone)}}}});
    shelf.add({"bodyBabyThankyou1_394", {{9, {cue("thanks")}}, {39, {stop(), call(&L::thanksDone)}}}});
    shelf.add({"bodyBabyshoes_395", {{21, {stop(), call(&L::shoesDone)}}}});
    shelf.add({"bodyBabyclapingcopy2_404",
               {{1, {add(&L::clapCount)}},
                {11,
                 {stop(),
                  ifCount(&L::clapCount, 3, {zero(&L::clapCount), call(&L::momComesIn)}, {playFrom(1)})}}}});
    shelf.add({"bodyBabyLetmecarrybag_405",
               {{13, {cue("talk")}},
                {14, {add(&L::talkCount)}},
                {42,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {51, {stop(), call(&L::bagTalkDone)}}}});
    shelf.add({"bodyBabylaughcopy3_383",
               {{1, {add(&L::laughCount)}},
                {11,
                 {stop(), ifCount(&L::laughCount, 2, {zero(&L::laughCount), call(&L::rufoLaughDone)},
                                  {playFrom(1)})}}}});
    // The happy loops take no taps once they are under way.
    for (const auto& [symbol, frame] :
         {std::pair{"bodyBabyhappywihnshow_398", 15}, {"bodyBabyhappycopy2_403", 13}})
        shelf.add(symbol).frames[frame].push_back(input(false, false));
}

void rufoAndMother(ClipShelf& shelf) {
    shelf.add({"rufoniceanim_418",
               {{1, {add(&L::niceCount)}},
                {13,
                 {stop(), ifCount(&L::niceCount, 2, {zero(&L::niceCount), call(&L::rufoNiceDone)},
                                  {playFrom(1)})}}}});
    shelf.add({"rufonormal1trytoremovet_shirt_442",
               {{5, {add(&L::actionCount)}},
                {21,
                 {stop(), ifCount(&L::actionCount, 2, {zero(&L::actionCount), call(&L::shirtPullDone)},
                                  {playFrom("continueAnim")})}}}});
    shelf.add({"rufonormal1no_446", {{21, {stop(), call(&L::rufoNoDone)}}}});
    shelf.add(
        {"rufolookingatshoes_449", {{10, {cue("rufohappy")}}, {23, {stop(), call(&L::shoesLookDone)}}}});
    shelf.add({"rufokiss_451", {{11, {cue("rufokiss")}}, {26, {stop(), call(&L::rufoKissDone)}}}});
    shelf.add({"hghghg_473", {{4, {stop(), call(&L::momInside)}}}});
    shelf.add({"momGoodgirl1_472", {{23, {stop(), call(&L::momPraiseDone)}}}});
}

void props(ClipShelf& shelf) {
    shelf.add({"dropnappy_412", {{6, {stop(), call(&L::nappyDropped)}}}});
    // The dress popup sits in the level and addresses it as its parent.
    shelf.add({"popdress_453",
               {{1, {stop()}}, {6, {stop(), call(&L::dressPoppedUp)}}, {10, {stop(), call(&L::doorClosed)}}},
               1});
    addBubble(shelf, "hintnuviste02_479");
    addBubble(shelf, "L2_momBubble"); // the mother's own: its tail runs right, clear of the cupboard
}

} // namespace

void registerLevel2Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>, {{"Mc_Babystanding_357", 1}, {"bro_side_babycopy_417", 1}});
    poses(shelf);
    heroine(shelf);
    rufoAndMother(shelf);
    props(shelf);
}

} // namespace cw::playnook

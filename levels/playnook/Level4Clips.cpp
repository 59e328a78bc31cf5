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

// Each set is one child's whole list of mood sounds, the full cut of a resting pose. Ethan has
// three, Rufo four and the heroine five, so allBut leaves two, three or four to stop.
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
    // Frames 16 and 19 laugh as well as 3, so the resting row leaves them out and reads 8-15, 17,
    // 18. Folding them into one range 8-19 would cut the laugh there too.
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
    // The two clips share one table, keyed by frame labels instead of numbers, so both must carry
    // the same labels.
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
    // Only cry and laugh have frames of their own here. Tense and sob stand in each row's cut, so
    // neither survives into one of these poses.
    addPoseClip(shelf, "rufo_sitstep04_943",
                {{{"1"}, RUFO, true},
                 {{"2", "6"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"3"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"4", "5", "7", "8", "11", "12"}, RUFO}});
}

void props(ClipShelf& shelf) {
    addBubble(shelf, "hintEthanste04_922");
    auto parts = [](bool whole) { return all({stop(), input(whole, !whole)}); };
    // `parts(true)` lets the bib take the tap as one piece, `parts(false)` leaves it to the pieces
    // inside: frame 1 is whole, 2 and 3 are not.
    auto& bib = shelf.add("babybib_915");
    bib.frames[1].push_back(parts(true));
    bib.frames[2].push_back(parts(false));
    bib.frames[3].push_back(parts(false));
    auto& tissue = shelf.add("tissue01_953");
    tissue.frames[1] = {stop(), childInput(false)};
    tissue.frames[2].push_back(parts(false));
    auto& chocolates = shelf.add("cakepop1copy_872");
    for (int frame : {1, 2, 3})
        chocolates.frames[frame].push_back(parts(true));
    chocolates.frames[4].push_back(parts(false));
    // The door bell's ringing: once through, then its holder rests on its first frame.
    shelf.add("cxcxcvvvcopy_976").frames[33] = {stop(), holderTo(1)};
}

void hallAndLunch(ClipShelf& shelf) {
    shelf.add({"comein_865", {{5, {cue("appear")}}, {8, {stop(), call(&L::caretakerCameIn)}}}});
    // Nothing here stops the clip or tests the count: eatingBite is called on frame 14 of each
    // pass, so the end of the meal is left to the level.
    shelf.add({"bodyBabyeat_853",
               {{1, {add(&L::eatCount)}}, {14, {call(&L::eatingBite)}}, {37, {stopSound(S::SOUND_EAT)}}}});
    // Four passes: frame 1 brings the count to 1, 2, 3 and 4, and frame 44 replays three times,
    // then clears the count and reports. Clearing comes first, so a new feeding begins at zero
    // whatever the report sets off.
    shelf.add({"teachernormalcopy5_827",
               {{1, {add(&L::feedCount)}},
                {44,
                 {stop(),
                  ifCount(&L::feedCount, 4, {zero(&L::feedCount), call(&L::feedingDone)}, {playFrom(1)})}}}});
    shelf.add({"teachercleanrufoface_841", {{37, {stop(), call(&L::faceCleaned)}}}});
    shelf.add({"rufo_normalbibdrink_947",
               {{1, {add(&L::rufodrinkCount)}},
                {14,
                 {stop(), ifCount(&L::rufodrinkCount, 4, {zero(&L::rufodrinkCount), call(&L::rufoDrank)},
                                  {playFrom(1)})}}}});
    shelf.add(
        {"bodyBabynormal4copy4_854",
         {{1, {add(&L::drinkCount)}},
          {13, {ifCount(&L::drinkCount, 3, {zero(&L::drinkCount), call(&L::nuviDrank)}, {playFrom(1)})}}}});
    shelf.add({"rufo_normalyawning_951", {{7, {cue("yawn")}}, {20, {stop(), call(&L::rufoYawned)}}}});
    shelf.add({"teachernormalrufo_844", {{25, {stop(), call(&L::caretakerLooksAtRufo)}}}});
    // Frame 11 starts the talk sound and frame 12 counts. With continuetalk on frame 12 the second
    // pass is counted without a second start of the sound, which is cut only when both passes are
    // through.
    shelf.add({"bodyBabylookrufo1_856",
               {{11, {cue("talk")}},
                {12, {add(&L::talkCount)}},
                {34,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {39, {stop(), call(&L::doorbellRang)}}}});
    // talkCount is shared by the talks of this level, which works because each one clears it after
    // its last pass, before its closing report.
    shelf.add({"teachernormaldoorknock_849",
               {{11, {add(&L::talkCount)}},
                {29,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {33, {stop(), call(&L::knockDone)}}}});
}

void greetings(ClipShelf& shelf) {
    shelf.add({"gfgfs_995", {{5, {stop(), with<L>(&L::ethanArrives)}}}});
    // Only puts its holder back to normal; no method of the level is called.
    shelf.add({"gfgfgwqw_987", {{5, {stop(), only<L>({holderTo("normal")})}}}});
    shelf.add({"ethanHello_967", {{11, {cue("ethanhi")}}, {31, {stop(), call(&L::ethanHelloDone)}}}});
    shelf.add(
        {"teachernormalHello_848", {{13, {cue("cthi")}}, {33, {stop(), call(&L::caretakerHelloDone)}}}});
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
                {61, {stop(), call(&L::nuviIntroDone)}}}});
    shelf.add({"ethanHiIamEthan_968", {{10, {cue("ethanhi")}}, {64, {stop(), call(&L::ethanIntroDone)}}}});
    shelf.add({"avamovinghand_904", {{9, {cue("avahi")}}, {29, {stop(), call(&L::avaWaveDone)}}}});
}

void playCorner(ClipShelf& shelf) {
    shelf.add({"caretakerLetsplaypassing_1013", {{39, {stop(), call(&L::passingGameAnnounced)}}}});
    shelf.add({"bodyBabyyes_997", {{11, {cue("hurrayall")}}, {26, {stop(), call(&L::yesDone)}}}});
    // Ava's and Ethan's answers only return them to normal. The step that reports to the level is
    // yesDone in the heroine's row, so these two may end on other frames.
    shelf.add({"ava3thyes_1040", {{28, {stop(), with<L>([](L& l, Clip&) { l.send("ava3", "normal"); })}}}});
    shelf.add({"ethanyes_1027", {{26, {stop(), with<L>([](L& l, Clip&) { l.send("ethan3", "normal"); })}}}});
    shelf.add({"caretakerletsstart_1014", {{7, {cue("ctstart")}}, {25, {stop(), call(&L::passingStarts)}}}});
    // The children passing the ball, three throws a pass, until the count stops it.
    ClipRow& passing = shelf.add("bodyBabyball_999");
    // Each pair is a throw and its catch: the sound starts on 14 and is cut on 20, then 30 and 37,
    // 50 and 57. No frame stops the clip, so it loops until it is moved on from outside.
    for (const auto& [thrown, caught] : {std::pair{14, 20}, {30, 37}, {50, 57}}) {
        passing.frames[thrown].push_back(cue("ballthrow"));
        passing.frames[caught].push_back(stopSound(S::SOUND_BALLTHROW));
    }
    // The teacher counts to five and calls stop: the ball stays with Ava, then with Ethan.
    ClipRow& counting = shelf.add("caretakercounting_1015");
    { counting.frames[15].push_back(cue("ladyone")); }
    // Each frame here ends one number and starts the next, so the two arrays run in step and must
    // stay equally long: on 27 ladyone stops and ladytwo starts, on 68 ladyfour stops and ladyfive
    // starts. Frame 15 has started the first.
    const std::pair<int, int> numbers[] = {
        {27, S::SOUND_LADYONE}, {40, S::SOUND_LADYTWO}, {54, S::SOUND_LADYTHREE}, {68, S::SOUND_LADYFOUR}};
    const char* const next[] = {"ladytwo", "ladythree", "ladyfour", "ladyfive"};
    for (std::size_t i = 0; i < 4; ++i) {
        // The old number stops before the new one is cued, so the two do not overlap.
        counting.frames[numbers[i].first].push_back(stopSound(numbers[i].second));
        counting.frames[numbers[i].first].push_back(cue(next[i]));
    }
    {
        // The fifth number has no successor, so it is closed outside the loop, where the call to
        // stop takes its place.
        counting.frames[79].push_back(stopSound(S::SOUND_LADYFIVE));
        counting.frames[79].push_back(cue("ctstop"));
        // passCounted comes on 88, while the clip is still running, and countingDone five frames
        // later, once it has stopped.
        counting.frames[88].push_back(call(&L::passCounted));
        counting.frames[93].push_back(stop());
        counting.frames[93].push_back(call(&L::countingDone));
    }
    shelf.add({"caretakerTellmeabouturself_1016",
               {{10, {add(&L::talkCount)}},
                {33,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {37, {stop(), call(&L::urselfAsked)}}}});
    // With a limit of 1 the poem runs once: frame 1 makes the count 1 and frame 80 goes straight
    // to the report. Starting from zero, the replay branch is not reached; a limit of 2 would give
    // a second pass.
    shelf.add({"ava3thMynameis1_1042",
               {{1, {add(&L::poemCount)}},
                {80,
                 {stop(),
                  ifCount(&L::poemCount, 1, {zero(&L::poemCount), call(&L::avaPoemDone)}, {playFrom(1)})}}}});
    shelf.add({"caretakerShowsomeact_1018",
               {{14, {add(&L::talkCount)}},
                {29,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {33, {stop(), call(&L::actAsked)}}}});
    // The monkey sound is cued on 6 and cut on 43 within each of the two passes, so it starts
    // afresh on the replay, unlike a talk sound that is cut only after the last pass.
    shelf.add({"ethannormalcopy5_1034",
               {{1, {add(&L::actCount)}},
                {6, {cue("monkey")}},
                {43, {stopSound(S::SOUND_MONKEY)}},
                {49,
                 {stop(),
                  ifCount(&L::actCount, 2, {zero(&L::actCount), call(&L::ethanActDone)}, {playFrom(1)})}}}});
    shelf.add({"caretakerShowdance_1019",
               {{11, {add(&L::talkCount)}},
                {28, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {32, {stop(), call(&L::danceAsked)}}}});
    shelf.add({"bodyBabydance01_1004",
               {{1, {add(&L::danceCount)}},
                {62,
                 {stop(), ifCount(&L::danceCount, 1, {zero(&L::danceCount), call(&L::danceStarts)},
                                  {playFrom(1)})}}}});
    shelf.add({"bodyBabylaughcopy2_402",
               {{1, {add(&L::laughCount)}},
                {11,
                 {stop(), ifCount(&L::laughCount, 2, {zero(&L::laughCount), call(&L::kidsClapDone)},
                                  {playFrom(1)})}}}});
    // Shares eatCount with the heroine's lunch, so the two passes come out right only if it stands
    // at zero on entry.
    shelf.add({"ethannormalchoco_1035",
               {{1, {add(&L::eatCount)}},
                {35,
                 {stop(), ifCount(&L::eatCount, 2, {zero(&L::eatCount), call(&L::chocolatesEaten)},
                                  {playFrom(1)})}}}});
}

} // namespace

// The table gives 1 to the eight poses and to the bib, the tissue and the chocolate box; the
// bubble, the bell and the one-shots are not in it. A pose added above needs its entry here too.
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

// The clips of level 3, to the nursery: the poses of the heroine, Rufo and the rocking horse, the
// bubbles, the shelf toys with their tap animations, and the one-shots of the arrival, the hand-over and
// the play room.

#include "PlaynookClips.hpp"
#include "Step3_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step3_Playnook;
using S = PlaynookSounds;

// What a resting pose cuts. A new mood sound has to join this set as well, or the poses below
// would let it ring on into the next pose.
const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH};

// Takes the set by value, so the caller's list stays as it was: plus(HEROINE, ...) yields six ids
// while HEROINE keeps its five.
std::vector<int> plus(std::vector<int> set, int more) {
    set.push_back(more);
    return set;
}

// Gives each pose row its frames and the sounds cut when they show. A mood frame spares its own
// sound: keep(S::SOUND_LAUGH) leaves watch, tensed, sob and clap, so the laugh plays on while the
// other four stop.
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
    // Frame 2 cuts the five heroine sounds and leaves the hop audible. Frame 3 cuts all six, and
    // frames 4 and 5 cut five each, sparing the tensed or the sob sound but not the hop.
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
    // Built like the ball: frame 2 lists only Rufo's four sounds, so the horse's own can go on
    // under it. Frames 3 to 6 list the horse sound too, which ends it there.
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
    // Only the end of the sound is tied to the animation here, so `sound` must be the one started
    // with the tap, or it would ring on after the toy has gone back to its frame 1.
    shelf.add(symbol).frames[last].push_back(all({stop(), stopSound(sound), holderTo(1)}));
}

void props(ClipShelf& shelf) {
    addBubble(shelf, "hintnuviste03_542");
    addBubble(shelf, "hintcareste03_786");
    addBubble(shelf, "L3_momBubble"); // the mother's own: her way out is not the teachers'
    // The box of blocks and the toy piano on the shelf: tapped as a whole where they rest.
    auto whole = [](bool takes) { return all({stop(), input(takes, !takes)}); };
    auto& blocks = shelf.add("gfg_638");
    for (int frame : {1, 2, 3, 4, 5, 6, 9, 10})
        blocks.frames[frame].push_back(whole(true));
    // Frame 7 is the exception: whole(false) turns the two flags round, so the clip gives up the
    // tap itself and leaves it to its parts.
    blocks.frames[7].push_back(whole(false));
    auto& piano = shelf.add("gfgfhhhhh_576");
    for (int frame : {1, 4})
        piano.frames[frame].push_back(whole(true));
    for (int frame : {2, 5})
        piano.frames[frame].push_back(whole(false));
    tapAnimation(shelf, "rrtrrtt_639", 19, S::SOUND_TOYTHREE);
    tapAnimation(shelf, "ferer_579", 13, S::SOUND_TOYONE);
    tapAnimation(shelf, "yuyuyuy_566", 11, S::SOUND_TOYTWO);
    tapAnimation(shelf, "fefe_764", 13, S::SOUND_BALLPOPUP);
    // The second door reports itself, never its part.
    auto& door = shelf.add("door1_537");
    // Assigning replaces whatever the frame already holds, unlike the push_back used for the toys,
    // so further steps for these frames must be added after this.
    door.frames[1] = {stop(), childInput(false)};
    door.frames[2] = {stop()};
    shelf.add("Symbol41_538").frames[1].push_back([](Clip& c) { c.mouseEnabled = false; });
}

void arrival(ClipShelf& shelf) {
    shelf.add({"carin_526", {{14, {stop(), call(&L::carArrived)}}}});
    // The arriving heroine's happy loop takes no taps once it runs.
    shelf.add("bodyBabyhappycopy4_512").frames[11].push_back(input(false, false));
    shelf.add({"teacherlookdoor_597", {{14, {stop(), call(&L::caretakerAtDoor)}}}});
    shelf.add({"caretakerhi_626", {{9, {cue("cthi")}}, {25, {stop(), call(&L::caretakerHiDone)}}}});
    shelf.add({"bodyBabyhi_641", {{19, {cue("hi")}}, {44, {stop(), call(&L::heroineHiDone)}}}});
    shelf.add({"momhi_520", {{9, {cue("momhi")}}, {22, {stop(), with<L>(&L::momGreeted)}}}});
    shelf.add({"momhicopy_610", {{11, {cue("momhi")}}, {23, {stop(), with<L>(&L::momGreeted)}}}});
    // Two passes of the loop: frame 1 makes the count 1, frame 16 finds it short of 2 and replays;
    // frame 1 makes it 2 and frame 16 reports. The count is zeroed before the report, so the next
    // showing starts from nothing.
    shelf.add({"caretakernormalrufo_631",
               {{1, {add(&L::rattleCount)}},
                {16,
                 {stop(), ifCount(&L::rattleCount, 2, {zero(&L::rattleCount), call(&L::caretakerTakesRufo)},
                                  {playFrom(1)})}}}});
    // The pass is counted on frame 9 and checked on 35. The label continuetalk has to lie no later
    // than frame 9, or the jump would skip the count and the talk would never end. After the
    // second pass the clip runs on to 44 and reports there.
    shelf.add({"talkIwillbecoming_523",
               {{9, {add(&L::talkCount)}},
                {35, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {44, {stop(), call(&L::momPromiseDone)}}}});
    shelf.add(
        {"caretakernormalOkdon_t_635", {{9, {cue("dontworry")}}, {31, {stop(), call(&L::dontWorryDone)}}}});
    shelf.add(
        {"talk1copy3_524",
         {{9, {cue("mombye")}}, {36, {stopSound(S::SOUND_MOMBYE)}}, {41, {stop(), call(&L::momSaysBye)}}}});
    shelf.add({"bodyBabybye_644", {{12, {cue("bye")}}, {31, {stop(), call(&L::byeDone)}}}});
    shelf.add({"gfghghgh_612", {{9, {stop(), call(&L::caretakerClosesDoor)}}}});
}

// An endless loop that tells the level at the end of each pass and plays on while its holder keeps it.
void endlessPass(ClipRow& row, int last, Call told) {
    // The report may already have taken this clip off its holder, for instance by moving the
    // holder to another frame. The parent is then null and the replay is skipped.
    const Step replayWhileHeld = [](Clip& c) {
        if (c.parent()) c.gotoAndPlay(1);
    };
    row.frames[last].push_back(stop());
    // The level is told first and the parent checked afterwards; the other way round the clip
    // would replay before the level could end it.
    row.frames[last].push_back(only<L>({call(std::move(told)), replayWhileHeld}));
}

void playRoom(ClipShelf& shelf) {
    shelf.add({"bodyBabynormallookroom_614", {{29, {stop(), call(&L::roomLookDone)}}}});
    shelf.add(
        {"bodyBabyHulahoop_616",
         {{1, {add(&L::hulaCount)}},
          {15,
           {stop(), ifCount(&L::hulaCount, 2, {zero(&L::hulaCount), call(&L::afterHula)}, {playFrom(1)})}}}});
    // No count is tested in this row: frame 1 adds to ballCount, and what a given number of passes
    // leads to is left to the level's method, told on frame 24.
    endlessPass(shelf.add({"vdfdf_758", {{1, {add(&L::ballCount)}}, {14, {cue("hoppingball")}}}}), 24,
                &L::hoppingBallPassed);
    endlessPass(shelf.add({"rockhorse_775", {{1, {add(&L::horseCount)}}}}), 13, &L::afterRockHorse);
    endlessPass(shelf.add({"rockhorsecopy_785", {{1, {add(&L::horseCount)}}}}), 11, &L::afterRockHorse);
    shelf.add({"teacherI_llgetfood_661",
               {{13, {add(&L::talkCount)}},
                {33, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {38, {stop(), call(&L::foodTalkDone)}}}});
    shelf.add({"ggfgf_637", {{6, {stop(), call(&L::pianoAsked)}}}});
}

void castle(ClipShelf& shelf) {
    // Counts two passes, but with no stop: after the second, on frame 13, the count is cleared and
    // nuvi5 is sent to its finger clap, while this clip itself is left running.
    shelf.add({"bodyBaby3_4think_694",
               {{1, {add(&L::thinkCount)}},
                {13,
                 {ifCount(&L::thinkCount, 2,
                          {zero(&L::thinkCount), with<L>([](L& l, Clip&) { l.send("nuvi5", "fingerclap"); })},
                          {playFrom(1)})}}}});
    shelf.add(
        {"bodyBaby3_4twoclapcopy2_695", {{11, {cue("chutaki")}}, {17, {stop(), call(&L::twoClapDone)}}}});
    shelf.add({"bodyBaby3_4normalLcopy11_696", {{18, {stop(), call(&L::greenBlockPlaced)}}}});
    shelf.add({"bodyBaby3_4normalLcopy10_697", {{19, {stop(), call(&L::yellowBlockPlaced)}}}});
    shelf.add({"rufo_normalplacepiano_738", {{13, {stop(), call(&L::pianoPlaced)}}}});
    shelf.add({"rufo_normalcopy4_744", {{15, {stop(), call(&L::pianoShown)}}}});
    // Waits on frame 1 until something plays it on to 11. The closing 1 says that the level is its
    // direct parent.
    shelf.add({"babyc_step03copy2_746", {{1, {stop()}}, {11, {stop(), call(&L::rufoAsksBlue)}}}, 1});
    shelf.add({"bodyBaby3_4normalLcopy9_698", {{21, {stop(), call(&L::blueBlockPlaced)}}}});
    shelf.add({"bodyBaby3_4clapingL_688",
               {{1, {add(&L::clapCount)}},
                {11,
                 {stop(),
                  ifCount(&L::clapCount, 3, {zero(&L::clapCount), call(&L::rufoAsksRed)}, {playFrom(1)})}}}});
    shelf.add({"rufo_normalcopy2_739",
               {{12, {with<L>([](L& l, Clip&) { l.send("blocks1", "blank"); })}},
                {17, {stop(), call(&L::rufoGaveRed)}}}});
    shelf.add({"bodyBaby3_4normalLcopy7_700", {{18, {stop(), call(&L::rufoThanked)}}}});
    // The cue sits one frame ahead of the count, so a label on frame 13 repeats the talk without
    // starting the sound again.
    shelf.add({"bodyBaby3_4thankyoucopy3_715",
               {{12, {cue("thanks")}},
                {13, {add(&L::talkCount)}},
                {29, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {34, {stop(), call(&L::thanksDone)}}}});
    shelf.add({"bodyBaby3_4normalLcopy8_699", {{21, {stop(), call(&L::redBlockPlaced)}}}});
    // The sound is cut in the branch of the second pass only; cutting it on each arrival at frame
    // 34 would silence the repeat.
    shelf.add({"bodyBaby3_4mycastleisreadycopy_721",
               {{11, {cue("ready")}},
                {12, {add(&L::talkCount)}},
                {34,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_READY)},
                          {playFrom("continuetalk")})}},
                {39, {stop(), call(&L::castleReady)}}}});
    shelf.add(
        {"bodyBaby3_4cheeringcopy_719", {{5, {cue("hurray")}}, {18, {stop(), call(&L::cheeringDone)}}}});
}

} // namespace

// Lists the clips first, then builds their rows. The seven poses, the box of blocks, the piano,
// the door and Symbol41_538 carry a 1 in the table; a new pose needs its entry here besides its
// addPoseClip call.
void registerLevel3Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>,
                {{"Mc_Babystanding3_4L1copy_681", 1},
                 {"Mc_Babystep3a_508", 1},
                 {"Mc_Babystep3acopy2_640", 1},
                 {"Mc_Babystep3acopy3_613", 1},
                 {"Symbol41_538", 1},
                 {"door1_537", 1},
                 {"gfg_638", 1},
                 {"gfgfhhhhh_576", 1},
                 {"hoopingball_757", 1},
                 {"horseani_766", 1},
                 {"rufo_sitstep03copy2_723", 1}});
    poses(shelf);
    props(shelf);
    arrival(shelf);
    playRoom(shelf);
    castle(shelf);
}

} // namespace cw::playnook

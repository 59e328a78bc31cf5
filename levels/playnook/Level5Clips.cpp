// The clips of level 5, the missing-toy game: the poses of the heroine, Ethan and Rufo, their answers
// and loops, the teacher's and the mother's one-shots, the zoomed tray, the table tray and the bubbles.

#include "PlaynookClips.hpp"
#include "Step5_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step5_Playnook;
using S = PlaynookSounds;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> ETHAN{S::SOUND_ETENSE, S::SOUND_ESOB, S::SOUND_ELAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH,
                            S::SOUND_KIDSCLAP};
const std::vector<int> HER_ANSWERS{S::SOUND_HPEN, S::SOUND_HOCTOPUS, S::SOUND_HRATTLE, S::SOUND_HSHOE,
                                   S::SOUND_HAPPLE};
const std::vector<int> HIS_ANSWERS{S::SOUND_EPEN, S::SOUND_EOCTOPUS, S::SOUND_ERATTLE, S::SOUND_ESHOE,
                                   S::SOUND_EAPPLE};

void poses(ClipShelf& shelf) {
    auto keep = [](int id) { return allBut(HEROINE, id); };
    addPoseClip(shelf, "Mc_Babystanding3_4L1copy2_1087",
                {{{"1"}, HEROINE, true},
                 {{"3", "19"}, keep(S::SOUND_LAUGH)},
                 {{"4"}, keep(S::SOUND_WATCH)},
                 {{"5", "12"}, keep(S::SOUND_TENSED)},
                 {{"6"}, keep(S::SOUND_SOB)},
                 {{"7"}, keep(S::SOUND_CLAP)},
                 {{"8-11", "13-18", "20-22"}, HEROINE}});
    addPoseClip(shelf, "ethansit_1067",
                {{{"1"}, ETHAN, true},
                 {{"2"}, allBut(ETHAN, S::SOUND_ELAUGH)},
                 {{"3"}, allBut(ETHAN, S::SOUND_ETENSE)},
                 {{"4"}, allBut(ETHAN, S::SOUND_ESOB)},
                 {{"5-12"}, ETHAN}});
    addPoseClip(shelf, "rufo_sitstep05_1084",
                {{{"1"}, RUFO, true},
                 {{"2"}, allBut(RUFO, S::SOUND_MTENSE)},
                 {{"3"}, allBut(RUFO, S::SOUND_MSOB)},
                 {{"4"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"5"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"6", "8"}, allBut(RUFO, S::SOUND_KIDSCLAP)},
                 {{"7"}, RUFO}});
}

// The clip's toy pictures `parts` show the toy the teacher selected.
Step showSelectedToy(std::vector<std::string> parts) {
    return [parts = std::move(parts)](Clip& c) {
        for (const auto& part : parts)
            c.mc(part).gotoAndStop(L::selectedToy);
    };
}

// Another toy than the selected one in the thought picture: its frame 9, or 10 when 9 is the selected.
Step thinkOfAnotherToy() {
    return [](Clip& c) {
        auto& thought = c.mc("thint");
        thought.gotoAndStop(9);
        if (thought.currentLabel() == L::selectedToy) thought.gotoAndStop(10);
    };
}

// The child names the toy its thought picture shows (`speaker`, "h" or "e", and the toy's label).
Step nameThoughtToy(std::string speaker) {
    return with<L>([speaker = std::move(speaker)](L& l, Clip& c) {
        l.playEffects(speaker + c.mc("thint").currentLabel());
    });
}

// An answer: the thought picture shows the toy, the child names it ("h" or "e" and the toy's label),
// the name's sound stops, and the teacher answers.
void answer(ClipRow& beats, int shows, int names, int stops, const std::vector<int>& sounds, int last,
            const std::string& speaker, const std::string& holder, const std::string& teacher) {
    beats.frames[shows].push_back(showSelectedToy({"thint"}));
    {
        beats.frames[names].push_back(nameThoughtToy(speaker));
        beats.frames[stops].push_back(with<L>([sounds](L& l, Clip&) { l.stopEffects(sounds); }));
        beats.frames[last].push_back(stop());
        beats.frames[last].push_back(
            with<L>([teacher, holder](L& l, Clip&) { l.answered(teacher, holder); }));
    }
}

void heroine(ClipShelf& shelf) {
    shelf.add({"bodyBaby3_4openeyes_1089",
               {{15, {stop(), with<L>([](L& l, Clip&) { l.send("nuvi1", "think"); })}}}});
    shelf.add(
        {"bodyBaby3_4twoclapcopy_1091", {{10, {cue("chutaki")}}, {17, {stop(), call(&L::twoClapDone)}}}});
    answer(shelf.add("bodyBaby3_4octopus_1092"), 8, 11, 22, HER_ANSWERS, 26, "h", "nuvi1", "right");
    answer(shelf.add("bodyBaby3_4rattle_1096"), 7, 10, 20, HER_ANSWERS, 25, "h", "nuvi1", "right");
    shelf.add({"bodyBaby3_4yeah_1094", {{17, {stop(), call(&L::yeahDone)}}}});
    shelf.add({"bodyBaby3_4hurray_1097",
               {{6, {cue("hurray")}},
                {24, {stopSound(S::SOUND_HURRAY)}},
                {31, {cue("talk")}},
                {52, {stopSound(S::SOUND_TALK)}},
                {57, {stop(), call(&L::hurrayDone)}}}});
    shelf.add({"bodyBaby3_4hereIenjoyed_1098",
               {{10, {cue("talk")}},
                {11, {add(&L::talkCount)}},
                {30,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {36, {stop(), call(&L::enjoyedDone)}}}});
}

void ethanAndRufo(ClipShelf& shelf) {
    shelf.add({"ethanok_1075", {{10, {cue("boyok")}}, {23, {stop(), call(&L::ethanOkDone)}}}});
    shelf.add({"ethannormalopeneye_1077",
               {{13, {stop(), with<L>([](L& l, Clip&) { l.send("ethan1", "think"); })}}}});
    // Ethan thinks on until he is sent elsewhere: his bubble opens after three passes in rounds 1 and 3
    // (the count runs on from round 2), the heroine snaps her fingers after his third in round 2.
    shelf.add({"ethanthink_1078", {{1, {add(&L::thinkCount)}}, {13, {stop(), with<L>(&L::ethanThought)}}}});
    answer(shelf.add("ethanSketchpen_1079"), 8, 11, 20, HIS_ANSWERS, 25, "e", "ethan1", "thumbsup");
    // The wrong answer: the toy of the thought picture's frame 9, or of frame 10 when that is the missing
    // one.
    ClipRow& wrong = shelf.add("ethanshoetoy_1082");
    wrong.frames[7].push_back(thinkOfAnotherToy());
    {
        wrong.frames[11].push_back(nameThoughtToy("e"));
        wrong.frames[24].push_back(with<L>([](L& l, Clip&) { l.stopEffects(HIS_ANSWERS); }));
        wrong.frames[29].push_back(stop());
        wrong.frames[29].push_back(with<L>([](L& l, Clip&) { l.answered("no", "ethan1"); }));
    }
    shelf.add({"rufo_rattle_1085", {{16, {stop(), call(&L::rattleGiven)}}}});
    shelf.add({"rufo_clap_732", {{1, {add(&L::clapCount)}}, {13, {with<L>(&L::rufoClapPassed)}}}});
}

void grownUps(ClipShelf& shelf) {
    shelf.add({"teachernormaldg_663", {{52, {stop(), call(&L::teacherTalkDone)}}}});
    shelf.add({"teacherselecttoy_678", {{8, {cue("select")}}, {40, {stop(), call(&L::toySelected)}}}});
    ClipRow& remove = shelf.add("teachernormalremove_664");
    remove.frames[11].push_back(showSelectedToy({"intoy", "intray"}));
    {
        remove.frames[26].push_back(call(&L::afterRemoveToy));
        remove.frames[32].push_back(stop());
        remove.frames[32].push_back(call(&L::toyRemoved));
    }
    // The teacher laughs while Rufo holds the rattle, three passes, then asks for it; at the end of the
    // level her laugh just goes on.
    shelf.add({"teacherluagh_656", {{1, {add(&L::laughCount)}}, {11, {with<L>(&L::teacherLaughPassed)}}}});
    shelf.add({"teacherthumbsup_674", {{10, {cue("ctcorrect")}}, {30, {stop(), call(&L::thumbsUpDone)}}}});
    shelf.add(
        {"teacherthumbsuph_676",
         {{9, {cue("right")}}, {31, {stopSound(S::SOUND_CTRIGHT)}}, {36, {stop(), call(&L::nuviPraised)}}}});
    shelf.add(
        {"teacherno_677",
         {{8, {cue("ctno")}}, {35, {stopSound(S::SOUND_CTNO)}}, {39, {stop(), call(&L::teacherNoDone)}}}});
    shelf.add({"gfghghghcopy_1057", {{9, {stop(), call(&L::momAtDoor)}}}});
}

void trays(ClipShelf& shelf) {
    // The zoomed tray sits in the level and addresses it as its parent.
    shelf.add({"rtrhghg_1124", {{1, {stop()}}, {8, {stop(), call(&L::trayZoomed)}}}, 1});
    auto& tray = shelf.add("toytray_671");
    for (int frame : {1, 3, 4, 5})
        tray.frames[frame] = {stop(), childInput(false)};
    tray.frames[2] = {stop(), input(false, true)};
    addBubble(shelf, "hintAvaste05_1109");
    addBubble(shelf, "hintEthanste05_1111");
    // Ethan's and the mother's own, whose wishes are served by others than Nuvi's and the teacher's.
    for (const char* own : {"L5_ethanBubble", "L5_momBubble"})
        addBubble(shelf, own);
}

} // namespace

void registerLevel5Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>,
                {{"Mc_Babystanding3_4L1copy2_1087", 1},
                 {"ethansit_1067", 1},
                 {"rufo_sitstep05_1084", 1},
                 {"toytray_671", 1}});
    poses(shelf);
    heroine(shelf);
    ethanAndRufo(shelf);
    grownUps(shelf);
    trays(shelf);
}

} // namespace cw::playnook

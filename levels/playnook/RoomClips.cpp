// The nursery room that levels 3, 4 and 5 share: its seven toys, its door with the knocking clip, and the
// three one-shots that serve two of the levels, each calling by name the level it stands in.

#include "PlaynookClips.hpp"
#include "Step3_Playnook.hpp"
#include "Step5_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using S = PlaynookSounds;
using L3 = Step3_Playnook;
using L5 = Step5_Playnook;

// A toy: at rest on frame 1, tapped as one whole; its animation from frame 2 sounds its cue (`cue`, or
// `sound` played directly) and, on its last frame, stops `stops` and comes back to rest.
void toy(ClipShelf& shelf, const std::string& symbol, const std::string& word, int last, int stops,
         int sound = -1) {
    auto& script = shelf.add(symbol);
    script.frames[1] = {stop(), childInput(false)};
    if (sound >= 0) script.frames[2].push_back(playSound(sound));
    if (!word.empty()) script.frames[2].push_back(cue(word));
    if (stops >= 0) script.frames[last].push_back(stopSound(stops));
    script.frames[last].push_back(goTo(1));
}

void toys(ClipShelf& shelf) {
    toy(shelf, "grrfg_582", "toyone", 16, S::SOUND_TOYONE);
    toy(shelf, "httyty_558", "toyone", 17, -1);
    toy(shelf, "ffefe_581", "toytwo", 16, S::SOUND_TOYTWO);
    toy(shelf, "kitty_583", "toytwo", 13, S::SOUND_TOYTWO);
    toy(shelf, "eeee_584", "toythree", 13, S::SOUND_TOYTHREE);
    toy(shelf, "GRRTRGHG_567", "", 11, S::SOUND_POT, S::SOUND_POT);
    toy(shelf, "ewewfdfd_571", "", 18, -1);
}

void door(ClipShelf& shelf) {
    // Shown shut or open, the door cuts a running knock.
    auto& room = shelf.add("bathdoor01_585");
    for (int frame : {1, 2})
        room.frames[frame] = {stop(), stopSound(S::SOUND_KNOCK)};
    room.frames[3] = {stop()};
    // One knock every 45 frames while the door stands on its knocking frame.
    auto& knock = shelf.add("knock_586");
    knock.frames[1] = {selfInput(false)};
    knock.frames[30] = {stopSound(S::SOUND_KNOCK)};
    knock.frames[45] = {callIfAny("doorKnocked"), playFrom(1)};
}

// The heroine's OK, the teacher's announcement and the heroine's thank-you: each calls the level it
// stands in (level 3's or level 5's) by name, and rests its holder on that level's next pose.
void shared(ClipShelf& shelf) {
    auto& ok = shelf.add("bodyBaby3_4yourprop_690");
    ok.frames[9] = {cue("ok")};
    ok.frames[23] = {stop(), callIfAny("okSaid")};
    auto& announce = shelf.add("teacherI_llgetfoodcopy2_680");
    announce.frames[11] = {only<L5>({cue("ctwinner")})};
    // Level 3's teacher talks twice through before she goes on.
    announce.frames[12] = {only<L3>({add(&L3::talkCount)})};
    announce.frames[39] = {
        only<L3>({ifCount(&L3::talkCount, 2, {zero(&L3::talkCount)}, {playFrom("continuetalk")})})};
    announce.frames[42] = {stop(), callIfAny("announced"), only<L3>({holderTo("looknuvi")}),
                           only<L5>({holderTo("Expnormalocta")})};
    auto& thanks = shelf.add("bodyBaby3_4thankyoucopy_1100");
    thanks.frames[14] = {cue("thanks")};
    thanks.frames[36] = {stop(), callIfAny("thanked"), only<L3>({holderTo("Expnormalblock")}),
                         only<L5>({holderTo("normaloctopus")})};
}

} // namespace

void registerRoomClips(ClipShelf& shelf) {
    shelf.serve(2, isA<Step_Playnook>,
                {{"GRRTRGHG_567", 1},
                 {"bathdoor01_585", 1},
                 {"eeee_584", 1},
                 {"ewewfdfd_571", 1},
                 {"ffefe_581", 1},
                 {"grrfg_582", 1},
                 {"httyty_558", 1},
                 {"kitty_583", 1}});
    toys(shelf);
    door(shelf);
    shared(shelf);
}

} // namespace cw::playnook

// The nursery room that levels 3, 4 and 5 share: its seven toys, its door with the knocking clip, and the
// three one-shots that serve two of the levels, each doing the actions of the level it stands in.

#include "PlaynookClips.hpp"
#include "Step3_Playnook.hpp"
#include "Step4_Playnook.hpp"
#include "Step5_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using S = PlaynookSounds;
using L3 = Step3_Playnook;
using L4 = Step4_Playnook;
using L5 = Step5_Playnook;

// The room's level the clip serves, tested in the order 3, 4, 5.
PlaynookLevel* roomLevel(Clip& c) {
    if (auto* l3 = c.targetAs<L3>()) return l3;
    if (auto* l4 = c.targetAs<L4>()) return l4;
    if (auto* l5 = c.targetAs<L5>()) return l5;
    return nullptr;
}

// A toy: at rest on frame 1, tapped as one whole; its animation from frame 2 sounds its cue (`cue`, or
// `sound` played directly) and, on its last frame, stops `stops` and comes back to rest.
void toy(ClipShelf& shelf, const std::string& symbol, const std::string& cue, int last, int stops,
         int sound = -1) {
    auto& script = shelf.add(symbol);
    script.frames[1].push_back([](Clip& c) {
        c.stop();
        c.mouseChildren = false;
    });
    script.frames[2].push_back([cue, sound](Clip& c) {
        if (sound >= 0) c.playSound(sound);
        if (auto* level = roomLevel(c); level && !cue.empty()) level->playEffects(cue);
    });
    script.frames[last].push_back([stops](Clip& c) {
        if (stops >= 0) c.stopSound(stops);
        c.gotoAndStop(1);
    });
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
        room.frames[frame].push_back([](Clip& c) {
            c.stop();
            c.stopSound(S::SOUND_KNOCK);
        });
    room.frames[3].push_back([](Clip& c) { c.stop(); });
    // One knock every 45 frames while the door stands on its knocking frame.
    auto& knock = shelf.add("knock_586");
    knock.frames[1].push_back([](Clip& c) { c.mouseEnabled = false; });
    knock.frames[30].push_back([](Clip& c) { c.stopSound(S::SOUND_KNOCK); });
    knock.frames[45].push_back([](Clip& c) {
        if (auto* l3 = c.targetAs<L3>()) {
            if (l3->labelIs("caretaker1", "readbook")) l3->send("caretaker1", "lookdoor");
            l3->playEffects("knock");
        } else if (auto* l4 = c.targetAs<L4>()) {
            l4->pointHand(6); // the door may be tapped now
            l4->send("nuvi3", "lookdoor");
            l4->playEffects("knock");
        }
        c.gotoAndPlay(1);
    });
}

// The heroine's OK, the teacher's announcement and the heroine's thank-you: each does the actions of the
// level it stands in, level 3's or level 5's.
void shared(ClipShelf& shelf) {
    auto& ok = shelf.add("bodyBaby3_4yourprop_690");
    ok.frames[9].push_back([](Clip& c) {
        if (auto* l = roomLevel(c)) l->playEffects("ok");
    });
    ok.frames[23].push_back([](Clip& c) {
        c.stop();
        if (auto* l3 = c.targetAs<L3>()) {
            l3->stopEffect(S::SOUND_OK);
            l3->showHint(l3->asker("chint"), "h_askdoor");
            l3->setHintPos(l3->asker("chint"), 565, 147);
            l3->asker("hint").restartWait();
            l3->send("caretaker3", "normal");
            l3->send("nuvi5", "normal");
        } else if (auto* l5 = c.targetAs<L5>()) {
            l5->showHint(l5->asker("chint"), "h_asknuvi"); // the OK sound is left to finish
            l5->asker("hint").restartWait();
            l5->send("caretaker1", "normal");
            l5->send("nuvi1", "normal");
        }
    });
    auto& announce = shelf.add("teacherI_llgetfoodcopy2_680");
    announce.frames[11].push_back([](Clip& c) {
        if (auto* l5 = c.targetAs<L5>()) l5->playEffects("ctwinner");
    });
    announce.frames[12].push_back([](Clip& c) {
        if (auto* l3 = c.targetAs<L3>()) ++l3->talkCount;
    });
    announce.frames[39].push_back([](Clip& c) {
        auto* l3 = c.targetAs<L3>();
        if (!l3) return;
        if (l3->talkCount < 2) {
            c.gotoAndPlay("continuetalk");
            return;
        }
        l3->talkCount = 0;
    });
    announce.frames[42].push_back([](Clip& c) {
        c.stop();
        if (auto* l3 = c.targetAs<L3>()) {
            l3->send("nuvi5", "ok");
            c.holder()->gotoAndStop("looknuvi");
        } else if (auto* l5 = c.targetAs<L5>()) {
            l5->stopEffect(S::SOUND_CTWINNER);
            l5->showHint(l5->asker("chint"), "h_rewardoctopus");
            c.holder()->gotoAndStop("Expnormalocta");
        }
    });
    auto& thanks = shelf.add("bodyBaby3_4thankyoucopy_1100");
    thanks.frames[14].push_back([](Clip& c) {
        if (auto* l = roomLevel(c)) l->playEffects("thanks");
    });
    thanks.frames[36].push_back([](Clip& c) {
        c.stop();
        if (auto* l3 = c.targetAs<L3>()) {
            l3->stopEffect(S::SOUND_THANKS);
            l3->showHint("h_red");
            c.holder()->gotoAndStop("Expnormalblock");
        } else if (auto* l5 = c.targetAs<L5>()) {
            l5->stopEffect(S::SOUND_THANKS);
            l5->playEffects("dooropen");
            l5->playEffects("appear");
            l5->send("door", 2);
            l5->send("mom1", "comein");
            c.holder()->gotoAndStop("normaloctopus");
        }
    });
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

/*
 * Runs one level of a cartoon game in which the player serves wishes by dragging and tapping,
 * turning the current wish into poses, sounds, hint hands and touch zones. The constructor sets up
 * the chain and then the timers, levelSetScreen and levelInit prepare the stage, and
 * decideFirstAction posts the opening request. From then on the bubble, wrong-drop and timer
 * handlers compare the same string from nextAction(), so a wish spelled differently in one of them
 * simply matches no branch there. actionDoneN and actionDoneH settle the nanny or Nuvi into the
 * pose of her current place and then ask for what comes next.
 */
#include "Step2_Kinmuddle.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;

LevelConstants level2() {
    LevelConstants c = kinmuddleConstants(2, 300, 6, 7, true, "baby4", "end_laugh");
    // Clips that start out of sight. Those the story needs come back through show(), as remote1
    // does in actionDoneH and glass2 in wishAnswered.
    c.hidden = {"baby2",  "baby3",  "baby4",   "rufo1",  "rufo2",  "nanny1", "nanny2",
                "nanny3", "nanny4", "nanny5",  "nanny6", "nanny7", "sound1", "comic",
                "glass2", "tray",   "remote1", "foodH1", "foodH2", "food1",  "food2"};
    // The names on the left are what playEffects takes, while stopEffect takes the catalogue
    // constant itself, so stopping the juice needs SOUND_JUICE and not "juice".
    c.cues.add({{"rufoEfforts", play(S::SOUND_EFFORTM)},
                {"phoneRing", play(S::SOUND_PHONE)},
                {"ok", play(S::SOUND_OK)},
                {"sorry", play(S::SOUND_SORRY)},
                {"milk", play(S::SOUND_MILK)},
                {"rattleDrop", play(S::SOUND_RATTLEDROP)},
                {"nannyFall", play(S::SOUND_FALLN)},
                {"toy1Music", play(S::SOUND_TOYMUSIC)},
                {"levelUp", play(S::SOUND_LEVELUP)},
                {"eat", play(S::SOUND_EAT)},
                {"juice", play(S::SOUND_JUICE)},
                {"nannyScream", play(S::SOUND_OUCH)},
                {"disappear", play(S::SOUND_DISAPPEAR)},
                {"mouthOpen", play(S::SOUND_MOUTHOPEN)}});
    return c;
}

// Touch zones that levelSetScreen shuts at the start. A handler must open one before it can serve
// a wish, as actHintN does with hitTray and wishAnswered with hitToy1.
const char* const ZONES[] = {"hitBaby2",  "hitBaby3",  "hitBaby4",  "hitNanny2", "hitNanny3", "hitNanny4",
                             "hitNanny5", "hitNanny7", "hitRufo1",  "hitRufo2",  "hitRufoC",  "hitTray",
                             "hitTray2",  "hitRemote", "hitFoodH2", "hitGlass2", "hitToy1",   "lemon"};

} // namespace

Step2_Kinmuddle::Step2_Kinmuddle() : KinmuddleLevel(level2()) {
    chain();
    makeTimers();
}

void Step2_Kinmuddle::levelSetScreen() {
    // The crib turns to its rufo pose before crib.rufo is addressed, because a child of a timeline
    // clip may exist on some frames and not on others.
    send("baby1", "read_comic");
    send("crib", "rufo");
    send("crib.rufo", "sleep_new");
    // These clips lose their own mouse events but keep their mouseChildren setting, whereas the
    // zones below have both switched off.
    for (const char* name : {"baby2", "baby3", "baby4", "rufo1", "rufo2", "nanny1", "nanny2", "nanny3",
                             "nanny4", "nanny5", "nanny6", "nanny7"})
        mc(name).mouseEnabled = false;
    for (const char* zone : ZONES)
        input(zone, false, false);
}

void Step2_Kinmuddle::levelInit() {
    place("H", 1);
    place("N", 1);
    playEffects("rufoSleep");
}

void Step2_Kinmuddle::decideFirstAction() {
    send("baby1", "normal");
    // The wish is set before postH, which posts for the wish now set. The same order, next() and
    // then the post, holds wherever a step asks at once.
    next("h_Dremote");
    postH();
}

std::string Step2_Kinmuddle::askerOf(const std::string& wish) const {
    // This wish has no h_, n_ or m_ prefix to tell who asks, so it is given to Rufo here. Other
    // names, click_nanny5 among them, go to the kit's own rule.
    if (wish == "click_toy1") return "M";
    return SingleWishKit::askerOf(wish);
}

// The common serve: the asker stops waiting; Nuvi's mood sounds stop with her requests.
void Step2_Kinmuddle::scoreSteps(const std::string& asker) {
    // Rufo's wishes, asker "M", match neither branch, so serving one calms neither Nuvi nor the
    // nanny.
    if (asker == "H") {
        calm(nuvi());
        nuviQuiet();
    } else if (asker == "N") {
        calm(nanny());
    }
}

// The level timers, counted by the kit after the happy pause in the count they share, loopCnt; each
// runs out when the count lands on its length, and one that passes it never runs out.
void Step2_Kinmuddle::makeTimers() {
    // Hands back a reference to the registered timer, so that lengthFrom and at can be chained
    // onto it.
    auto timer = [this](const char* name, int length, FrameTimer::Action done) -> FrameTimer& {
        return sceneTimer(name, length, std::move(done)).exactly();
    };
    timer("nannyComesIn", 5, [this] {
        show("nanny1");
        send("nanny1", "come_in");
        playEffects("disappear");
    });
    // The pose that answers the wish now set, after that wish's own count.
    timer("wishAnswered", 0, [this] { wishAnswered(); })
        .lengthFrom([this] {
            // Replaces the length of 0 given above by one that fits the wish. A wish not listed
            // here gets -1, which a count running upwards does not land on, so the timer does
            // nothing for it.
            const std::string& w = nextAction();
            if (w == "click_nanny5" || w == "n_toy1") return 5;
            if (w == "n_stool") return 15;
            for (const char* at3 : {"n_Dphone", "n_nanny3", "n_nanny4", "n_Dbib", "n_Dfood2", "m_milk",
                                    "click_toy1", "n_nanny7"})
                if (w == at3) return 3;
            return -1;
        })
        .at(2, [this] {
            // For n_Dphone the telephone rings at count 2, and at count 3, the length for that
            // wish, wishAnswered turns the nanny to look at it.
            if (nextAction() != "n_Dphone") return;
            send("phone", 2);
            playEffects("phoneRing");
        });
    // In play the steps run by count, not in written order: the rattle sounds at 1, it appears and
    // Rufo cries at 5, and the nanny pampers him at 30.
    timer("rattleFalls", 30, [this] {
        send("nanny3", "pamper");
    }).at(1, [this] {
          playEffects("rattleDrop");
      }).at(5, [this] {
        show("rattle");
        send("nanny3", "rufo_cry");
        playEffects("rufoCry");
    });
}

void Step2_Kinmuddle::wishAnswered() {
    // Each wish that has a length in the timer has a branch here, so a new one must be added in
    // both places. The branches for n_Dbib, n_toy1 and n_nanny7 finish through actionDoneN, which
    // asks on the nanny's behalf; the others change poses or offer a tap.
    const std::string& w = nextAction();
    if (w == "n_Dphone") {
        send("nanny2", "look_phone");
    } else if (w == "n_nanny3") {
        send("baby1", "tease_nanny3");
    } else if (w == "n_nanny4") {
        send("nanny4", "bad_manner");
        playEffects("nannyNo");
        send("baby1", "look_nanny4");
    } else if (w == "n_Dbib") {
        hide("foodH2");
        inFrontOf("baby2", "table1");
        send("baby2", "eat");
        actionDoneN();
    } else if (w == "n_Dfood2") {
        send("chair.rufo", "willow");
    } else if (w == "click_nanny5") {
        pointHand("click_nanny5");
    } else if (w == "m_milk") {
        send("nanny2", "bad_manner");
        send("baby2", "look_nanny");
        stopEffect(S::SOUND_JUICE);
        playEffects("nannyNo");
        show("glass2");
        send("glass2", 3);
    } else if (w == "n_toy1") {
        send("chair.rufo", "cry");
        // Rufo's earlier sounds stop first, so that the call cannot cut off the cry started on the
        // next line.
        rufoQuiet();
        playEffects("rufoCry");
        actionDoneN();
    } else if (w == "click_toy1") {
        pointHand("click_toy1");
        // The zone was shut in levelSetScreen, so the hint hand alone would point at something
        // that takes no tap.
        input("hitToy1", true, false);
    } else if (w == "n_nanny7") {
        send("rufo2", "dance");
        playEffects("rufoLaugh");
        actionDoneN();
    } else if (w == "n_stool") {
        close("hintH");
        hide("stool");
        hide("baby4");
        send("nanny7", "seat_stool");
    }
}

// Ends a happy pause according to who is laughing; the first match wins. True means that a laugh
// was ended here and play goes on, false that nothing was ended.
bool Step2_Kinmuddle::happyCases() {
    if (labelIs("baby1", "laugh")) {
        playEffects("stopLaugh");
        send("baby1", "normal");
        actionDoneN();
        return true;
    }
    if (labelIs("baby3", "laugh_little")) {
        playEffects("stopLaugh");
        send("baby3", "normal");
        actionDoneH();
        return true;
    }
    if (labelIs("chair", "rufo")) {
        // While the high chair shows Rufo, only his laugh ends the pause.
        if (!labelIs("chair.rufo", "laugh")) return false;
        stopEffect(S::SOUND_LAUGHM);
        send("chair.rufo", "normal");
        // Started only after his laugh is over; how long it runs depends on the wish set by then,
        // for example 5 counts for n_toy1.
        if (labelIs("baby2", "Dtoy2")) startTimer("wishAnswered");
        return true;
    }
    if (labelIs("baby4", "laugh")) {
        // Sending end_laugh means this test fails next time, so the count restarts once for the
        // laugh and not on each check.
        restartHappyCount(); // the pause runs on, now on the closing laugh
        send("baby4", "end_laugh");
    }
    return false;
}

// Bubbles.

void Step2_Kinmuddle::actHintH() {
    // The first two tests read what the bubble shows, the last one the wish itself. The remote and
    // the lemon also need their zones opened here, while baby1 needs just the hand.
    if (hintShows("hintH", "h_Dremote2")) {
        input("hitRemote", true, false);
        pointHand("remote2");
    } else if (hintShows("hintH", "h_baby1")) {
        pointHand("baby1");
    } else if (nextAction() == "h_Dlemon") {
        pointHand("pick_lemon");
        input("lemon", true, false);
    }
}

void Step2_Kinmuddle::actHintN() {
    const std::string& w = nextAction();
    if (w == "n_nanny1") {
        pointHand("nanny1");
    } else if (w == "n_rufo1") {
        // A parent with mouseChildren off blocks its children, so the crib must let events through
        // before the Rufo inside it can be picked. The nanny's and the chair's Rufo below need the
        // same pair of calls.
        mc("crib").mouseChildren = true;
        input("crib.rufo", true, false);
    } else if (w == "n_rufo2") {
        pointHand("pick_rufo");
        mc("nanny3").mouseChildren = true;
        input("nanny3.rufo", true, false);
    } else if ((w == "n_Dbib" && carries("Dbib")) || (w == "n_toy1" && carries("Dtoy1"))) {
        // Shown only once the bib or the toy is already being carried; before that, opening the
        // bubble gives no hand for these two wishes.
        pointHand("give_rufoC");
    } else if (w == "click_tray") {
        pointHand("click_tray");
        input("hitTray", true, false);
    }
}

void Step2_Kinmuddle::actHintM() {
    // Both of Rufo's sounds stop when his bubble is opened, whichever wish it holds.
    stopEffect(S::SOUND_NORMALM);
    stopEffect(S::SOUND_EFFORTM);
    if (nextAction() == "m_rufo1") {
        pointHand("pick_rufoN");
        mc("nanny5").mouseChildren = true;
        input("nanny5.rufo", true, false);
    } else if (nextAction() == "m_rufo2") {
        mc("chair").mouseChildren = true;
        input("chair.rufo", true, false);
    }
}

// The wrong drop: hint hand and zone resets, and the copies that stay carried.

void Step2_Kinmuddle::wrongDropSteps() {
    // A reset needs the carried copy, its own wish and an open bubble together. Food dropped wide
    // during h_DfoodH1 puts the hand back and shuts hitFoodH2, while the bib and the first toy
    // have no zone to shut.
    const std::string& w = nextAction();
    if (carries("DfoodH1") && w == "h_DfoodH1" && isOpen("hintH")) {
        pointHand(1);
        input("hitFoodH2", false, false);
    } else if ((carries("Dbib") && w == "n_Dbib" && isOpen("hintN")) ||
               (carries("Dtoy1") && w == "n_toy1" && isOpen("hintN"))) {
        pointHand(1);
    } else if (carries("Dglass1") && w == "h_Dglass1" && isOpen("hintH")) {
        pointHand(1);
        input("hitGlass2", false, false);
    }
}

bool Step2_Kinmuddle::refusesReturn() {
    const std::string& w = nextAction();
    // Reads the frame of the dragged object only when it is the spoon. Otherwise 0 stands in,
    // which matches neither spoon test below.
    const int spoon = carries("Dspoon") ? dragObject()->currentFrame() : 0;
    // True keeps the copy in hand after a wrong drop. A spoon on frame 2 belongs to m_Dfood1 and
    // one on frame 3 to n_Dfood2, and both need the hand on nanny5; the tray stays carried under
    // any wish.
    return (carries("Dremote") && isOpen("hintH") && (w == "h_Dremote2" || w == "h_Dremote3")) ||
           (spoon == 2 && handOn("nanny5") && w == "m_Dfood1") ||
           (spoon == 3 && handOn("nanny5") && w == "n_Dfood2") ||
           (carries("Dlemon") && w == "h_Dlemon" && isOpen("hintH")) || carries("Dtray");
}

// Ladders.

int Step2_Kinmuddle::nuviPlace() const {
    const int at = placeOf("H");
    return at <= 3 ? at : 0; // the closing place takes no step
}

MoodLadder Step2_Kinmuddle::nuviLadder(int place) const {
    return place == 3 ? waitingFamily() : plainFamily();
}

MoodLadder Step2_Kinmuddle::nuviJump(int) const {
    return plainJump();
}

// Pairs each calm pose with its tense one, including the variants in which she holds the tray or
// Rufo. Places not listed return no pairs; at place 6, actionDoneN sends the tense pose directly.
Pairs Step2_Kinmuddle::nannyPairs(int place) const {
    switch (place) {
    case 1:
    case 2:
        return {{"normal", "tense"}, {"normal_tray", "tense_tray"}};
    case 3:
    case 5:
        return {{"normal", "tense"}, {"normal_rufo", "tense_rufo"}};
    case 4:
        return {{"normal", "tense"}};
    default:
        return {};
    }
}

// Places.

void Step2_Kinmuddle::nuviTo(int n, double x, double y, double scaleX, double scaleY) {
    showPlace("H", n);
    placeAt("hintH", x, y, scaleX, scaleY);
}

void Step2_Kinmuddle::nannyTo(int n, double x, double y, double scaleX, double scaleY, bool children) {
    const std::string clip = placeClip("N", n);
    // Read before showPlace, which may change it, and put back only when the caller asks for that.
    const bool kept = mc(clip).mouseChildren;
    showPlace("N", n);
    if (children) mc(clip).mouseChildren = kept; // her children keep theirs
    placeAt("hintN", x, y, scaleX, scaleY);
}

// The general callbacks.

void Step2_Kinmuddle::actionDoneN() {
    int at = placeOf("N");
    // Past place 6 no pose is sent and currentNanny stays as it was, so the choice below rests on
    // the clip she last had.
    if (at > 6) at = 0;
    switch (at) {
    case 1:
    case 2:
    case 3:
    case 4:
        send(placeClip("N", at), "normal");
        break;
    case 5:
        show("table1");
        // The order builds the stack from the back: the chair over the nanny, then the table over
        // the chair.
        inFrontOf("chair", "nanny5");
        inFrontOf("table1", "chair");
        send("nanny5", "normal");
        break;
    case 6:
        send("nanny6", "tense");
        break;
    default:
        break;
    }
    if (at) currentNanny = clipAt("N", at);
    // Looks for "tense" anywhere in the label, so tense_rufo and tense_tray count too. At place 6
    // the pose just sent is tense, which leads to askCalm; the normal poses of places 1 to 5 lead
    // to postN.
    const bool tense = currentNanny && currentNanny->currentLabel().find("tense") != std::string::npos;
    if (tense)
        askCalm(nanny());
    else
        postN();
}

void Step2_Kinmuddle::actionDoneH() {
    const int at = placeOf("H");
    if (at == 1) {
        send("baby1", "normal");
        // The remote appears and takes touches only for this wish. Places other than 1 to 3 keep
        // their pose, but postH still runs.
        if (nextAction() == "h_Dremote2") {
            show("remote1");
            input("remote1", true, false);
        }
    } else if (at == 2 || at == 3) {
        send(placeClip("H", at), "normal");
    }
    postH();
}

} // namespace cw::kinmuddle

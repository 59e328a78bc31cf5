/*
 * Sets up the third level and decides how its characters pose, ask and move on after an answered
 * wish. The constructor hands the constants to KinmuddleLevel, then builds the wish chain and the
 * timers. The current wish, read through nextAction, steers most of the rest: the actHint methods
 * point the hand by it, and the timers, wishAnswered and the posting methods choose poses by it.
 * Clip labels are state too, since happyCases, BtoyDone and the biscuit timer branch on what a
 * clip shows, so a renamed label must be changed in its tests as well.
 */
#include "Step3_Kinmuddle.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;

LevelConstants level3() {
    LevelConstants c = kinmuddleConstants(3, 300, 4, 9, true, "car", "end_laugh");
    c.firstWishAfter = 5;
    c.steppingHomes = {"BlockToy1"};
    c.returnPoints = {{"tele1", rt::Point{211.2, 481.8}}};
    c.hidden = {"baby2", "baby3", "baby4",  "rufo2",     "rufo3",     "rufo4",  "rufo5",
                "rufo6", "rufo7", "nanny2", "nanny3",    "nanny4",    "nanny5", "tele1",
                "skin1", "paper", "paper1", "BlockToy1", "BlockToy2", "toy11",  "toy123"};
    // These names are what playEffects is given, while stopEffect takes the sound constant itself,
    // so "musicalToy" is started by name and stopped as SOUND_TOYMUSIC.
    c.cues.add({{"rufoEfforts", play(S::SOUND_EFFORTM)},
                {"doorOpen", play(S::SOUND_OPENDOOR)},
                {"doorClose", play(S::SOUND_CLOSEDOOR)},
                {"phoneRing", play(S::SOUND_PHONE)},
                {"tearPaper", play(S::SOUND_TEAR)},
                {"throwSkin", play(S::SOUND_THROWBANANA)},
                {"musicalToy", play(S::SOUND_TOYMUSIC)},
                {"teleWalk", play(S::SOUND_TELE)},
                {"levelUp", play(S::SOUND_LEVELUP)},
                {"shower", play(S::SOUND_SHOWER)},
                {"eat", play(S::SOUND_EAT)},
                {"car", play(S::SOUND_CAR)},
                {"cubeFall", play(S::SOUND_CUBEFALL)},
                {"nannyScream", play(S::SOUND_OUCH)},
                {"nannyShock", play(S::SOUND_SHOCKN)},
                {"nannyThink", play(S::SOUND_THINKN)},
                {"mouthOpen", play(S::SOUND_MOUTHOPEN)},
                {"dustbin", play(S::SOUND_DUSTBIN)}});
    return c;
}

const char* const ZONES[] = {"hitBaby2", "hitBaby3", "hitBaby4",  "hitCar",    "hitRufo1",  "hitRufo3",
                             "hitRufo4", "hitRufo5", "hitNanny1", "hitNanny2", "hitNanny3", "hitNanny4"};

} // namespace

Step3_Kinmuddle::Step3_Kinmuddle() : KinmuddleLevel(level3()) {
    chain();
    makeTimers();
}

void Step3_Kinmuddle::levelSetScreen() {
    send("baby1", "normal");
    send("nanny1", "normal");
    // Rufo starts in the pose "toy123" while the clip of that name is in the hidden list. The
    // m_Dtele answer reverses both at once, putting him back to "normal" and showing the clip.
    send("rufo1", "toy123");
    for (const char* name : {"baby2", "baby3", "baby4", "rufo2", "rufo3", "rufo4", "rufo5", "rufo6", "rufo7",
                             "nanny2", "nanny3", "nanny4", "nanny5"})
        mc(name).mouseEnabled = false;
    // The zones start deaf to the mouse, so a zone must be switched on before it can take part.
    for (const char* zone : ZONES)
        input(zone, false, false);
}

// Puts all three characters at their place 1, which later standsAt and placeOf tests depend on.
// The toy music begun here is stopped by the m_Dtele answer in wishAnswered.
void Step3_Kinmuddle::levelInit() {
    place("H", 1);
    place("N", 1);
    place("M", 1);
    playEffects("musicalToy");
}

void Step3_Kinmuddle::decideFirstAction() {
    send("baby1", "normal");
    // The wish is set before the bubble is posted, because actHintH reads nextAction to know where
    // to point.
    next("h_baby1");
    postH();
}

std::string Step3_Kinmuddle::askerOf(const std::string& wish) const {
    // This wish is Rufo's, as actHintM shows, but its name lacks the "m_" that his other wishes
    // start with, so it is settled here before the kit's rule is tried.
    if (wish == "click_toy1") return "M";
    return SingleWishKit::askerOf(wish);
}

// The level timers, counted by the kit after the happy pause in the count they share, loopCnt; each
// runs out when the count lands on its length, and one that passes it, or whose condition is unmet
// then, counts on and never runs out.
void Step3_Kinmuddle::makeTimers() {
    auto timer = [this](const char* name, int length, FrameTimer::Action done) -> FrameTimer& {
        return sceneTimer(name, length, std::move(done)).exactly();
    };
    // The pose that answers the wish now set, after that wish's own count.
    timer("wishAnswered", 0, [this] { wishAnswered(); })
        .lengthFrom([this] {
            // Each wish with a length here has a branch in wishAnswered, and the two lists must be
            // kept in step. A wish with a branch but no length would get -1, which a count going
            // up from 0 never lands on, so its answer would not come.
            const std::string& w = nextAction();
            if (w == "m_Dtele" || w == "m_rufo2") return 12;
            if (w == "m_rufo3") return 11;
            if (w == "n_seperate") return 15;
            if (w == "n_nanny1" || w == "n_Dmobile") return 4;
            if (w == "h_Dskin" || w == "n_paper") return 3;
            return -1;
        })
        .at(3, [this] {
            // Frame 3 is also the full length for h_Dskin and n_paper, so this step must check the
            // wish. For m_rufo2 Rufo looks at Nuvi on frame 3 and returns to "normal" on frame 12,
            // when the timer runs out.
            if (nextAction() != "m_rufo2") return;
            send("rufo1", "look_baby2");
            rufoQuiet();
            playEffects("rufoNormal");
        });
    timer("biscuitBitten", 4, [this] {
        // One timer serves both children, told apart by place and pose. It keeps the shared count
        // when it runs out, so each bite clears loopCnt itself; otherwise wishAnswered would start
        // at 4 and could never land on a length of 3 or 4.
        if (standsAt("M", 4) && labelIs("rufo4", "Dbiscuit")) {
            loopCnt = 0;
            send("rufo4", "eat_biscuit");
        } else if (standsAt("H", 3) && labelIs("baby3", "normal_biscuit")) {
            loopCnt = 0;
            send("baby3", "eat_biscuit");
            startTimer("wishAnswered");
        } else {
            startTimer("biscuitBitten"); // counts on past its length
        }
    }).keepsCount();
    timer("rufoCalms", 20, [this] {
        send("rufo3", "normal");
        request(rufo());
    });
    timer("rufoCrawlsOff", 12, [this] {
        hide("rufo1");
        input("rufo1", false, false);
        // rufoTo sets the new flag but leaves the old one, so place 1 is cleared by hand; without
        // this Rufo would stand at places 1 and 2 at once.
        setPlaceFlag("M", 1, false);
        rufoTo(2);
        send("rufo2", "crawl");
        mc("rufo2.m2").gotoAndPlay(2);
    });
}

void Step3_Kinmuddle::wishAnswered() {
    // Only the m_ branches request Rufo's next wish here. The others just set poses, clips and
    // sounds, so the story has to be carried on from elsewhere.
    const std::string& w = nextAction();
    if (w == "m_Dtele") {
        send("rufo1", "normal");
        show("toy123");
        stopEffect(S::SOUND_TOYMUSIC);
        request(rufo());
    } else if (w == "m_rufo2") {
        send("rufo1", "normal");
        show("tele");
        request(rufo());
    } else if (w == "n_nanny1") {
        hide("BlockToy");
        send("rufo4", "break_toy");
    } else if (w == "h_Dskin") {
        send("nanny2", "pamper");
        send("baby2", "think1");
        say("hintH", "think1");
    } else if (w == "m_rufo3") {
        send("rufo4", "normal");
        stopEffect(S::SOUND_CRYM);
        request(rufo());
    } else if (w == "n_seperate") {
        send("bath", 2);
        stopEffect(S::SOUND_SHOWER);
        playEffects("doorOpen");
        show("nanny3");
        input("nanny3", true, false);
        place("N", 3);
        send("nanny3", "come_out");
    } else if (w == "n_Dmobile") {
        send("rufo5", "tease");
        send("baby2", "tease");
    } else if (w == "n_paper") {
        send("nanny4", "oh_no");
    }
}

// Returns true when a pose was dealt with here. Each such case first puts the laughing or clapping
// clip back to "normal", so the same pose is not matched again on the next call.
bool Step3_Kinmuddle::happyCases() {
    if (labelIs("baby2", "laugh")) {
        playEffects("stopLaugh");
        send("baby2", "normal");
        restartWait(nuvi());
        placeAt("hintN", 210, 96, 1, 1);
        actionDoneN();
        return true;
    }
    if (labelIs("baby2", "clap")) {
        playEffects("stopClap");
        send("baby2", "normal");
        restartWait(nuvi());
        return true;
    }
    if (labelIs("baby4", "laugh")) {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGHM);
        send("baby4", "normal");
        restartWait(nuvi());
        send("rufo3", "normal");
        send("nanny1", "shock");
        show("mobile");
        send("mobile", 1);
        return true;
    }
    // Changing the label makes this a one-time step, and returning false leaves the ending to the
    // kit. The new label is the one given with "car" in the level constants.
    if (labelIs("car", "nuvi_rufo")) {
        restartHappyCount(); // the pause runs on over the closing laugh
        send("car", "end_laugh");
    }
    return false;
}

// Bubbles.

void Step3_Kinmuddle::actHintH() {
    const std::string& w = nextAction();
    if (w == "h_baby1") {
        pointHand("baby1");
    } else if (w == "h_Dbiscuit") {
        pointHand("click_biscuit");
        // The biscuit is a child of Rufo's clip, so the parent must let its children take the
        // mouse as well as the biscuit having its own input on. The rufo, tele and toy1 picks
        // below work the same way.
        mc("rufo4").mouseChildren = true;
        input("rufo4.biscuit", true, false);
    } else if (w == "h_baby8") {
        pointHand("baby4");
    } else if (w == "h_DBtoy1" || w == "h_DBtoy4" || w == "h_DBtoy5" || w == "h_DBtoy6") {
        // Dropping "h_" from "h_DBtoy4" leaves the copy's name, "DBtoy4", and its last digit gives
        // the clip "toy4". Nothing is pointed at while that copy is already being carried.
        const std::string copy = w.substr(2); // "DBtoy4"
        if (!carries(copy)) pointHand(std::string("toy").append(1, copy.back()));
    } else if (w.rfind("h1_DBtoy", 0) == 0) {
        // For these wishes the hand's target has the same name as the whole wish, so no name is
        // built.
        pointHand(w);
    }
}

void Step3_Kinmuddle::actHintN() {
    const std::string& w = nextAction();
    if (w == "n_rufo2") {
        pointHand("pick_rufo1");
        mc("nanny2").mouseChildren = true;
        input("nanny2.rufo", true, false);
    } else if (w == "n_seperate") {
        pointHand("seperate_both");
    } else if (w == "n_bath1") {
        // The pencil also needs the bubble to be showing it, as the wish alone can be set before
        // the picture appears.
        pointHand("click_bath1");
    } else if (w == "n_Dpencil" && !carries("Dpencil") && hintShows("hintN", "n_Dpencil")) {
        pointHand("pencil");
    } else if (w == "n_Dmirror" && !carries("Dmirror")) {
        pointHand("mirror");
    }
}

void Step3_Kinmuddle::actHintM() {
    // Rufo's own sounds are silenced whatever the wish is, even when no hand is pointed below.
    stopEffect(S::SOUND_NORMALM);
    stopEffect(S::SOUND_EFFORTM);
    const std::string& w = nextAction();
    if (w == "m_tele1") {
        pointHand("pick_tele");
        mc("rufo1").mouseChildren = true;
        input("rufo1.tele", true, false);
    } else if (w == "click_toy1") {
        pointHand("click_toy1");
        mc("rufo5").mouseChildren = true;
        input("rufo5.toy1", true, false);
    } else if (w == "m_fish") {
        pointHand("fish");
    }
}

// The wrong drop: a block from the heap and the walking toy stay carried; the hand points again.

bool Step3_Kinmuddle::refusesReturn() {
    // targetObject can be null, so it is tested before its name is read. The block also needs Nuvi
    // at place 2, her bubble open and an h1_ wish; if one of these fails, the block is not
    // refused.
    const bool heap = targetObject() && targetObject()->name == "BlockToy1" && standsAt("H", 2) &&
                      isOpen("hintH") && nextAction().find("h1_DBtoy") != std::string::npos;
    return heap || (carries("Dtele") && isOpen("hintM") && nextAction() == "m_tele2");
}

void Step3_Kinmuddle::returned() {
    const std::string& w = nextAction();
    // The hint methods skip the hand while the piece is carried, so it is pointed again here. The
    // tests need carries to still name the piece: "DBtoy4" with the wish "h_DBtoy4" points at
    // "toy4".
    for (const char* digit : {"4", "5", "6", "1"})
        if (carries(std::string("DBtoy") + digit) && w == std::string("h_DBtoy") + digit && isOpen("hintH"))
            pointHand(std::string("toy") + digit);
    if (carries("Dpencil") && w == "n_Dpencil" && isOpen("hintN") && hintShows("hintN", w))
        pointHand("pencil");
    if (carries("Dmirror") && w == "n_Dmirror" && isOpen("hintN") && hintShows("hintN", w))
        pointHand("mirror");
}

// Ladders.

MoodLadder Step3_Kinmuddle::nuviLadder(int) const {
    return plainFamily();
}

MoodLadder Step3_Kinmuddle::nuviJump(int) const {
    return plainJump();
}

Pairs Step3_Kinmuddle::nannyPairs(int place) const {
    // Each pair goes from a calm pose to its tense one. The extra pairs keep what she holds in
    // view: at place 4, "normal_paper" becomes "tense_paper" and not plain "tense".
    Pairs pairs{{"normal", "tense"}};
    if (place == 1) pairs.push_back({"normal_pencil", "tense_pencil"});
    if (place == 2) pairs.push_back({"normal_biscuit", "tense_biscuit"});
    if (place == 4 || place == 5) pairs.push_back({"normal_paper", "tense_paper"});
    return pairs;
}

// Places.

void Step3_Kinmuddle::nuviTo(int n, double x, double y) {
    showPlace("H", n);
    placeAt("hintH", x, y, 1, 1);
}

void Step3_Kinmuddle::nannyTo(int n, double x, double y, double scaleX, double scaleY) {
    showPlace("N", n);
    placeAt("hintN", x, y, scaleX, scaleY);
}

void Step3_Kinmuddle::rufoTo(int n) {
    // Only the new clip is dealt with, so a caller moving Rufo must hide his old clip and clear
    // its flag, as rufoCrawlsOff does.
    const std::string clip = placeClip("M", n);
    show(clip);
    input(clip, true, false);
    setPlaceFlag("M", n, true);
}

void Step3_Kinmuddle::towerStep() {
    // The tower stays hidden until something shows it again, as BtoyDone does before reading the
    // new frame's label.
    hide("BlockToy");
    mc("BlockToy").nextFrame();
}

// Posting.

void Step3_Kinmuddle::actionDoneH() {
    close("hintH");
    // Place 1 is left out, so a Nuvi still standing there keeps her pose.
    for (int n : {2, 3, 4})
        if (standsAt("H", n)) {
            send(placeClip("H", n), "normal");
            break;
        }
    ask(nuvi());
}

void Step3_Kinmuddle::actionDoneN() {
    close("hintN");
    const std::string& w = nextAction();
    // A place above 5 becomes 0, which leaves her pose and currentNanny as they were; the test at
    // the end then uses the nanny set earlier.
    const int at = placeOf("N") <= 5 ? placeOf("N") : 0;
    std::string label = "normal";
    switch (at) {
    case 1:
        label = w == "n_Dmirror" ? "normal_pencil" : w == "n_nanny6" ? "tense" : "normal";
        break;
    case 2:
        // The label also decides how she asks. With n_bath1 she gets "tense1", which contains
        // "tense", and so asks calmly; with n_rufo2 she gets "normal_biscuit" and asks with the
        // usual ladder.
        label = w == "n_Dbiscuit"                   ? "cry_rufo"
                : w == "n_rufo2"                    ? "normal_biscuit"
                : w == "click_nanny2"               ? "slipped"
                : w == "n_bath1" || w == "n_nanny3" ? "tense1"
                                                    : "normal";
        break;
    case 4:
        label = w == "n_nanny7" ? "tense_paper" : w == "n_paper" ? "tense" : "normal";
        break;
    case 5:
        label = w == "n_dustbin" ? "tense_paper" : "normal";
        break;
    default:
        break;
    }
    if (at) {
        currentNanny = clipAt("N", at);
        currentNanny->gotoAndStop(label);
    }
    // A nanny who is tense already waits calmly: her ladder has nothing left to climb.
    if (currentNanny && currentNanny->currentLabel().find("tense") != std::string::npos)
        askCalm(nanny());
    else
        ask(nanny());
}

void Step3_Kinmuddle::BtoyDone() {
    show("BlockToy");
    send("baby2", "normal");
    calm(nuvi());
    const std::string tower = mc("BlockToy").currentLabel();
    const std::string& w = nextAction();
    // The order of the branches matters. "DBtoy1" with m_tele1 must come before the plain "DBtoy1"
    // case, which swaps the clips but requests nothing, and an h1_ wish is caught in between so
    // that it asks on without the swap.
    if (tower == "DBtoy1" && w == "m_tele1") {
        show("BlockToy2");
        hide("BlockToy");
        request(rufo());
    } else if (tower == "DBtoy3" && w == "m_rufo1") {
        // The clap is ended by happyCases, which looks for this label on baby2 during the happy
        // pause started here.
        send("baby2", "clap");
        playEffects("clap");
        startHappy();
    } else if (w == "h1_DBtoy5" || w == "h1_DBtoy6" || w == "h1_DBtoy1" || w == "h1_DBtoy3") {
        actionDoneH();
    } else if (tower == "DBtoy3" && shown("rufo3") && labelIs("rufo3", "tear_book")) {
        show("BlockToy");
        send("baby2", "look_rufo3");
        calm(nuvi());
        say("hintH", "think2");
    } else if (tower == "DBtoy1") {
        show("BlockToy2");
        hide("BlockToy");
    }
}

} // namespace cw::kinmuddle

/*
 * Plays the first level as a chain of wishes. The constructor sets up drops, taps and picks; each
 * is tied to a wish, and its handler sends clips to labels, switches zones and often posts the
 * next wish. For example, switchedOn posts h_nuvi1, which allows the lift to the chair, whose drop
 * posts h_book2, which a tap on hitnuvi answers. Nuvi has two clips, "nuvi" in the chair and
 * "nuvi1" on the floor, and setCurrentBaby must follow her whenever she changes place.
 */
#include "Step1_CradleweeBaby2.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradleweebaby2 {

namespace {

using S = CradleweeBaby2Sounds;

LevelConstants level1() {
    LevelConstants c = CradleweeBaby2Level::constants(1, 5, "nuvi1");
    c.zones = {"hitfloor", "hitchair", "hitswitch", "hitnuvi_1"};
    c.bubbleShownAtPost = false; // the bubble shows only when it pops up, after its delay
    return c;
}

} // namespace

// The rules are only registered here; their lambdas hold `this` and run later, so they must not
// outlive the level.
Step1_CradleweeBaby2::Step1_CradleweeBaby2() : CradleweeBaby2Level(level1()) {
    drops();
    taps();
    picks();
}

void Step1_CradleweeBaby2::levelSetInitState() {
    // Nuvi starts in the chair, so her floor clip is blanked along with the props that come into
    // play later.
    for (const char* name : {"nuvi1", "smoke", "openbook", "darkshade", "book1"})
        send(name, "blank");
    send("rufo", "sleeping");
    // Frame 2 is the covered state: the hitrufo tap for h_rufo2 tests for it, and uncover moves
    // the blanket to frame 1, after which that tap no longer answers.
    send("blanket", 2);
    playEffects("sleep");
    setCurrentBaby("nuvi");
    SetHand();
    showHint("h_book");
    setHintPos(427, 190);
}

// Tests a child of the carried copy, not the whole copy, against the target. The answer is false
// when nothing is being dragged or when either clip is not found.
bool Step1_CradleweeBaby2::copyTouches(const std::string& copyChild, const std::string& target) const {
    auto* own = dragObject() ? dragObject()->find(copyChild) : nullptr;
    auto* zone = find(target);
    return own && zone && own->hitTestObject(*zone);
}

// The part common to the three floor drops. It runs before the drop's own step, so nuvi1 is
// already the current baby when that step sends her to a pose or posts a wish.
void Step1_CradleweeBaby2::seatOnFloor() {
    zone("hitfloor", false);
    setCurrentBaby("nuvi1");
    zone("hittable", false);
}

void Step1_CradleweeBaby2::drops() {
    DropRule book{.copy = "Dobject", .asker = "H", .wish = "h_book", .target = "hittable", .then = [this] {
                      send("nuvi", "page move1");
                  }};
    // Book, toy and pen are all carried as the copy "Dobject", so the label tells them apart; it
    // has to match the one given to pickUp when the prop is lifted.
    book.copyLabel = "drag_book";
    addDrop(book);

    DropRule toy{.copy = "Dobject", .asker = "H", .wish = "h_toy", .target = "rufo.hitrufo", .then = [this] {
                     toyGiven();
                 }};
    toy.copyLabel = "drag_toy";
    toy.disablesTarget = false;
    // The toy's own hittoy child has to touch Rufo's zone; an overlap of the copy's outer edge
    // alone is not enough.
    toy.when = [this] { return copyTouches("hittoy", "rufo.hitrufo"); };
    addDrop(toy);

    DropRule pen{
        .copy = "Dobject", .asker = "H", .wish = "h_sketchpen", .target = "nuvi.hitnuvi", .then = [this] {
            send("nuvi", "color apple");
            send("openbook", "blank");
        }};
    pen.copyLabel = "drag_sketchpen";
    pen.disablesTarget = false;
    addDrop(pen);

    // Nuvi carried from the chair to the floor; her bubble closed when she was lifted.
    const auto floor = [this](const std::string& wish, std::function<void()> then) {
        // `then` is captured by value because the rule is kept after this local helper is gone.
        DropRule r{.copy = "Dnuvi", .asker = "H", .wish = wish, .target = "hitfloor", .then = [this, then] {
                       seatOnFloor();
                       then();
                   }};
        r.atOpenBubble = false;
        r.when = [this] { return copyTouches("hitnuvi", "hitfloor"); };
        addDrop(r);
    };
    floor("h_rufo", [this] {
        send("nuvi1", "sshh");
        playEffects("ssh");
    });
    floor("h_crib", [this] { send("nuvi1", "What happened"); });
    floor("h_rufo1", [this] { wantsRufoUncovered(); });

    // And back to the chair.
    const auto chair = [this](const std::string& wish, std::function<void()> then) {
        // The chair counterpart makes "nuvi" the current baby again before its follow-up runs.
        // Unlike the floor rule, it adds no touch test of its own.
        DropRule r{.copy = "Dnuvi", .asker = "H", .wish = wish, .target = "hitchair", .then = [this, then] {
                       setCurrentBaby("nuvi");
                       then();
                   }};
        r.atOpenBubble = false;
        addDrop(r);
    };
    chair("h_nuvi1", [this] { backInTheChairToRead(); });
    chair("h_nuvi4", [this] { backInTheChairSmelling(); });
}

void Step1_CradleweeBaby2::taps() {
    // Several taps share the name hitnuvi; the open wish decides which one answers, so a new one
    // needs a wish of its own.
    addTap({.name = "hitnuvi", .asker = "H", .wish = "h_nuvi5", .then = [this] { smelt(); }});
    addTap(
        {.name = "hitnuvi", .asker = "H", .wish = "h_book2", .then = [this] { send("nuvi", "pageturn3"); }});
    addTap({.name = "switchBtn", .asker = "H", .wish = "h_switch", .then = [this] { switchedOff(); }});
    addTap({.name = "hitswitch", .asker = "H", .wish = "h_switchon", .then = [this] { switchedOn(); }});
    addTap({.name = "rufo", .asker = "H", .wish = "h_rufo2", .then = [this] { uncover(); }});
    // h_pant can be met in two ways, by this tap or by selectBtn below. Both are marked as last
    // and both send nuvi1 to "happy".
    addTap({.name = "hitrufo",
            .asker = "H",
            .wish = "h_pant",
            .then =
                [this] {
                    playEffects("laugh");
                    send("nuvi1", "happy");
                },
            .last = true});
    // The tap-only wishes whose wish shows no bubble (the hidden wishes) or that test more than the wish.
    addTap({.name = "hitnuvi",
            .asker = "H",
            .wish = "h_book1",
            .then = [this] { pageTurned(); },
            .when = [this] { return clip("nuvi").currentLabel() != "page move2"; },
            .atOpenBubble = false});
    addTap({.name = "hitnuvi",
            .asker = "H",
            .wish = "h_book3",
            .then = [this] { colouringGoesOn(); },
            .atOpenBubble = false});
    // The crib's own zone works only while the blanket still covers him.
    addTap({.name = "hitrufo",
            .asker = "H",
            .wish = "h_rufo2",
            .then = [this] { uncover(); },
            .when = [this] { return clip("blanket").currentFrame() == 2; }});
    // switchedOff turns this zone on, and the tap turns it off again before the lullaby starts, so
    // one switching off gives one lullaby.
    addTap({.name = "hitnuvi_1",
            .asker = "H",
            .wish = "h_nuvi",
            .then =
                [this] {
                    zone("hitnuvi_1", false);
                    lullaby();
                },
            .atOpenBubble = false});
    addTap({.name = "selectBtn",
            .asker = "H",
            .wish = "h_pant",
            .then = [this] { laughedAtLast(); },
            .when = [this] { return clip("selectBtn").currentLabel() == "activity"; },
            .last = true,
            .atOpenBubble = false});
}

// What the open wish lets the player lift: a prop to its place, or Nuvi between the chair and the floor.
void Step1_CradleweeBaby2::picks() {
    addPick({.name = "book", .when = whileOpen("H", "h_book"), .tap = [this] { bookTaken(); }});
    for (const char* wish : {"h_rufo", "h_rufo1"})
        addPick({.name = "hitnuvi", .when = whileOpen("H", wish), .tap = [this] { nuviLiftedToTheFloor(); }});
    // For h_crib the open book is still showing, so it is cleared before the same lift as for the
    // other floor wishes.
    addPick({.name = "hitnuvi", .when = whileOpen("H", "h_crib"), .tap = [this] {
                 send("openbook", "blank");
                 nuviLiftedToTheFloor();
             }});
    for (const char* wish : {"h_nuvi1", "h_nuvi4"})
        addPick(
            {.name = "hitnuvi1", .when = whileOpen("H", wish), .tap = [this] { nuviLiftedToTheChair(); }});
    addPick({.name = "toy", .when = whileOpen("H", "h_toy"), .tap = [this] { toyTaken(); }});
    addPick({.name = "sketchpen", .when = whileOpen("H", "h_sketchpen"), .tap = [this] {
                 send("sketchpen", "blank");
                 pickUp("drag_sketchpen");
             }});
}

// The prop in the scene is blanked as its copy is picked up, so the book is not seen twice.
void Step1_CradleweeBaby2::bookTaken() {
    send("book", "blank");
    pickUp("drag_book");
    pointHand("hand_table");
}

void Step1_CradleweeBaby2::nuviLiftedToTheFloor() {
    liftNuvi("nuvi", "hitfloor");
    pointHand("hand_floor");
}

// The floor zone is switched off first, since this carry leads to the chair.
void Step1_CradleweeBaby2::nuviLiftedToTheChair() {
    zone("hitfloor", false);
    liftNuvi("nuvi1", "hitchair");
    pointHand("hand_chair");
}

void Step1_CradleweeBaby2::toyTaken() {
    send("toy", "blank");
    zone("hitfloor", false);
    pickUp("drag_toy");
    pointHand("hand_toydrop");
}

// The label "page move2" sent here is the one the h_book1 tap refuses, so further taps do nothing
// while Nuvi is on it.
void Step1_CradleweeBaby2::pageTurned() {
    send("hint.hint", "blank");
    send("nuvi", "page move2");
    send("openbook", "blank");
}

void Step1_CradleweeBaby2::colouringGoesOn() {
    send("hint.hint", "blank");
    send("nuvi", "color apple2");
}

// The button's zone goes off first, so it cannot be chosen twice; then its glow and highlight
// sound end before the laugh and the selection sound begin.
void Step1_CradleweeBaby2::laughedAtLast() {
    zone("selectBtn", false);
    send("selectBtn.btnglow", "blank");
    stopEffect(S::SOUND_HIGHLIGHT);
    playEffects("laugh");
    playEffects("highlightSel");
    send("nuvi1", "happy");
}

void Step1_CradleweeBaby2::toyGiven() {
    send("nuvi1", "normal");
    send("rufo", "toydrop");
    zone("hittable", false);
}

void Step1_CradleweeBaby2::wantsRufoUncovered() {
    send("nuvi1", "normal");
    showHint("h_rufo2");
    setHintPos(560, 190); // over Nuvi on the floor, clear of Rufo
}

// Reading resumes at h_book2, whose tap sends Nuvi to "pageturn3". The bubble returns to 427, 190,
// the place it had for h_book at the start.
void Step1_CradleweeBaby2::backInTheChairToRead() {
    mirrorHint(); // the flip the snap clip made is undone
    showHint("h_book2");
    setHintPos(427, 190);
    send("nuvi", "normal");
}

void Step1_CradleweeBaby2::backInTheChairSmelling() {
    clip("smoke").gotoAndPlay(2);
    playEffects("smell");
    send("nuvi", "smelling");
}

void Step1_CradleweeBaby2::smelt() {
    send("hint.hint", "blank");
    playEffects("smell");
    send("nuvi", "hand nose");
}

// The next wish, h_nuvi, is a hidden one, so the player is led by the hand, and the zone hitnuvi_1
// has to be on for the tap to land.
void Step1_CradleweeBaby2::switchedOff() {
    playEffects("switch");
    send("switchBtn", 2);
    send("darkshade", 3);
    zone("hitnuvi_1", true);
    hiddenWish("h_nuvi");
    pointHand("hand_nuvi1");
    send("nuvi1", "normal");
}

// The button gets frame 2 here just as in switchedOff; it is darkshade that differs, frame 3 there
// and "blank" here. The hitswitch zone that wantsTheLightBack opened is closed again.
void Step1_CradleweeBaby2::switchedOn() {
    playEffects("switch");
    send("switchBtn", 2);
    send("darkshade", "blank");
    zone("hitswitch", false);
    send("nuvi1", "normal");
    showHint("h_nuvi1");
}

void Step1_CradleweeBaby2::uncover() {
    send("blanket", 1);
    playEffects("shock");
    send("nuvi1", "shocked");
}

void Step1_CradleweeBaby2::lullaby() {
    auto& s = statics();
    send("rufo", "normal look");
    // The flag and the volume are recorded only when the change to 25 is reported as made.
    // lullabyEnds later sets 70 and clears the flag.
    if (changeMusicVolume(25, S::MUSIC_INGAME1)) {
        s.musicFlag = true;
        s.musicVol = 25;
    }
    playEffects("twinkle");
    send("nuvi1", LULLABY);
    zone("hitfloor", false);
}

// The hidden wish is answered by the hitnuvi tap that calls pageTurned, which clears the open book
// sent to frame 2 here.
void Step1_CradleweeBaby2::wantsPageTurned() {
    hiddenWish("h_book1");
    pointHand("hand_nuvi");
    send("openbook", 2);
}

void Step1_CradleweeBaby2::wantsToColourOn() {
    hiddenWish("h_book3", false);
    pointHand("hand_nuvi");
    send("openbook", "half");
}

void Step1_CradleweeBaby2::wantsTheSwitch() {
    showHint("h_switch");
    mirrorHint();
    setHintPos(560, 190); // over Nuvi on the floor, where she stays until she is carried back to her chair
}

// Undoes what lullaby set up: the music goes back from 25 to 70, the flag is cleared and the
// twinkle sound stops.
void Step1_CradleweeBaby2::lullabyEnds() {
    changeMusicVolume(70, S::MUSIC_INGAME1);
    statics().musicFlag = false;
    stopEffect(S::SOUND_TWINKLE);
}

void Step1_CradleweeBaby2::wantsTheLightBack() {
    // Only the first call acts: it finds h_nuvi and posts h_switchon, so a repeated call finds
    // another wish and leaves the scene alone.
    if (nuvi().nextAction() != "h_nuvi") return;
    showHint("h_switchon");
    zone("hitswitch", true);
    send("nuvi1", "normal");
}

// Whichever of the crib's two toy laughs ends first cuts Nuvi's "dont cry" talk short, so its looping
// talk sound is stopped here rather than left running; the toy play that the second laugh starts again
// then ends quietly, without posting the wish anew or fetching Nuvi back.
void Step1_CradleweeBaby2::toySceneEnds() {
    if (nuvi().nextAction() == "h_nuvi4") return;
    stopEffect(S::SOUND_TALK);
    // Posting h_nuvi4 is what makes the test at the top stop the next call; it also lets Nuvi be
    // lifted to the chair.
    showHint("h_nuvi4");
    send("nuvi1", "normal");
}

// Works out the hand's place afresh from the open wish and what is being carried. When no case
// matches, the hand is left where it is.
void Step1_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    if (wishIs("h_book1")) pointHand("hand_nuvi");
    // dragObject() is used without a null test from here on, so this check has to stay ahead of
    // it.
    if (!carrying()) return;
    const std::string copy = dragObject()->name;
    const std::string frame = dragObject()->currentLabel();
    auto* bubble = findClip("hint");
    // Only the book's case asks for this: its hand waits until the bubble is visible and on "end",
    // while the toy's goes by copy, label and wish alone.
    const bool shown = bubble && bubble->visible && bubble->currentLabel() == "end";
    if (copy == "Dobject" && frame == "drag_book" && wish == "h_book" && shown)
        pointHand("hand_table");
    else if (copy == "Dnuvi" && (wishIs("h_nuvi1") || wishIs("h_nuvi4")))
        pointHand("hand_chair");
    else if (copy == "Dnuvi" && wishIs("h_rufo"))
        pointHand("hand_floor");
    else if (copy == "Dobject" && frame == "drag_toy" && wish == "h_toy")
        pointHand("hand_toydrop");
}

} // namespace cw::cradleweebaby2

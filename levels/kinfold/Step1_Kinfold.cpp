// Level 1's constants, set-up, random draw, timers and clip callbacks (its picks, drops, hints and happy
// pause: Step1Wishes.cpp).

#include "Step1_Kinfold.hpp"

#include "KinfoldKit.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

// Sets up the play-room level and moves its story from one wish to the next. The constants built
// here go to the base class, and the constructor then registers callbacks, timers and rows. From
// there a method posts a wish for the heroine (H), the brother (B) or the mother (M), or starts an
// animation, and callbacks bound by name carry the story on. rArr lists the branches still to
// come, loopCnt is the counter several timers share, and lookCnt, dollCnt and rufoCont remember
// how far the story has got.
LevelConstants level1() {
    LevelConstants c = kinfoldConstants(1, 27);
    c.askers = {
        heroineAsker("nuvi"),
        brotherAsker("rufo", true,
                     {contains("cry"), exact("tissueClean"), exact("cleanRufo"), exact("powderAnim"),
                      exact("dirtyNappy")},
                     {exact("sad"), exact("sad1")}),
        motherAsker("mom", {{"normal", "tense"}}),
    };
    c.winClip = "nuvi";
    c.winLabel = "endLaugh";
    c.pickables = {"biscuit", "baloon", "lolly",  "toy1",   "toy2",  "doll", "dress",
                   "shoes",   "bird1",  "tissue", "rattle", "nappy", "pant"};
    c.noReturn = {"Drufo"};
    c.steppingHomes = {"lolly", "biscuit", "bird1", "tissue", "drawer"};
    c.returnPoints = {{"drawer", {610, 426}}};
    c.blanked = {"mom", "rufo1", "rufo2"};
    c.hidden = {"doll1", "girrafe", "girrafe1", "house", "bird1"};
    c.zones = {"hitShoe",   "hitShoe1", "hitRufo", "hitRufo1", "hitRattle", "hitRattle1",
               "hitDrawer", "hitHouse", "hitCrib", "hitDirt",  "hitDust"};
    // A sound is started by its cue name but stopped by its sound constant: playEffects("fixToy")
    // pairs with stopEffect(S::SOUND_FIXTOY). Pointing a cue at another sound means changing its
    // stop calls too, or they will stop the wrong one.
    c.cues.add({
        {"mLaugh1", play(S::SOUND_MLAUGH1)},
        {"rattle", play(S::SOUND_RATTLE)},
        {"eat", play(S::SOUND_EAT)},
        {"ball", play(S::SOUND_BALL)},
        {"dustbin", play(S::SOUND_DUSTBIN)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
        {"try", play(S::SOUND_TRY)},
        {"badSmell", play(S::SOUND_BADSMELL)},
        {"no", play(S::SOUND_NO)},
        {"mom", play(S::SOUND_MOM)},
        {"ugly", play(S::SOUND_UGLY)},
        {"talk", play(S::SOUND_TALK)},
        {"angry", play(S::SOUND_ANGER)},
        {"pump", play(S::SOUND_PUMP)},
        {"fixToy", play(S::SOUND_FIXTOY)},
        {"blast", play(S::SOUND_BLAST)},
        {"appear", play(S::SOUND_APPEAR)},
        {"drawer", play(S::SOUND_DRAWER)},
    });
    return c;
}

} // namespace

// The base and the counters are initialised before this body runs, so registerDoors binds counters
// that are already set. The lambdas registered here keep this, so the object has to stay at its
// address while they can still be called.
Step1_Kinfold::Step1_Kinfold() : KinfoldLevel(1, level1()) {
    registerDoors();
    makeTimers();
    addDrops();
    pickRows();
    addHappyCases();
}

void Step1_Kinfold::registerDoors() {
    names().bindCounter("look1", look1);
    names().bindCounter("lipCnt", lipCnt);
    names().bindCounter("dollCnt", dollCnt);
    const std::pair<const char*, void (Step1_Kinfold::*)()> calls[] = {
        {"thinkDone", &Step1_Kinfold::thinkDone},
        {"askShoes", &Step1_Kinfold::askShoes},
        {"lookNuvi", &Step1_Kinfold::lookNuvi},
        {"keepShoes", &Step1_Kinfold::keepShoes},
        {"angerShown", &Step1_Kinfold::angerShown},
        {"keepShoes1", &Step1_Kinfold::keepShoes1},
        {"baloonGiven", &Step1_Kinfold::baloonGiven},
        {"blastDone", &Step1_Kinfold::blastDone},
        {"checkGo", &Step1_Kinfold::checkGo},
        {"askRattle", &Step1_Kinfold::askRattle},
        {"girrafePlaced", &Step1_Kinfold::girrafePlaced},
        {"nuviSeeRufo", &Step1_Kinfold::nuviSeeRufo},
        {"takeRattle", &Step1_Kinfold::takeRattle},
        {"lollyDone", &Step1_Kinfold::lollyDone},
        {"birdDropDone", &Step1_Kinfold::birdDropDone},
        {"dressDone", &Step1_Kinfold::dressDone},
        {"momCallDone", &Step1_Kinfold::momCallDone},
        {"momCame", &Step1_Kinfold::momCame},
        {"askLipstick", &Step1_Kinfold::askLipstick},
        {"lipDone", &Step1_Kinfold::lipDone},
        {"nappyThrown", &Step1_Kinfold::nappyThrown},
        {"cleanDone", &Step1_Kinfold::cleanDone},
        {"tissueThrown", &Step1_Kinfold::tissueThrown},
        {"powderDone", &Step1_Kinfold::powderDone},
        {"momThinkDone", &Step1_Kinfold::momThinkDone},
        {"momWent", &Step1_Kinfold::momWent},
        {"checkCont", &Step1_Kinfold::checkCont},
        {"shoesDropDone", &Step1_Kinfold::shoesDropDone},
        {"makeNuviLaugh", &Step1_Kinfold::makeNuviLaugh},
        {"makeNuviLaugh1", &Step1_Kinfold::makeNuviLaugh1},
    };
    // fn = fn copies the member pointer into the closure. The table is a local that is gone when
    // this method returns, so a reference into it would dangle by the time a clip calls.
    for (const auto& [name, fn] : calls)
        names().bind(name, [this, fn = fn] { (this->*fn)(); });
}

void Step1_Kinfold::levelInit() {
    rArr = {"house", "pump"};
}

bool Step1_Kinfold::winShown() const {
    return labelIs("nuvi", "endLaugh") || labelIs("nuvi", "endLaugh1");
}

// The random draw: which branch comes first.
void Step1_Kinfold::decideFirstAction() {
    // The "pump" opening starts with a think, and its wish follows from thinkDone; the "house"
    // opening has no lead-in, so its wish is posted at once.
    rAct = drawBranch();
    if (rAct == "pump") {
        send("nuvi", "thinkAnim");
        calm(H());
    } else {
        post(B(), "wantHouse");
    }
}

// The pump has blown the balloon up: it hangs ready, and Rufo wishes for it.
void Step1_Kinfold::balloonBlownUp() {
    stopEffect(S::SOUND_PUMP);
    send("nuvi", "ExpNormalBaloon");
    show("baloon");
    send("baloon", 2);
    input("baloon", false, false);
    hide("stick");
    post(B(), "wantBaloon");
}

// The level's frame timers, in the order they are counted; all but the blast's count in loopCnt.
void Step1_Kinfold::makeTimers() {
    // blastDone restarts this one. Rufo cries at count 15, and the heroine looks up at 20, five
    // counts later, so her look follows the cry.
    addTimer("rufoStartled", 20, [this] { send("nuvi", "lookAnim1"); }).at(15, [this] {
        send("rufo", "cry");
        playEffects("mCry");
    });
    addTimer("balloonBlownUp", 15, [this] { balloonBlownUp(); }).countingIn(loopCnt).exactly();
    addTimer("balloonBursts", 20,
             [this] {
                 send("rufo", "blastAnim");
                 playEffects("blast");
             })
        .countingIn(loopCnt)
        .exactly();
    // Two steps run on the way to 60: the toy is mended from 10 to 30, where the mending sound is
    // stopped, and the rattle sound ends at 60, when Rufo starts to chew.
    addTimer("rufoChewsRattle", 60,
             [this] {
                 stopEffect(S::SOUND_RATTLE);
                 send("rufo", "rattleEatAnim");
             })
        .countingIn(loopCnt)
        .exactly()
        .at(10,
            [this] {
                send("nuvi", "fixToyAnim");
                playEffects("fixToy");
            })
        .at(30, [this] {
            stopEffect(S::SOUND_FIXTOY);
            send("nuvi", "toyPutDownAnim");
        });
    addTimer("nuviSmellsNappy", 10, [this] { send("nuvi", "badSmellAnim"); }).countingIn(loopCnt).exactly();
}

// Clip callbacks, in story order.

void Step1_Kinfold::thinkDone() {
    send("nuvi", "normal");
    calm(H());
    post(H(), "wantBaloon");
}

void Step1_Kinfold::askShoes() {
    post(B(), "wantShoe");
    zone("hitShoe", true);
}

void Step1_Kinfold::lookNuvi() {
    stopEffect(S::SOUND_PUMP);
    // The look counts its loops in look1, so a count left from an earlier look has to be cleared
    // before lookAnim starts.
    look1 = 0;
    send("nuvi", "lookAnim");
    calm(H());
}

// lookCnt decides what follows the look: 1 plays angryAnim, 2 plays angryBaloon with its sound,
// and from 3 on she just stays in the pipe pose.
void Step1_Kinfold::keepShoes() {
    ++lookCnt;
    send("nuvi", "ExpNormalPipe");
    if (lookCnt == 1) {
        send("nuvi", "angryAnim");
    } else if (lookCnt == 2) {
        send("nuvi", "angryBaloon");
        playEffects("angry");
    }
}

void Step1_Kinfold::angerShown() {
    send("nuvi", "ExpNormalPipe");
    auto& shoe = child("hitShoe");
    shoe.x = 407; // on the shoe Rufo wears, the right of his two glyphs
    shoe.y = 350;
    post(H(), "takeShoesAside");
}

void Step1_Kinfold::keepShoes1() {
    post(H(), "placeRufo");
}

void Step1_Kinfold::baloonGiven() {
    playEffects("mLaugh1");
    send("rufo", "playAnim");
    send("nuvi", "normal");
    calm(H());
    post(H(), "wantToy1");
}

void Step1_Kinfold::blastDone() {
    send("rufo", "sad");
    playEffects("mSob");
    show("stick");
    restartTimer("rufoStartled");
    stopEffect(S::SOUND_FIXTOY);
    calm(H());
}

void Step1_Kinfold::askRattle() {
    send("bubbleH", 1);
    send("nuvi", "ExpNormalToy1");
    post(H(), "wantRattle");
}

void Step1_Kinfold::girrafePlaced() {
    show("girrafe1");
    send("girrafe1", 2);
    send("nuvi", "clap");
    playEffects("clap");
}

void Step1_Kinfold::nuviSeeRufo() {
    stopEffect(S::SOUND_CLAP);
    send("girrafe1", 1);
    park("girrafe1");
    show("girrafe");
    send("nuvi", "lookAnim2");
    calm(H());
}

// An entry left in rArr means another branch follows, so the heroine first asks for
// keepRattleBack. With none left she goes on to the closing talk through thinkHungry1.
void Step1_Kinfold::takeRattle() {
    send("nuvi", "normal");
    calm(H());
    if (!rArr.empty())
        post(H(), "keepRattleBack");
    else
        send("nuvi", "thinkHungry1");
}

void Step1_Kinfold::lollyDone() {
    if (pending("pump")) {
        send("nuvi", "clap");
        playEffects("clap");
        show("doll1");
    }
    send("rufo", "laugh");
    playEffects("mLaugh");
    startHappy();
}

// If rArr holds just "pump", that entry is removed and the heroine wants the balloon. If it holds
// just "house", the pump test fails, the entry is removed and Rufo wants the house. Erasing
// begin() of an empty list is undefined, hence the check before the second erase; the house wish
// is posted either way.
void Step1_Kinfold::checkPath() {
    if (pending("pump")) {
        rArr.erase(rArr.begin());
        send("nuvi", "normal");
        post(H(), "wantBaloon");
        return;
    }
    if (!rArr.empty()) rArr.erase(rArr.begin());
    post(B(), "wantHouse");
}

// laugh1 and not lollyDone's laugh: what follows a happy pause is chosen by the label it ends on.
void Step1_Kinfold::birdDropDone() {
    send("rufo", "laugh1");
    playEffects("mLaugh");
    startHappy();
}

void Step1_Kinfold::dressDone() {
    send("nuvi", "dollLaugh");
    playEffects("laugh");
    startHappy();
    calm(H());
}

void Step1_Kinfold::momCallDone() {
    send("nuvi", "ExpNormalDoll1");
    send("mom", "comeAnim");
    playEffects("appear");
}

void Step1_Kinfold::momCame() {
    send("mom", "normal");
    post(M(), "giveRufo");
}

void Step1_Kinfold::askLipstick() {
    send("nuvi", "ExpNormalDoll1");
    post(H(), "wantLipStick");
}

void Step1_Kinfold::lipDone() {
    send("nuvi", "dollLaugh1");
    playEffects("laugh");
    startHappy();
}

// The nappy change is a chain of the mother's wishes: wantTissue, throwTissue, wantPowder,
// wantNappy, with cleanDone, tissueThrown and powderDone passing from one to the next.
void Step1_Kinfold::nappyThrown() {
    send("dustbin", 1);
    post(M(), "wantTissue");
}

// The used tissue goes into the player's hand, and the mother waits for it to reach the dustbin.
void Step1_Kinfold::cleanDone() {
    send("rufo2", "cleanRufo");
    auto& tissue = child("Dtissue");
    tissue.x = 280;
    tissue.y = 210;
    carryOn("Dtissue", 2);
    zone("hitDust", true);
    pointHand(11);
    // throwTissue is noted and not posted: its bubble is cancelled and the thought mark cleared,
    // since the tissue is already in the player's hand.
    noteWish(M(), "throwTissue");
    cancelBubble(M());
    markThought(M(), false);
    impatient(M());
}

void Step1_Kinfold::tissueThrown() {
    allowPicks(true);
    send("dustbin", 1);
    post(M(), "wantPowder");
}

void Step1_Kinfold::powderDone() {
    send("powder", 1);
    stopEffect(S::SOUND_MCRY);
    send("rufo2", "powderRufo");
    post(M(), "wantNappy");
}

void Step1_Kinfold::momThinkDone() {
    send("mom", "normal");
    input("mom", true, false);
    send("bubbleM", 1);
    post(M(), "placeRufo");
}

void Step1_Kinfold::momWent() {
    rufoCont = true;
}

// A hand-over between two clips: until momWent has set rufoCont, a call returns without effect,
// and a later one has to post giveBird. dollCnt is cleared so that the doll's count starts again
// from zero.
void Step1_Kinfold::checkCont() {
    if (!rufoCont) return;
    send("nuvi", "ExpNormalDoll1");
    dollCnt = 0;
    post(H(), "giveBird");
}

void Step1_Kinfold::shoesDropDone() {
    send("nuvi", "finalDollLaugh");
    playEffects("laugh");
    startHappy();
}

// If the pump branch is pending, the house branch came first. Its bird and house are put away and
// toy1 is set out for the balloon branch. The lolly then leads through lollyDone and the happy
// pause to checkPath, which asks for the balloon.
void Step1_Kinfold::checkGo() {
    if (!pending("pump")) {
        send("nuvi", "thinkHungry");
        return;
    }
    // The bridge to the balloon branch: the lolly while the heroine plays with her doll.
    send("nuvi", "ExpNormalDoll2");
    send("rufo", "sad");
    send("bird1", 4);
    hide("bird1");
    hide("house");
    show("toy1");
    send("toy1", 2);
    post(H(), "wantLolly");
}

// label has to be one that winShown tests, or the level would not count as won. The pause button
// is closed before the happy pause starts, so the ending cannot be paused from it.
void Step1_Kinfold::finalLaugh(const std::string& label) {
    send("nuvi", label);
    setBar(100);
    zone("btnPause", false);
    lastWishServed();
    send("rufo", "laugh2");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

void Step1_Kinfold::makeNuviLaugh() {
    finalLaugh("endLaugh");
    send("bird1", 2);
}

void Step1_Kinfold::makeNuviLaugh1() {
    finalLaugh("endLaugh1");
    show("rattle");
}

} // namespace cw::kinfold

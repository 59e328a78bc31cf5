#pragma once
// The machinery every level stands on, shared by both forms. Its state lives in four parts, each with
// its own operations: the scoreboard (clock, score, fill window, bonus, stars), the carrier (the carried
// copy, its glide home, the hand cursor, picking allowed), the wish book (askers, rows, the tap path,
// the single wish) and the head-up controls (popup, pause, hover, link buttons). The kit joins them to
// the stage: effect cues, the frame helpers, lifting and returning copies, serving wishes, the level
// end's records. It is not a display object: a level class gets it through BubbleLevel<Step> or
// HintLevel<Step>, which join it to the episode's level base.
//
// Operations keep the names the levels and clips use (levelTime(), gameScore(), playEffects,
// attachDragObject ...). What differs by episode is read from the KitSettings row, what differs by level
// from the LevelConstants; what a level does itself goes into the virtual hooks.

#include "episode/Progression.hpp"
#include "episode/clip/ClipTarget.hpp"
#include "episode/kit/ArtContract.hpp"
#include "episode/kit/Asker.hpp"
#include "episode/kit/Carrier.hpp"
#include "episode/kit/FrameTimers.hpp"
#include "episode/kit/HeadUpControls.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/NameBinding.hpp"
#include "episode/kit/PointerSpace.hpp"
#include "episode/kit/Scoreboard.hpp"
#include "episode/kit/WishBook.hpp"
#include "episode/kit/WishRules.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Event.hpp"
#include "runtime/EventDispatcher.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class InteractiveObject;
class MovieClip;
class Tween;
} // namespace rt

namespace cw {

class EpisodeDocument;
class LevelBase;
class SoundController;
struct EpisodeStatics;

// How a level ends: passed (on to the next) or lost.
enum class Outcome { Passed, Lost };

class LevelKit : public ClipTarget, private HeadUpControls::LevelDoor {
public:
    LevelKit(LevelBase& level, const KitSettings& settings, LevelConstants constants);
    virtual ~LevelKit();
    LevelKit(const LevelKit&) = delete;
    LevelKit& operator=(const LevelKit&) = delete;

    const KitSettings& kitSettings() const override { return settings_; }
    const LevelConstants& constants() const { return constants_; }
    EpisodeStatics& statics() const override;
    SoundController* sounds() const; // null before the episode has its controller
    // The level's own change of the music volume, of the music channel or (`music` >= 0) of one music:
    // made only while the player has the music on and the game is not paused, so it never sounds a muted
    // or paused game. True when it was made.
    bool changeMusicVolume(double percent, int music = -1);
    LevelBase& level() const { return level_; }
    EpisodeDocument* document() const override; // two parents up, or null

    // The four parts, read-only: a level changes them through the kit's named operations (below), the
    // kit's own classes through the parts' own.
    const Scoreboard& scoreboard() const { return score_; }
    const Carrier& carrier() const { return carrier_; }
    const WishBook& wishes() const { return wishes_; }
    const HeadUpControls& controls() const { return controls_; }

    // The names levels and clips read them by.
    int levelTime() const { return score_.seconds(); }
    int gameScore() const { return score_.points(); }
    int bonusScore() const { return score_.bonus(); }
    bool endGame() const { return score_.ended(); }
    bool endFlag() const { return score_.lastWishDone(); } // the clock can no longer lose the level
    bool levelPop() const { return controls_.popupShown(); }
    bool isClickable() const { return controls_.winPoseShown(); }
    const std::shared_ptr<rt::MovieClip>& dragObject() const { return carrier_.carried(); }
    const std::shared_ptr<rt::MovieClip>& targetObject() const { return carrier_.home(); }

    // Writes the clock text for `lTime` seconds: minutes and seconds, two digits each.
    void getGameTime(int lTime);
    // Writes the score text; a text that already reads so is left alone (the drivers write it each frame).
    void writeScoreText();
    static std::string clockText(int seconds);
    // Points the level's own rules give with no wish served (a stir, a bar laid in its place): scored
    // as a served wish is (updateScoreBar: `barStep`, 0: the level's; on a fill bar a step given moves it
    // at once), but no asker's wish is served by it.
    void scoreWithoutWish(int barStep = 0) { updateScoreBar(barStep); }
    // Counts the open fill window and closes it at the level's window length.
    void countDown1();
    // The bar by relative frames or to a frame; never below frame 1 or past its last frame.
    void moveBar(int frames);
    void setBar(int frame);
    int barFrame() const;

    // Effect cues: silent once the level has ended; unknown words do nothing.
    void playEffects(const std::string& cue);
    bool cuesSilent() const;
    void playEffect(int id) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;

    // What the level's clips ask by name (episode/clip/ClipTarget.hpp): their cue words are the effect
    // cues, their operations, counters and tests the level's name binding (below).
    void cueWord(const std::string& word) override { playEffects(word); }
    bool callByName(const std::string& name) override { return call(name); }
    bool binds(const std::string& name) override { return answers(name); }
    int* counterByName(const std::string& name) override { return counter(name); }
    bool testByName(const std::string& name) override { return flag(name); }

    // The name of the instance the last tap pressed.
    const std::string& str() const { return wishes_.lastTap().name; }

    // Carrying.
    virtual void attachDragObject();
    // The rule's copy (default: the tapped name's) from its home, then the rule's fix-up of the home.
    void attachDragObject(const PickRule& rule);
    virtual bool handAfterRelease() const { return true; } // the hand cursor comes back on a release
    void removeDragObject();
    virtual void attachHand(); // a level with its own hand-cursor rule overrides it
    void hideMouse();
    void showMouse();
    bool carrying() const override { return carrier_.carrying(); }
    bool returning() const; // the wrong drop's glide plays
    bool carries(const std::string& copyName) const;
    // Makes `copy` the carried copy with no home: it follows the pointer and takes no input (a carried
    // character, a prop handed over by a machine).
    void carry(const std::string& copyName);

    // A level's own changes of the parts, which it sees read-only above.
    void allowPicks(bool allowed) { carrier_.allowPicks(allowed); }
    void handFollows(bool follows) override { carrier_.handFollows(follows); }
    void setHome(std::shared_ptr<rt::MovieClip> home) { carrier_.setHome(std::move(home)); }
    void forgetHome() { carrier_.forgetHome(); } // the copy stays where it is dropped
    void leaveShownHome(const std::vector<std::string>& stepping) { carrier_.leaveShownHome(stepping); }
    void holdTaps(bool held) { wishes_.holdTaps(held); } // only the head-up buttons answer while held
    void winPose(bool shows) { controls_.winPose(shows); }
    void stopClock(bool stopped) { score_.stopClock(stopped); }
    void lastWishServed() { score_.lastWishServed(); } // the clock can no longer lose the level
    // Points the level's own rules take (a wrong answer), never below 0; the bar is the level's to move.
    void losePoints(int points) { score_.losePoints(points); }
    // The bar set outright to `frame`: the fill window a serve opened closes, so the bar stays there.
    void setBarOutright(int frame);

    // Scenes of one player level: the row's entry for the current level number, whether it carries the
    // clock, score and bar over from the scene before, and the hand-over to the next scene (false when
    // the entry names none). A scene that carries over restores them in setScreen.
    const LevelEntry* entry() const;
    bool carriesOver() const;
    bool handOver();
    // The hand-over, then this scene's play ended: the rest of the frame's work (late timers, bubble
    // delays, impatience ticks) plays nothing, so no cue of it sounds over the next scene.
    bool handOverAndEnd();
    Progression progression() const; // every write of the level number and the carry-over goes through it

    // Level end.
    int timeBonus() const; // levelTime x factor, capped, never negative
    // The popup stands where its buttons act.
    bool popupAtRest(unsigned button = Buttons::All) const { return controls_.popupAtRest(*this, button); }

    // Askers.
    Asker& asker(const std::string& suffix);
    const Asker* findAsker(const std::string& suffix) const;
    const std::deque<Asker>& askers() const { return wishes_.askers(); }
    // Posts a wish: the asker's bubble will show it after its delay. A post of the wish the asker already
    // waits with does nothing (a repeated callback posts nothing again).
    void post(Asker& asker, const std::string& wish);
    // The asker's wish noted without a bubble or a wait (a wish a later step posts, or none shows).
    void noteWish(Asker& asker, const std::string& wish) { asker.noteWish(wish); }
    // A level's own changes of its askers, which it sees read-only: a wait opened or closed by the
    // level's scene, the impatience count restarted, a queued bubble dropped, the hold flag, a shown wish
    // made a thought, the clip its poses play on, a new row for a character that takes the part.
    void openWish(Asker& asker) { asker.openWish(); }
    void closeWish(Asker& asker) { asker.closeWish(); }
    void restartWait(Asker& asker) { asker.restartWait(); }
    // The wish closed and its wait restarted: the asker calm, its impatience counted from 0 once its wish
    // opens again.
    void calm(Asker& asker) { asker.calm(); }
    // The wish open and its wait restarted: the asker's impatience counts from 0.
    void impatient(Asker& asker) {
        asker.openWish();
        asker.restartWait();
    }
    void queueBubble(Asker& asker) { asker.queueBubble(); }
    void cancelBubble(Asker& asker) { asker.cancelBubble(); }
    void holdBack(Asker& asker, bool held) { asker.holdBack(held); }
    void markThought(Asker& asker, bool thought) { asker.markThought(thought); }
    void useClip(Asker& asker, std::shared_ptr<rt::MovieClip> clip) { asker.use(std::move(clip)); }
    void recast(Asker& asker, AskerRow row) { asker.recast(std::move(row)); }
    // The asker's wish `wish` done by the level's own means, where no row can say it (a stroke counted
    // out, the last of several drops, a scene's end): served as a row serves it. False, and nothing
    // done, when the asker does not hold that wish unserved (whatever its bubble shows).
    // `barStep` moves the step bar by its own step (0: the level's).
    bool completeWish(Asker& asker, const std::string& wish, int barStep = 0);
    // Closes the asker's wish without serving it.
    void resetWish(Asker& asker);
    // Told of every wish served, as it is served (the art checks compare a bubble with what served its
    // wish): the asker and its wish, or no asker where a level scores a serve by itself; none by
    // default. It only looks: play is the same with or without it.
    using ServeWatcher =
        std::function<void(const LevelKit& kit, const Asker* asker, const std::string& wish)>;
    static void watchServes(ServeWatcher watcher);
    // One impatience tick: a rung once the period is counted out, then the count goes on.
    void reaction(Asker& asker);
    // A bubble clip has come to rest open (its callback frame): the asker whose bubble it is opens.
    virtual void bubbleOpened(rt::MovieClip& bubble) = 0;
    Asker* askerOfBubble(const rt::MovieClip& bubble);
    // Wishes served by rows: a drop of a carried copy, a tap on an instance.
    using Gate = std::function<bool()>; // a row's further test of the level
    // A row's test: the asker's wish `wish` open by the form's test, where the row itself serves none of
    // it (a pick that lifts what the wish asks for).
    Gate whileOpen(const std::string& suffix, const std::string& wish) const;
    void addDrop(DropRule rule) { wishes_.addDrop(std::move(rule)); }
    void addTap(TapRule rule) { wishes_.addTap(std::move(rule)); }
    // Picks by name and what a pick prepares, as rows.
    void addPick(PickRule rule) { wishes_.addPick(std::move(rule)); }
    void addProp(PropRule rule) { wishes_.addProp(std::move(rule)); }
    void addDrops(std::vector<DropRule> rules);
    void addPicks(std::vector<PickRule> rules);
    void addProps(std::vector<PropRule> rules);
    // The asker's wish is `wish`, open to serving by the form's test (its bubble on "canAct", or
    // visible on "end" with the wish's label).
    virtual bool wants(const Asker& asker, const std::string& wish) const = 0;
    // The asker's wish is `wish` and not served yet, whatever its bubble shows.
    virtual bool awaits(const Asker& asker, const std::string& wish) const;
    // One of the wishes is open to serving by the form's test.
    virtual bool wantsAny(const std::vector<std::string>& wishes) const;
    // Points the hint hand at a frame or a label; none shows nothing.
    void pointHand(int frame);
    void pointHand(const std::string& label);
    void pointHandNone();

    // Names the clips and rule tables reach the level by (see NameBinding), bound once when it is built.
    NameBinding& names() { return names_; }
    // Runs the operation bound to `name`, else the per-asker operation the name makes of a kit operation
    // and an asker's suffix (actHintM, resetPeraH), else the impatience ticks and loop-sound clean-ups
    // the askers are given by that name ("BabyReaction", "stopBabyLoopSounds"); false and a report
    // when the name is none of these.
    bool call(const std::string& name);
    bool answers(const std::string& name) const; // `call` would find something to run
    int* counter(const std::string& name);       // null and a report when not bound
    // A count shared by name between the level's code, its timers and its clips (the loop counters
    // loopCnt, loopCntH ... that several poses count in and the level resets): made at 0 when first named.
    int& sharedCount(const std::string& name) { return names_.addCounter(name); }
    bool flag(const std::string& name) const; // false and a report when not bound

    // Frame timers (see FrameTimers), counted each frame before the level's own per-frame step.
    FrameTimer& addTimer(std::string name, int length, FrameTimer::Action done);
    FrameTimer& timer(const std::string& name); // reported, and a spare stopped timer, when not made
    void startTimer(const std::string& name) { timer(name).start(); }
    void restartTimer(const std::string& name) { timer(name).restart(); }
    void stopTimer(const std::string& name) { timer(name).stop(); }
    bool timerRuns(const std::string& name) const;

    // A whole number from min to max, each equally likely, from the run's seedable source.
    static int randomRange(int min, int max);

    // The level's art contract now (episode/kit/ArtContract.hpp): the kit's fixed names and those the
    // level's rows and constants give it, which the kit reaches in the level's art and by no other path.
    std::vector<ArtName> artNames() const;
    // Told of every name the kit reaches in the level's art, as it reaches it (a test compares them with
    // the contract): `contracted` for a name the kit takes from the level's rows, constants and choices,
    // which its contract lists; not for a name a level hands a kit operation itself (`carry`). None by
    // default. It only looks.
    using ArtWatcher = std::function<void(const LevelKit& kit, const std::string& path, bool contracted)>;
    static void watchArt(ArtWatcher watcher);

    // A named child of the level, by dotted path: reported and a quiet stand-in when missing.
    rt::MovieClip& clip(const std::string& path) const;
    rt::MovieClip* findClip(const std::string& path) const; // null when missing, no report
    // The frame helpers of every level, on its instances by dotted path (reported when missing).
    void show(const std::string& name, bool visible = true);
    void hide(const std::string& name) { show(name, false); }
    bool shown(const std::string& name) const;
    void input(const std::string& name, bool self);                // its own pointer input
    void input(const std::string& name, bool self, bool children); // and its children's
    // The one switch of a drop zone: it takes pointer input or not.
    void zone(const std::string& path, bool takesInput) { input(path, takesInput); }
    void send(const std::string& name, const std::string& label); // to the label, stopped
    void send(const std::string& name, int frame);
    void playFrom(const std::string& name, int frame);
    void playFrom(const std::string& name, const std::string& label);
    // The same for an instance that may be missing (a pose inside a holder standing on an empty frame):
    // nothing happens and nothing is reported then.
    void sendIfThere(const std::string& name, const std::string& label);
    void playFromIfThere(const std::string& name, int frame);
    void playFromIfThere(const std::string& name, const std::string& label);
    bool labelIs(const std::string& name, const std::string& label) const;
    bool labelHas(const std::string& name, const std::string& text) const;
    int frameOf(const std::string& name) const;
    // The stage pointer, and whether it lies within the bounds of the named object.
    static rt::Point pointer();
    bool pointerOver(const std::string& path) const;

protected:
    // Hooks for the level's own content.
    virtual void actProp() {}
    virtual bool pickRefused() { return false; } // a level's extra refusal of picks
    virtual std::string homeFor(const std::string& name) { return name; }
    virtual std::string copyFor(const std::string& name) { return defaultCopyOf(name); }
    static std::string defaultCopyOf(const std::string& name) { return "D" + name; }
    // Every copy and every home that copyFor and homeFor may choose for a pick of `name`, for the art
    // contract: by default the one each chooses. A level that chooses otherwise lists all it may choose.
    virtual std::vector<std::string> copiesFor(const std::string& name) const {
        return {defaultCopyOf(name)};
    }
    virtual std::vector<std::string> homesFor(const std::string& name) const { return {name}; }
    // The names whose tap reactions lift a copy by attachDragObject(), beside the rows' own picks.
    virtual std::vector<std::string> liftedByReactions() const { return {}; }
    virtual void returned() {}                     // the glide home ended: hint hand and zones back
    virtual void wrongDropSteps() {}               // a wrong drop, before the copy goes home or stays
    virtual bool refusesReturn() { return false; } // this copy stays on the pointer at this wish
    virtual void beforeReturn() {}                 // a wrong drop sends the copy home: hint hand resets
    virtual void onNext() {}                       // popup extras (level numbers, flags)
    virtual void onReplay() {}
    virtual bool hudTap(const std::string& name); // the episode's link buttons; a level's further HUD names
    virtual void rungDue(Asker&) {}               // an asker's impatience period is out: before its rung
    virtual void lifted() {}                      // a pick: after the rule's fix-up, before actProp
    // The asker a row's wish is asked by: the row's own (the single-wish form: the wish's, where the
    // row names none).
    virtual const Asker* askerFor(const std::string& suffix, const std::string& wish) const;
    // The names of the form's own rows in the art contract (happy cases, places); none by default.
    virtual void formArt(std::vector<ArtName>&) const {}

    // The form's opening of the asker's wait, which a clip calls by name (actHintH ...).
    virtual void actHint(Asker& asker) = 0;

    virtual void penaltyAndJumps(); // a wrong drop's bar cost and mood jumps; a level may price it itself
    virtual void closeBubble(Asker& asker) = 0; // the form's way of closing a served wish's bubble
    bool winShown() const override { return false; }
    static std::string targetName(rt::Event& event);
    static rt::InteractiveObject* inputOf(rt::DisplayObject* object); // null when it takes no pointer input

private:
    // The kit's own steps and state, out of a level's reach: the forms are the kit's own classes.
    friend class BubbleKit;
    friend class HintKit;
    friend class SingleWishKit;
    friend struct PartsForTests; // a test sets the clock and the score of a case (defined below)

    // The parts to change: the kit's own classes and a test's hand reach them so.
    Scoreboard& scoreboardToChange() { return score_; }
    Carrier& carrierToChange() { return carrier_; }
    WishBook& wishesToChange() { return wishes_; }
    HeadUpControls& controlsToChange() { return controls_; }

    // The asker's wish served, once: false (and nothing done) when there is no wish or it was served.
    // A level serves through a row or completeWish, never through this step.
    virtual bool serve(Asker& asker);

    // Shared steps of the two forms.
    // The level's art against the kit's contract, at its start: each breach reported. Art read from the
    // build's prepared form was checked by the build (every level started on it), so it is passed over
    // unless checkArtAtEveryStart (ArtContract.hpp) is on.
    void checkArt() const;
    // A name of the art contract where the level's art has it now, or null: the kit's one way to the
    // level's art, the art watcher told first. Taken hundreds of thousands of times a run: one branch
    // while nothing watches.
    rt::DisplayObject* artObject(const std::string& path) const {
        if (watchingArt_) [[unlikely]]
            tellArtWatcher(path, true);
        return art_.find(path);
    }
    rt::MovieClip* artClip(const std::string& path) const final {
        rt::DisplayObject* object = artObject(path);
        return object ? object->asMovieClip() : nullptr;
    }
    // The copies and homes of the default picks and of the pick rows that name none, in the contract.
    void pickArt(std::vector<ArtName>& names) const;
    // A name a level hands a kit operation itself, through the same watched way.
    rt::DisplayObject* namedByLevel(const std::string& path) const;
    // The row's name, or, where the row names none, the level's own choice `name`: both in the contract.
    rt::DisplayObject* rowOrOwn(const std::string& fromRow, const std::string& name) const;
    bool endsOnPopup() const; // a scene that only hands over to the next never shows the popup
    void kitSetScreen();
    void kitInitCommon();
    void clockTick(bool& reachedZero);
    void fillBarStep();
    bool pauseTap() { return controls_.pauseTap(*this); } // true when the whole tap is to be ignored
    bool popupTap(const std::string& name) { return controls_.popupTap(*this, name); } // a popup button
    void hoverMove(rt::Event& event) { controls_.hoverMove(*this, targetName(event)); }
    void hoverOut(rt::Event& event) { controls_.hoverOut(*this, targetName(event)); }
    void writeRecord(int bonus, bool withBonus);
    void showScoreTexts();
    void calculateStar();
    void parkHand(double x, bool stopFollowing);
    void raiseToTop(rt::DisplayObject& object);
    void stopInput() override; // the level stops taking pointer input
    void ladderStep(Asker& asker, const MoodLadder& ladder);
    void runLoopGuards(Asker& asker);
    void stopGuarded(const LoopGuard& guard); // its sound stopped: through its cue word, else by id
    void stopGuarded(const LoopGuard& guard, const EffectCue* cue); // the cue word's row found already
    void passLevel();                                               // the form's pass code through gameOver
    void placeAtPointer(rt::MovieClip& hand); // the hand cursor at the pointer, taking no input
    // A wrong drop: the copy glides home (or stays, where the level refuses), and its end.
    void setTweenValue();
    virtual void onMotionFinish();
    // The tap path's rows, handed the tap in progress.
    void runDrops(const Tap& tap); // the first drop row that lands serves its wish
    void runTaps(const Tap& tap);  // the first tap row of the name whose wish is wanted serves it
    bool runPicks(const Tap& tap); // the first pick row of the name whose test holds; false: none
    // A press event as the tap the path hands down; its name stays readable as str() after the tap.
    const Tap& beginTap(rt::Event& event);
    virtual bool dropLands(const DropRule& rule) const = 0; // the form's test of where a drop lands
    virtual void gameOverPass() = 0;

    LevelBase& level_;
    const rt::DisplayObjectContainer& art_; // the level, where the kit's lookups of its art start
    static bool watchingArt_;               // an art watcher is set
    void tellArtWatcher(const std::string& path, bool contracted) const;
    const KitSettings& settings_;
    LevelConstants constants_;
    Scoreboard score_;
    Carrier carrier_;
    WishBook wishes_;
    HeadUpControls controls_;
    FrameTimers timers_;

    bool askerOperation(const std::string& name, bool run);
    void playFound(const EffectCue* row); // a cue row's play or stop; none does nothing
    NameBinding names_;
    bool serveNoted_ = false; // the serve watcher was told of the serve whose score step comes next
    std::optional<rt::Point> handStartPointer_; // where the pointer was when the hand first followed it
    bool pointerMoved_ = false;                 // since then: the hand shows at the pointer
    PointerSpace handSpace_;                    // the pointer in the hand's parent's space
    // The form's pick of `copy` from `home`, then the rule's fix-up of the home (a rule may be null).
    virtual void pickUp(const std::string& copyName, const std::string& homeName, const PickRule* rule);
    void runProps();
    // A fitting row's wish served (none: nothing to serve), then its last-wish mark and its reaction.
    void served(const Asker* by, bool last, int barStep, const std::function<void()>& reaction);
    bool serveStepped(Asker& asker, int barStep); // serve, the bar moving by `barStep` (0: the level's)
    void noteServe(const Asker* asker, const std::string& wish); // tells the serve watcher, if any
    // One served wish: +100, the step bar's step (`barStep`, 0: the level's) or a fill window; on a fill
    // bar a step given moves the bar at once in place of the window (a score the scene hands over after).
    void updateScoreBar(int barStep = 0);
    int serveStep_ = 0; // the step of the serve under way; 0: the level's
    const Asker* holderOf(const std::string& suffix, const std::string& wish, bool atOpenBubble) const;
    WishBook::Holder holder() const;
    double parkX() const;
    const PopupRule& popupRule() const override;
    void passed() override;
    void replayed() override;
};

// A test's hand on a level's scoreboard, for a case's clock and score (tests/kit/PartsForTests.hpp).
// Defined here, whole, so that no other file can define it again with more in it. A level could name it;
// scripts/check_no_serve names a level source that does.
struct PartsForTests {
    static Scoreboard& scoreboard(LevelKit& kit) { return kit.scoreboardToChange(); }
};

} // namespace cw

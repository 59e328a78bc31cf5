#pragma once
// The single-wish variant of the bubble form: one wish for the whole level (nextAction), a frame label
// of the `hint` child of whichever bubble shows it; the wish's prefix names its asker. Each character
// stands at one of several places, each its own clip, chosen by one place flag per place. A wrong drop
// costs the bar per asker whose wish is open and whose hold flag is clear; the level's own characters
// are priced by its cost hook. The kit runs the bubble delays, the impatience ticks and mood ladders of
// the askers (a watching heroine falls back while her hold flag is set), the time-out's last second, the
// win and the tap path; a level fills in its rows and its scene.

#include "episode/kit/BubbleKit.hpp"

#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cw {

// A character's place clips: place 1 first. The place flags of `who` (an asker's suffix) choose one.
struct PlaceRow {
    std::string who{};
    std::vector<std::string> clips{};
    bool setsClipInUse = false;     // placing the character makes the place's clip its asker's clip in use
    bool moodsByPlace = false;      // each frame the asker's clip in use, ladder and jump follow its place
    bool leavesWhenCarried = false; // a pick of the asker's own copy puts it nowhere, hint hand off,
                                    // its mood sounds stopped
};

// The asker's looping mood sounds swept each frame before the scene's steps, on the clip of its place
// while it stands at a place up to `upTo`: a guard stops its sound unless the label keeps it.
struct PlaceSweep {
    std::string who{};
    int upTo = 0;
    std::vector<LoopGuard> guards{};
};

// Wishes that begin with `prefix` are asked by the asker `asker`.
struct WishPrefix {
    std::string prefix{};
    std::string asker{};
};

// What the single-wish form needs of a level beyond the kit's LevelConstants.
struct SingleWishRow {
    std::vector<WishPrefix> prefixes{}; // the first that the wish begins with names its asker
    std::string otherAsker = "H";       // the asker of a wish no prefix names
    std::vector<PlaceRow> places{};
    // The places each level's scene goes without, by the level's number: the art contract holds a level
    // to every other place of the rows.
    std::map<int, std::vector<std::string>> placesWithout{};
    bool sharedDelayCount = false;       // the bubbles' delays count on one counter (hintCnt)
    bool servesOnce = false;             // a wish is served once: the serve that comes second finds it spent
    bool costsAfterOpening = false;      // a wrong drop costs nothing until a bubble opened for the wish
    bool openingLetsTapsThrough = false; // an open bubble takes no pointer input, so taps reach the scene
    bool timersRunInWinFrame = false;    // the scene's timers still run in the frame the level is won
    std::vector<PlaceSweep> sweeps{};
};

class SingleWishKit : public BubbleKit {
public:
    using Row = SingleWishRow;
    static constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();
    SingleWishKit(LevelBase& level, const KitSettings& settings, LevelConstants constants, SingleWishRow row);
    ~SingleWishKit() override;

    // The wish. Setting it makes it a fresh wish (served once, where the row says so).
    void setWish(const std::string& wish) { wishes_.setWish(wish); }
    const std::string& nextAction() const { return wishes_.wish(); }
    bool spent() const { return wishes_.spent(); } // the wish now set was served
    // A bubble has opened for the wish now set (a wrong drop costs only then, where the row says so);
    // a fresh wrong-drop window forgets it.
    bool changeExp() const { return changeExp_; }
    void startWrongDropWindow() { changeExp_ = false; }
    void restartSharedDelay() { hintCnt_ = 0; } // the shared delay count of the bubble requests
    virtual std::string askerOf(const std::string& wish) const;
    std::string bubbleOf(const std::string& wish) const; // its asker's bubble; empty when none
    bool wants(const std::string& wish) const;           // set, not spent, its bubble on "canAct"
    bool wants(const Asker& asker, const std::string& wish) const override;
    bool awaits(const Asker& asker, const std::string& wish) const override;
    bool wantsAny(const std::vector<std::string>& wishes) const override;
    // Bubble requests: the asker's bubble shows the wish after its delay. postWish also sets the wish.
    void request(Asker& asker);
    // The asker impatient or calm (the kit's impatient, calm), then a fresh wrong-drop window and the
    // bubble requested.
    void ask(Asker& asker);
    void askCalm(Asker& asker);
    void postWish(const std::string& wish); // the wish, asked by its asker
    // A bubble opened at once on a label, closed, and asked about.
    void say(const std::string& bubble, const std::string& label);
    void close(const std::string& bubble);
    void closeFor(const std::string& wish);         // the bubble of the wish's asker, where the level has one
    bool isOpen(const std::string& bubble) const;   // on "canAct"
    bool isClosed(const std::string& bubble) const; // on its frame 1
    bool hintShows(const std::string& bubble, const std::string& label) const; // its child's label
    bool handOn(const std::string& label) const;                               // the hint hand's label

    // Places. n is 1-based; 0 puts the character nowhere (while carried).
    void place(const std::string& who, int n);
    int placeOf(const std::string& who) const; // the lowest set flag, or 0
    bool standsAt(const std::string& who, int n) const;
    void setPlaceFlag(const std::string& who, int n, bool set); // that flag alone; the lowest set counts
    std::string placeClip(const std::string& who, int n) const;
    std::shared_ptr<rt::MovieClip> clipAt(const std::string& who, int n) const; // the place clip, or null
    rt::MovieClip* placeClipObject(const std::string& who, int n) const;        // the same, not held
    void showPlace(const std::string& who, int n); // the place clip shown, its own input on, its flag set
    // Tests for rows: the character at a place (and more), the wish open among several.
    Gate at(const std::string& who, int n, Gate also = {}) const;
    Gate openAmong(std::initializer_list<const char*> wishes) const;

    // Instances, by dotted path: the level kit's frame helpers (show, input, send, labelIs ...), and:
    void placeAt(const std::string& name, double x, double y, double scaleX = KEEP, double scaleY = KEEP);
    void childIndex(const std::string& name, int index); // among the level's own children
    void inFrontOf(const std::string& name, const std::string& other);
    void behind(const std::string& name, const std::string& other);

    // The asker's looping mood sounds, all stopped.
    void stopMoodSounds(Asker& asker);
    // A copy carried as a character is (no home, never returned), on its frame when given.
    void carryCharacter(const std::string& copy, int frame = 0);

protected:
    // The level's scene, called by the form.
    virtual void sceneSteps() {}                     // per frame, after the first-wish step
    virtual void sceneTimers() {}                    // per frame, after the happy pause
    virtual void timingOut() {}                      // the clock is about to lose the level, this frame
    virtual void levelEnded() {}                     // the level has just been won
    virtual void wrongDropCosts() {}                 // a wrong drop: the level's own characters first
    virtual void scoreSteps(const std::string&) {}   // a served wish's common steps, by asker
    virtual void sideBubbleOpened(rt::MovieClip&) {} // a bubble of no asker opened
    // The place whose clip, ladder and jump an asker of a moodsByPlace row has; its ladder and jump there,
    // a function of the asker and the place alone (the kit keeps them while the place stays).
    virtual int moodPlace(const std::string& who) const { return placeOf(who); }
    virtual MoodLadder ladderAt(const std::string&, int) const { return {}; }
    virtual MoodLadder jumpAt(const std::string&, int) const { return {}; }
    // The clip in use, ladder and jump of the moodsByPlace rows' askers, from where they stand now.
    void refreshMoods();

    const SingleWishRow& row() const { return row_; }

    void penaltyAndJumps() override;
    void bubbleOpened(rt::MovieClip& bubble) override;
    void bubbleDelays() override;
    void lifted() override;
    const Asker* askerFor(const std::string& suffix, const std::string& wish) const override;
    void formArt(std::vector<ArtName>& names) const override; // and the places' clips

private:
    bool serve(Asker& asker) override; // its bubble closed, then served()
    // The wish served: +100, a fill window, the hint hand off, the level's serve steps by asker; false
    // (nothing done) once it was served, where the row serves a wish once.
    bool served();
    void levelTimers() final;
    void lateTimers() final;
    bool spentNow() const { return row_.servesOnce && spent(); }
    const PlaceRow* placeRow(const std::string& who) const;
    std::vector<bool>& flags(const std::string& who);

    SingleWishRow row_;
    std::vector<std::vector<bool>> flags_;     // per place row, flag n at index n - 1
    std::vector<GuardVerdicts> sweepVerdicts_; // per sweep, on the label of its place clip
    struct PlaceMoods {
        bool known = false;
        int at = 0;
        MoodLadder ladder{}, jump{};
    };
    std::vector<PlaceMoods> placeMoods_; // per place row: the ladders of the place last asked about
    bool changeExp_ = false;
    int hintCnt_ = 0;
    bool ended_ = false;
};

} // namespace cw

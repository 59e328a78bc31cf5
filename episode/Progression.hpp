#pragma once
// The one writer of the current level and of the carry-over between scenes. Every move through an
// episode goes through it: a level passed, lost or replayed, a scene handing over to the next, the
// document's step to the next level, the won screen, the resets, and the automatic player's jump to a
// level. It holds no state of its own: it works on the episode's statics under its settings row, so a
// Progression can be made wherever one is needed.

namespace cw {

struct EpisodeStatics;
struct EpisodeSettings;
struct LevelEntry;

// What a scene hands over to the next one: its clock, score and bar.
struct Carry {
    int time = 0;
    int score = 0;
    int bar = 0;
};

class Progression {
public:
    Progression(EpisodeStatics& statics, const EpisodeSettings& settings);
    // Without a settings row it knows no level rows: a screen step can still start the episode over.
    explicit Progression(EpisodeStatics& statics);

    int level() const;
    const LevelEntry* entry() const; // the current level's row; null for a number the episode does not know
    // The current scene starts from the carry-over: always (carries), or while its return-visit flag is set.
    bool carriesOver() const;
    Carry carry() const;

    void startAt(int level);    // a chosen level: the automatic player's --level and its resumes
    void restart();             // level 1: the welcome screen, the end screens, the resets
    int raise();                // one level on (the hint form moves itself on); the new number
    void pass();                // a player level passed: the number its row sets, if any
    void next(int maxLevel);    // the document's step after a passed level below maxLevel
    void replay();              // the popup's Replay: the row's first scene, its flags cleared
    bool handOver(Carry carry); // a scene that hands over: the carry and the next scene; false if not
    const LevelEntry* handsOverTo() const; // the row handOver would switch to now; null if it would not
    void resetCarry();                     // a fresh clock, score and bar
    void endVisit(); // the episode is dropped: level 1 and no gate left open for the next visit

private:
    bool returnVisit() const;
    bool handsOver() const;
    EpisodeStatics& statics_;
    const EpisodeSettings* settings_ = nullptr;
};

} // namespace cw

#pragma once
// The level's counts that its end reads: the clock (seconds left and the frames towards the next one),
// the score and the time bonus, the fill bar's window and pace, the stars' rank, and whether the level
// has ended or can no longer be lost. It draws nothing: the kit writes the clock text and moves the bar.

namespace cw {

class Scoreboard {
public:
    static constexpr int FRAMES_PER_SECOND = 25;

    // The clock.
    int seconds() const { return seconds_; }
    int framesIntoSecond() const { return frames_; } // frames counted towards the next second
    // The clock set to `seconds`, `frames` into the running second (a test's or a scene's hand-over).
    void setClock(int seconds, int frames);
    void setSeconds(int seconds) { seconds_ = seconds; } // the running second's frames kept
    // One frame of the clock: true when a second turned (counted down where `countsDown`). A stopped or
    // run-out clock counts nothing.
    bool tick(bool countsDown);
    bool inLastFrame() const { return seconds_ == 1 && frames_ == FRAMES_PER_SECOND - 1; }
    void stopClock(bool stopped) { clockStopped_ = stopped; } // a level's own pause of the clock
    bool clockStopped() const { return clockStopped_; }

    // The score.
    int points() const { return points_; }
    void addPoints(int n) { points_ += n; }
    void losePoints(int n); // never below 0
    void setPoints(int n) { points_ = n; }
    int bonus() const { return bonus_; }
    void setBonus(int n) { bonus_ = n; }
    // The seconds left times `factor`, capped at the score less `margin` (no cap when negative), never
    // negative.
    int timeBonus(int factor, int margin) const;
    // The stars' rank by the seconds left: 0 the best, 1 the middle, 2 the worst.
    int rank() const;

    // The fill bar's window: a served wish opens it, and while it is open the bar fills.
    void openFillWindow() { windowOpen_ = true; }
    void closeFillWindow() { windowOpen_ = false; }
    bool fillWindowOpen() const { return windowOpen_; }
    // Counts the open window, closing it at `length` frames.
    void countFillWindow(int length);
    // One frame of filling: true when the bar steps up one frame (every `period` frames).
    bool fillStep(int period);
    int& windowCount() { return windowCount_; } // the window's count, by its name for the level's clips

    // The level's end (the kit's own step: a level ends through the kit's operations).
    bool ended() const { return ended_; }
    void lastWishServed() { won_ = true; } // the clock can no longer lose the level
    bool lastWishDone() const { return won_; }

private:
    friend class LevelKit;
    friend class BubbleKit;
    void end() { ended_ = true; }

    int seconds_ = 0;
    int frames_ = 0;
    bool clockStopped_ = false;
    int points_ = 0;
    int bonus_ = 0;
    int windowCount_ = 0; // frames the fill window has been open
    int fillFrames_ = 0;  // the fill bar's frames since its last step
    bool windowOpen_ = false;
    bool ended_ = false;
    bool won_ = false;
};

} // namespace cw

#pragma once
// Level 4, the face strip: Rufo asks in his bubble for one of six faces; a strip of the faces spins and
// the player taps the stop button while the asked face stands in the middle. Nuvi makes the face it
// stopped on, and Rufo laughs or cries: a right face +100 and 15 bar frames, a wrong one -50 and -5.
// When the bar is full Nuvi rocks his crib, thanks the player and claps. The first start after the title
// screen begins with a guided tutorial turn. Nothing is carried; the turn's phases share one counter.

#include "OutingLevel.hpp"

#include <array>
#include <string>

namespace cw {
class Clip;
}

namespace cw::kinouting {

class Step4_Kinouting : public OutingLevel {
public:
    // The strip popup's last spinning frame.
    void stripTurn(Clip& pose);
    Step4_Kinouting();

    // The wished faces, turn after turn from a random start (N stands for "fr_N").
    static constexpr std::array<int, 29> FACES{1, 2, 3, 4, 5, 6, 3, 5, 2, 6, 1, 2, 4, 3, 1,
                                               2, 4, 1, 6, 5, 4, 2, 3, 1, 4, 6, 5, 3, 2};

    int randIndex = -1;
    bool smileyFlag = false;
    bool isTutorial = false;
    std::string expStr;
    bool isFlag = false;
    TimerHold textPopupReads;
    TimerHold boxOpens, rufoStopsReacting, picksAfterArrow, tutorialEnds, markShows, markHides;

    // The face the strip popup shows now, by its frame: "fr_1" .. "fr_6", or "" between two faces.
    std::string getSmiley() const;
    static std::string faceAt(int stripFrame);
    void decideExp();
    void scoreTheFace(); // the stopped face's mark: its points and bar frames

    // Clip callbacks.
    void diag1Done();
    void popUpDone();
    void setThings();
    void optMcGone();
    void expDone();
    void decideNext();
    void saeNext();
    void endLevel(); // the level's own: the closing laugh and clap

    // The clips' reactions.
    void stripShows(Clip& clip);
    void stripReady(Clip& clip);

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    void lateTimers() override;

private:
    void stopTapped();
    void stopOn(const std::string& face);
    void openBox();
    rt::MovieClip& strip() { return mc("optMc.mc"); }
};

} // namespace cw::kinouting

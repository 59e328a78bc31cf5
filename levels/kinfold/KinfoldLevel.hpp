#pragma once
// The frame the four levels of Kinfold stand on: the bubble form of the level kit with
// the episode's row. The callbacks its animation clips make, the loop counters they count in and the
// flags they test are bound by name in the kit's name binding; a clip that names one the level lacks is
// reported.
//
// It also gives the levels the short steps their stories are written in: a clip to a label or frame,
// shown or hidden, its pointer input, a zone on or off, a thing moved away; the askers' wait, a thought
// shown at once, the clip a character's mood acts on, and the draw of a random branch.

#include "Step_Kinfold.hpp"

#include "episode/kit/BubbleLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::kinfold {

class KinfoldLevel : public BubbleLevel<Step_Kinfold> {
public:
    KinfoldLevel(int number, LevelConstants constants);
    ~KinfoldLevel() override;

    int loopCnt = 0;  // shared by the level's timers and many of its clips
    int loopCnt1 = 0; // a second pass counter of the clips
    std::vector<std::string> rArr{};
    std::string rAct{};

    // A thought in the asker's bubble at once: it never opens a wait.
    void thinkNow(Asker& a, const std::string& wish);
    // A wish shown at once, which opens its wait as usual.
    void askNow(Asker& a, const std::string& wish) { showNow(a, wish); }

    Asker& H() { return asker("H"); }
    Asker& B() { return asker("B"); }
    Asker& M() { return asker("M"); }
    // The asker's wish is `wish` and its bubble stands on "canAct".
    bool canAct(const std::string& suffix, const std::string& wish);
    // The clip a character's mood acts on: the instance at `path`, or none for an empty path.
    void setCurrent(Asker& a, const std::string& path);
    bool isCurrent(const Asker& a, const std::string& path) const;

protected:
    // Story steps on the level's instances, by path.
    void step(const std::string& path, int by);
    void park(const std::string& path, double x = -500);
    // A copy handed to the pointer by the level (no home), on the given frame (0: as it stands).
    void carryOn(const std::string& copy, int frame = 0);
    // A copy handed to the pointer with a home, which a wrong drop returns it to.
    void carryFrom(const std::string& copy, int frame, const std::string& home);
    bool carriesAt(const std::string& copy, int frame) const;
    // The entry of rArr a uniform draw picks; it leaves the list.
    std::string drawBranch();
    bool pending(const std::string& branch) const { return !rArr.empty() && rArr.front() == branch; }
    // A drop row onto a character, which keeps taking taps; `when`: the level's further test.
    static DropRule onto(std::string copy, std::string asker, std::string wish, std::string target,
                         std::function<void()> then, std::function<bool()> when = {});
    // A drop row of a carried child set down at its zone: its bubble closed when it was lifted, so the
    // wish alone counts.
    static DropRule setDown(std::string copy, std::string asker, std::string wish, std::string zone,
                            std::function<void()> then);
};

} // namespace cw::kinfold

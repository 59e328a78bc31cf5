#pragma once
// The level's head-up controls: the level-up popup's buttons (inert until the popup rests where they
// act, each acting once), the pause button, the hover sound of the Next button and the episode's link
// buttons, with the state they keep: whether the popup is up, whether the hint form's win pose shows
// (pause and picks refuse then), whether the pointer rests on a hover button. What they need of the
// level comes through its LevelDoor, so the controls know no kit.

#include <string>

namespace rt {
class MovieClip;
}

namespace cw {

class EpisodeDocument;
struct EpisodeStatics;
struct KitSettings;
struct PopupRule;

class HeadUpControls {
public:
    // What the controls ask of the level they sit on.
    class LevelDoor {
    public:
        virtual const KitSettings& kitSettings() const = 0;
        virtual const PopupRule& popupRule() const = 0;
        virtual EpisodeStatics& statics() const = 0;
        virtual EpisodeDocument* document() const = 0;
        virtual rt::MovieClip* artClip(const std::string& path) const = 0; // a name of its art contract
        virtual void playEffect(int id) = 0;
        virtual void stopEffect(int id) = 0;
        virtual void stopAllEffects() = 0;
        virtual bool carrying() const = 0;
        virtual bool winShown() const = 0;
        virtual void handFollows(bool follows) = 0;
        virtual void stopInput() = 0; // the level takes no more pointer input
        // Next: the progression passed, then the level's extras and the form's pass; Replay: the
        // progression set back, then the level's extras.
        virtual void passed() = 0;
        virtual void replayed() = 0;

    protected:
        ~LevelDoor() = default;
    };

    // The level-up popup.
    bool popupShown() const { return popupUp_; }
    bool buttonUsed() const { return buttonUsed_; }
    // The popup stands where `button` acts (its stop frame or label, and its gate where it has one).
    bool popupAtRest(const LevelDoor& level, unsigned button) const;
    // True when `name` is one of the popup's buttons (whether or not it acted).
    bool popupTap(LevelDoor& level, const std::string& name);

    // The pause button: true when the whole tap is to be ignored.
    bool pauseTap(LevelDoor& level);

    // The hint form's win pose.
    void winPose(bool shows) { winPose_ = shows; }
    bool winPoseShown() const { return winPose_; }

    // The hover sound: the pointer moved onto `target` (by name), or out of it.
    void hoverMove(LevelDoor& level, const std::string& target);
    void hoverOut(LevelDoor& level, const std::string& target);
    bool hovering() const { return onButton_; }

    // The episode's link buttons, where it has them; the tap goes on through the level.
    void linkTap(LevelDoor& level, const std::string& name);

private:
    friend class BubbleKit; // the popup goes up with the kit's win, out of a level's reach
    void popupUp(bool up) { popupUp_ = up; }

    bool popupUp_ = false;
    bool buttonUsed_ = false;
    bool winPose_ = false;
    bool onButton_ = false;
};

} // namespace cw

#pragma once
// The episode's animation clips as rows of data: a library symbol and, per frame, the steps it takes
// when it shows that frame (stop, a cue word, a call of a level operation by name, a counted loop, a
// send of its character or of a level instance). One class runs every row; the level a clip serves is
// its nearest ancestor that is a level of this episode, and a clip outside a level acts only on itself.

#include "runtime/MovieClip.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cw {

class Cradlewee1Level;
class SceneClip;

using Step = std::function<void(SceneClip&)>;
using Steps = std::vector<Step>;

struct ClipRow {
    std::string symbol{};
    std::map<int, Steps> frames{};
};

class SceneClip : public rt::MovieClip {
public:
    explicit SceneClip(const ClipRow& row);
    ~SceneClip() override;

    Cradlewee1Level* level() const;
    rt::MovieClip* holder() const; // the parent clip: the character on whose label the clip stands

protected:
    void construct() override;

private:
    const ClipRow& row_;
};

namespace scene {

Step stop();
Step playFrom(int frame);
Step playFrom(std::string label);
Step cue(std::string word);
Step call(std::string operation);
Step stopSound(int id);
Step parentTo(std::string label);
Step sendTo(std::string path, std::string label); // a level instance to a label, stopped
Step sendFrame(std::string path, int frame);      // a level instance to a frame, stopped
Step playOn(std::string path);                    // a level instance plays on from where it stands
Step reveal(std::string path, bool shown = true); // a level instance shown or hidden
Step input(bool self, bool children);             // the clip's own pointer input
Step zero(std::string counter);
// Adds 1 to the level counter; the steps of the value it reaches run, else `otherwise`.
Step count(std::string counter, std::vector<std::pair<int, Steps>> cases, Steps otherwise = {});
// The usual counted pose: at `limit` it stops, sets the counter to 0 and calls `operation`.
Step countThenCall(std::string counter, int limit, std::string operation);
Step when(std::function<bool(Cradlewee1Level&)> test, Steps then, Steps otherwise = {});
Step custom(std::function<void(SceneClip&, Cradlewee1Level&)> act);

} // namespace scene

} // namespace cw

#pragma once
// The animation clips of the sibling-care levels, written as their tables are: for a library symbol, the
// steps each of its frames takes. A step acts on the clip, on its holder (the character or prop on whose
// label it sits), on the catalogue, or on the level the clip serves, `up` parents above it (2 for a pose
// of a character on the level), reached by name through the level's doors (KinfoldLevel).
//
//   pose("bodyBabyballon1_179", {{21, {stop(), holderTo("blowLoopAnim")}}})
//   pose("bodyBabynormalsitnthinkL4321copy2_155", {{25, {count("loopCnt", 3, {stop(), reset("loopCnt"),
//                                                                               done("thinkDone")})}}})

#include "screens/ClipScript.hpp"

#include "runtime/library/Symbol.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cw {

class KinfoldLevel;
class ScriptedClip;

namespace kf {

using Step = std::function<void(ScriptedClip& clip, KinfoldLevel* level)>;
using Steps = std::vector<Step>;

struct At {
    int frame = 1;
    Steps steps{};
};

// The clip's symbol and its frames' steps; `up`: how many parents above the clip its level stands.
ClipScript pose(std::string symbol, std::vector<At> frames, int up = 2);
// The greatest frame a script acts on.
int lastActingFrame(const ClipScript& script);

// The clip itself.
Step stop();
// Whether the clip itself, or its children, take pointer input.
Step selfInput(bool on);
Step childInput(bool on);
// Its holder (the parent) to a label, where it rests.
Step holderTo(std::string label);
// Sounds: a cue word through the level (silent once it has ended), or a direct stop of a catalogue id.
Step cue(std::string word);
Step cut(int id);
// The level's callback; `ifAny`: only when the level has one of that name.
Step done(std::string callback, bool ifAny = false);
// One pass counted: the counter + 1, then the steps of the count it has reached (if any).
Step count(std::string counter, std::vector<std::pair<int, Steps>> at);
Step count(std::string counter, int target, Steps steps);
// The counter + 1, then the steps whenever it is at least `from`.
Step countFrom(std::string counter, int from, Steps steps);
Step reset(std::string counter);
// Steps under a flag of the level.
Step when(std::string flag, Steps yes, Steps otherwise = {});
// Steps only on the level of that number (a clip that serves more scenes than one).
Step onLevel(int number, Steps steps);
// The level's instances: to a label or frame, shown, one frame on.
Step levelTo(std::string path, std::string label);
Step levelFrame(std::string path, int frame);
Step levelShow(std::string path, bool visible = true);
Step levelStep(std::string path, int by);
// A bubble of the level shows a label at once, without a wish (a passing thought).
Step bubbleShows(std::string bubble, std::string label);
// A thought in the asker's bubble at once, written into its wish.
Step thinks(std::string asker, std::string wish);

// The usual counted pose: at `frame` the counter + 1; at `target` the clip stops, the counter goes back
// to 0 and the level's callback runs.
At counted(int frame, std::string counter, int target, std::string callback);
// A pose that stops on its last frame and calls back.
At endsWith(int frame, std::string callback);

} // namespace kf

struct EpisodeStatics;
// Registers a table's clips under their symbols, bound to the module's library.
void registerClips(const std::vector<ClipScript>& table, EpisodeStatics& statics,
                   const rt::LibraryPtr& library);

} // namespace cw

#pragma once
// What an animation clip may ask by name of the level or screen it serves: an effect cue word, an
// operation, a counter, a test. The level kit and the episode screen implement it, so the clip steps
// (episode/clip/ClipSteps.hpp) depend on neither. Every answer may be "none": a name the target does not
// bind calls nothing, counts nothing and tests false.

#include <string>

namespace cw {

class ClipTarget {
public:
    virtual ~ClipTarget() = default;
    virtual void cueWord(const std::string& word) = 0;
    // Runs the operation bound to `name`; false when there is none.
    virtual bool callByName(const std::string& name) = 0;
    // Whether callByName would find something to run.
    virtual bool binds(const std::string& name) = 0;
    // The counter bound to `name`, or null.
    virtual int* counterByName(const std::string& name) = 0;
    // The value of the test bound to `name`; false when there is none.
    virtual bool testByName(const std::string& name) = 0;
};

} // namespace cw

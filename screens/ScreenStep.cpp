/*
 * Builds the step records that the episode tables are made of. Nothing runs here: a builder fills
 * in the fields its operation needs, and the screen acts on the steps later, in list order.
 * Builders that can yield several steps return a list, which join merges with others.
 */
#include "screens/ScreenStep.hpp"

namespace cw {

namespace steps {
namespace {
// Fields not passed here keep Step's defaults, so doc, flag, cond and link carry meaning only
// where a builder sets them afterwards.
Step make(Op op, int value = 0, std::string path = {}) {
    Step s;
    s.op = op;
    s.value = value;
    s.path = std::move(path);
    return s;
}
} // namespace

Step arm() {
    return make(Op::Arm);
}
Step disarm() {
    return make(Op::Disarm);
}
Step removeSelf() {
    return make(Op::RemoveSelf);
}
Step halt() {
    return make(Op::Halt);
}
Step click() {
    return make(Op::Click);
}
Step play(int id) {
    return make(Op::Play, id);
}
Step stop(int id) {
    return make(Op::Stop, id);
}
Steps stop(std::initializer_list<int> ids) {
    Steps list;
    // With an int argument the call below picks the single-step overload, so this does not
    // recurse.
    for (int id : ids)
        list.push_back(stop(id));
    return list;
}
Step stopAllEffects() {
    return make(Op::StopAllEffects);
}
Step stopMusic() {
    return make(Op::StopMusic);
}
Step musicVolume(int percent) {
    return make(Op::MusicVolume, percent);
}
Step effectsVolume(int percent) {
    return make(Op::EffectsVolume, percent);
}
Step doc(DocCall call) {
    Step s = make(Op::Doc);
    s.doc = call;
    return s;
}
// The flag's new state travels in value as 1 or 0.
Step set(Flag flag, bool value) {
    Step s = make(Op::SetFlag, value ? 1 : 0);
    s.flag = flag;
    return s;
}
Step currentLevel1() {
    return make(Op::CurrentLevel1);
}
Step require(Cond cond) {
    Step s = make(Op::Require);
    s.cond = cond;
    return s;
}
// Here path carries the variable's name, not the path of a clip.
Step requireVar(const std::string& name) {
    Step s = make(Op::Require, 0, name);
    s.cond = Cond::Var;
    return s;
}
Step showPointer() {
    return make(Op::ShowPointer);
}
Step hidePointer() {
    return make(Op::HidePointer);
}
Step toFrame(const std::string& path, int frame) {
    return make(Op::ToFrame, frame, path);
}
// Shares its op with toFrame: the frame number stays 0 and the label names the place instead.
Step toLabel(const std::string& path, const std::string& label) {
    Step s = make(Op::ToFrame, 0, path);
    s.label = label;
    return s;
}
Step playFrom(const std::string& path, int frame) {
    return make(Op::PlayFrom, frame, path);
}
Step nextFrame(const std::string& path) {
    return make(Op::NextFrame, 0, path);
}
// Works on its own copy, so it can wrap another builder's result: optional(hide("table")) is a
// Hide step with the mark set.
Step optional(Step step) {
    step.optional = true;
    return step;
}
Step hide(const std::string& path) {
    return make(Op::Hide, 0, path);
}
Step show(const std::string& path) {
    return make(Op::Show, 0, path);
}
// Gives one step per path, so the result has to be joined to a list rather than placed among
// single steps.
Steps hideWithoutLinks(std::initializer_list<const char*> paths) {
    Steps list;
    for (const char* p : paths)
        list.push_back(make(Op::HideWithoutLinks, 0, p));
    return list;
}
Step frameFromFlag(const std::string& path, Flag flag) {
    Step s = make(Op::FrameFromFlag, 0, path);
    s.flag = flag;
    return s;
}
Step setVar(const std::string& name, int value) {
    return make(Op::SetVar, value, name);
}
Step call(const std::string& callback) {
    return make(Op::Call, 0, callback);
}
Step open(LinkTarget target) {
    Step s = make(Op::Open);
    s.link = std::move(target);
    return s;
}
Step cardFrame() {
    return make(Op::CardFrame);
}
Step updateScore() {
    return make(Op::UpdateScore);
}
Step updateStar() {
    return make(Op::UpdateStar);
}
Step exitEntry() {
    return make(Op::ExitEntry);
}
} // namespace steps

// Keeps the order within and between the parts. Cookaroo's won init joins six steps with two from
// hideWithoutLinks, which gives eight.
Steps join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace cw

/*
 * Checks a Library that is already in memory, field by field, and adds a line to `errors` for what
 * does not hold; the library itself is not changed. checkLibraryData goes through the symbols and
 * sounds, and the check functions hand down a Place, a chain of keys and indexes that becomes text
 * only when it is needed. The range and length tests have a short inline path for a good value and
 * a cold function that calls the reporting check of JsonFields or SymbolFrames for a bad one. The
 * walks across symbols and the totals come last and run only while `errors` is empty.
 */
#include "runtime/library/LibraryDataChecks.hpp"

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/LibraryChecks.hpp"
#include "runtime/library/LookReader.hpp"
#include "runtime/library/SymbolFrames.hpp"
#include "runtime/library/SymbolReader.hpp"

#include <cmath>
#include <string_view>

namespace rt {

namespace {

// A place in the library, spelled out only when an error is said there: a field that holds costs no
// string. A place refers to the one it was made from, which must outlive it.
class Place {
public:
    // A symbol or sound of the file: its scope is spelled out only for an error too.
    Place(const LibraryWhere& file, const char* kind, const std::string& name)
        : root_(&file), kind_(kind), name_(&name) {}
    // `key` must outlive the place (a literal, or a string of the library).
    Place at(std::string_view key) const { return Place(this, key, 0); }
    Place at(std::size_t index) const { return Place(this, {}, index); }
    Place at(int index) const { return at(static_cast<std::size_t>(index)); }
    LibraryWhere where() const {
        // The chain is followed up to the root and spelled out on the way back: the x of child 3
        // becomes scope("symbol", name).at("children").at(3).at("x").
        if (!parent_) return root_->scope(kind_, *name_);
        return key_.empty() ? parent_->where().at(index_) : parent_->where().at(std::string(key_));
    }
    void error(const std::string& message) const { where().error(message); }

private:
    Place(const Place* parent, std::string_view key, std::size_t index)
        : parent_(parent), key_(key), index_(index) {}

    const LibraryWhere* root_ = nullptr;
    const char* kind_ = nullptr;
    const std::string* name_ = nullptr;
    const Place* parent_ = nullptr;
    std::string_view key_; // empty: an index
    std::size_t index_ = 0;
};

// Each check below tests a field of the place `w` (its key or index given beside it) in place; only a
// value that fails makes the call that builds the field's place and says why, so that a field that holds
// costs a comparison or two and no place at all.
[[gnu::cold, gnu::noinline]] bool numberFails(double v, const Place& w, NumberRange range) {
    // rt:: names the reporting function declared in JsonFields.hpp, not the template of the same
    // name below.
    return rt::numberWithin(v, w.where(), range);
}
template <class Key>
[[gnu::always_inline]] inline bool numberWithin(double v, const Place& w, Key key,
                                                NumberRange range = kAnyNumber) {
    return numberInRange(v, range) || numberFails(v, w.at(key), range);
}

[[gnu::cold, gnu::noinline]] bool textFails(const std::string& s, const Place& w) {
    return rt::textWithin(s, w.where());
}
template <class Key>
[[gnu::always_inline]] inline bool textWithin(const std::string& s, const Place& w, Key key) {
    return s.size() <= limits::kTextBytes || textFails(s, w.at(key));
}

[[gnu::cold, gnu::noinline]] bool frameFails(const SymbolFrames& frames, long long frame, const Place& w) {
    return frames.inRange(frame, w.where());
}
template <class Key>
[[gnu::always_inline]] inline bool inRange(const SymbolFrames& frames, const Symbol& s, long long frame,
                                           const Place& w, Key key) {
    // Frames count from 1: with 24 frames, 1 and 24 pass here, while 0 and 25 go on to
    // SymbolFrames for the message.
    return (frame >= 1 && frame <= s.frames) || frameFails(frames, frame, w.at(key));
}

void checkBox(const Rect& r, const Place& w) {
    // The && chain stops at the first bad number, so a box gives at most one line. Keys 0 to 3 are
    // the indexes in [x, y, w, h].
    numberWithin(r.x, w, 0) && numberWithin(r.y, w, 1) && numberWithin(r.width, w, 2, kNonNegative) &&
        numberWithin(r.height, w, 3, kNonNegative);
}

bool checkSpan(int from, int to, const SymbolFrames& frames, const Symbol& s, const Place& w) {
    if (!inRange(frames, s, from, w, "from") || !inRange(frames, s, to, w, "to")) return false;
    if (from <= to) return true;
    w.at("to").error("frame " + std::to_string(to) + " is before from frame " + std::to_string(from));
    return false;
}

void checkLook(const Look& look, const Place& w) {
    textWithin(look.emoji, w, "emoji");
    numberWithin(look.strokeWidth, w, "strokeWidth", kNonNegative);
    checkBox(look.box, w.at("box"));
    // checkCaption needs a finished LibraryWhere, which costs strings even for a good caption, so
    // only captions holding a brace go there.
    if (textWithin(look.caption, w, "caption") && look.caption.find('{') != std::string::npos)
        checkCaption(look.caption, w.at("caption").where());
    numberWithin(look.captionSize, w, "captionSize", kFontSizes);
    if (look.tail) {
        const Place tail = w.at("tail");
        numberWithin(look.tail->x, tail, 0) && numberWithin(look.tail->y, tail, 1);
    }
}

void checkText(const TextFieldDef& t, const Place& w) {
    textWithin(t.text, w, "text");
    numberWithin(t.width, w, "width", kNonNegative);
    numberWithin(t.height, w, "height", kNonNegative);
    numberWithin(t.size, w, "size", kFontSizes);
    if (t.align != "left" && t.align != "center" && t.align != "right")
        w.at("align").error("unknown alignment " + quote(t.align) + " (left, center, right)");
}

void checkPlacement(const Placement& p, std::size_t index, const SymbolFrames& frames, const Symbol& s,
                    const Place& w) {
    // The id must equal the index: LibraryChecks uses it as the position under "children" when it
    // reports a bad symbol reference.
    if (p.id != static_cast<int>(index)) w.error("placement id " + std::to_string(p.id) + " out of order");
    if (p.name.find('.') != std::string::npos)
        w.at("name").error("an instance name cannot hold a dot: " + quote(p.name));
    // Equal sides mean that both or neither are given: with a symbol and a text it is false ==
    // false, with none true == true. Whether the named symbol exists is tested later, by
    // checkSymbolReferences.
    if (p.symbol.empty() == !p.text)
        w.error(p.text ? "give either symbol or text" : "needs a symbol or a text");
    if (p.text) checkText(*p.text, w.at("text"));
    numberWithin(p.x, w, "x");
    numberWithin(p.y, w, "y");
    numberWithin(p.scaleX, w, "scaleX");
    numberWithin(p.scaleY, w, "scaleY");
    numberWithin(p.rotation, w, "rotation");
    numberWithin(p.alpha, w, "alpha", kUnit);
    checkSpan(p.from, p.to, frames, s, w);
}

void checkActions(const Symbol& s, const SymbolFrames& frames, const Place& w) {
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
        const LibraryAction& a = s.actions[i];
        // Held in a local because `at` keeps only a view of its key; a temporary string would be
        // gone before the errors below are said.
        const std::string frame = std::to_string(a.frame);
        const Place at = w.at(frame);
        if (!inRange(frames, s, a.frame, w, frame)) continue;
        // Frames must rise strictly, so two actions on frame 3 are refused as well as 5 before 3.
        if (i > 0 && s.actions[i - 1].frame >= a.frame) at.error("actions out of frame order");
        const bool isGoto =
            a.kind == LibraryActionKind::GotoAndStop || a.kind == LibraryActionKind::GotoAndPlay;
        if (!isGoto) continue;
        const char* key = a.kind == LibraryActionKind::GotoAndStop ? "gotoAndStop" : "gotoAndPlay";
        if (!inRange(frames, s, a.targetFrame, at, key)) continue;
        auto label = s.labels.find(a.targetLabel);
        // A goto may carry a label beside its frame number; an empty one means the number stands
        // alone. With a label "end" on frame 10, the target must be 10.
        if (!a.targetLabel.empty() && (label == s.labels.end() || label->second != a.targetFrame))
            at.at(key).error("label " + quote(a.targetLabel) + " is not on frame " +
                             std::to_string(a.targetFrame));
    }
}

void checkSymbol(const std::string& key, const Symbol& s, const Place& w) {
    if (s.name != key) w.error("named " + quote(s.name));
    if (s.frames < 1 || s.frames > kMaxFrames) {
        w.at("frames").error("expected a whole number from 1 to " + std::to_string(kMaxFrames) + ", got " +
                             std::to_string(s.frames));
        return; // every frame reference below is measured against it
    }
    const SymbolFrames frames(s);
    const Place labels = w.at("labels");
    for (const auto& [label, frame] : s.labels) {
        if (label.empty()) labels.error("a label needs a name");
        // A string_view as the key, since Key is passed by value and a std::string would be copied
        // for each label.
        inRange(frames, s, frame, labels, std::string_view(label));
    }
    if (s.placements.size() > limits::kChildren) {
        w.at("children")
            .error(std::to_string(s.placements.size()) + " children; at most " +
                   std::to_string(limits::kChildren));
        // Ends the symbol here, so its looks, hit area and actions are not checked and one line
        // stands for the whole list.
        return;
    }
    const Place children = w.at("children");
    for (std::size_t i = 0; i < s.placements.size(); ++i)
        checkPlacement(s.placements[i], i, frames, s, children.at(i));
    checkLook(s.look, w.at("look"));
    const Place frameLooks = w.at("frameLooks");
    for (std::size_t i = 0; i < s.frameLooks.size(); ++i) {
        const FrameLook& fl = s.frameLooks[i];
        const Place at = frameLooks.at(i);
        // checkSpan goes first so that a span already refused is not compared. Spans must come in
        // order and share no frame: 1-5 followed by 5-8 fails, as 5 >= 5.
        if (checkSpan(fl.from, fl.to, frames, s, at) && i > 0 && s.frameLooks[i - 1].to >= fl.from)
            at.error("frames " + std::to_string(fl.from) + "-" + std::to_string(fl.to) +
                     " overlap the span before");
        checkLook(fl.look, at);
    }
    if (s.hit.kind != HitKind::Box) checkBox(s.hit.rect, w.at("hit"));
    checkActions(s, frames, w.at("actions"));
}

void checkSound(const std::string& key, const SoundDef& s, const Place& w) {
    if (s.name != key) w.error("named " + quote(s.name));
    numberWithin(s.frequency, w, "frequency", kHearing);
    numberWithin(s.frequencyEnd, w, "frequencyEnd", kHearing);
    numberWithin(s.durationMs, w, "durationMs", kSoundLengths);
    numberWithin(s.gain, w, "gain", kUnit);
    if (s.notes.size() > limits::kNotes) {
        w.at("notes").error(std::to_string(s.notes.size()) + " notes; at most " +
                            std::to_string(limits::kNotes));
        // The notes are not read one by one after this, so a very long list gives a single line.
        return;
    }
    const Place notes = w.at("notes");
    for (std::size_t i = 0; i < s.notes.size(); ++i)
        numberWithin(s.notes[i], notes, i, kHearing);
    if (s.kind == SoundKind::Melody && s.notes.empty()) w.at("notes").error("a melody needs notes");
}

} // namespace

void checkLibraryData(const Library& library, const std::string& file, std::vector<std::string>& errors) {
    const LibraryWhere w(file, errors);
    if (library.module.empty()) w.at("module").error("empty module name");
    for (const auto& [name, s] : library.symbols)
        checkSymbol(name, s, Place(w, "symbol", name));
    for (const auto& [name, s] : library.sounds)
        checkSound(name, s, Place(w, "sound", name));
    if (!errors.empty()) return; // the walks across symbols read what the checks above vouch for
    // Every symbol is said to come from `file`. The lambda's return type is spelled out because
    // without it the string would be returned by value, and SymbolFile would hand on a reference
    // to a dead copy.
    checkSymbolReferences(
        library, [&file](const std::string&) -> const std::string& { return file; }, errors);
    checkSoundTotal(library, file, errors);
    checkPngTotal(library, file, errors);
}

} // namespace rt

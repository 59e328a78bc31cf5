#include "runtime/library/LibraryDataChecks.hpp"

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/LibraryChecks.hpp"
#include "runtime/library/LookReader.hpp"
#include "runtime/library/SymbolFrames.hpp"
#include "runtime/library/SymbolReader.hpp"

#include <cmath>

namespace rt {

namespace {

void checkBox(const Rect& r, const LibraryWhere& w) {
    numberWithin(r.x, w.at(std::size_t{0})) && numberWithin(r.y, w.at(1)) &&
        numberWithin(r.width, w.at(2), kNonNegative) && numberWithin(r.height, w.at(3), kNonNegative);
}

bool checkSpan(int from, int to, const SymbolFrames& frames, const LibraryWhere& w) {
    if (!frames.inRange(from, w.at("from")) || !frames.inRange(to, w.at("to"))) return false;
    if (from <= to) return true;
    w.at("to").error("frame " + std::to_string(to) + " is before from frame " + std::to_string(from));
    return false;
}

void checkLook(const Look& look, const LibraryWhere& w) {
    textWithin(look.emoji, w.at("emoji"));
    numberWithin(look.strokeWidth, w.at("strokeWidth"), kNonNegative);
    checkBox(look.box, w.at("box"));
    if (textWithin(look.caption, w.at("caption"))) checkCaption(look.caption, w.at("caption"));
    numberWithin(look.captionSize, w.at("captionSize"), kFontSizes);
    if (look.tail) numberWithin(look.tail->x, w.at("tail").at(std::size_t{0})) && numberWithin(look.tail->y, w.at("tail").at(1));
}

void checkText(const TextFieldDef& t, const LibraryWhere& w) {
    textWithin(t.text, w.at("text"));
    numberWithin(t.width, w.at("width"), kNonNegative);
    numberWithin(t.height, w.at("height"), kNonNegative);
    numberWithin(t.size, w.at("size"), kFontSizes);
    if (t.align != "left" && t.align != "center" && t.align != "right")
        w.at("align").error("unknown alignment " + quote(t.align) + " (left, center, right)");
}

void checkPlacement(const Placement& p, std::size_t index, const SymbolFrames& frames, const LibraryWhere& w) {
    if (p.id != static_cast<int>(index)) w.error("placement id " + std::to_string(p.id) + " out of order");
    if (p.name.find('.') != std::string::npos) w.at("name").error("an instance name cannot hold a dot: " + quote(p.name));
    if (p.symbol.empty() == !p.text) w.error(p.text ? "give either symbol or text" : "needs a symbol or a text");
    if (p.text) checkText(*p.text, w.at("text"));
    numberWithin(p.x, w.at("x"));
    numberWithin(p.y, w.at("y"));
    numberWithin(p.scaleX, w.at("scaleX"));
    numberWithin(p.scaleY, w.at("scaleY"));
    numberWithin(p.rotation, w.at("rotation"));
    numberWithin(p.alpha, w.at("alpha"), kUnit);
    checkSpan(p.from, p.to, frames, w);
}

void checkActions(const Symbol& s, const SymbolFrames& frames, const LibraryWhere& w) {
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
        const LibraryAction& a = s.actions[i];
        const LibraryWhere at = w.at(std::to_string(a.frame));
        if (!frames.inRange(a.frame, at)) continue;
        if (i > 0 && s.actions[i - 1].frame >= a.frame) at.error("actions out of frame order");
        const bool isGoto = a.kind == LibraryActionKind::GotoAndStop || a.kind == LibraryActionKind::GotoAndPlay;
        if (!isGoto) continue;
        const char* key = a.kind == LibraryActionKind::GotoAndStop ? "gotoAndStop" : "gotoAndPlay";
        if (!frames.inRange(a.targetFrame, at.at(key))) continue;
        auto label = s.labels.find(a.targetLabel);
        if (!a.targetLabel.empty() && (label == s.labels.end() || label->second != a.targetFrame))
            at.at(key).error("label " + quote(a.targetLabel) + " is not on frame " + std::to_string(a.targetFrame));
    }
}

void checkSymbol(const std::string& key, const Symbol& s, const LibraryWhere& w) {
    if (s.name != key) w.error("named " + quote(s.name));
    if (s.frames < 1 || s.frames > kMaxFrames) {
        w.at("frames").error("expected a whole number from 1 to " + std::to_string(kMaxFrames) + ", got " +
                             std::to_string(s.frames));
        return; // every frame reference below is measured against it
    }
    const SymbolFrames frames(s);
    for (const auto& [label, frame] : s.labels) {
        if (label.empty()) w.at("labels").error("a label needs a name");
        frames.inRange(frame, w.at("labels").at(label));
    }
    if (s.placements.size() > limits::kChildren) {
        w.at("children").error(std::to_string(s.placements.size()) + " children; at most " +
                               std::to_string(limits::kChildren));
        return;
    }
    for (std::size_t i = 0; i < s.placements.size(); ++i)
        checkPlacement(s.placements[i], i, frames, w.at("children").at(i));
    checkLook(s.look, w.at("look"));
    for (std::size_t i = 0; i < s.frameLooks.size(); ++i) {
        const FrameLook& fl = s.frameLooks[i];
        const LibraryWhere at = w.at("frameLooks").at(i);
        if (checkSpan(fl.from, fl.to, frames, at) && i > 0 && s.frameLooks[i - 1].to >= fl.from)
            at.error("frames " + std::to_string(fl.from) + "-" + std::to_string(fl.to) + " overlap the span before");
        checkLook(fl.look, at);
    }
    if (s.hit.kind != HitKind::Box) checkBox(s.hit.rect, w.at("hit"));
    checkActions(s, frames, w.at("actions"));
}

void checkSound(const std::string& key, const SoundDef& s, const LibraryWhere& w) {
    if (s.name != key) w.error("named " + quote(s.name));
    numberWithin(s.frequency, w.at("frequency"), kHearing);
    numberWithin(s.frequencyEnd, w.at("frequencyEnd"), kHearing);
    numberWithin(s.durationMs, w.at("durationMs"), kSoundLengths);
    numberWithin(s.gain, w.at("gain"), kUnit);
    if (s.notes.size() > limits::kNotes) {
        w.at("notes").error(std::to_string(s.notes.size()) + " notes; at most " + std::to_string(limits::kNotes));
        return;
    }
    for (std::size_t i = 0; i < s.notes.size(); ++i)
        numberWithin(s.notes[i], w.at("notes").at(i), kHearing);
    if (s.kind == SoundKind::Melody && s.notes.empty()) w.at("notes").error("a melody needs notes");
}

} // namespace

void checkLibraryData(const Library& library, const std::string& file, std::vector<std::string>& errors) {
    const LibraryWhere w(file, errors);
    if (library.module.empty()) w.at("module").error("empty module name");
    std::map<std::string, std::string> fileOf;
    for (const auto& [name, s] : library.symbols) {
        checkSymbol(name, s, w.scope("symbol", name));
        fileOf[name] = file;
    }
    for (const auto& [name, s] : library.sounds)
        checkSound(name, s, w.scope("sound", name));
    if (!errors.empty()) return; // the walks across symbols read what the checks above vouch for
    checkSymbolReferences(library, fileOf, errors);
    checkSoundTotal(library, file, errors);
}

} // namespace rt

/*
 * Builds a Symbol from one JSON object, reporting problems through LibraryWhere and mostly
 * carrying on, so one pass can show many errors. readSymbol() sets the order: the frame count
 * first, then the labels, then whatever refers to frames through the shared SymbolFrames, with the
 * base look read before the frame looks that copy it. The helpers add their results to the same
 * Symbol, and the label index is built last, from the finished labels.
 */
#include "runtime/library/SymbolReader.hpp"

#include "runtime/library/LibraryLimits.hpp"

#include "runtime/library/LookReader.hpp"
#include "runtime/library/SymbolFrames.hpp"

#include <algorithm>

namespace rt {

namespace {

// Labels as an object (label -> frame) or an array (entry i on frame i + 1, null skips a frame).
void readLabels(const Json& v, const LibraryWhere& w, const SymbolFrames& frames, Symbol& s) {
    auto add = [&](const std::string& label, int frame, const LibraryWhere& at) {
        if (label.empty())
            at.error("a label needs a name");
        else
            s.labels[label] = frame;
    };
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string label;
            // The index counts skipped entries too: ["idle", null, null, "walk"] puts idle on
            // frame 1 and walk on frame 4.
            if (v[i].is_null() || !readString(v[i], w.at(i), label)) continue;
            // A label repeated in the array keeps its first frame; storing it again would move it
            // silently.
            if (s.labels.count(label))
                w.at(i).error("label " + quote(label) + " is also on frame " +
                              std::to_string(s.labels[label]));
            else if (frames.inRange(static_cast<long long>(i) + 1, w.at(i)))
                add(label, static_cast<int>(i) + 1, w.at(i));
        }
        return;
    }
    if (!v.is_object()) {
        w.error("expected an object (label -> frame) or an array of labels, got " + describe(v));
        return;
    }
    for (const auto& [label, frame] : v.items()) {
        int n = 0;
        if (frames.number(frame, w.at(label), n)) add(label, n, w.at(label));
    }
}

// [name, symbol, x, y, {fields}] as the object it stands for.
bool expandCompactChild(const Json& v, const LibraryWhere& w, Json& out) {
    static const char* const positional[] = {"name", "symbol", "x", "y"};
    const std::size_t n = v.size();
    // The object is taken as the field list only after at least two other entries: ["hero",
    // "Hero", 10, {"alpha": 0.5}] gives name, symbol, x 10 and alpha 0.5, and y keeps its default.
    const bool trailing = n > 2 && v[n - 1].is_object();
    const std::size_t count = trailing ? n - 1 : n;
    if (count < 2 || count > 4) {
        w.error("a compact child is [name, symbol, x, y, {fields}], got " + std::to_string(n) + " entries");
        return false;
    }
    out = trailing ? v[n - 1] : Json::object();
    for (std::size_t i = 0; i < count; ++i) {
        // Without this test a positional entry would overwrite the same field of the trailing
        // object.
        if (out.contains(positional[i])) {
            w.error(quote(positional[i]) + " given twice");
            return false;
        }
        out[positional[i]] = v[i];
    }
    return true;
}

void readTextField(const Json& v, const LibraryWhere& w, TextFieldDef& t) {
    if (v.is_string()) {
        if (textWithin(v.get_ref<const std::string&>(), w)) t.text = v.get<std::string>();
        return;
    }
    if (!v.is_object()) {
        w.error("expected a string or a text field object, got " + describe(v));
        return;
    }
    JsonFields f(v, w, {"text", "width", "height", "size", "color", "align", "bold"});
    f.text("text", t.text);
    f.number("width", t.width, kNonNegative);
    f.number("height", t.height, kNonNegative);
    f.number("size", t.size, kFontSizes);
    f.color("color", t.color);
    if (const Json* align = f.get("align")) {
        readEnum<std::string>(*align, f.where("align"), "alignment",
                              {{"left", "left"}, {"center", "center"}, {"right", "right"}}, t.align);
    }
    f.boolean("bold", t.bold);
}

// Reads the frame span of a child: `at`, or `from` (its start) and `to` (its end). Returns false when
// the span is unusable, so that no further checks pile up on it.
bool readChildSpan(const JsonFields& f, const SymbolFrames& frames, Placement& p) {
    int a = 0, b = 0;
    if (const Json* at = f.get("at")) {
        if (f.get("from") || f.get("to")) {
            f.where("at").error("give either at or from/to");
            return false;
        }
        if (!frames.span(*at, f.where("at"), a, b)) return false;
        p.from = a, p.to = b;
        return true;
    }
    // Each end may itself be a span: `from` takes its start and `to` its end, while the other half
    // lands in b or a and is dropped. With walk on 5 and run on 9 of 12 frames, from walk to run
    // is 5-12. span() stands before `&& ok` so that a bad `from` does not hide a bad `to`. An end
    // not given keeps its preset, frame 1 or the symbol's last frame.
    bool ok = true;
    if (const Json* from = f.get("from")) ok = frames.span(*from, f.where("from"), p.from, b) && ok;
    if (const Json* to = f.get("to")) ok = frames.span(*to, f.where("to"), a, p.to) && ok;
    if (ok && p.from > p.to) {
        f.where("to").error("frame " + std::to_string(p.to) + " is before from frame " +
                            std::to_string(p.from));
        return false;
    }
    return ok;
}

// False means that the child's form or span was rejected. Other errors, such as a missing symbol,
// are reported without making the result false, so the child still takes part in the check for
// shared names.
bool readChild(const Json& value, const LibraryWhere& w, const SymbolFrames& frames, Placement& p) {
    Json expanded;
    if (value.is_array() && !expandCompactChild(value, w, expanded)) return false;
    JsonFields f(value.is_array() ? expanded : value, w,
                 {"name", "symbol", "text", "at", "from", "to", "x", "y", "scale", "scaleX", "scaleY",
                  "rotation", "alpha", "visible", "mouseEnabled", "mouseChildren"});
    if (!f.ok()) return false;
    if (f.string("name", p.name) && p.name.find('.') != std::string::npos)
        f.where("name").error("an instance name cannot hold a dot: " + quote(p.name));
    if (f.get("symbol") && f.get("text"))
        w.error("give either symbol or text");
    else if (!f.get("symbol") && !f.get("text"))
        w.error("needs a symbol or a text");
    if (f.string("symbol", p.symbol) && p.symbol.empty()) f.where("symbol").error("empty symbol name");
    if (const Json* text = f.get("text")) readTextField(*text, f.where("text"), p.text.emplace());
    f.number("x", p.x);
    f.number("y", p.y);
    // A scale of 2 sets both axes to 2. Beside scaleX or scaleY it is reported and not applied,
    // and the axis fields below are read alone.
    if (f.get("scale") && (f.get("scaleX") || f.get("scaleY")))
        f.where("scale").error("give either scale or scaleX/scaleY");
    else if (f.number("scale", p.scaleX))
        p.scaleY = p.scaleX;
    f.number("scaleX", p.scaleX);
    f.number("scaleY", p.scaleY);
    f.number("rotation", p.rotation);
    f.number("alpha", p.alpha, kUnit);
    f.boolean("visible", p.visible);
    f.boolean("mouseEnabled", p.mouseEnabled);
    f.boolean("mouseChildren", p.mouseChildren);
    return readChildSpan(f, frames, p);
}

std::string spanText(int from, int to) {
    return from == to ? "frame " + std::to_string(from)
                      : "frames " + std::to_string(from) + "-" + std::to_string(to);
}

void readChildren(const Json& v, const LibraryWhere& w, const SymbolFrames& frames, Symbol& s) {
    if (!v.is_array()) {
        w.error("expected an array of children, got " + describe(v));
        return;
    }
    if (v.size() > limits::kChildren) {
        w.error(std::to_string(v.size()) + " children; at most " + std::to_string(limits::kChildren));
        return;
    }
    // Runs parallel to s.placements: a rejected child is stored too, so an index there stays the
    // position in the JSON that the message names.
    std::vector<bool> usable;
    for (std::size_t i = 0; i < v.size(); ++i) {
        Placement p;
        p.id = static_cast<int>(i);
        // A child that gives no span stays for the whole symbol.
        p.to = s.frames;
        usable.push_back(readChild(v[i], w.at(i), frames, p));
        s.placements.push_back(std::move(p));
    }
    // One name resolves to one instance per frame.
    for (std::size_t i = 0; i < s.placements.size(); ++i) {
        const Placement& p = s.placements[i];
        // Each child is compared with those before it, so a clash is reported at the later one;
        // unnamed children cannot clash. The same name on 1-10 and 8-20 meets on frames 8-10,
        // while 1-7 and 8-20 do not meet.
        for (std::size_t j = 0; j < i && usable[i] && !p.name.empty(); ++j) {
            const Placement& q = s.placements[j];
            if (!usable[j] || q.name != p.name || q.to < p.from || p.to < q.from) continue;
            w.at(i).at("name").error(quote(p.name) + " is also children[" + std::to_string(j) + "] on " +
                                     spanText(std::max(p.from, q.from), std::min(p.to, q.to)));
            break;
        }
    }
}

void readFrameLooks(const Json& v, const LibraryWhere& w, const SymbolFrames& frames,
                    const LibraryFolder& files, Symbol& s) {
    if (!v.is_object()) {
        w.error("expected an object (span -> look), got " + describe(v));
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [key, look] : v.items()) {
        // Starts from a copy of the symbol's own look, so an entry need state only what differs on
        // its frames.
        FrameLook fl{1, 1, s.look};
        if (!frames.span(Json(key), w.at(key), fl.from, fl.to)) continue;
        readLook(look, w.at(key), files, fl.look);
        for (std::size_t j = 0; j < s.frameLooks.size(); ++j) {
            const FrameLook& o = s.frameLooks[j];
            if (o.to < fl.from || fl.to < o.from) continue;
            w.at(key).error(spanText(std::max(o.from, fl.from), std::min(o.to, fl.to)) +
                            " also in frameLooks." + keys[j]);
            break;
        }
        // An overlapping look is reported and still stored. keys[j] names the entry that gave
        // frameLooks[j], a pairing that holds only because the sort waits until after the loop.
        keys.push_back(key);
        s.frameLooks.push_back(std::move(fl));
    }
    std::sort(s.frameLooks.begin(), s.frameLooks.end(),
              [](const FrameLook& a, const FrameLook& b) { return a.from < b.from; });
}

bool readAction(const Json& v, const LibraryWhere& w, const SymbolFrames& frames, LibraryAction& a) {
    if (v.is_string())
        return readEnum<LibraryActionKind>(
            v, w, "action", {{"stop", LibraryActionKind::Stop}, {"play", LibraryActionKind::Play}}, a.kind);
    if (!v.is_object() || v.size() != 1) {
        w.error("expected \"stop\", \"play\", {\"gotoAndStop\": frame} or {\"gotoAndPlay\": frame}, got " +
                describe(v));
        return false;
    }
    JsonFields f(v, w, {"gotoAndStop", "gotoAndPlay"});
    // With neither key present the choice falls on gotoAndPlay, whose lookup is then null, and the
    // test below returns false.
    const char* key = f.get("gotoAndStop") ? "gotoAndStop" : "gotoAndPlay";
    const Json* target = f.get(key);
    if (!target || !frames.frame(*target, f.where(key), a.targetFrame)) return false;
    a.kind = f.get("gotoAndStop") ? LibraryActionKind::GotoAndStop : LibraryActionKind::GotoAndPlay;
    // targetFrame is set in both cases, targetLabel only for a label: "12" gives frame 12 and no
    // label, while "walk" with its label on frame 5 gives both.
    if (target->is_string() && SymbolFrames::isLabelText(target->get<std::string>()))
        a.targetLabel = target->get<std::string>();
    return true;
}

void readActions(const Json& v, const LibraryWhere& w, const SymbolFrames& frames, Symbol& s) {
    if (!v.is_object()) {
        w.error("expected an object (frame -> action), got " + describe(v));
        return;
    }
    // Clashes are found by resolved frame, not by key text: with walk on frame 5, the keys "5" and
    // "walk" mean the same frame. The one visited first stays, and the other is reported along
    // with that first key.
    std::map<int, std::string> keyOfFrame;
    for (const auto& [key, value] : v.items()) {
        LibraryAction a;
        if (!frames.frame(Json(key), w.at(key), a.frame) || !readAction(value, w.at(key), frames, a))
            continue;
        auto [it, fresh] = keyOfFrame.emplace(a.frame, key);
        if (!fresh) {
            w.at(key).error("frame " + std::to_string(a.frame) + " already has the action of actions." +
                            it->second);
            continue;
        }
        s.actions.push_back(a);
    }
    std::sort(s.actions.begin(), s.actions.end(),
              [](const LibraryAction& a, const LibraryAction& b) { return a.frame < b.frame; });
}

} // namespace

Symbol readSymbol(const std::string& name, const Json& v, const LibraryWhere& w, const LibraryFolder& files) {
    Symbol s;
    s.name = name;
    JsonFields f(v, w,
                 {"frames", "labels", "children", "look", "frameLooks", "hit", "actions", "mouseEnabled",
                  "mouseChildren", "buttonMode", "autoPlay"});
    if (!f.ok()) return s;
    const Json* labels = f.get("labels");
    // A label array implies the length: 12 entries give 12 frames unless `frames` says otherwise.
    // With `frames` at 10, readLabels() reports labels in entries 11 and 12 as out of range. The
    // cap comes before the cast, so the size fits an int.
    if (labels && labels->is_array() && !labels->empty())
        s.frames = static_cast<int>(std::min<std::size_t>(labels->size(), kMaxFrames));
    f.integer("frames", s.frames, 1, kMaxFrames);
    const SymbolFrames frames(s);
    if (labels) readLabels(*labels, f.where("labels"), frames, s);
    f.boolean("mouseEnabled", s.mouseEnabled);
    f.boolean("mouseChildren", s.mouseChildren);
    f.boolean("buttonMode", s.buttonMode);
    f.boolean("autoPlay", s.autoPlay);
    if (const Json* look = f.get("look")) readLook(*look, f.where("look"), files, s.look);
    if (const Json* looks = f.get("frameLooks"))
        readFrameLooks(*looks, f.where("frameLooks"), frames, files, s);
    // A symbol with frame looks but no base look still has something to draw.
    s.hasLook = f.get("look") || !s.frameLooks.empty();
    if (const Json* hit = f.get("hit")) readHit(*hit, f.where("hit"), s.hit);
    if (const Json* children = f.get("children")) readChildren(*children, f.where("children"), frames, s);
    if (const Json* actions = f.get("actions")) readActions(*actions, f.where("actions"), frames, s);
    // Has to follow the last change to `labels`: a label added afterwards would make the sizes
    // differ and send the label lookups back to scanning the map.
    s.indexLabels();
    return s;
}

} // namespace rt

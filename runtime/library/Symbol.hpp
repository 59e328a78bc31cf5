#pragma once
// The stand-in asset library as data: what a module's library.json holds once loaded.
// The loader fills these; the timeline builds instances from them; the renderer draws their looks.
// A field added here is added to its list in PreparedFields.hpp too, or the prepared form loses it.

#include "runtime/Fwd.hpp"
#include "runtime/Geometry.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

enum class ShapeKind { None, Rect, RoundRect, Ellipse };

// How a symbol (or one frame span of it) is drawn. Everything is in the symbol's local space.
struct Look {
    std::string emoji;                 // colour emoji glyphs drawn centred in `box`; may be empty
    ShapeKind shape = ShapeKind::None; // a plain shape behind the emoji
    Color fill{255, 255, 255, 255};
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;
    bool paint = true;          // false: an invisible zone (no pixels, still a drawing box and hit shape)
    Rect box{-40, -40, 80, 80}; // drawing box; the origin sits at its centre unless the library says else
    // Caption under (or inside) the box. "{name}" shows the instance name, "{label}" the current label,
    // "{frame}" the current frame number.
    std::string caption;
    double captionSize = 13; // the smallest that reads well on a phone
    Color captionColor{40, 40, 40, 255};
    std::vector<std::string> pngFrames; // optional real art: frame i uses pngFrames[min(i, size) - 1]
    // A speech bubble's tail: a wedge of the shape's fill and stroke from its middle to this point.
    std::optional<Point> tail;

    bool operator==(const Look&) const = default;
};

// A per-frame-span override of the symbol's look (a pose that looks different on some frames).
struct FrameLook {
    int from = 1, to = 1;
    Look look;

    bool operator==(const FrameLook&) const = default;
};

enum class HitKind { Box, Rect, Ellipse };

struct HitShape {
    HitKind kind = HitKind::Box; // Box: the look's drawing box
    Rect rect;

    bool operator==(const HitShape&) const = default;
};

struct TextFieldDef {
    std::string text;
    double width = 100, height = 24;
    double size = 16;
    Color color{0, 0, 0, 255};
    std::string align = "left"; // left, center, right
    bool bold = false;

    bool operator==(const TextFieldDef&) const = default;
};

// One child instance that a symbol's timeline places over a contiguous frame span.
struct Placement {
    int id = 0;                       // identity within the symbol, also its depth order (bottom first)
    std::string name;                 // instance name; empty gets "instanceN"
    std::string symbol;               // library symbol to instantiate (empty for a text field)
    std::optional<TextFieldDef> text; // set: this placement is a text field
    int from = 1, to = 1;             // frame span, inclusive
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled, mouseChildren; // override the symbol's defaults

    bool operator==(const Placement&) const = default;
};

// Timeline actions that the stand-in art carries itself (stops on rest frames, loops back).
enum class LibraryActionKind { Stop, Play, GotoAndStop, GotoAndPlay };

struct LibraryAction {
    int frame = 1;
    LibraryActionKind kind = LibraryActionKind::Stop;
    std::string targetLabel; // for the go-tos: a label, or empty to use targetFrame
    int targetFrame = 0;

    bool operator==(const LibraryAction&) const = default;
};

struct Symbol {
    std::string name; // linkage name; clip behaviours bind to it
    int frames = 1;
    std::map<std::string, int> labels; // label -> frame
    // The same labels ordered by frame, then name: a clip reads its current label here in a few steps.
    // indexLabels() makes it from `labels`; while the two differ in size a clip reads `labels` itself.
    std::vector<std::pair<int, std::string>> labelsByFrame;
    std::vector<Placement> placements; // bottom to top
    Look look;
    bool hasLook = false; // false: the symbol draws nothing of its own
    std::vector<FrameLook> frameLooks;
    HitShape hit;
    std::vector<LibraryAction> actions;
    bool mouseEnabled = true, mouseChildren = true, buttonMode = false;
    bool autoPlay = true; // a fresh instance plays unless its art stops it

    void indexLabels();
    // The label of the highest labelled frame at or before `frame` (the first by name of those on it), and
    // the first label by name on `frame` itself; null for none.
    const std::string* labelAtOrBefore(int frame) const;
    const std::string* labelOn(int frame) const;

    bool operator==(const Symbol&) const = default;
};

enum class SoundKind { Tone, Chirp, Noise, Melody };

// A synthesized stand-in for a library sound.
struct SoundDef {
    std::string name;
    SoundKind kind = SoundKind::Tone;
    double frequency = 440, frequencyEnd = 880; // chirp sweeps from frequency to frequencyEnd
    double durationMs = 300;
    std::vector<double> notes; // melody: frequencies, played in equal parts of the duration
    double gain = 0.5;

    bool operator==(const SoundDef&) const = default;
};

struct Library {
    std::string module; // module name ("host", or the episode's)
    std::string file;   // path it was loaded from, for messages
    std::map<std::string, Symbol> symbols;
    std::map<std::string, SoundDef> sounds;
    // Read from the prepared form the build made and checked (every level's art against its contract),
    // not from the JSON: where it came from, not what it holds, so equality leaves it out. A copy
    // someone changes is no longer that form.
    bool prepared = false;

    const Symbol* symbol(const std::string& n) const {
        auto it = symbols.find(n);
        return it == symbols.end() ? nullptr : &it->second;
    }
    const SoundDef* sound(const std::string& n) const {
        auto it = sounds.find(n);
        return it == sounds.end() ? nullptr : &it->second;
    }

    bool operator==(const Library& other) const {
        return module == other.module && file == other.file && symbols == other.symbols &&
               sounds == other.sounds;
    }
};

// Calls `visit` with every look of a library (a Library or a const one): each symbol's own look and
// those of its frame spans.
template <class L, class Visit> void forEachLook(L& library, Visit visit) {
    for (auto& [name, symbol] : library.symbols) {
        visit(symbol.look);
        for (auto& frameLook : symbol.frameLooks)
            visit(frameLook.look);
    }
}

} // namespace rt

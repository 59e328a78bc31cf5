#pragma once
// What a player sees on the stage at one frame, in drawing order: the pictures (looks that paint), their
// captions, the text fields, and the buttons.

#include "runtime/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace cwtest {

struct Seen {
    enum class Kind { Picture, Caption, Text };
    Kind kind = Kind::Picture;
    rt::Rect box;      // on the stage
    std::string text;  // a caption's or text field's words; a picture's emoji or drawn picture
    std::string where; // the dotted path of its object
    int order = 0;     // drawing order: later is on top
    const rt::DisplayObject* object = nullptr;
    bool bubble = false;  // a speech bubble (a look with a tail) or inside one
    bool balloon = false; // the bubble's own look, the one with the tail
    bool large = false;   // a shape of card size: a room, a dimmed room, a popup, a card
    bool panel = false;   // a large shape with an outline: a popup, a card (a dimmed room has no outline)
    bool opaque = false;  // drawn at full opacity with a fill that hides what lies under it
    bool dragged = false; // follows the pointer (a carried copy) or lies inside one
    bool clipped = false; // a text that does not fit its box, cut by a clip rectangle around it or, for a
                          // caption wider than its box, by a glow
    bool icon = false;    // a picture that shows an emoji or a drawn frame
    rt::Color fill{0, 0, 0, 0};      // a shape's fill; clear where the picture has no shape
    rt::Point at{};                  // where the picture's own origin is drawn on the stage
    std::optional<rt::Point> tail{}; // a bubble's tail: the tip of the wedge drawn from the shape's middle
    bool mirroredX = false, mirroredY = false; // drawn flipped
    rt::Rect shown{};                          // the part of `box` the clip rectangles around it leave drawn
    bool round = false;                        // a plain round shape (a disc, a dot)
};

struct Button {
    rt::Rect box;
    std::string where;
    const rt::DisplayObject* object = nullptr;
    int order = 0; // drawing order among the things seen: what is seen later is on top
};

struct StageReading {
    std::vector<Seen> seen;
    std::vector<Button> buttons;
};

// The visible objects under `root` (and `root` itself); a subtree faded to nothing shows nothing.
StageReading readStage(const rt::DisplayObject& root);

// The reading less the stand-in levels' pages that the screens' scripts play in place of the levels
// (their buttons carry their names on purpose): a test's scaffold, no picture a player sees.
StageReading withoutStandIns(StageReading reading);

// Whether `inner` lies in `outer` or below it.
bool within(const rt::DisplayObject* inner, const rt::DisplayObject* outer);

} // namespace cwtest

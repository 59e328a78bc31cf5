/*
 * Reads looks and hit shapes from JSON into structs the caller owns. Nothing is returned: a
 * problem found here goes to the error list behind the LibraryWhere, so callers learn of failure
 * there. Looks can be layered, since readLook() writes over what the struct already holds.
 */
#include "runtime/library/LookReader.hpp"

namespace rt {

void checkCaption(const std::string& caption, const LibraryWhere& w) {
    for (std::size_t open = caption.find('{'); open != std::string::npos;
         open = caption.find('{', open + 1)) {
        const std::size_t close = caption.find('}', open);
        // An unclosed brace takes the rest of the text: "Hi {name" is reported as "{name". In
        // "{name}" open is 0 and close 5, so six characters are taken. Only the first bad
        // placeholder is reported.
        const std::string field = caption.substr(open, close == std::string::npos ? close : close - open + 1);
        if (field != "{name}" && field != "{label}" && field != "{frame}") {
            w.error("unknown placeholder " + quote(field) + " ({name}, {label}, {frame})");
            return;
        }
    }
}

namespace {

void readPngFrames(const Json& v, const LibraryWhere& w, const LibraryFolder& files,
                   std::vector<std::string>& out) {
    // A single value becomes a list of one, so that one loop serves both forms; the error path
    // gets an index only when the file really had an array.
    const Json list = v.is_array() ? v : Json::array({v});
    // Gathered here first, so that a bad entry leaves the frames already in out untouched.
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const LibraryWhere at = v.is_array() ? w.at(i) : w;
        std::string name;
        if (!readString(list[i], at, name)) return;
        std::string path, why;
        if (!resolveInsideFolder(files, name, path, why)) {
            at.error(why);
            return;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            at.error("no PNG file " + quote(path));
            return;
        }
        paths.push_back(path);
    }
    // An empty array is an error, not a way to clear inherited frames.
    if (paths.empty())
        w.error("expected at least one PNG file");
    else
        out = std::move(paths);
}

void readTail(const Json& v, const LibraryWhere& w, std::optional<Point>& tail) {
    if (!v.is_array() || v.size() != 2) {
        w.error("expected a point [x, y], got " + describe(v));
        return;
    }
    Point p;
    // The tail is set only when both coordinates were read; a bad x stops before y is tried.
    if (readNumber(v[0], w.at(0), p.x, kAnyNumber) && readNumber(v[1], w.at(1), p.y, kAnyNumber)) tail = p;
}

} // namespace

void readLook(const Json& v, const LibraryWhere& w, const LibraryFolder& files, Look& look) {
    if (v.is_string()) {
        // The short form touches the emoji alone; the other fields keep what they held.
        if (textWithin(v.get_ref<const std::string&>(), w)) look.emoji = v.get<std::string>();
        return;
    }
    JsonFields f(v, w,
                 {"emoji", "shape", "fill", "stroke", "strokeWidth", "paint", "box", "caption", "captionSize",
                  "captionColor", "pngFrames", "tail"});
    if (!f.ok()) return;
    f.text("emoji", look.emoji);
    if (const Json* shape = f.get("shape")) {
        readEnum<ShapeKind>(*shape, f.where("shape"), "shape",
                            {{"none", ShapeKind::None},
                             {"rect", ShapeKind::Rect},
                             {"roundRect", ShapeKind::RoundRect},
                             {"ellipse", ShapeKind::Ellipse}},
                            look.shape);
    }
    f.color("fill", look.fill);
    // A stroke colour alone should show: it brings a visible width unless one is given.
    if (f.color("stroke", look.stroke) && look.strokeWidth == 0) look.strokeWidth = 2;
    // Must come after the stroke's default, so that a given width replaces it: a stroke with
    // "strokeWidth": 0 ends at 0, not 2. A nonzero width from an earlier layer is kept when only
    // the colour is given.
    f.number("strokeWidth", look.strokeWidth, kNonNegative);
    f.boolean("paint", look.paint);
    f.box("box", look.box);
    // Only a caption given here is checked, not one already in the look.
    if (f.text("caption", look.caption)) checkCaption(look.caption, f.where("caption"));
    f.number("captionSize", look.captionSize, kFontSizes);
    f.color("captionColor", look.captionColor);
    if (const Json* png = f.get("pngFrames"))
        readPngFrames(*png, f.where("pngFrames"), files, look.pngFrames);
    if (const Json* tail = f.get("tail")) readTail(*tail, f.where("tail"), look.tail);
}

void readHit(const Json& v, const LibraryWhere& w, HitShape& hit) {
    if (v == "box") {
        hit = {};
        return;
    }
    if (!v.is_object()) {
        w.error("expected \"box\", {\"rect\": box} or {\"ellipse\": box}, got " + describe(v));
        return;
    }
    JsonFields f(v, w, {"rect", "ellipse"});
    if (!f.ok()) return;
    // Checked before either box is read, so that hit stays as it was when both are given.
    if (f.get("rect") && f.get("ellipse")) {
        w.error("give either rect or ellipse");
        return;
    }
    // Both kinds keep their box in hit.rect, and kind tells them apart; it changes only once a box
    // was read. The closing message is for an object with neither key.
    if (f.box("rect", hit.rect))
        hit.kind = HitKind::Rect;
    else if (f.box("ellipse", hit.rect))
        hit.kind = HitKind::Ellipse;
    else if (!f.get("rect") && !f.get("ellipse"))
        w.error("expected {\"rect\": box} or {\"ellipse\": box}");
}

} // namespace rt

// Every screen of the stand-in art laid out on its first frame: captions stay on the 800 by 480 stage and
// clear of each other, and every caption and text is large enough to read on a phone.

#include "ModuleLibraries.hpp"
#include "render/Raster.hpp"
#include "render/Renderer.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "tests/support/StageGeometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kMinTextPx = 13;
using cwtest::at;
using cwtest::kStage;
using cwtest::overlap;

struct Caption {
    rt::Rect box;
    std::string text, where;
};

std::string describe(const Caption& c) {
    return '"' + c.text + "\" of " + c.where + " at " + at(c.box);
}

// The party's scenes beyond its living room are being built in their own steps; they join the check once
// their art is laid out.
bool notYetLaidOut(const std::string& module, const std::string& screen) {
    return module == "Festoria" && screen.starts_with("Festoria_Step") && screen != "Festoria_Step1" &&
           screen != "Festoria_Step2" && screen != "Festoria_Step3" && screen != "Festoria_Step4" &&
           screen != "Festoria_Step5" && screen != "Festoria_Step6";
}

// A symbol is a screen when no other symbol places it and it spans most of the stage (a level, a menu).
std::vector<std::string> screens(const rt::Library& lib) {
    std::set<std::string> placed;
    for (const auto& [name, s] : lib.symbols)
        for (const rt::Placement& p : s.placements)
            placed.insert(p.symbol);
    std::vector<std::string> out;
    for (const auto& [name, s] : lib.symbols)
        if (!placed.contains(name) && !s.placements.empty()) out.push_back(name);
    return out;
}

// The captions that show (visible, not see-through) under `o`, and the text fields drawn too small.
void collect(const rt::DisplayObject& o, double alpha, const std::string& path, std::vector<Caption>& out,
             std::vector<std::string>& small) {
    if (!o.visible) return;
    alpha *= o.alpha;
    if (alpha < 0.05) return;
    const std::string where = path.empty() ? o.name : path + "." + o.name;
    auto& self = const_cast<rt::DisplayObject&>(o);
    if (const rt::TextField* t = self.asTextField()) {
        const double px = t->size * rt::matrixScale(o.concatenatedMatrix());
        if (!t->text.empty() && px < kMinTextPx - 0.01)
            small.push_back("text \"" + t->text + "\" of " + where + " at " + std::to_string(px) + " px");
        return;
    }
    if (const rt::MovieClip* c = self.asMovieClip()) {
        // An opaque card drawn later hides the captions under it (the level's, under its popup): those whose
        // middle it covers.
        const rt::Look* look = c->look();
        if (look && look->paint && look->shape != rt::ShapeKind::None && look->fill.a >= 230 && alpha > 0.9) {
            const rt::Rect card = o.concatenatedMatrix().apply(look->box);
            std::erase_if(out, [&](const Caption& k) { return cwtest::middleIn(k.box, card); });
        }
        const rt::Rect box = rt::Renderer::captionBounds(*c);
        // A clip parked off the stage (a drag copy waiting for its drag) shows nothing there.
        const bool parked = c->look() && !o.concatenatedMatrix().apply(c->look()->box).intersects(kStage);
        if (!box.empty() && !parked) {
            std::string scratch;
            out.push_back(
                {box, std::string(rt::Renderer::captionText(*c, c->look()->caption, scratch)), where});
        }
    }
    if (const rt::DisplayObjectContainer* k = o.asContainer())
        for (const auto& child : k->children())
            collect(*child, alpha, where, out, small);
}

TEST(ArtLayout, CaptionsAndTextsAreLargeEnoughToRead) {
    for (const ModuleLibrary& m : moduleLibraries())
        for (const auto& [name, s] : m.library->symbols) {
            auto check = [&](const rt::Look& l, const char* which) {
                if (l.paint && !l.caption.empty() && l.captionSize < kMinTextPx)
                    ADD_FAILURE() << m.module << ": " << name << " " << which << ": caption \"" << l.caption
                                  << "\" at " << l.captionSize << " px";
            };
            if (s.hasLook) check(s.look, "look");
            for (const rt::FrameLook& f : s.frameLooks)
                check(f.look, ("frames " + std::to_string(f.from) + "-" + std::to_string(f.to)).c_str());
            for (const rt::Placement& p : s.placements)
                if (p.text && !p.text->text.empty() && p.text->size < kMinTextPx)
                    ADD_FAILURE() << m.module << ": " << name << " text " << p.name << " at " << p.text->size
                                  << " px";
        }
}

// A card, popup or screen that carries words hides what lies under it: a see-through one lets the screen
// below read through its words (the welcome's title through the settings, a level's captions through
// its popup). A dark veil under a card of its own may stay see-through.
TEST(ArtLayout, PanelsThatCarryWordsAreOpaque) {
    for (const ModuleLibrary& m : moduleLibraries())
        for (const auto& [name, s] : m.library->symbols) {
            const bool words =
                std::any_of(s.placements.begin(), s.placements.end(), [&](const rt::Placement& p) {
                    if (p.text) return !p.text->text.empty();
                    auto it = m.library->symbols.find(p.symbol);
                    // a holder drawing nothing of its own carries its words on this panel
                    return it != m.library->symbols.end() && !it->second.hasLook &&
                           std::any_of(
                               it->second.placements.begin(), it->second.placements.end(),
                               [](const rt::Placement& q) { return q.text && !q.text->text.empty(); });
                });
            auto check = [&](const rt::Look& l, const char* which) {
                const bool panel =
                    l.paint && l.shape != rt::ShapeKind::None && l.box.width >= 260 && l.box.height >= 160;
                if (words && panel && l.fill.a != 255)
                    ADD_FAILURE() << m.module << ": " << name << " " << which
                                  << ": a see-through panel under words";
            };
            if (s.hasLook) check(s.look, "look");
            for (const rt::FrameLook& f : s.frameLooks)
                check(f.look, ("frames " + std::to_string(f.from) + "-" + std::to_string(f.to)).c_str());
        }
}

TEST(ArtLayout, CaptionsOfEveryScreenStayOnTheStageAndApart) {
    int laidOut = 0;
    for (const ModuleLibrary& m : moduleLibraries())
        for (const std::string& name : screens(*m.library)) {
            if (notYetLaidOut(m.module, name)) continue;
            rt::Stage::reset();
            auto clip = rt::createClip<rt::MovieClip>(name, m.library);
            rt::Stage::current().addChild(clip);
            const rt::Rect bounds = clip->getBounds(&rt::Stage::current());
            if (bounds.width < 700 || bounds.height < 400) continue; // a part placed by code, not a screen
            ++laidOut;
            std::vector<Caption> captions;
            std::vector<std::string> small;
            collect(*clip, 1, "", captions, small);
            const std::string screen = m.module + ": " + name + ": ";
            for (const std::string& s : small)
                ADD_FAILURE() << screen << s;
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const Caption& a = captions[i];
                if (!cwtest::wholeOnStage(a.box)) ADD_FAILURE() << screen << "off the stage: " << describe(a);
                for (std::size_t j = i + 1; j < captions.size(); ++j) {
                    if (overlap(a.box, captions[j].box) > cwtest::kRimArea)
                        ADD_FAILURE()
                            << screen << "overlap: " << describe(a) << " and " << describe(captions[j]);
                }
            }
        }
    rt::Stage::reset();
    EXPECT_GT(laidOut, 60) << "every level and screen of the nine episodes and the host";
}

} // namespace

/*
 * Plays the dressing room and the hair styling for the tests of player level 3. Whole stretches
 * run through `walk` with a condition that says where to stop, while the two close-ups are played
 * tool by tool. Since the icons are shuffled, each close-up stage waits for its wish, finds the
 * icon by its label, checks the glow on it, and only then picks up and drops the tool. The helpers
 * use fatal assertions, which leave the helper but not the calling test; a caller that must stop
 * as well wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "DressUpFixture.hpp"

#include "runtime/MovieClip.hpp"

namespace cwtest {

// Reads the asker and not the bubble. A wish keeps its name for a while after it is served, so the
// second condition keeps an old one from passing as new.
bool DressUpFixture::waitForSet(const std::string& wish, int max) {
    return waitFor([&] { return nuvi().nextAction() == wish && !nuvi().servedAlready(); }, max);
}

std::string DressUpFixture::iconWith(const std::string& closeUp, const std::string& label) const {
    // Six covers both close-ups: the nail box has four icons and the make-up box six, and a path
    // with no object is skipped.
    for (int i = 1; i <= 6; ++i) {
        const std::string path = closeUp + ".icon" + std::to_string(i);
        if (object(path) && this->label(path) == label) return path;
    }
    return "";
}

// The labels come in slot order, so two openings can be compared for their shuffle; `count` must
// not exceed the icons the close-up has.
std::vector<std::string> DressUpFixture::iconLabels(const std::string& closeUp, int count) const {
    std::vector<std::string> labels;
    for (int i = 1; i <= count; ++i)
        labels.push_back(label(closeUp + ".icon" + std::to_string(i)));
    return labels;
}

void DressUpFixture::expectGlowOn(const std::string& closeUp, const std::string& label) const {
    const auto& glow = kit().glow();
    ASSERT_TRUE(glow.isGlow()) << label;
    // The target must exist before it is compared, so that a missing target cannot match a missing
    // icon.
    ASSERT_TRUE(glow.target()) << label;
    // Compares the objects themselves, so the glow has to sit on the very icon that shows the
    // label now.
    EXPECT_EQ(glow.target().get(), object(iconWith(closeUp, label)))
        << "the glow marks the " << label << " icon";
}

void DressUpFixture::playToEndLaugh() {
    ASSERT_TRUE(walk("dressingroom", [&] { return served("H", "fr_clickMe"); }));
}

void DressUpFixture::playDressingRoom() {
    ASSERT_TRUE(walk("dressingroom", [&] { return statics().currentLevel == 5; }));
}

void DressUpFixture::playToNailBox() {
    ASSERT_TRUE(walk("dressingroom", [&] { return served("H", "fr_nailbox"); }));
}

void DressUpFixture::playNailCloseUp() {
    const std::string zoom = "nailPaintInZoom";
    struct Stage {
        const char* wish;
        const char* label;
        const char* copy;
        bool onNails;
    };
    // The stages stand in the order the wishes come; a wish that does not follow within 1500
    // frames ends the helper.
    for (const Stage& s :
         {Stage{"fr_coverNail", "oneLbl", "DnailCover", true},
          Stage{"fr_paintNail", "twoLbl", "Dbrush", true}, Stage{"fr_fan", "threeLbl", "Dfan", false},
          Stage{"fr_pencil", "fourLbl", "Dpencil", true}}) {
        ASSERT_TRUE(waitForSet(s.wish, 1500)) << s.wish;
        expectGlowOn(zoom, s.label);
        // The fan is dropped once on its own place, not nail by nail.
        if (!s.onNails) {
            tapOn(iconWith(zoom, s.label));
            ASSERT_TRUE(kit().carries(s.copy)) << s.wish;
            tapOn("hitPlaceFan");
            continue;
        }
        // Five nails take five icon taps for the covers, but one for the brush: nail 1 picks it
        // up, and nails 2 to 5 wait up to 200 frames for its return.
        for (int nail = 1; nail <= 5; ++nail) {
            // A cover is taken afresh for every nail; the brush and the pen come back by themselves.
            if (nail == 1 || std::string(s.copy) == "DnailCover")
                tapOn(iconWith(zoom, s.label));
            else
                EXPECT_TRUE(waitFor([&] { return kit().carries(s.copy); }, 200)) << s.copy << " comes back";
            ASSERT_TRUE(kit().carries(s.copy)) << s.wish << " nail " << nail;
            tapOn(zoom + ".nail" + std::to_string(nail));
        }
    }
}

void DressUpFixture::playMakeupCloseUp() {
    const std::string zoom = "makeupInZoom";
    struct Stage {
        const char* wish;
        const char* label;
        const char* copy;
        const char* zone;
    };
    // Tools that share a zone, such as the three for the eyes, are told apart only by the wish and
    // the copy carried.
    for (const Stage& s : {Stage{"fr_eyeShadow", "oneLbl", "DeyeShadow", "hitPlaceEyes"},
                           Stage{"fr_eyeLiner", "twoLbl", "DeyeLiner", "hitPlaceEyes"},
                           Stage{"fr_mascara", "threeLbl", "Dmascara", "hitPlaceEyes"},
                           Stage{"fr_blush", "fourLbl", "Dblush", "hitPlaceChick"},
                           Stage{"fr_lipstic", "fiveLbl", "Dlipstic", "hitPlaceLips"},
                           Stage{"fr_lipsPencil", "sixLbl", "DlipsPencil", "hitPlaceLips"}}) {
        ASSERT_TRUE(waitForSet(s.wish, 1500)) << s.wish;
        expectGlowOn(zoom, s.label);
        tapOn(iconWith(zoom, s.label));
        // The copy may take some frames to reach the pointer, and the zone is tapped only once it
        // is carried.
        ASSERT_TRUE(waitFor([&] { return kit().carries(s.copy); }, 100)) << s.copy;
        tapOn(s.zone);
    }
}

// The bubble must show the wish before the item is tapped. Neither the pick-up nor the drop is
// checked here, so the caller looks at the outcome.
void DressUpFixture::serveFrom(const std::string& bubble, const std::string& wish, const std::string& item,
                               const std::string& target) {
    ASSERT_TRUE(waitForWish(bubble, wish)) << wish;
    tapOn(item);
    tapOn(target);
}

void DressUpFixture::playHairSalon() {
    // Waits for the popup's last label instead of a served wish, so what plays after the last wish
    // has run too.
    ASSERT_TRUE(walk("hairsalon", [&] { return label("levelUp") == "end"; }));
}

} // namespace cwtest

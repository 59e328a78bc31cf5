#pragma once
// Plays the scenes of player level 3 by their walkthroughs, and the close-ups also by stage pointer events
// that react to what they draw: the open wish, the tool icons' labels (shuffled at every opening), the
// tool at the pointer (the brush and the pencil come back to it by themselves).

#include "PartyFixture.hpp"

#include "episode/kit/BubbleKit.hpp"

namespace cwtest {

class DressUpFixture : public PartyFixture {
protected:
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    const cw::Asker& nuvi() const { return kit().asker("H"); }
    // Nuvi's wish is `wish` and not yet served, with or without a bubble.
    bool waitForSet(const std::string& wish, int max = 3000);
    // The icon of `closeUp` that shows `label` ("" when none does).
    std::string iconWith(const std::string& closeUp, const std::string& label) const;
    // The icon labels of a close-up, icon1 first.
    std::vector<std::string> iconLabels(const std::string& closeUp, int count) const;
    // Checks that the kit's glow is on and marks the icon that shows `label`.
    void expectGlowOn(const std::string& closeUp, const std::string& label) const;

    // The dressing room by its walkthrough: to the mother's tap that hands over, to the tap that opens
    // the nail close-up, to the tap on Nuvi that starts her end laugh.
    void playDressingRoom();
    void playToNailBox();
    void playToEndLaugh();
    // The close-ups by hand, each tool from the icon that holds it now, the glow checked at every stage.
    void playNailCloseUp();
    void playMakeupCloseUp();
    // The hair styling by its walkthrough, through the final laugh to the popup's end (the stars to come).
    void playHairSalon();
    // Picks up `item` once the asker's bubble shows `wish` open, and drops it on `target`.
    void serveFrom(const std::string& bubble, const std::string& wish, const std::string& item,
                   const std::string& target);
};

} // namespace cwtest

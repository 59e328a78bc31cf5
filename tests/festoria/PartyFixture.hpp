#pragma once
// Plays the party scenes on the real module: a scene is started as a hand-over would start it, with the
// clock, score and bar it carries, and played through pointer events at its instances' places.

#include "LevelFixture.hpp"

namespace cwtest {

class PartyFixture : public LevelFixture {
protected:
    // Scene `number` started by the document with the carried clock, score and bar.
    void startScene(int number, int stepTime = 300, int stepScore = 0, int stepHappiness = 1);
    // Picks up `item` once Nuvi's bubble shows `wish` open, and drops it on `target`.
    void serve(const std::string& wish, const std::string& item, const std::string& target);
    // The asker's wish is `wish`, and it has been served.
    bool served(const std::string& asker, const std::string& wish) const;
};

} // namespace cwtest

// The heroine's cue words bound over an episode's catalogue: each word plays or stops its effect, and a
// word is left out where the catalogue has no such effect or the caller asks for fewer words.

#include "episode/kit/HeroineCues.hpp"
#include "sound/catalogues/CookarooSounds.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using cw::EffectCue;

TEST(HeroineCues, EachWordPlaysOrStopsItsEffect) {
    using S = cw::CookarooSounds;
    const std::tuple<const char*, EffectCue::Action, int> rows[] = {
        {"click", EffectCue::Play, S::SOUND_CLICK},     {"drop", EffectCue::Play, S::SOUND_DROP},
        {"watch", EffectCue::Play, S::SOUND_WATCH},     {"tense", EffectCue::Play, S::SOUND_TENSED},
        {"sob", EffectCue::Play, S::SOUND_SOB},         {"stopSob", EffectCue::Stop, S::SOUND_SOB},
        {"cry", EffectCue::Play, S::SOUND_CRY},         {"stopCry", EffectCue::Stop, S::SOUND_CRY},
        {"clap", EffectCue::Play, S::SOUND_CLAP},       {"laugh", EffectCue::Play, S::SOUND_LAUGH},
        {"stopLaugh", EffectCue::Stop, S::SOUND_LAUGH},
    };
    const cw::CueTable cues = cw::heroineCues(S::table());
    EXPECT_EQ(cues.size(), std::size(rows));
    for (const auto& [word, action, id] : rows) {
        const EffectCue* cue = cues.find(word);
        ASSERT_NE(cue, nullptr) << word;
        EXPECT_EQ(cue->action, action) << word;
        EXPECT_EQ(cue->id, id) << word;
    }
}

TEST(HeroineCues, LeaveOutWhatTheCatalogueLacksOrTheCallerOmits) {
    const cw::CueTable party = cw::heroineCues(cw::FestoriaSounds::table()); // no crying sound there
    EXPECT_EQ(party.find("cry"), nullptr);
    EXPECT_EQ(party.find("stopCry"), nullptr);
    EXPECT_EQ(party.size(), 9u);

    const cw::CueTable some = cw::heroineCues(cw::CookarooSounds::table(), {"click", "sob"});
    EXPECT_EQ(some.size(), 2u);
    EXPECT_NE(some.find("sob"), nullptr);
    EXPECT_EQ(some.find("stopSob"), nullptr);
}

} // namespace

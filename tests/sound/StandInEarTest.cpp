// How each episode's stand-in effects sound, measured from their synthesized samples: the noises
// (claps, drops, doors, pouring) as loud as the tones, the hover and selection tones a fifth or more
// from the click, and no two effects whose names mean different things alike.

#include "platform/sdl/SoundSynth.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "sound/SoundCatalogue.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cw::SoundCatalogue;
using cw::SoundEntry;

constexpr int kRate = 22050;
constexpr double kFifth = 1.5;      // the pitch ratio of a musical fifth
constexpr double kSemitone = 1.06;  // pitches nearer than this sound the same
constexpr double kNoiseBand = 1.26; // noise centres nearer than a major third sound the same

double rmsDb(const rt::SoundDef& d) {
    const std::vector<std::int16_t> pcm = rt::synthesizeSound(d, kRate);
    double sum = 0;
    for (std::int16_t v : pcm)
        sum += double(v) * v;
    return 10 * std::log10(sum / pcm.size() / (32767.0 * 32767.0) + 1e-12);
}

// The pitch a child hears: a tone's, a sweep's middle, a noise band's centre, a tune's mean.
double pitch(const rt::SoundDef& d) {
    switch (d.kind) {
    case rt::SoundKind::Chirp:
        return std::sqrt(d.frequency * d.frequencyEnd);
    case rt::SoundKind::Melody: {
        double logs = 0;
        for (double n : d.notes)
            logs += std::log(n);
        return d.notes.empty() ? d.frequency : std::exp(logs / d.notes.size());
    }
    default:
        return d.frequency;
    }
}

bool near(double a, double b, double ratio) {
    return std::max(a, b) / std::min(a, b) < ratio;
}

// Two stand-ins a listener cannot tell apart: of one kind, as long within a third, at the same pitch
// (a sweep the same way, a tune note for note).
bool alike(const rt::SoundDef& a, const rt::SoundDef& b) {
    if (a.kind != b.kind || !near(a.durationMs, b.durationMs, 1.34)) return false;
    switch (a.kind) {
    case rt::SoundKind::Noise:
        return near(a.frequency, b.frequency, kNoiseBand);
    case rt::SoundKind::Chirp:
        return near(a.frequency, b.frequency, kSemitone) && near(a.frequencyEnd, b.frequencyEnd, kSemitone);
    case rt::SoundKind::Melody:
        if (a.notes.size() != b.notes.size()) return false;
        for (std::size_t i = 0; i < a.notes.size(); ++i)
            if (!near(a.notes[i], b.notes[i], kSemitone)) return false;
        return true;
    default:
        return near(a.frequency, b.frequency, kSemitone);
    }
}

// What a sound's name means: its last word ("MomLaughSound_Festy" and "LaughSound2_Festy" both
// "laugh", "DoorOpen" "open", "DoorClose" "close"), without the episode, the word "Sound", a variant's
// letter or number, or a word's ending ("KaylaSobbing" and "RufoSob" both "sob").
std::string meaning(std::string name) {
    if (auto cut = name.rfind('_'); cut != std::string::npos && cut > 0) name.erase(cut);
    static const std::regex sound("Sound"), variant("([A-Z]?[0-9]+|[A-Z])$"), word("[A-Z]?[a-z]+$");
    name = std::regex_replace(name, sound, "");
    name = std::regex_replace(name, variant, "");
    std::smatch last;
    if (std::regex_search(name, last, word)) name = last.str();
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* ending : {"ing", "s"})
        if (name.size() > std::strlen(ending) + 2 && name.ends_with(ending))
            name.erase(name.size() - std::strlen(ending));
    if (name.size() > 2 && name[name.size() - 1] == name[name.size() - 2]) name.pop_back();
    return name;
}

class StandInEar : public ::testing::TestWithParam<const SoundCatalogue*> {
protected:
    void SetUp() override {
        rt::LibraryLoadResult r = rt::loadLibrary(std::string(CW_SOURCE_DIR) + "/assets/" +
                                                  std::string(GetParam()->episode) + "/sounds.json");
        for (const std::string& e : r.errors)
            ADD_FAILURE() << e;
        ASSERT_NE(r.library, nullptr);
        lib = r.library;
        for (const SoundEntry& e : GetParam()->effects)
            if (e.hasSound())
                if (const rt::SoundDef* d = lib->sound(std::string(e.soundClass))) effects[d->name] = d;
    }
    const rt::SoundDef* effect(const char* constant) const {
        const int id = GetParam()->effectId(constant);
        const SoundEntry* e = id >= 0 ? GetParam()->effect(id) : nullptr;
        return e && e->hasSound() ? lib->sound(std::string(e->soundClass)) : nullptr;
    }
    rt::LibraryPtr lib;
    std::map<std::string, const rt::SoundDef*> effects;
};

TEST_P(StandInEar, NoisesAreAsLoudAsTheTones) {
    std::vector<double> tones;
    for (const auto& [name, d] : effects)
        if (d->kind == rt::SoundKind::Tone || d->kind == rt::SoundKind::Chirp) tones.push_back(rmsDb(*d));
    ASSERT_FALSE(tones.empty());
    const double level = std::accumulate(tones.begin(), tones.end(), 0.0) / tones.size();
    for (const auto& [name, d] : effects)
        if (d->kind == rt::SoundKind::Noise) {
            EXPECT_NEAR(rmsDb(*d), level, 3.0) << name << " against the tones' mean RMS in dB";
        }
}

// Cradlewee has no hover or selection sound.
TEST_P(StandInEar, HoverAndSelectionAreAFifthFromTheClick) {
    const rt::SoundDef* click = effect("SOUND_CLICK");
    ASSERT_NE(click, nullptr);
    for (const SoundEntry& e : GetParam()->effects) {
        const std::string_view other = e.constant;
        if (other != "SOUND_SELECTION" && other != "SOUND_MOUSEBUTTON" &&
            !other.starts_with("SOUND_MOUSEOVER"))
            continue;
        if (const rt::SoundDef* d = effect(std::string(other).c_str())) {
            EXPECT_FALSE(near(pitch(*d), pitch(*click), kFifth))
                << other << " " << d->name << " at " << pitch(*d) << " Hz, the click at " << pitch(*click)
                << " Hz";
        }
    }
}

TEST_P(StandInEar, EffectsOfDifferentMeaningSoundApart) {
    std::ostringstream pairs;
    int n = 0;
    for (auto a = effects.begin(); a != effects.end(); ++a)
        for (auto b = std::next(a); b != effects.end(); ++b)
            if (meaning(a->first) != meaning(b->first) && alike(*a->second, *b->second)) {
                pairs << "\n  " << a->first << " ~ " << b->first;
                ++n;
            }
    EXPECT_EQ(n, 0) << "effects that sound alike:" << pairs.str();
}

TEST(StandInEarWords, NamesMeanTheirWord) {
    EXPECT_EQ(meaning("LaughSoundB1_Cradlewee"), "laugh");
    EXPECT_EQ(meaning("LaughSound2_Cradlewee"), "laugh");
    EXPECT_EQ(meaning("LaughSoundG_Cradlewee"), "laugh");
    EXPECT_EQ(meaning("MomLaughSound_Festy"), "laugh");
    EXPECT_EQ(meaning("KaylaSobbingSound_Festy"), meaning("SobSound_Cradlewee"));
    EXPECT_NE(meaning("DoorOpen_Cradlewee"), meaning("DoorClose_Cradlewee"));
    EXPECT_NE(meaning("SobSound_Cradlewee"), meaning("CrySound_Cradlewee"));
}

INSTANTIATE_TEST_SUITE_P(Episodes, StandInEar, ::testing::ValuesIn(SoundCatalogue::all()),
                         [](const auto& info) { return std::string(info.param->episode); });

} // namespace

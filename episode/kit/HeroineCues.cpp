/*
 * Builds a cue table by running a fixed word list against a catalogue: each word's constant is
 * looked up, and a row is added when the constant has an id and the overload's filter keeps the
 * word.
 */
#include "episode/kit/HeroineCues.hpp"

#include <algorithm>
#include <array>

namespace cw {

namespace {

struct HeroineWord {
    std::string_view word;
    EffectCue::Action action;
    std::string_view constant;
};

// A play word and its stop word name the same constant, so both act on one effect id. The array
// size must grow with a new row, or the list will not compile.
constexpr std::array<HeroineWord, 11> WORDS{{
    {"click", EffectCue::Play, "SOUND_CLICK"},
    {"drop", EffectCue::Play, "SOUND_DROP"},
    {"watch", EffectCue::Play, "SOUND_WATCH"},
    {"tense", EffectCue::Play, "SOUND_TENSED"},
    {"sob", EffectCue::Play, "SOUND_SOB"},
    {"stopSob", EffectCue::Stop, "SOUND_SOB"},
    {"cry", EffectCue::Play, "SOUND_CRY"},
    {"stopCry", EffectCue::Stop, "SOUND_CRY"},
    {"clap", EffectCue::Play, "SOUND_CLAP"},
    {"laugh", EffectCue::Play, "SOUND_LAUGH"},
    {"stopLaugh", EffectCue::Stop, "SOUND_LAUGH"},
}};

template <typename Keep> CueTable bind(const SoundCatalogue& catalogue, Keep keep) {
    CueTable cues;
    for (const auto& w : WORDS) {
        const int id = catalogue.effectId(w.constant);
        if (id < 0 || !keep(w.word)) continue;
        cues.add({{std::string(w.word), EffectCue{w.action, id}}});
    }
    return cues;
}

} // namespace

CueTable heroineCues(const SoundCatalogue& catalogue) {
    return bind(catalogue, [](std::string_view) { return true; });
}

// A stop word is not implied by its play word: asking for "sob" alone gives no "stopSob" row.
// Words outside WORDS are ignored, and an empty list gives an empty table.
CueTable heroineCues(const SoundCatalogue& catalogue, std::initializer_list<std::string_view> words) {
    return bind(catalogue, [&](std::string_view word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    });
}

} // namespace cw

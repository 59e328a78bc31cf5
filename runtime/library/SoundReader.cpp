#include "runtime/library/SoundReader.hpp"

namespace rt {

SoundDef readSound(const std::string& name, const Json& v, const LibraryWhere& w) {
    SoundDef s;
    s.name = name;
    JsonFields f(v, w, {"kind", "frequency", "frequencyEnd", "durationMs", "notes", "gain"});
    if (!f.ok()) return s;
    if (const Json* kind = f.get("kind")) {
        readEnum<SoundKind>(*kind, f.where("kind"), "kind",
                            {{"tone", SoundKind::Tone},
                             {"chirp", SoundKind::Chirp},
                             {"noise", SoundKind::Noise},
                             {"melody", SoundKind::Melody}},
                            s.kind);
    }
    f.number("frequency", s.frequency, kPositive);
    f.number("frequencyEnd", s.frequencyEnd, kPositive);
    f.number("durationMs", s.durationMs, kPositive);
    f.number("gain", s.gain, kUnit);
    if (const Json* notes = f.get("notes")) {
        if (!notes->is_array())
            f.where("notes").error("expected an array of frequencies, got " + describe(*notes));
        for (std::size_t i = 0; notes->is_array() && i < notes->size(); ++i) {
            double hz = 0;
            if (readNumber((*notes)[i], f.where("notes").at(i), hz, kPositive)) s.notes.push_back(hz);
        }
    }
    if (s.kind == SoundKind::Melody && (!f.get("notes") || f.get("notes")->empty()))
        f.where("notes").error("a melody needs notes");
    return s;
}

} // namespace rt

/*
 * Fills a SoundDef from one JSON entry, field by field. Problems are reported through the
 * LibraryWhere, and a SoundDef comes back even after errors, with the defaults in the fields that
 * were not given.
 */
#include "runtime/library/SoundReader.hpp"

#include "runtime/library/LibraryLimits.hpp"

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
    // Sounds are synthesized in memory when first played: a bounded length keeps that small.
    f.number("frequency", s.frequency, kHearing);
    f.number("frequencyEnd", s.frequencyEnd, kHearing);
    f.number("durationMs", s.durationMs, kSoundLengths);
    f.number("gain", s.gain, kUnit);
    if (const Json* notes = f.get("notes")) {
        if (!notes->is_array())
            f.where("notes").error("expected an array of frequencies, got " + describe(*notes));
        else if (notes->size() > limits::kNotes)
            f.where("notes").error(std::to_string(notes->size()) + " notes; at most " +
                                   std::to_string(limits::kNotes));
        // The loop repeats both tests above, so a value that is no array, or a list over the
        // limit, is reported once and adds no notes.
        for (std::size_t i = 0; notes->is_array() && notes->size() <= limits::kNotes && i < notes->size();
             ++i) {
            double hz = 0;
            // A rejected entry is left out, and the ones after it are still checked.
            if (readNumber((*notes)[i], f.where("notes").at(i), hz, kHearing)) s.notes.push_back(hz);
        }
    }
    // Looks at the JSON rather than s.notes: a list whose entries were all rejected gets no second
    // error here.
    if (s.kind == SoundKind::Melody && (!f.get("notes") || f.get("notes")->empty()))
        f.where("notes").error("a melody needs notes");
    return s;
}

} // namespace rt

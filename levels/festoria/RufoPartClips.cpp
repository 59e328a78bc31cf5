// Rufo's seated figure is built of parts that each choose their frame from his appearance flags when
// they enter their first frame: a flag changed while a part is shown shows when his pose changes (the
// scenes set a flag, then re-pose him). The trousers write RUFO_NAPPYNEW, which the shirt reads, so the
// figure places the trousers below the shirt and they choose first.

#include "FestoriaClips.hpp"

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

namespace cw::festoria {
namespace {

using Rule = int (*)(PartyFlags&);

ClipRow part(const char* symbol, Rule rule) {
    return {symbol, {{1, {[rule](Clip& c) {
                          c.stop();
                          c.gotoAndStop(rule(party::flags()));
                      }}}}};
}

int trousers(PartyFlags& f, bool writesFlag) {
    if (f.RUFO_NAPPY) return 2;
    if (f.RUFO_DRESS) {
        if (writesFlag) f.RUFO_NAPPYNEW = !f.AGAIN_IN_BEDROOM; // the first visit's clothes, not the party's
        return 3;
    }
    return f.RUFO_DRESSNAPPY ? 4 : 1;
}

int shirt(PartyFlags& f) {
    if (!f.RUFO_DRESS) return 1;
    if (f.RUFO_TIE) return 4;
    if (f.RUFO_KNOT) return 5;
    return f.RUFO_NAPPYNEW ? 2 : 3;
}

} // namespace

const std::vector<ClipRow>& rufoPartClips() {
    static const std::vector<ClipRow> rows{
        part("rufo_face_451", [](PartyFlags& f) { return f.HEAD_PROTECTOR ? 2 : 1; }),
        part("rufo_sit_bady_440", [](PartyFlags& f) { return f.WATER_OVER_BODY ? 2 : 1; }),
        part("rufo_sit_arm1_439", [](PartyFlags& f) { return f.RUFO_DRESS ? 3 : 1; }),
        part("rufo_sit_leg00_457", [](PartyFlags& f) { return f.RUFO_DRESS ? 2 : 1; }),
        part("rufo_sit_foot111_458", [](PartyFlags& f) { return f.RUFO_SHOES ? 2 : 1; }),
        part("rufo_sit_handcopy2_454", [](PartyFlags& f) { return f.RUFO_WATCH ? 3 : 1; }),
        part("rufo_sit_dress_450", shirt),
        part("rufo_sit_jenss02_446", [](PartyFlags& f) { return trousers(f, true); }),
        part("rufo_sit_jenss02copy3_811", [](PartyFlags& f) { return trousers(f, false); }),
    };
    static const std::vector<ClipRow> served = serving(3, isA<Festoria_Step>, rows);
    return served;
}

} // namespace cw::festoria

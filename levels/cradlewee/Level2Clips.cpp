// The animation clips of level 2: Nuvi's poses in front of her mother and at the crib, her walks around
// the crib and her talks, the mother's walks and talks, and the shelf with the bumpers.

#include "LevelClips.hpp"
#include "Step2_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

using L2 = Step2_Cradlewee;

// A talk pose ends: Nuvi no longer waits, the talk sound stops and she rests on the side she stands.
clip::Step endOfTalk(const char* rest) {
    return [rest](Clip& c) {
        c.stop();
        if (auto* level = c.targetAs<L2>()) {
            level->nuvi().openWish();
            level->playEffects("stopTalk");
        }
        if (auto* holder = c.holder()) holder->gotoAndStop(rest);
    };
}

// Looking down into the crib: while the sheet is being smoothed she only looks up again.
void lookDown(Clip& c) {
    c.stop();
    auto* level = c.targetAs<L2>();
    if (!level) return;
    if (level->nextAction() != "bed_sheet1")
        level->lookDownDone();
    else if (auto* holder = c.holder())
        holder->gotoAndStop("normal");
}

// The mother's talk: three passes, then the counter back to 0 and her callback.
void momTalkEnds(Clip& c) {
    c.stop();
    if (auto* level = c.targetAs<L2>()) {
        level->loopCntM = 0;
        level->talkDone();
    }
}

// Nuvi's "yes" to her mother ends the same way in both levels that show it: her bubble closes first.
void yesMomEnds(Clip& c) {
    c.stop();
    auto* level = c.targetAs<CradleweeLevel>();
    if (!level) return;
    level->clip("hint").gotoAndStop(1);
    if (auto* l2 = dynamic_cast<L2*>(level)) l2->yesMomDone();
    if (auto* l4 = dynamic_cast<Step4_Cradlewee*>(level)) l4->yesMomDone();
}

} // namespace

const std::vector<ClipRow>& level2Clips() {
    static const std::vector<ClipRow> clips{
        // Nuvi in front of her mother.
        {"bodyBabynuvisayyesmom_550",
         {{18, {pass(&L2::loopCntH, 3, {{playFrom("starttalk")}, {zero(&L2::loopCntH)}})}},
          {27, {yesMomEnds}}}},
        {"nuvifront_01_551", {{10, {stop(), call(&L2::nuviNearCrib)}}}},

        // Nuvi at the crib: each pose puts its thing in and calls back.
        {"bodyBabyfbedsheet_580", {{16, {stop(), call(&L2::bedSheetDone)}}}},
        {"bodyBabylongbumper_594", {{15, {stop(), call(&L2::longBumperDone)}}}},
        {"bodyBabysidebumper_602", {{16, {stop(), call(&L2::leftBumperDone)}}}},
        {"bodyBabysidebumper2_605", {{15, {stop(), call(&L2::rightActionDone)}}}},
        {"bodyBabyblanket_606", {{18, {stop(), call(&L2::blanketDone)}}}},
        {"bodyBabypillow_608", {{15, {stop(), call(&L2::pillowDone)}}}},
        {"bodyBabyrattle_639", {{19, {stop(), call(&L2::rattleDone)}}}},
        {"bodyBabydoll_640", {{17, {stop(), call(&L2::dollDone)}}}},
        {"bodyBabymusictoy_641", {{19, {stop(), call(&L2::musicToyDone)}}}},
        {"bodyBabyhangingtoy_609", {{24, {stop(), call(&L2::hangingToyDone)}}}},
        {"bodyBabynuvipreparedbrotherbed_643", {{42, {stop(), call(&L2::bedPrepared)}}}},
        {"bodyBabylittlebrother_644", {{16, {stop(), call(&L2::touchDone)}}}},

        // Her walks between the three places at the crib.
        {"nuvifront_02_596", {{3, {stop(), call(&L2::allSet1)}}}},
        {"nuvifront_02acopy_601", {{5, {stop(), call(&L2::allSet1)}}}},
        {"nuvifront_02a_600", {{5, {stop(), call(&L2::allSet2)}}}},
        {"nuvifront_02c_597", {{3, {stop(), call(&L2::allSet2)}}}},
        {"nuvifront_02d_598", {{3, {stop(), call(&L2::allSet3)}}}},

        // Looking down, and the talk poses of the three sides.
        {"bodyBabylookatwillbeonthebedsheet_649", {{7, {lookDown}}}},
        {"bodyBabynormaltalk_574", {{16, {endOfTalk("normal")}}}},
        {"bodyBabynormaltalkleft_647", {{15, {endOfTalk("normal_left")}}}},
        {"bodyBabynormaltalkright_648", {{16, {endOfTalk("normal_right")}}}},

        // The mother's walks (containers carrying the walking figure) and talks.
        {"Symbol100_559", {{5, {stop(), call(&L2::momOutOfTheRoom)}}}},
        {"Symbol100copy2a_563", {{8, {stop(), call(&L2::momOut)}}}},
        {"coming_565", {{8, {stop(), call(&L2::momEntered)}}}},
        {"momcomenormalgoingout_560", {{10, {stop(), call(&L2::momOutOfTheRoom)}}}, 3},
        {"momcomeMomsay_557",
         {{21, {pass(&L2::loopCntM, 3, {{playFrom("startTalk")}, {zero(&L2::loopCntM)}})}},
          {28, {momTalkEnds}}}},
        {"momcomeMomsaycopy2_558",
         {{23, {pass(&L2::loopCntM, 3, {{playFrom("startTalk")}, {zero(&L2::loopCntM)}})}},
          {30, {momTalkEnds}}}},

        // The shelf behind the cupboard door lets taps reach its bumper stack and its pillow.
        {"Symbol87_513",
         {{1, {[](Clip& c) {
               c.stop();
               c.mouseChildren = true;
           }}}},
         1},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step2_Cradlewee>, clips);
    return served;
}

} // namespace cw::cradlewee

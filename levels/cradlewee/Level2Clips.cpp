// The animation clips of level 2: Nuvi's poses in front of her mother and at the crib, her walks around
// the crib and her talks, the mother's walks and talks, and the shelf with the bumpers.

#include "LevelClips.hpp"
#include "Step2_Cradlewee.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

using L2 = Step2_Cradlewee;

// A talk pose ends: Nuvi no longer waits, the talk sound stops and she rests on the side she stands.
clip::Step endOfTalk(const char* rest) {
    return all({stop(), call(&L2::talkPoseEnded), holderTo(rest)});
}

} // namespace

const std::vector<ClipRow>& level2Clips() {
    static const std::vector<ClipRow> rows{
        // Nuvi in front of her mother.
        {"bodyBabynuvisayyesmom_550",
         {{18, {pass(&L2::loopCntH, 3, {{playFrom("starttalk")}, {zero(&L2::loopCntH)}})}},
          {27, {stop(), send("hint", 1), call("yesMomDone")}}}},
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
        {"bodyBabylookatwillbeonthebedsheet_649",
         {{7,
           {stop(), when<L2>([](L2& l) { return l.nextAction() != "bed_sheet1"; }, {call(&L2::lookDownDone)},
                             {holderTo("normal")})}}}},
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
          {28, {stop(), zero(&L2::loopCntM), call(&L2::talkDone)}}}},
        {"momcomeMomsaycopy2_558",
         {{23, {pass(&L2::loopCntM, 3, {{playFrom("startTalk")}, {zero(&L2::loopCntM)}})}},
          {30, {stop(), zero(&L2::loopCntM), call(&L2::talkDone)}}}},

        // The shelf behind the cupboard door lets taps reach its bumper stack and its pillow.
        {"Symbol87_513", {{1, {stop(), childInput(true)}}}, 1},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step2_Cradlewee>, rows);
    return served;
}

} // namespace cw::cradlewee

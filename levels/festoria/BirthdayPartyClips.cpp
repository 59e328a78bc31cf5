// The birthday party's clips: the curtain and its arrivals, the juice tray, the aunt's, Nuvi's, Rufo's,
// the guests' and Emily's poses, the stroller's entries and the toy fairy. A pose serves the party two
// parents up (its holder's parent), Rufo's and Emily's three (they sit inside a holder's child), a prop
// placed on the scene one; a stop happens wherever the clip stands, everything else only on the party.

#include "FestoriaClips.hpp"

#include "Festoria.hpp"
#include "Festoria_Step6.hpp"
#include "PartyScene.hpp"

namespace cw::festoria {

using L = Festoria_Step6;
using namespace clip;

namespace {

// Onlookers turn to something: {path, label} pairs. A holder that shows nobody now (on "blank") has no
// pose to turn.
using Looks = std::vector<std::pair<const char*, const char*>>;
Step turn(Looks looks) {
    return with<L>([looks = std::move(looks)](L& party, Clip&) {
        for (const auto& [path, label] : looks)
            party.sendIfThere(path, label);
    });
}
Step curtainCloses() {
    return with<L>([](L& party, Clip&) { party.playFromIfThere("curtain", "ani2"); });
}
// The party's own instance to a label, quietly (a holder's pose may be absent).
Step to(const char* path, const char* label) {
    return turn({{path, label}});
}
// A pose that counts its passes in the party's loopCnt: `then` once the count reaches `n`, else the pose
// plays again from `again`.
Step passes(int n, Steps then, Step again = playFrom(1)) {
    return countFrom(&L::loopCnt, n, std::move(then), {std::move(again)});
}

const Looks rampFromTable = {
    {"nuvi1", "lookAtRamp"}, {"kayla1", "lookAtRamp"}, {"rufo2.rufo", "lookAtRamp"}, {"mia1", "lookAtRamp"}};

// The three ramp-walk entries: the onlookers turn on frame 2; on the last frame the curtain closes
// behind the walker, who poses.
ClipRow rampEntry(const char* symbol, int last, Looks onlookers, const char* walker, bool L::*flag) {
    Steps end = {stop(), curtainCloses()};
    if (flag) end.push_back(with<L>([flag](L& party, Clip&) { party.*flag = false; }));
    end.push_back(to(walker, "givePose"));
    return {symbol, {{2, {turn(std::move(onlookers))}}, {last, end}}, 2};
}

// A greeting that only speaks.
ClipRow greeting(const char* symbol, const char* word) {
    return {symbol, {{3, {cue(word)}}, {18, {stop()}}}, 2};
}

} // namespace

const std::vector<ClipRow>& birthdayPartyClips() {
    static const std::vector<ClipRow> rows{
        // The holders of the seated aunt and of Kayla: a tap on any part of one reports the holder.
        {"Mc_Aunty1_1605", {{1, {stop(), childInput(false)}}}, 1},
        {"kayalamainsitt_1560", {{1, {stop(), childInput(false)}}}, 1},
        // Props on the scene.
        {"curtain1_1489",
         {{1, {stop()}},
          {2, {cue("curtain")}},
          {3, {stop(), call(&L::curtainOpened)}},
          {4, {cue("curtain")}}},
         1},
        {"tray_1_1668",
         {{1, {stop()}},
          {2, {cue("trayAppear")}},
          {3, {stop(), call(&L::miaAskForJuice)}},
          {5, {stop(), call(&L::auntyWannaCome)}}},
         1},
        {"NV_normalrufocopy_1419", {{25, {stop(), only<L>({playFrom(1)})}}}, 1},
        // Nuvi's hair: the party style once she has sat on her chair.
        {"bhair01stylecopy2_1261",
         {{1, {[](Clip& c) { c.gotoAndStop(party::flags().NUVI_SEAT_ON_CHAIR ? 2 : 1); }}}}},

        // The aunt.
        {"Auntystcomeinsideveryfirst_1484",
         {{8, {stop(), to("mia10", "lookAtMom"), curtainCloses(), to("aunty10", "lookHereThere")}}},
         2},
        {"Auntystlookherethere_1486",
         {{10, {stop(), passes(2, {zero(&L::loopCnt), to("aunty10", "youHaveDecorated")})}}},
         2},
        {"Auntystyouhavedecorated_1488",
         {{10, {cue("beautifulDecor")}},
          {53, {stop(), turn({{"mia10", "thankYou"}, {"aunty10", "lookAtMia"}})}}},
         2},
        {"Auntynormalcopyhitorammodel_1614", {{3, {cue("momHiSay")}}, {18, {call(&L::ramHiTalkDone)}}}, 2},
        {"Auntytalktonvi_1612",
         {{6, {turn({{"mia1", "lookAtMom"}, {"kayla1", "lookAtRamp"}, {"rufo2.rufo", "lookAtRamp"}})}},
          {9, {cue("iWillGetHer")}},
          {38, {stop(), call(&L::auntyWannaGo)}}},
         2},
        {"auntyfrontdooing_pose_1457",
         {{7, {cue("auntyKiss")}}, {16, {cue("auntyKiss")}}, {24, {stop(), call(&L::allCheersForAunty)}}},
         2},
        {"auntyfrontgo_forcakecutting_1458",
         {{4,
           {cue("cutTalkingTalk"), turn({{"mia1", "lookAtRamp"},
                                         {"kayla1", "lookAtRamp"},
                                         {"nuvi1", "lookAtRamp"},
                                         {"rufo2.rufo", "lookAtRamp"}})}},
          {23, {stop(), call(&L::miaAskForOutside)}}},
         2},
        {"Auntystnormalfiding_cake_1480", {{32, {stop(), call(&L::cakeFeedingDone)}}}, 2},
        {"Auntystcake_1475", {{14, {stop(), passes(3, {call(&L::cakeEatingDone)})}}}, 2},

        // Nuvi and Rufo.
        {"nvirufocome_1553",
         {{2, {turn({{"kayla1", "lookAtRamp"}, {"aunty1", "lookAtRamp"}, {"mia1", "lookAtRamp"}})}},
          {4, {stop(), call(&L::nuviWannaSeat)}}},
         2},
        {"NV_normalrufohito3_1536",
         {{3, {cue("nuviHiSay")}}, {18, {stop(), call(&L::nuviHiToTheerDone)}}},
         2},
        {"nvirufocomecopy_1557",
         {{2,
           {turn({{"emily3.emily", "look_ramp"},
                  {"kayla1", "lookAtRamp"},
                  {"aunty1", "lookAtRamp"},
                  {"mia1", "lookAtRamp"}})}},
          {3,
           {stop(), curtainCloses(), with<L>([](L& party, Clip&) { party.nuviCanCome = false; }),
            to("nuvi2", "kissing")}}},
         2},
        {"NV_flyingkisscopy_1544", {{9, {cue("kiss")}}, {18, {stop(), call(&L::allCheersForNuvi)}}}, 2},
        {"Babysitting3_4Ntalktomom_1633",
         {{11, {cue("whereIsBirthdayGirl")}},
          {41, {stop(), turn({{"aunty1", "sheIsSleeping"}, {"nuvi1", "lookAtAunty"}})}}},
         2},
        {"Babysitting3_4thinkcopy3_1627", {{9, {stop(), passes(1, {to("nuvi1", "letsDo")})}}}, 2},
        {"Babysitting3_4Nletsstratrampwalk_1634",
         {{7,
           {turn({{"kayla1", "lookAtNuvi"},
                  {"mia1", "lookAtNuvi"},
                  {"aunty1", "lookAtNuvi"},
                  {"rufo2.rufo", "look_baby_nuvi"}})}},
          {11, {cue("walkTheRamp")}},
          {42, {stop(), call(&L::letRampWalk)}}},
         2},
        {"Babysitting3_4NTALK_TORUFO_1637",
         {{11, {cue("willYouJoin")}}, {31, {stop(), turn({{"rufo2.rufo", "yes"}, {"nuvi1", "lookAtRufo"}})}}},
         2},
        {"rufonormal1TALK_TONUVI_1179",
         {{8, {cue("rufoYes")}}, {22, {stop(), call(&L::nuviAskForCurtain)}}},
         3},
        {"Babysitting3_4thinkcopy2_1648", {{10, {stop(), passes(2, {call(&L::nuviAskForGift)})}}}, 2},
        {"Babysitting3_4giftforyou_1653",
         {{8, {cue("thisGiftIsForU")}}, {29, {stop(), call(&L::givingGift)}}},
         2},

        // Kayla.
        {"kaylacome_1317",
         {{2, {turn({{"aunty1", "lookAtRamp"}, {"mia1", "lookAtRamp"}})}},
          {7, {stop(), call(&L::kaylaAskToSeat)}}},
         2},
        {"KAYLAnormahitobothmom_1345",
         {{3, {cue("kaylaHiSound")}}, {18, {stop(), call(&L::hiToMomMiaDone)}}},
         2},
        greeting("KAYLAnormalhitalknuvu_1583", "kaylaHiSound"),
        rampEntry("kaylacomecopy2_1334", 3,
                  {{"nuvi1", "lookAtRamp"},
                   {"aunty1", "lookAtRamp"},
                   {"rufo2.rufo", "lookAtRamp"},
                   {"mia1", "lookAtRamp"},
                   {"emily3.emily", "look_ramp"}},
                  "kayla2", &L::kaylaCanCome),
        {"KAYLAspoz_1311",
         {{9,
           {turn({{"emily3.emily", "shoutEmily"},
                  {"nuvi1", "shouting2"},
                  {"mia1", "shouting2"},
                  {"aunty1", "clap50"},
                  {"rufo2.rufo", "clap50"}}),
            cue("groupClap")}},
          {34, {stop(), call(&L::kaylaCheersDone)}}},
         2},
        {"KAYLAwithcracker_2_1338", {{2, {cue("confetti")}}}, 2},

        // Mia.
        {"MialookcartANK_U_1378", {{7, {cue("miaThanx")}}, {31, {stop(), call(&L::miaWannaSeat)}}}, 2},
        greeting("MiasittingnormalDcopyhirammodel_1604", "miaHiSound"),
        {"MiasittingYEHH_1598", {{10, {stop(), call(&L::shoutingDone)}}}, 2},
        rampEntry("Miacome_1388", 5,
                  {{"kayla1", "lookAtRamp"},
                   {"aunty1", "lookAtRamp"},
                   {"nuvi1", "lookAtRamp"},
                   {"rufo2.rufo", "lookAtRamp"},
                   {"emily3.emily", "look_ramp"}},
                  "mia2", &L::miaCanCome),
        {"Miaspoz_1380",
         {{6,
           {turn({{"emily3.emily", "shoutEmily"},
                  {"nuvi1", "shouting2"},
                  {"kayla1", "shouting2"},
                  {"aunty1", "clap50"},
                  {"rufo2.rufo", "clap50"}}),
            cue("groupClap")}},
          {21, {cue("miaKiss")}},
          {27, {cue("miaKiss")}},
          {35, {stop(), call(&L::miaCheersDone)}}},
         2},
        {"going_for_cake_1404", {{2, {cue("appear")}}, {6, {stop(), call(&L::miaWentOutside)}}}, 2},
        {"kaylacometrollya_1407", {{1, {cue("appear")}}, {3, {stop(), call(&L::cakeCame)}}}, 2},

        // Emily, inside her stroller.
        {"Emilyblowingcandle_1509",
         {{17, {stop(), countFrom(&L::loopCnt, 1, {play()}, {playFrom("ani1")})}},
          {24, {stop(), call(&L::startBlasting)}}},
         3},
        {"Emilycakecut_1512",
         {{11, {stop(), passes(2, {zero(&L::loopCnt), play()}, playFrom("ani1"))}},
          {17, {stop(), call(&L::cakeCuttingDone)}}},
         3},
        {"Emilygifttake_1515", {{15, {stop(), call(&L::laughEmily)}}}, 3},
        {"Emilyfarycome_1518",
         {{4,
           {cue("momLaugh"), turn({{"nuvi3", "lookAtLilly"},
                                   {"kayla4", "lookAtLilly"},
                                   {"mia3", "lookAtLilly"},
                                   {"rufo2.rufo", "lookAtLilly"},
                                   {"aunty4", "lookAtMia"}})}},
          {13, {stop(), call(&L::fairyFly)}}},
         3},
        // The toy fairy: the first flight ends the party, and it flies on.
        {"fairyani_1496",
         {{1, {stop()}},
          {2, {cue("dollFlying")}},
          {15, {count(&L::loopCnt, {{1, {call(&L::endTheLevel)}}}), playFrom(2)}}},
         3},

        // The aunt with the stroller.
        {"mc_Babystraller_2copy5_1452", {{2, {turn(rampFromTable)}}, {4, {stop(), call(&L::allClap)}}}, 2},
        {"mc_Babystraller_2copy7_1453",
         {{2, {turn(rampFromTable)}}, {4, {stop(), curtainCloses(), to("curtainAunty2", "givePose")}}},
         2},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step6>, rows);
    return served;
}

} // namespace cw::festoria

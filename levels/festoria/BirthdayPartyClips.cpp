// The birthday party's clips: the curtain and its arrivals, the juice tray, the aunt's, Nuvi's, Rufo's,
// the guests' and Emily's poses, the stroller's entries and the toy fairy. A pose reaches the scene two
// parents up (its holder's parent), Rufo's and Emily's three (they sit inside a holder's child), a prop
// placed on the scene one; a stop happens whatever the scene is, everything else only on the party.

#include "Festoria.hpp"
#include "Festoria_Step6.hpp"
#include "PartyClips.hpp"

namespace cw {

using L = Festoria_Step6;
using namespace partyclip;

namespace {

using Action = std::function<void(ScriptedClip&)>;
using Step = std::function<void(L&, ScriptedClip&)>;

// A frame that stops, then acts on the party.
Action stopThen(Step step, int up = 2) {
    return [step, up](ScriptedClip& clip) {
        clip.stop();
        if (auto* scene = dynamic_cast<L*>(clip.ancestor(up))) step(*scene, clip);
    };
}
Action stopCall(void (L::*method)(), int up = 2) {
    return stopThen([method](L& scene, ScriptedClip&) { (scene.*method)(); }, up);
}
Action stopOnly() {
    return [](ScriptedClip& clip) { clip.stop(); };
}

// Onlookers turn to something: {path, label} pairs.
using Looks = std::vector<std::pair<const char*, const char*>>;
void turn(L& scene, const Looks& looks) {
    for (const auto& [path, label] : looks)
        scene.go(path, label);
}
Action looks(Looks moves, int up = 2) {
    return on<L>([moves](L& scene, ScriptedClip&) { turn(scene, moves); }, up);
}

// A pose that counts its passes in the party's loopCnt; `done` runs once the count reaches `limit`,
// otherwise the pose plays again from `again`.
Action countPasses(int limit, Step done, std::string again = {}, int up = 2) {
    return stopThen(
        [=](L& scene, ScriptedClip& clip) {
            if (++scene.loopCnt >= limit)
                done(scene, clip);
            else if (again.empty())
                clip.gotoAndPlay(1);
            else
                clip.gotoAndPlay(again);
        },
        up);
}

const Looks rampFromTable = {{"nuvi1", "lookAtRamp"}, {"kayla1", "lookAtRamp"}, {"rufo2.rufo", "lookAtRamp"},
                             {"mia1", "lookAtRamp"}};

// The three ramp-walk entries: the onlookers turn on frame 2; on the last frame the curtain closes
// behind the walker, who poses.
ClipScript rampEntry(const char* symbol, int last, Looks onlookers, const char* walker, bool L::*flag) {
    return {symbol,
            {{2, looks(std::move(onlookers))},
             {last, stopThen([walker, flag](L& scene, ScriptedClip&) {
                  scene.playFrom("curtain", "ani2");
                  if (flag) scene.*flag = false;
                  scene.go(walker, "givePose");
              })}}};
}

// A greeting that only speaks.
ClipScript greeting(const char* symbol, const char* word) {
    return {symbol, {{3, cue<L>(word)}, {18, stopOnly()}}};
}

} // namespace

const std::vector<ClipScript>& birthdayPartyClips() {
    static const std::vector<ClipScript> rows = {
        // Props on the scene.
        {"curtain1_1489",
         {{1, stopOnly()},
          {2, cue<L>("curtain", 1)},
          {3, stopCall(&L::curtainOpened, 1)},
          {4, cue<L>("curtain", 1)}}},
        {"tray_1_1668",
         {{1, stopOnly()},
          {2, cue<L>("trayAppear", 1)},
          {3, stopCall(&L::miaAskForJuice, 1)},
          {5, stopCall(&L::auntyWannaCome, 1)}}},
        {"NV_normalrufocopy_1419", {{25, stopThen([](L&, ScriptedClip& clip) { clip.gotoAndPlay(1); }, 1)}}},
        // Nuvi's hair: the party style once she has sat on her chair.
        {"bhair01stylecopy2_1261",
         {{1, [](ScriptedClip& clip) { clip.gotoAndStop(Festoria::statics().party.NUVI_SEAT_ON_CHAIR ? 2 : 1); }}}},

        // The aunt.
        {"Auntystcomeinsideveryfirst_1484", {{8, stopThen([](L& scene, ScriptedClip&) {
                                                  scene.go("mia10", "lookAtMom");
                                                  scene.playFrom("curtain", "ani2");
                                                  scene.go("aunty10", "lookHereThere");
                                              })}}},
        {"Auntystlookherethere_1486", {{10, countPasses(2, [](L& scene, ScriptedClip&) {
                                            scene.loopCnt = 0;
                                            scene.go("aunty10", "youHaveDecorated");
                                        })}}},
        {"Auntystyouhavedecorated_1488",
         {{10, cue<L>("beautifulDecor")},
          {53, stopThen([](L& scene, ScriptedClip&) { turn(scene, {{"mia10", "thankYou"}, {"aunty10", "lookAtMia"}}); })}}},
        {"Auntynormalcopyhitorammodel_1614", {{3, cue<L>("momHiSay")}, {18, call(&L::ramHiTalkDone)}}},
        {"Auntytalktonvi_1612",
         {{6, looks({{"mia1", "lookAtMom"}, {"kayla1", "lookAtRamp"}, {"rufo2.rufo", "lookAtRamp"}})},
          {9, cue<L>("iWillGetHer")},
          {38, stopCall(&L::auntyWannaGo)}}},
        {"auntyfrontdooing_pose_1457",
         {{7, cue<L>("auntyKiss")}, {16, cue<L>("auntyKiss")}, {24, stopCall(&L::allCheersForAunty)}}},
        {"auntyfrontgo_forcakecutting_1458", {{4, on<L>([](L& scene, ScriptedClip&) {
                                                   scene.playEffects("cutTalkingTalk");
                                                   turn(scene, {{"mia1", "lookAtRamp"},
                                                                {"kayla1", "lookAtRamp"},
                                                                {"nuvi1", "lookAtRamp"},
                                                                {"rufo2.rufo", "lookAtRamp"}});
                                               })},
                                              {23, stopCall(&L::miaAskForOutside)}}},
        {"Auntystnormalfiding_cake_1480", {{32, stopCall(&L::cakeFeedingDone)}}},
        {"Auntystcake_1475",
         {{14, countPasses(3, [](L& scene, ScriptedClip&) { scene.cakeEatingDone(); })}}},

        // Nuvi and Rufo.
        {"nvirufocome_1553",
         {{2, looks({{"kayla1", "lookAtRamp"}, {"aunty1", "lookAtRamp"}, {"mia1", "lookAtRamp"}})},
          {4, stopCall(&L::nuviWannaSeat)}}},
        {"NV_normalrufohito3_1536", {{3, cue<L>("nuviHiSay")}, {18, stopCall(&L::nuviHiToTheerDone)}}},
        {"nvirufocomecopy_1557",
         {{2, looks({{"emily3.emily", "look_ramp"},
                     {"kayla1", "lookAtRamp"},
                     {"aunty1", "lookAtRamp"},
                     {"mia1", "lookAtRamp"}})},
          {3, stopThen([](L& scene, ScriptedClip&) {
               scene.playFrom("curtain", "ani2");
               scene.nuviCanCome = false;
               scene.go("nuvi2", "kissing");
           })}}},
        {"NV_flyingkisscopy_1544", {{9, cue<L>("kiss")}, {18, stopCall(&L::allCheersForNuvi)}}},
        {"Babysitting3_4Ntalktomom_1633",
         {{11, cue<L>("whereIsBirthdayGirl")},
          {41, stopThen([](L& scene, ScriptedClip&) {
               turn(scene, {{"aunty1", "sheIsSleeping"}, {"nuvi1", "lookAtAunty"}});
           })}}},
        {"Babysitting3_4thinkcopy3_1627",
         {{9, countPasses(1, [](L& scene, ScriptedClip&) { scene.go("nuvi1", "letsDo"); })}}},
        {"Babysitting3_4Nletsstratrampwalk_1634",
         {{7, looks({{"kayla1", "lookAtNuvi"},
                     {"mia1", "lookAtNuvi"},
                     {"aunty1", "lookAtNuvi"},
                     {"rufo2.rufo", "look_baby_nuvi"}})},
          {11, cue<L>("walkTheRamp")},
          {42, stopCall(&L::letRampWalk)}}},
        {"Babysitting3_4NTALK_TORUFO_1637",
         {{11, cue<L>("willYouJoin")},
          {31, stopThen([](L& scene, ScriptedClip&) { turn(scene, {{"rufo2.rufo", "yes"}, {"nuvi1", "lookAtRufo"}}); })}}},
        {"rufonormal1TALK_TONUVI_1179", {{8, cue<L>("rufoYes", 3)}, {22, stopCall(&L::nuviAskForCurtain, 3)}}},
        {"Babysitting3_4thinkcopy2_1648",
         {{10, countPasses(2, [](L& scene, ScriptedClip&) { scene.nuviAskForGift(); })}}},
        {"Babysitting3_4giftforyou_1653", {{8, cue<L>("thisGiftIsForU")}, {29, stopCall(&L::givingGift)}}},

        // Kayla.
        {"kaylacome_1317",
         {{2, looks({{"aunty1", "lookAtRamp"}, {"mia1", "lookAtRamp"}})}, {7, stopCall(&L::kaylaAskToSeat)}}},
        {"KAYLAnormahitobothmom_1345", {{3, cue<L>("kaylaHiSound")}, {18, stopCall(&L::hiToMomMiaDone)}}},
        greeting("KAYLAnormalhitalknuvu_1583", "kaylaHiSound"),
        rampEntry("kaylacomecopy2_1334", 3,
                  {{"nuvi1", "lookAtRamp"},
                   {"aunty1", "lookAtRamp"},
                   {"rufo2.rufo", "lookAtRamp"},
                   {"mia1", "lookAtRamp"},
                   {"emily3.emily", "look_ramp"}},
                  "kayla2", &L::kaylaCanCome),
        {"KAYLAspoz_1311", {{9, on<L>([](L& scene, ScriptedClip&) {
                                 turn(scene, {{"emily3.emily", "shoutEmily"},
                                              {"nuvi1", "shouting2"},
                                              {"mia1", "shouting2"},
                                              {"aunty1", "clap50"},
                                              {"rufo2.rufo", "clap50"}});
                                 scene.playEffects("groupClap");
                             })},
                            {34, stopCall(&L::kaylaCheersDone)}}},
        {"KAYLAwithcracker_2_1338", {{2, cue<L>("confetti")}}},

        // Mia.
        {"MialookcartANK_U_1378", {{7, cue<L>("miaThanx")}, {31, stopCall(&L::miaWannaSeat)}}},
        greeting("MiasittingnormalDcopyhirammodel_1604", "miaHiSound"),
        {"MiasittingYEHH_1598", {{10, stopCall(&L::shoutingDone)}}},
        rampEntry("Miacome_1388", 5,
                  {{"kayla1", "lookAtRamp"},
                   {"aunty1", "lookAtRamp"},
                   {"nuvi1", "lookAtRamp"},
                   {"rufo2.rufo", "lookAtRamp"},
                   {"emily3.emily", "look_ramp"}},
                  "mia2", &L::miaCanCome),
        {"Miaspoz_1380", {{6, on<L>([](L& scene, ScriptedClip&) {
                               turn(scene, {{"emily3.emily", "shoutEmily"},
                                            {"nuvi1", "shouting2"},
                                            {"kayla1", "shouting2"},
                                            {"aunty1", "clap50"},
                                            {"rufo2.rufo", "clap50"}});
                               scene.playEffects("groupClap");
                           })},
                          {21, cue<L>("miaKiss")},
                          {27, cue<L>("miaKiss")},
                          {35, stopCall(&L::miaCheersDone)}}},
        {"going_for_cake_1404", {{2, cue<L>("appear")}, {6, stopCall(&L::miaWentOutside)}}},
        {"kaylacometrollya_1407", {{1, cue<L>("appear")}, {3, stopCall(&L::cakeCame)}}},

        // Emily, inside her stroller.
        {"Emilyblowingcandle_1509",
         {{17, stopThen(
                   [](L& scene, ScriptedClip& clip) {
                       if (++scene.loopCnt >= 1)
                           clip.play();
                       else
                           clip.gotoAndPlay("ani1");
                   },
                   3)},
          {24, stopCall(&L::startBlasting, 3)}}},
        {"Emilycakecut_1512", {{11, countPasses(
                                        2,
                                        [](L& scene, ScriptedClip& clip) {
                                            scene.loopCnt = 0;
                                            clip.play();
                                        },
                                        "ani1", 3)},
                               {17, stopCall(&L::cakeCuttingDone, 3)}}},
        {"Emilygifttake_1515", {{15, stopCall(&L::laughEmily, 3)}}},
        {"Emilyfarycome_1518", {{4, on<L>(
                                        [](L& scene, ScriptedClip&) {
                                            scene.playEffects("momLaugh");
                                            turn(scene, {{"nuvi3", "lookAtLilly"},
                                                         {"kayla4", "lookAtLilly"},
                                                         {"mia3", "lookAtLilly"},
                                                         {"rufo2.rufo", "lookAtLilly"},
                                                         {"aunty4", "lookAtMia"}});
                                        },
                                        3)},
                                {13, stopCall(&L::fairyFly, 3)}}},
        // The toy fairy: the first flight ends the party, and it flies on.
        {"fairyani_1496", {{1, stopOnly()},
                           {2, cue<L>("dollFlying", 3)},
                           {15, on<L>(
                                    [](L& scene, ScriptedClip& clip) {
                                        if (++scene.loopCnt == 1) scene.endTheLevel();
                                        clip.gotoAndPlay(2);
                                    },
                                    3)}}},

        // The aunt with the stroller.
        {"mc_Babystraller_2copy5_1452", {{2, looks(rampFromTable)}, {4, stopCall(&L::allClap)}}},
        {"mc_Babystraller_2copy7_1453", {{2, looks(rampFromTable)},
                                         {4, stopThen([](L& scene, ScriptedClip&) {
                                              scene.playFrom("curtain", "ani2");
                                              scene.go("curtainAunty2", "givePose");
                                          })}}},
    };
    return rows;
}

} // namespace cw

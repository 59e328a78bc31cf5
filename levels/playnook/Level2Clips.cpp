// The clips of level 2, at home: the heroine's, Rufo's and the mother's poses, Rufo's body with his
// clothes, the one-shots that carry the dressing story, the dress popup and the nappy in the dustbin.

#include "PlaynookClips.hpp"
#include "Step2_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step2_Playnook;
using S = PlaynookSounds;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH};

void poses(ClipShelf& shelf) {
    // The heroine's strip of 32 frames, by the sound each frame keeps.
    addPoseClip(shelf, "Mc_Babystanding_357",
                {{{"1"}, HEROINE, true},
                 {{"7", "9", "16-22", "27", "30", "31"}, HEROINE},
                 {{"3", "11", "32"}, allBut(HEROINE, S::SOUND_LAUGH)},
                 {{"4", "12", "23"}, allBut(HEROINE, S::SOUND_WATCH)},
                 {{"5", "13", "24"}, allBut(HEROINE, S::SOUND_TENSED)},
                 {{"6", "14", "25"}, allBut(HEROINE, S::SOUND_SOB)},
                 {{"8", "15", "29"}, allBut(HEROINE, S::SOUND_CLAP)}});
    // Rufo's strip of 17 frames.
    addPoseClip(shelf, "bro_side_babycopy_417",
                {{{"1"}, RUFO, true},
                 {{"2"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"3", "13"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"4-12", "14-17"}, RUFO}});
    // Rufo's body asks the level for his clothes each time it shows its first frame.
    shelf.add({"rufonormal1copy4_435", {{1, {with<L>([](L& l, Clip&) { l.setVisibility(); })}}}});
}

void heroine(ClipShelf& shelf) {
    shelf.add({"bodyBabythink_375",
               {{1, {add(&L::thinkCount)}},
                {13,
                 {ifCount(&L::thinkCount, 2, {zero(&L::thinkCount), with<L>([](L& l, Clip&) {
                                                  l.afterThink();
                                                  l.send("nuvi", "normal");
                                              })},
                          {playFrom(1)})}}}});
    shelf.add({"bodyBabynormalcopy2_388", {{6, {cue("wow")}}, {22, {stop(), with<L>([](L& l, Clip&) {
                                                                        l.stopEffect(S::SOUND_WOW);
                                                                        l.playEffects("rufonice");
                                                                        l.send("rufo", "nice");
                                                                        l.send("nuvi", "lookrufo");
                                                                    })}}}});
    shelf.add({"bodyBabyflyingkisstorufo_389",
               {{7, {cue("kiss")}}, {25, {stopSound(S::SOUND_KISS)}}, {27, {stop(), with<L>([](L& l, Clip&) {
                                                                                l.stopEffect(S::SOUND_KISS);
                                                                                l.showHint("h_removedress");
                                                                                l.send("nuvi", "normaldress");
                                                                            })}}}});
    shelf.add({"bodyBabydintlike_391",
               {{13, {cue("talk")}},
                {14, {add(&L::talkCount)}},
                {43,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {52, {stop(), with<L>([](L& l, Clip&) {
                          l.playEffects("rufono");
                          l.send("rufo", "no");
                          l.send("nuvi", "lookrufo");
                      })}}}});
    shelf.add({"bodyBabyThankyou1_394", {{9, {cue("thanks")}}, {39, {stop(), with<L>([](L& l, Clip&) {
                                                                         l.showHint("h_shoes");
                                                                         l.asker("hint").restartWait();
                                                                         l.send("nuvi", "normaldress");
                                                                     })}}}});
    shelf.add({"bodyBabyshoes_395", {{21, {stop(), with<L>([](L& l, Clip&) {
                                               l.playEffects("clap");
                                               l.send("nuvi", "clap");
                                           })}}}});
    shelf.add({"bodyBabyclapingcopy2_404",
               {{1, {add(&L::clapCount)}},
                {11,
                 {stop(), ifCount(&L::clapCount, 3, {zero(&L::clapCount), with<L>([](L& l, Clip&) {
                                                         l.playEffects("appear");
                                                         l.send("mom", "comein");
                                                         l.send("nuvi", "normalshoes");
                                                     })},
                                  {playFrom(1)})}}}});
    shelf.add({"bodyBabyLetmecarrybag_405",
               {{13, {cue("talk")}},
                {14, {add(&L::talkCount)}},
                {42,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {51, {stop(), with<L>([](L& l, Clip&) {
                          l.showHint("h_bag");
                          l.asker("hint").restartWait();
                          l.send("nuvi", "normalshoes");
                      })}}}});
    shelf.add({"bodyBabylaughcopy3_383",
               {{1, {add(&L::laughCount)}},
                {11,
                 {stop(), ifCount(&L::laughCount, 2, {zero(&L::laughCount), with<L>([](L& l, Clip&) {
                                                          l.stopEffect(S::SOUND_MLAUGH);
                                                          l.showHint("h_socks");
                                                          l.asker("hint").restartWait();
                                                          l.send("rufo", "withdress");
                                                          l.send("nuvi", "normaldress");
                                                      })},
                                  {playFrom(1)})}}}});
    // The happy loops take no taps once they are under way.
    for (const auto& [symbol, frame] :
         {std::pair{"bodyBabyhappywihnshow_398", 15}, {"bodyBabyhappycopy2_403", 13}})
        shelf.add(symbol).frames[frame].push_back([](Clip& c) {
            c.mouseEnabled = false;
            c.mouseChildren = false;
        });
}

void rufoAndMother(ClipShelf& shelf) {
    shelf.add({"rufoniceanim_418",
               {{1, {add(&L::niceCount)}},
                {13,
                 {stop(), ifCount(&L::niceCount, 2, {zero(&L::niceCount), with<L>([](L& l, Clip&) {
                                                         l.stopEffect(S::SOUND_RUFONICE);
                                                         l.send("nuvi", "kiss");
                                                         l.send("rufo", "normal");
                                                     })},
                                  {playFrom(1)})}}}});
    shelf.add({"rufonormal1trytoremovet_shirt_442",
               {{5, {add(&L::actionCount)}},
                {21,
                 {stop(), ifCount(&L::actionCount, 2, {zero(&L::actionCount), with<L>([](L& l, Clip&) {
                                                           l.stopEffect(S::SOUND_RUFODRESS);
                                                           l.send("nuvi", "dontlike");
                                                           l.playEffects("rufosad");
                                                           l.send("rufo", "sobbing");
                                                       })},
                                  {playFrom("continueAnim")})}}}});
    shelf.add({"rufonormal1no_446", {{21, {stop(), with<L>([](L& l, Clip&) {
                                               l.stopEffect(S::SOUND_MNO);
                                               l.send("nuvi", "normaldress");
                                               l.asker("hint").restartWait();
                                               l.showHint("h_newdress");
                                               l.send("rufo", "sobbing");
                                           })}}}});
    shelf.add({"rufolookingatshoes_449", {{10, {cue("rufohappy")}}, {23, {stop(), with<L>([](L& l, Clip&) {
                                                                              l.stopEffect(S::SOUND_MHAPPY);
                                                                              l.send("rufo", "kiss");
                                                                          })}}}});
    shelf.add({"rufokiss_451", {{11, {cue("rufokiss")}}, {26, {stop(), with<L>([](L& l, Clip&) {
                                                                   l.stopEffect(S::SOUND_MKISS);
                                                                   l.send("nuvi", "thanks");
                                                                   l.send("rufo", "withdress");
                                                               })}}}});
    shelf.add({"hghghg_473", {{4, {stop(), with<L>([](L& l, Clip&) {
                                       l.stopEffect(S::SOUND_APPEAR);
                                       l.showHint(l.asker("mhint"), "h_rufo");
                                       l.asker("mhint").restartWait();
                                       l.send("mom", "normal");
                                   })}}}});
    shelf.add({"momGoodgirl1_472", {{23, {stop(), with<L>([](L& l, Clip&) {
                                              l.playEffects("laugh");
                                              l.playEffects("momlaugh");
                                              l.send("nuvi", "happy");
                                              l.send("mom", "laugh");
                                          })}}}});
}

void props(ClipShelf& shelf) {
    shelf.add({"dropnappy_412", {{6, {stop(), with<L>([](L& l, Clip&) {
                                          l.stopEffect(S::SOUND_DUSTBIN);
                                          l.showHint("h_smalldoor");
                                          l.asker("hint").restartWait();
                                          l.send("dustbin", 1);
                                      })}}}});
    // The dress popup sits in the level and addresses it as its parent.
    shelf.add({"popdress_453",
               {{1, {stop()}},
                {6, {stop(), with<L>([](L& l, Clip&) {
                         l.stopEffect(S::SOUND_POPUP);
                         l.send("nuvi", "think");
                     })}},
                {10, {stop(), with<L>([](L& l, Clip&) {
                          l.playEffects("doorclose");
                          l.send("door", 1);
                      })}}},
               1});
    addBubble(shelf, "hintnuviste02_479");
}

} // namespace

void registerLevel2Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>, {{"Mc_Babystanding_357", 1}, {"bro_side_babycopy_417", 1}});
    poses(shelf);
    heroine(shelf);
    rufoAndMother(shelf);
    props(shelf);
}

} // namespace cw::playnook

/*
 * Builds the table by which the shared episode flow runs Festoria: the chain of scenes, then the
 * music, screen swaps, volumes and resets around them. Player level 1 runs scenes 1, 11 and 1
 * again, level 2 runs 2, 22 and 3, level 3 runs 4 and 5, and level 4 is scene 6. The rows name
 * classes and flags as plain strings, so a misspelt one is not caught when compiling.
 * festoriaSettings() starts from what episodeRow() returns and overrides fields, so its
 * assignments must stay after that call.
 */
#include "FestoriaSettings.hpp"

#include "PartyScene.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/Festoria_SoundController.hpp"

namespace cw::festoria {

namespace {

// The party's four player levels are built from eight scene numbers; a scene hands its clock, score and
// bar to the next through startGame2, and the last scene of a player level ends it through endLevel(1).
std::vector<LevelEntry> partyScenes() {
    // The one scene played twice. The first visit hands over to 11; scene 11 sets AGAIN_IN_STEP1
    // on its way back, and the second visit ends the level. Replay clears the flag, or the level
    // would start on the return visit. Designated initializers must follow the order of
    // LevelEntry's fields, or the row does not compile.
    LevelEntry livingRoom{.number = 1,
                          .className = "Festoria_Step1",
                          .playerLevel = 1,
                          .card = 1,
                          .freshSeconds = 300,
                          .returnVisitWhen = "AGAIN_IN_STEP1",
                          .handOverTo = 11,
                          .passSets = 2,
                          .replayFrom = 1,
                          .replayClears = {"AGAIN_IN_STEP1"}};
    // Has no card and no freshSeconds: with carries set, it goes on with what the living room
    // hands over.
    LevelEntry cardHouse{.number = 11,
                         .className = "Festoria_MiniStep",
                         .playerLevel = 1,
                         .carries = true,
                         .handOverTo = 1,
                         .handOverSets = "AGAIN_IN_STEP1"};
    LevelEntry bedroom{.number = 2,
                       .className = "Festoria_Step3",
                       .playerLevel = 2,
                       .card = 2,
                       .freshSeconds = 300,
                       .handOverTo = 22};
    // Scenes 2 and 3 share the class Festoria_Step3, so the flag set here marks the second bedroom
    // visit.
    LevelEntry bath{.number = 22,
                    .className = "Festoria_Step2",
                    .playerLevel = 2,
                    .carries = true,
                    .handOverTo = 3,
                    .handOverSets = "AGAIN_IN_BEDROOM"};
    // Unlike the living room, the second bedroom visit has a number of its own and so its own
    // music. passSets 4 is the first scene of player level 3, and a replay goes back to 2, the
    // first scene of this level.
    LevelEntry bedroomAgain{.number = 3,
                            .className = "Festoria_Step3",
                            .playerLevel = 2,
                            .carries = true,
                            .passSets = 4,
                            .replayFrom = 2,
                            .replayClears = {"AGAIN_IN_BEDROOM", "NUVI_SEAT", "HEAD_PROTECTOR", "RUFO_NAPPY",
                                             "RUFO_DRESS", "RUFO_SHOES", "RUFO_TIE", "RUFO_KNOT",
                                             "RUFO_WATCH", "NUVI_NEW_DRESS", "RUFO_DRESSNAPPY",
                                             "RUFO_NAPPYNEW", "WATER_OVER_BODY"}};
    LevelEntry dressing{.number = 4,
                        .className = "Festoria_Step4",
                        .playerLevel = 3,
                        .card = 3,
                        .freshSeconds = 360,
                        .handOverTo = 5};
    // passSets is 5 here although scene 6 comes next, so passLeadsTo has to name that scene
    // itself.
    LevelEntry hair{.number = 5,
                    .className = "Festoria_Step5",
                    .playerLevel = 3,
                    .carries = true,
                    .passSets = 5,
                    .passLeadsTo = 6, // the hair styling leads to the party's card
                    .replayFrom = 4,
                    .replayClears = {"NUVI_NEW_DRESS", "REMOVE_HAIRBOW", "COMB_DONE", "HAIR_CURLER",
                                     "REMOVE_CURLER", "HAND_MOVE", "BROOCH", "EAR_RING1", "EAR_RING2",
                                     "NECKLACE", "GLOVES", "SOCKS", "SHOES"}};
    LevelEntry party{.number = 6,
                     .className = "Festoria_Step6",
                     .playerLevel = 4,
                     .card = 4,
                     .freshSeconds = 360,
                     .replayFrom = 6,
                     .replayClears = {"NUVI_SEAT_ON_CHAIR"}};
    // The rows stand in play order, not number order: 1, 11, 2, 22, 3, 4, 5, 6.
    return {livingRoom, cardHouse, bedroom, bath, bedroomAgain, dressing, hair, party};
}

} // namespace

EpisodeSettings festoriaSettings() {
    using K = ScreenKind;
    using S = FestoriaSounds;
    EpisodeSettings s =
        episodeRow<Festoria_SoundController>("Festoria", "Festoria_Container", "Festoria_Step",
                                             {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits,
                                              K::YouWin, K::YouLose, K::Pause, K::Exit},
                                             true, 6);
    s.playerLevels = 4; // scene numbers up to 6, four player levels
    s.levels = partyScenes();
    s.flags = party::flags().named(); // the scenes' flags, which the rows above name
    // Keyed by scene number, not player level: scenes 1 and 11 share a track and so do 4 and 5,
    // while level 2 changes track at scene 3.
    s.levelMusic = {{1, S::MUSIC_INGAME1},  {11, S::MUSIC_INGAME1}, {2, S::MUSIC_INGAME2},
                    {22, S::MUSIC_INGAME2}, {3, S::MUSIC_INGAME3},  {4, S::MUSIC_INGAME31},
                    {5, S::MUSIC_INGAME31}, {6, S::MUSIC_INGAME4}};

    // The lost screen leaves the state as it was.
    s.states = overlayStates();
    // Must follow the line above, which replaces the whole states object and would undo it.
    s.states.lost = "";

    s.swaps = {
        {1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::Setting, K::Container, K::Tutorial}}},
        {2, {K::Tutorial, {K::Welcome, K::Container}}},
        {5, {K::Container, {K::Welcome, K::Tutorial}}},
        {6, {K::YouWin, {K::Container}}},
        {7, {K::YouLose, {K::Container}, false, true}}};

    s.clear1StopsEffectsAfterWon = true;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Container, K::Tutorial};

    s.lostStops = StopAt::AfterSwap;

    s.levelStopsEffects = true;
    s.levelStartMusic = LevelMusicAtStart::Always;
    s.passStep = PassStep::FromRow;
    s.lostStopsEffectsFirst = true;

    s.leavesTimeline = true; // the scenes stop themselves on their first frame
    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Click;

    s.pauseMarks = true;
    s.resumeClick = S::SOUND_SELECTION;
    s.resumeVolumes = {60, 60};
    s.resumeVolumesActive = Volumes{80, 80};

    s.activeVolumes = {60, 80};

    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearStopsAllMusics = false;

    s.resetGroups =
        Reset::CurrentLevel | Reset::Carry | Reset::Totals | Reset::Star | Reset::StarCount | Reset::Flags;

    s.screenClick = S::SOUND_SELECTION;
    s.pauseScreenPlaysAnyTime = true;
    return s;
}

} // namespace cw::festoria

// The stand-in library holds every instance name and frame label that the kitchen levels' code and clips
// use: each level's instances, and the labels each clip is sent to.

#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

// The symbol that a level's child path stands for (its first placement of that name at each step).
std::string symbolAt(const rt::Library& lib, std::string symbol, const std::string& path) {
    // Index in path where the current step's name begins. For "babyZoom.zoomMc.baby1" it is 0,
    // then 9, then 16, and symbol moves one level down the tree on each pass.
    std::size_t from = 0;
    // The equal sign lets a path that ends in a dot take one more pass with an empty name: for
    // "a." from becomes 2, which is also the size. With a plain less-than the stray dot would go
    // unnoticed and the symbol of "a" would be returned.
    while (from <= path.size()) {
        const std::size_t dot = path.find('.', from);
        // Without a further dot the name is the whole rest of the path, which marks the last step.
        const std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const rt::Symbol* s = lib.symbol(symbol);
        // A placement can name a symbol that the library does not hold, so this is checked at
        // every step and not just for the level. The empty string is the one failure signal, and
        // both callers assert on it.
        if (!s) return {};
        // Stays empty when no placement bears the name, and also when the one that does has no
        // symbol name; both count as a broken path.
        std::string next;
        for (const auto& p : s->placements)
            if (p.name == name) {
                // The first match decides, even if a later placement of the same name uses another
                // symbol. The labels of that other symbol are then not looked at through this
                // path.
                next = p.symbol;
                break;
            }
        if (next.empty()) return {};
        symbol = next;
        // The walk has to stop here after the last name: npos + 1 wraps to 0, so the next pass
        // would search for the path's first name again, inside the symbol just reached.
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    // The symbol placed by the last name, not the name itself; labels belong to symbols, so this
    // is what the tests hand to checkNames.
    return symbol;
}

// One row of the check: within the clip reached from the level, these children and these labels
// must exist. Either list may be empty. Both pointers must be set, since the test reads the first
// character of clip to tell the two kinds of row apart.
struct Names {
    // Used directly as a library symbol name, the starting point of symbolAt.
    const char* level;
    const char* clip; // "" for the level's own children
    // Dotted paths counted from the row's clip, or from the level when clip is "".
    std::vector<std::string> children;
    std::vector<std::string> labels;
};

// Children that all four levels share. The test adds them to each row whose clip is "", so a level
// without such a row would not be checked for them. A name that just one level uses belongs in
// that level's own row.
const std::vector<std::string> HUD{"gameBar",
                                   "txtTime",
                                   "scoreText",
                                   "btnPause",
                                   "soundPannel",
                                   "circleLogo",
                                   "bigHand",
                                   "hand1",
                                   "bubbleH",
                                   "bubbleH.hint",
                                   "levelUp.scoreBox.levelScore",
                                   "levelUp.scoreBox.bonusScore",
                                   "levelUp.scoreBox.starAnim",
                                   "levelUp.scoreBox.btnNext",
                                   "levelUp.scoreBox.btnReplay",
                                   "levelUp.scoreBox.btnHome"};

// Each level has one row with clip "" that lists its children, followed by rows that list the
// labels of single clips. A clip name that recurs, such as "baby1" or "hand1", needs a row per
// level, because each level may place a different symbol under it. Clip paths are compared
// exactly, so spelling and case must stay as the library has them.
const Names NAMES[] = {
    {"Step1_Cookaroo",
     "",
     {"baby1",
      "baby",
      "baby2",
      "rufo",
      "rufo1",
      "rufo2",
      "iPad",
      "boxMc",
      "ball",
      "ball1",
      "milkBottlMc",
      "outSideBttl",
      "emptyBottl",
      "trayBowl",
      "rufoBowl1",
      "hintArrow",
      "DiPad",
      "Dcar",
      "Dball",
      "DmilkBottlMc",
      "DoutSideBttl",
      "DtrayBowl",
      "Dbaby",
      "Drufo",
      "hitCarPlace",
      "hitBabyPlace",
      "hitBabyOutPlace",
      "hitBlankBottl",
      "hitBowlPlace",
      "hitRufoFace",
      "trayBowl.rufoBowl"},
     {}},
    {"Step1_Cookaroo",
     "baby1",
     {},
     {"blank", "normal", "watch", "tense", "sobbing", "playWithIPad", "playWithIPad1", "lookVRufo",
      "laughWithTab"}},
    {"Step1_Cookaroo",
     "baby",
     {},
     {"blank", "normal", "watch", "tense", "sobbing", "playBothBall", "laughBall", "lookAtRufo",
      "gngFrMeeting", "shockingANim", "thinkMilk1", "ideaAnim", "uWantTalk", "rufoPullAnim", "endLaugh"}},
    {"Step1_Cookaroo",
     "baby2",
     {},
     {"blank", "goesInKitchen", "comeBackKitchen", "ExpNormalTray", "ExpTenseTray", "ExpSobbingTray"}},
    {"Step1_Cookaroo",
     "rufo",
     {},
     {"normal", "tense", "crying", "sobbing", "blank", "playWithCar", "laughBall", "wantMom", "wantMom1",
      "lookAtNuvi", "drinkMilkAnim", "dropMilkBttl", "bowlHitBackAnim", "yesTalk"}},
    {"Step1_Cookaroo", "rufo1", {}, {"blank", "normal"}},
    {"Step1_Cookaroo", "rufo2", {}, {"blank", "normal", "laugh"}},
    {"Step1_Cookaroo",
     "hand1",
     {},
     {"blank", "carLbl", "baby1Lbl", "babyLbl", "babyOutLbl", "bowl1Lbl", "rufoLbl", "emtyBttleLbl",
      "bottlPlaceLbl"}},
    {"Step1_Cookaroo", "hintArrow", {}, {"stayStatic", "circleMid"}},
    {"Step1_Cookaroo", "levelUp", {}, {"end"}},
    {"Step2_Cookaroo",
     "",
     {"baby",
      "baby1",
      "babyZoom.zoomMc.baby1",
      "babyZoom.zoomMc.freezeMc.appleBowl",
      "babyZoom.zoomMc.freezeMc.berryBowl",
      "babyZoom.zoomMc.freezeMc.milkBottl",
      "rufo",
      "trayMc.applBowl",
      "trayMc.berryBowl",
      "trayMc.milkBox",
      "spoonMc",
      "panMc",
      "panHit",
      "gasMc.burner",
      "gasButtonMc.mc.btnMc.BtnOn",
      "gasButtonMc.mc.btnMc.BtnMed",
      "gasButtonMc.mc.btnMc.BtnLow",
      "gasButtonMc.mc.btnMc.BtnOff",
      "stoveBowl",
      "oatsMc",
      "spoon",
      "arrowShow1.hitA1",
      "arrowShow1.hitA2",
      "arrowShow1.hitA3",
      "arrowShow2.hitA1",
      "arrowShow2.hitA2",
      "arrowShow2.hitA3",
      "timerBatMc",
      "pourBowl.allPrdct",
      "masherMc",
      "pureeBar",
      "table1",
      "chair",
      "hitBaby1Place",
      "hitFreezePlace",
      "hitCloseFreezePlace",
      "hitAppleBolw",
      "hitBerryBolw",
      "hitMilkBottle",
      "hitBaby1Zoom",
      "hitBabyPlace",
      "hitPanPlace",
      "hitButtonOnGas",
      "hitButtonOnMc",
      "hitButtonLowMc",
      "hitButtonOffMc",
      "hitTrayBowls",
      "hitDropArea",
      "hitPourBowl",
      "Dbaby",
      "DtrayMc",
      "DhitAppleBolw",
      "DhitBerryBolw",
      "DhitMilkBottle",
      "DspoonMc",
      "DpanHit",
      "DhitMilkBottleTbl",
      "DhitAppleBolwTbl",
      "DhitBerryBolwTbl",
      "DoatsMc",
      "Dspoon",
      "DcoockedPan",
      "DmasherMc"},
     {}},
    {"Step2_Cookaroo", "baby", {}, {"normal",         "blank",         "lookHereThere", "ExpNormalPlate",
                                    "lookAtRufo",     "flyKissAnim",   "laughSpoon",    "lookATSaucepan",
                                    "appleBowlAnim",  "berryBowlAnim", "clapMilk",      "thumbUpAnim1",
                                    "waitFrCookAnim", "laughWatch",    "smellAnim",     "lookAtBowl",
                                    "thumbUpAnim",    "lookTasty",     "endLaugh",      "noToRufoSay"}},
    {"Step2_Cookaroo", "baby1", {}, {"blank", "normal", "ExpNormalPlate2", "laughBowlAll"}},
    {"Step2_Cookaroo",
     "babyZoom.zoomMc.baby1",
     {},
     {"ExpNormalPlate1", "ExpNormalPlate2", "lookAtFreeze", "niceSay"}},
    {"Step2_Cookaroo",
     "rufo",
     {},
     {"normal", "lookAtTray", "takeBerries", "lookAngryAnim", "playSpoon", "lookAtBowl", "laughWatch",
      "lipLickng"}},
    {"Step2_Cookaroo", "babyZoom", {}, {"midLevel", "blank"}},
    {"Step2_Cookaroo", "trayMc", {}, {"appear", "AllSruff"}},
    {"Step2_Cookaroo", "gasMc.burner", {}, {"flameOn", "flameLow", "flameNormal"}},
    {"Step2_Cookaroo",
     "stoveBowl",
     {},
     {"blank", "dropMilkANim", "withMilk", "withApple", "withBerry", "dropOtasAnim", "withOats",
      "spoonWithBowl", "spatulaMixAnim1", "spatulaMixAnim", "spatuaRemoveAnim", "finalPrdct"}},
    {"Step2_Cookaroo",
     "pourBowl",
     {},
     {"dropCocokedAnim", "pureeMixAnim1", "pureeMixAnim2", "pureeMixAnim", "endDish"}},
    {"Step2_Cookaroo", "pureeBar", {}, {"secLbl", "thirdLbl"}},
    {"Step2_Cookaroo",
     "hand1",
     {},
     {"blank", "nuviClkLbl", "baby1Lbl", "babyLbl", "freezeLbl", "freezeClsLbl", "trayHintLbl", "spoonBoxLbl",
      "rufoLbl", "saucePanLbl", "stovePanLbl", "onBtnLbl", "lowBtnLbl", "offBtnLbl", "trayBowlLbl",
      "stoveDropPanLbl", "oatsLbl", "spaSpoonLbl", "pourBwlLbl"}},
    {"Step3_Cookaroo",
     "",
     {"baby",
      "rufo",
      "baby1",
      "chair",
      "rufo.bowlPureeMc.mcLiq",
      "rufo.bowlPureeMc.inPureeMc",
      "rufo.rufoIn.pureeMc",
      "rufo.rufoFoodMc.foodSpot",
      "pureeBowl",
      "bibMc",
      "spoon",
      "toyMc",
      "waterBottlMc",
      "tissueMc",
      "DpureeBowl",
      "DbibMc",
      "Dspoon",
      "DtoyMc",
      "DwaterBottlMc",
      "Dtissue",
      "DspoonRufo",
      "DnewSpoon",
      "Dbaby",
      "hitPureeBowlPlace",
      "hitRufo",
      "hitTissuePlace",
      "hitRufoFace",
      "hitRufoSpoon",
      "hitSpoonBaby",
      "hitEatFace",
      "hitSpoonPlace",
      "bubbleM",
      "bubbleM.hint"},
     {}},
    {"Step3_Cookaroo", "rufo.bowlPureeMc", {}, {"static", "staticOld", "spoonAnim"}},
    {"Step3_Cookaroo", "rufo.rufoIn.pureeMc", {}, {"end"}},
    {"Step3_Cookaroo", "rufo.rufoFoodMc.foodSpot", {}, {"end"}},
    {"Step3_Cookaroo",
     "hand1",
     {},
     {"blank", "rufoLbl", "tissueLbl", "bibMcLbl", "spoonLbl", "rufoSpoonLbl", "toyMcLbl", "spoonBowlLbl",
      "eatFaceLbl", "waterBttlLbl", "babySpoonLbl", "bowlLbl"}},
    {"Step4_Cookaroo",
     "",
     {"baby1",
      "rufo",
      "rufo1.doll",
      "rufo1.mobileToyMc",
      "rufo1.musicBox",
      "rufo1.rufoA",
      "basketMc",
      "dustBinMc",
      "cupBoradMc",
      "powderBttl",
      "toy12",
      "bagMc",
      "DrufoDress",
      "Drufo",
      "Ddipper",
      "DpowderBttl",
      "DhitCupDipperMc",
      "DhitSleepCloth",
      "DhitBedSheetPlace",
      "DhitRufoToy",
      "DbagMc",
      "hitBaby1Place",
      "hitRufo1Place",
      "hitCupBorardPlace",
      "hitBedSheetPlace",
      "hitBedSheetRufo",
      "hitCribPlace",
      "hitBaby2Place",
      "hitBasketPlace",
      "hitDipperPlace",
      "hitDustbinPlace",
      "hitCupDipperMc",
      "hitSleepCloth",
      "hitShirtPlace",
      "hitMobileToy",
      "hitMusicToyPlace",
      "hitBodyPlace",
      "hitRufoToy",
      "hitCribDollLbl",
      "cupBoradMc.bedSheetMc",
      "cupBoradMc.dipperMc",
      "cupBoradMc.sleepCloth",
      "levelUp.scoreBox.btnNext"},
     {}},
    {"Step4_Cookaroo",
     "baby1",
     {},
     {"normal", "lookAtDustBin1", "lookAtDustBin2", "lookAtCribCode1", "lookAtCribCode2", "lookAtRufo",
      "sayNice", "sweetDreamSay", "lookAtRufoCrib", "kissToRufo", "endLaugh", "sobbing1", "tense1"}},
    {"Step4_Cookaroo",
     "rufo1",
     {},
     {"blank", "normal2", "normalWthCloth", "powderAnim", "normalAllCloth", "mamaSay", "normal1", "noSay",
      "normal", "laughToy", "sleepingAnim", "sleepAnim"}},
    {"Step4_Cookaroo", "rufo", {}, {"normal1", "blank"}},
    {"Step4_Cookaroo", "dustBinMc", {}, {"dropDippeAnim"}},
    {"Step4_Cookaroo", "levelUp.scoreBox.btnNext", {}, {"unlocked"}},
    {"Step4_Cookaroo",
     "hand1",
     {},
     {"blank", "rufoLbl", "basketLbl", "rufo1Lbl", "dipperLbl", "dustBinLbl", "powderLbl", "cupBoradLbl",
      "dipperInsideLbl", "sleepClothLbl", "rufoDressLbl", "bedSheetLbl", "rufoToyLbl", "inCribDallLbl",
      "mobileToyLbl", "musicBoxLbl"}},
};

// Resolves each row to a symbol and has checkNames report what that symbol lacks. A clip that
// cannot be reached ends the test at once, while missing children and labels are only added as
// failures, so one run lists them all up to that point.
TEST(KitchenLibrary, HoldsEveryNameTheLevelsUse) {
    // CW_SOURCE_DIR is joined to the path as adjacent string literals, so the build must define it
    // as a quoted string.
    auto loaded = rt::loadLibrary(CW_SOURCE_DIR "/assets/Cookaroo/library.json");
    // The message is guarded because front() on an empty error list is undefined.
    ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    // Refers into loaded, which must therefore live as long as lib is used.
    const rt::Library& lib = *loaded.library;
    for (const Names& n : NAMES) {
        // A copy, as the table is const and the shared names are appended to it for the level
        // rows.
        std::vector<std::string> children = n.children;
        // For "" the first character is the terminating zero, so this is true just for rows about
        // the level itself.
        if (!*n.clip) children.insert(children.end(), HUD.begin(), HUD.end());
        // The level's symbol is taken as it is when clip is "": symbolAt would treat an empty path
        // as one step with an empty name and look for a child called that.
        const std::string symbol = *n.clip ? symbolAt(lib, n.level, n.clip) : n.level;
        ASSERT_FALSE(symbol.empty()) << n.level << " has no " << n.clip;
        for (const auto& missing : rt::checkNames(lib, symbol, children, n.labels))
            ADD_FAILURE() << n.level << (*n.clip ? std::string(".") + n.clip : "") << ": " << missing;
    }
}

// Each wish string of a level is a label of the hint of the bubble that shows it.
TEST(KitchenLibrary, EveryBubbleShowsItsWishes) {
    // Loaded afresh, so this test does not depend on the one above having run or passed.
    auto loaded = rt::loadLibrary(CW_SOURCE_DIR "/assets/Cookaroo/library.json");
    ASSERT_TRUE(loaded.ok());
    const rt::Library& lib = *loaded.library;
    // Keyed by level symbol, a dot, and the path of the hint clip inside the level. The third
    // level has two entries because it has two bubbles, and a wish must be listed under the one
    // that shows it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> wishes{
        {"Step1_Cookaroo.bubbleH.hint",
         {"wantVideoGame", "wantcarRufo", "wantFloorSide", "wantBall", "wantMilkBottl", "wantMoveHand",
          "wantEmptyBottl", "pickFrGoKitchen", "wantFloorSide1", "wantApplePuree", "wantNuvi"}},
        {"Step2_Cookaroo.bubbleH.hint",
         {"wantTray",      "wantBackSidePlace", "openFreeze",       "wantAppleBowl",    "wantBerryBowl",
          "wantMilkBottl", "closeFreeze",       "wantKitchenSide",  "wantSpoon",        "wantSaucepan",
          "OnButtnWants",  "wantMilkBox",       "wantAppleBowlTbl", "wantBerryBowlTbl", "wantOats",
          "wantSpoonSpa",  "lowButtnWants",     "offButtnWants",    "wantCockSuacePan", "wantMasher"}},
        {"Step3_Cookaroo.bubbleH.hint",
         {"wantPureeBowl", "wantTissue", "wantTissueMove1", "wantBib", "wantSpoon", "wantSpoonBack",
          "wantSpoonBack1", "wantToy", "wantPureeSpoon", "wantPureeSpoon1", "wantPureeSpoon2", "wantTissue1",
          "wantTissueMove", "wantPureeSpoon3", "wantPureeSpoon4", "wantWater"}},
        {"Step3_Cookaroo.bubbleM.hint", {"wantBowlRufo"}},
        {"Step4_Cookaroo.bubbleH.hint",
         {"wantRufoCloth", "wantRufo", "removeDipper", "wantPowderBox", "wantCupboard", "wantCupDipper",
          "wantSleepCloth", "wantBedSheet", "wantRufoToy", "wantMobileToy", "wantMosicToy"}},
    };
    for (const auto& [path, labels] : wishes) {
        // The first dot parts the level from the rest: "Step1_Cookaroo.bubbleH.hint" splits at 14
        // into "Step1_Cookaroo" and "bubbleH.hint". Each key needs that dot; without one, dot + 1
        // wraps to 0 and the level's name would be searched for among its own children.
        const auto dot = path.find('.');
        const std::string symbol = symbolAt(lib, path.substr(0, dot), path.substr(dot + 1));
        ASSERT_FALSE(symbol.empty()) << path;
        // No children are asked for here, just the labels.
        for (const auto& missing : rt::checkNames(lib, symbol, {}, labels))
            ADD_FAILURE() << path << ": " << missing;
    }
}

} // namespace

// Nuvi and Rufo are drawn as themselves in every pose: a look captioned with their name shows their own
// face first (Nuvi watching is 👧👀, not a pair of eyes).
TEST(KitchenLibrary, NuviAndRufoShowTheirOwnFacesInEveryPose) {
    // Walks all symbols of the library instead of a list of names, so a pose added later is
    // covered as soon as its caption is one of the two names.
    auto loaded = rt::loadLibrary(CW_SOURCE_DIR "/assets/Cookaroo/library.json");
    ASSERT_TRUE(loaded.ok());
    const std::map<std::string, std::string> faces{{"Nuvi", "👧"}, {"Rufo", "👶"}};
    // Counts the symbols really compared, for the check at the end.
    int poses = 0;
    for (const auto& [name, symbol] : loaded.library->symbols) {
        // The caption has to equal the name exactly; a longer caption that merely contains it is
        // passed over.
        const auto face = faces.find(symbol.look.caption);
        // The screens' own pictures ("scr" symbols) are drawn by the screens' art, not the kitchen's.
        if (face == faces.end() || symbol.look.emoji.empty() || name.rfind("scr", 0) == 0) continue;
        ++poses;
        // rfind with position 0 can match only at the very start, so this is a starts-with test on
        // the bytes. "👧👀" gives 0 and passes; "👀👧" gives npos and fails, though the face is in it.
        EXPECT_EQ(symbol.look.emoji.rfind(face->second, 0), 0u) << name << " drawn " << symbol.look.emoji;
    }
    // Keeps the test from passing on nothing: if captions changed and no symbol matched, the loop
    // would compare nothing and report no failure. At least 41 poses must have been compared.
    EXPECT_GT(poses, 40);
}

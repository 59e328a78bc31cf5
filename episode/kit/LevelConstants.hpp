#pragma once
// One level's constants: the numbers and lists in which the levels of one episode differ, as data.
// A level class fills one of these in its constructor; the kit reads it.

#include "episode/kit/Asker.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"

#include "runtime/Geometry.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cw {

struct LevelConstants {
    int number = 1; // the index of its records: totalScore<n>, star<n> (a scene's player level)

    // Clock.
    int clock = 180;        // seconds at the start
    bool countsDown = true; // false: the clock shows its start value all along

    // Bar and score.
    int barStep = 0;     // step bar: frames per served wish
    int fillPeriod = 8;  // fill bar: one frame every S frames
    int fillWindow = 37; // fill bar: window length W
    int bonusFactor = 10;
    std::optional<int> capMargin{}; // overrides the episode's

    // Wishes.
    int firstWishAfter = 0; // frames of the first-wish timer; 0: the level opens by itself
    int bubbleDelay = 5;
    std::optional<bool> bubbleShownAtPost{}; // hint form; overrides the episode's
    int happyPause = 20;
    std::vector<AskerRow> askers{};
    std::string winClip{}; // the clip whose label wins; empty: the first asker's clip in use
    std::string winLabel = "endLaugh";
    int finalLaugh = 0; // > 0: the win waits for the final laugh (endTheLevel) this many frames
    std::vector<std::string> winCues{"stopLaugh"}; // played by the winning case (the laugh stops)
    bool winLabelBlocksTimeout = true; // the clock cannot lose a level whose win clip shows its win label

    // Carrying.
    std::optional<double> parkX{};
    bool hidesMouse = false; // hideMouse hides the system cursor
    bool picksNeedCanPick = true;
    std::vector<std::string> pickables{}; // names the pick switch hands to attachDragObject
    // The pick switch also lifts, from any thing tapped that no row took, its copy ("D" and its name)
    // where the level has one: the toys and things a level lets the player take at any time. A level
    // whose switch lifts so says it here, and what reads the level's picks reads it from here.
    bool picksByCopyName = false;
    std::vector<std::string> noReturn{};               // copies that a missed drop leaves on the pointer
    std::vector<std::string> steppingHomes{};          // homes that step one frame on instead of hiding
    std::vector<std::string> keptSteps{};              // stepping homes a glide home leaves stepped
    std::map<std::string, rt::Point> returnPoints{};   // fixed return points of homes, in the level's space
    std::map<std::string, std::string> returnPlaces{}; // copies that fly back to another instance's place

    // Set-up lists.
    std::vector<std::string> blanked{}; // sent to "blank", no pointer input (arr, objectArray)
    std::vector<std::string> zones{};   // drop zones disabled at start (arr1, objectArray1)
    std::vector<std::string> hidden{};  // hidden at start (objectArray2)

    CueTable cues;
    std::optional<PopupRule> popup{}; // overrides the episode's
    std::optional<int> winDelay{};    // hint form; overrides the episode's
};

} // namespace cw

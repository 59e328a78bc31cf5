#pragma once
// Strategies for the skill games of the levels, registered under their walkthrough names:
//
//   strategy shootMovingTarget LAUNCHER TARGET FRAMES
//       A launcher that follows the pointer shoots at a target that moves to and fro; its shot takes
//       FRAMES frames to arrive. The strategy shoots from where the launcher stands when the target's
//       path brings it over the launcher by the time the shot arrives, and again after a miss, until the
//       launcher is put away (the game is decided).
//   strategy returnMissingToy TRAY DROP [ASKER]
//       A memory game: TRAY shows, by its label, which toy is missing from it ("traypen"); the toy lies
//       aside as that label followed by "1" (traypen1). The strategy picks it up there and drops it on DROP;
//       with ASKER, once that asker's wish named as the toy is open.
//   strategy inAnyOrder ASKER WISH PICK TARGET [ASKER WISH PICK TARGET ...]
//       Wishes that a level draws in an order of chance: whichever of them opens is served by a tap on
//       PICK and one on TARGET ("-" for a wish served by the first tap alone), until each has been served.
//   strategy serveWishes ASKER UNTIL WISH=TAP,TAP... ...
//       Wishes drawn at random: whenever ASKER's wish is open, the taps of its table entry are made, one a
//       gap; done once UNTIL ("ASKER:WISH", another wish) is open.
//   strategy stopOnFace ASKER BUTTON STRIP FROM-TO=FACE ...
//       A spinning strip shows, by its frame, the face in its middle (the windows FROM-TO=FACE of its art);
//       the strategy taps BUTTON while ASKER's open wish is the face that shows, turn after turn, until
//       the level has ended.

namespace app::autoplay {

void registerSkillGames();

} // namespace app::autoplay

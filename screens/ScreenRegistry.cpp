#include "screens/ScreenRegistry.hpp"

#include "screens/episodes/CookarooScreens.hpp"
#include "screens/episodes/Cradlewee1Screens.hpp"
#include "screens/episodes/CradleweeBaby2Screens.hpp"
#include "screens/episodes/CradleweeScreens.hpp"
#include "screens/episodes/FestoriaScreens.hpp"
#include "screens/episodes/KinfoldScreens.hpp"
#include "screens/episodes/KinmuddleScreens.hpp"
#include "screens/episodes/KinoutingScreens.hpp"
#include "screens/episodes/PlaynookScreens.hpp"

namespace cw {

void registerScreens(EpisodeId id, EpisodeStatics& statics, const rt::LibraryPtr& library) {
    switch (id) {
    case EpisodeId::Festoria:
        registerFestoriaScreens(statics, library);
        return;
    case EpisodeId::Playnook:
        registerPlaynookScreens(statics, library);
        return;
    case EpisodeId::Cookaroo:
        registerCookarooScreens(statics, library);
        return;
    case EpisodeId::Cradlewee:
        registerCradleweeScreens(statics, library);
        return;
    case EpisodeId::Cradlewee1:
        registerCradlewee1Screens(statics, library);
        return;
    case EpisodeId::CradleweeBaby2:
        registerCradleweeBaby2Screens(statics, library);
        return;
    case EpisodeId::Kinfold:
        registerKinfoldScreens(statics, library);
        return;
    case EpisodeId::Kinouting:
        registerKinoutingScreens(statics, library);
        return;
    case EpisodeId::Kinmuddle:
        registerKinmuddleScreens(statics, library);
        return;
    }
}

const EpisodeScreens& screensOf(EpisodeId id) {
    switch (id) {
    case EpisodeId::Festoria:
        return festoriaScreens();
    case EpisodeId::Playnook:
        return playnookScreens();
    case EpisodeId::Cookaroo:
        return cookarooScreens();
    case EpisodeId::Cradlewee:
        return cradleweeScreens();
    case EpisodeId::Cradlewee1:
        return cradlewee1Screens();
    case EpisodeId::CradleweeBaby2:
        return cradleweeBaby2Screens();
    case EpisodeId::Kinfold:
        return kinfoldScreens();
    case EpisodeId::Kinouting:
        return kinoutingScreens();
    case EpisodeId::Kinmuddle:
        return kinmuddleScreens();
    }
    return festoriaScreens();
}

} // namespace cw

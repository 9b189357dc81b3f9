#include "client/managers/application/UnderMaintenanceScreen.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UnderMaintenanceScreen::ShowForEndpointFailure() {
    NotBuiltYet("maintenance screen");
}

void UnderMaintenanceScreen::ShowForAppSettingsFailure() {
    NotBuiltYet("maintenance screen");
}

void UnderMaintenanceScreen::ShowForContentMissing() {
    NotBuiltYet("maintenance screen");
}

void UnderMaintenanceScreen::Hide() {
    NotBuiltYet("maintenance screen");
}

}  // namespace tl

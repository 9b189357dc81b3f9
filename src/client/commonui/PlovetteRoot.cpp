#include "client/commonui/PlovetteRoot.h"

#include "base/NotBuiltYet.h"

namespace tl {

void PlovetteRoot::ShowActivityBar() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::HideActivityBar() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::ShowNotifications() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::HideNotifications() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::CleanAllNotifications() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::HideCameraSnapshotEffect() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::ShowLevelUpStatus() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::HideLevelUpStatus(bool force) {
    NotBuiltYet("2D root");
}

void PlovetteRoot::Init() {
    NotBuiltYet("2D root");
}

void PlovetteRoot::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("2D root");
}

}  // namespace tl

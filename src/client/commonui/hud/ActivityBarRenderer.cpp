#include "client/commonui/hud/ActivityBarRenderer.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ActivityBarRenderer::Init() {
    NotBuiltYet("activity bar");
}

// A bar that is not built is never active, so it takes no space.
double ActivityBarRenderer::barOffsetY() {
    NotBuiltYet("activity bar");
    return 0;
}

void ActivityBarRenderer::LoadUserSnapshot(bool /*force*/) {
    NotBuiltYet("activity bar");
}

void ActivityBarRenderer::ShowConnectingState() {
    NotBuiltYet("activity bar");
}

void ActivityBarRenderer::ShowConnectedState() {
    NotBuiltYet("activity bar");
}

void ActivityBarRenderer::SetupDefaultFriendList() {
    NotBuiltYet("activity bar");
}

}  // namespace tl

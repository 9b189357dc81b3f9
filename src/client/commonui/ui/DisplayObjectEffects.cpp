#include "client/commonui/ui/DisplayObjectEffects.h"

#include "base/NotBuiltYet.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

DisplayObjectEffects::DisplayObjectEffects(const Ref<DisplayObject>& target) : mTarget(target) {}

// No effect runs yet, so there is nothing to stop, advance or centre.
void DisplayObjectEffects::StopAll() {
    NotBuiltYet("2D object effects");
}

void DisplayObjectEffects::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("2D object effects");
}

void DisplayObjectEffects::setForceWidth(double /*value*/) {
    NotBuiltYet("2D object effects");
}

void DisplayObjectEffects::setForceHeight(double /*value*/) {
    NotBuiltYet("2D object effects");
}

void DisplayObjectEffects::Dispose() {
    mTarget = nullptr;
}

}  // namespace tl

/*
 * Forwards the 3D scene's clock calls to the static state of `DeltaTime`, keeping no time itself.
 */
#include "client/app/DeltaTimeFrameClock.h"

#include "client/app/DeltaTime.h"

namespace tl {

void DeltaTimeFrameClock::advance() {
    DeltaTime::Update();
}

double DeltaTimeFrameClock::lastTime() const {
    return DeltaTime::pLastTime;
}

double DeltaTimeFrameClock::lastDeltaTime() const {
    return DeltaTime::pLastDeltaTime;
}

}  // namespace tl

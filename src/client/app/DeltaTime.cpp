#include "client/app/DeltaTime.h"

#include "platform/Clock.h"

namespace tl {

void DeltaTime::Init() {
    pLastTime = Clock::ProcessMs();
    pLastDeltaTime = TIME_PER_FRAME;
    pFixedDeltaTime = TIME_PER_FRAME;
    pDeltaTimeMultiplier = 1;
}

void DeltaTime::Update() {
    const double now = Clock::ProcessMs();
    pLastDeltaTime = now - pLastTime;
    pLastTime = now;
    pDeltaTimeMultiplier = pLastDeltaTime * FRAMES_PER_MILLISECOND;
    if (pDeltaTimeMultiplier > MAX_DELTA_TIME_MULTIPLIER) {
        pDeltaTimeMultiplier = MAX_DELTA_TIME_MULTIPLIER;
    }
    pFixedDeltaTime = TIME_PER_FRAME * pDeltaTimeMultiplier;
    // A fast frame counts as one whole 60-fps frame; a slow one keeps its true length in pLastDeltaTime.
    if (pDeltaTimeMultiplier < 1) {
        pLastDeltaTime = TIME_PER_FRAME;
        pFixedDeltaTime = TIME_PER_FRAME;
        pDeltaTimeMultiplier = 1;
    }
}

}  // namespace tl

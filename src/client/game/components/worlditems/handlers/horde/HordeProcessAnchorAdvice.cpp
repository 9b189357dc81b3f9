/*
 * Waits out the inherited delay, then has the horde scene's guide say the advice for the wave that
 * is current at that moment. OnExecute speaks and starts a countdown that OnUpdate runs down to
 * finish the step. The scene is held weakly, so a waiting step does not keep it alive.
 */
#include "client/game/components/worlditems/handlers/horde/HordeProcessAnchorAdvice.h"

#include <utility>

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/seasons/SeasonManager.h"

namespace tl {

HordeProcessAnchorAdvice::HordeProcessAnchorAdvice(const Ref<HordeScene>& scene, std::string prefix,
                                                   const Ref<HordeModeWaveHandler>& waves, double delay)
    : ProcessDelay(delay), mScene(scene), mPrefix(std::move(prefix)), mWaves(waves) {}

// Joins prefix and number, so "TIP_" and 3 look up "TIP_3"; the result is still a key, which
// OnExecute localizes.
std::string HordeProcessAnchorAdvice::AdviceKey(const std::string& prefix, int32_t waveNumber) {
    return SeasonManager::GetInstance()->GetSeasonText(prefix + std::to_string(waveNumber));
}

void HordeProcessAnchorAdvice::OnExecute() {
    // Set before the checks below, so the countdown runs and the step ends even when nobody can
    // speak.
    mSaid = true;
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<RobotAvatar> guide = scene ? scene->pAnchorCharacter : nullptr;
    if (!guide || !mWaves || !mWaves->pCurrentWave) {
        return;
    }
    if (const auto speech =
            As<RobotAvatarActivityBehavior>(guide->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
        speech->ShowMessage(localize(AdviceKey(mPrefix, mWaves->pCurrentWave->pWaveNumber)), CHAT_EXPRESSION);
    }
}

void HordeProcessAnchorAdvice::OnUpdate(double /*time*/, double deltaTime) {
    // Once finished, later updates must not call Finish again.
    if (!mSaid || mDone) {
        return;
    }
    mAfter = ToInt32(mAfter - deltaTime);
    if (mAfter <= 0) {
        Finish();
    }
}

void HordeProcessAnchorAdvice::OnDispose() {
    mWaves = nullptr;
}

}  // namespace tl

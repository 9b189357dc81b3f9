/*
 * Turns enemy deaths into health drops and lets the player's robot collect them. onNpcDeath counts
 * deaths and leaves a drop once the count reaches the size of the current wave; Update then uses
 * up a drop that the robot reaches, or removes one that has lain too long. mStartTimes runs
 * parallel to the drop manager's list by index, so Update removes through removeDropAt to keep the
 * two in step. The robot and the drop manager are copied from the scene at construction, so both
 * must exist by then.
 */
#include "client/game/scenes/horde/FakePowerupHandler.h"

#include <string>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/drops/BasePowerUp.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PowerUpsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {

FakePowerupHandler::FakePowerupHandler(const Ref<HordeScene>& scene) : mScene(scene) {
    if (scene) {
        mDrops = scene->pDropManager;
        mRobot = scene->pMainUserRobot;
    }
}

void FakePowerupHandler::OnConstructed() {
    mPowerUp = New<RobotAvatarHordePowerUpBehavior>();
    if (mRobot) {
        mRobot->AddBehavior(mPowerUp);
    }
    const Ref<HordeScene> scene = mScene.lock();
    if (scene && scene->pNpcHandler && scene->pNpcHandler->pOnNpcDeath) {
        scene->pNpcHandler->pOnNpcDeath->add(Bind(this, &FakePowerupHandler::onNpcDeath));
        mListening = true;
    }
}

void FakePowerupHandler::onNpcDeath(Ref<RobotAvatar> npc) {
    const Ref<HordeScene> scene = mScene.lock();
    const Ref<HordeWaveData> wave = scene && scene->pWaveHandler ? scene->pWaveHandler->pCurrentWave : nullptr;
    ++mKillCount;
    // The wave's size is the trigger: with the five enemies of wave 1, four deaths only count and
    // the fifth goes on to the drop.
    if (!wave || !mDrops || mKillCount < static_cast<int32_t>(wave->pEnemies.size())) {
        return;
    }
    mKillCount = 0;
    const Ref<BaseCatalogItemValueObject> item =
        CatalogsModel::pPowerUpsCatalog ? CatalogsModel::pPowerUpsCatalog->GetValueObject(DROP_ITEM) : nullptr;
    if (!item) {
        return;
    }
    const double now = DeltaTime::pLastTime;
    const size_t before = mDrops->pDrops.size();
    mDrops->AddDrop(item, std::to_string(ToInt32(now)) + "_" + std::to_string(npc->pGameModeData->SmartfoxUserId),
                    ToInt32(npc->pPosition.x), DROP_HEIGHT, ToInt32(npc->pPosition.z));
    // A start time is stored only if the list really grew. The resize first brings the times to
    // the old number of drops, so the new time lands at the same index as the new drop.
    if (mDrops->pDrops.size() > before) {
        mStartTimes.resize(before);
        mStartTimes.push_back(now);
    }
}

void FakePowerupHandler::Update(double /*time*/, double /*deltaTime*/) {
    if (!mDrops || !mRobot) {
        return;
    }
    const double now = DeltaTime::pLastTime;
    // Runs backwards because removeDropAt shortens the list; the drops still to be visited keep
    // their indices.
    for (size_t index = mDrops->pDrops.size(); index-- > 0;) {
        const Ref<GameDrop> drop = mDrops->pDrops[index];
        const double dx = drop->pPosition.x - mRobot->pPosition.x;
        const double dy = drop->pPosition.y - mRobot->pPosition.y;
        const double dz = drop->pPosition.z - mRobot->pPosition.z;
        // The limit is compared with the squared distance, so 1000 means a reach of about 31.6
        // units.
        if (dx * dx + dy * dy + dz * dz <= PICK_UP_DISTANCE) {
            if (mPowerUp) {
                mPowerUp->UsePowerUp(As<BasePowerUp>(drop));
            }
            mDrops->UseDrop(drop->pUuid, OWN_ID);
            removeDropAt(index);
        } else if (index < mStartTimes.size() && now - mStartTimes[index] >= POWERUP_LIFETIME) {
            removeDropAt(index);
        }
    }
}

void FakePowerupHandler::removeDropAt(size_t index) {
    if (index < mStartTimes.size()) {
        mStartTimes.erase(mStartTimes.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (index < mDrops->pDrops.size()) {
        mDrops->RemoveDrop(mDrops->pDrops[index]);
    }
}

void FakePowerupHandler::Reset() {
    if (mDrops) {
        for (size_t index = mDrops->pDrops.size(); index-- > 0;) {
            mDrops->RemoveDrop(mDrops->pDrops[index]);
        }
    }
    mStartTimes.clear();
    mKillCount = 0;
}

void FakePowerupHandler::Dispose() {
    const Ref<HordeScene> scene = mScene.lock();
    if (mListening && scene && scene->pNpcHandler && scene->pNpcHandler->pOnNpcDeath) {
        scene->pNpcHandler->pOnNpcDeath->remove(Bind(this, &FakePowerupHandler::onNpcDeath));
    }
    mListening = false;
    // Without these references a later Update returns at once.
    mDrops = nullptr;
    mRobot = nullptr;
    mPowerUp = nullptr;
}

}  // namespace tl

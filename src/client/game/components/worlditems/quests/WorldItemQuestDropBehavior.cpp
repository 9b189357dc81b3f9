/*
 * Places a collectible at the item when a quest asks for it, and consumes it when the robot
 * triggers the item. The first crystal spawn signal also subscribes to quest changes, and from
 * then on both signals lead to check, which may spawn the drop. mSpawned ties the steps together:
 * spawn sets it, OnTrigger needs it and clears it, and disposal uses it to decide whether to look
 * for a leftover drop.
 */
#include "client/game/components/worlditems/quests/WorldItemQuestDropBehavior.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/quest/QuestsConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/utils/BindWeak.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

// The largest signed 32-bit value, so a random number up to it still fits the conversion in spawn.
constexpr double UUID_RANGE = 2147483647;

}  // namespace

WorldItemQuestDropBehavior::WorldItemQuestDropBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_QUEST_DROP) {}

void WorldItemQuestDropBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->ArcaneCrystals && user->ArcaneCrystals->SpawnListeners) {
        // The bound listener is kept because OnDispose must pass the same one to remove.
        mSpawnListener = BindWeak(this, &WorldItemQuestDropBehavior::onCrystalsSpawned);
        user->ArcaneCrystals->SpawnListeners->add(mSpawnListener);
    }
}

void WorldItemQuestDropBehavior::onCrystalsSpawned() {
    // The room's drops were just made again: from now on every change of the quests may ask for the item.
    if (!mQuestListener) {
        // The spawn signal can come more than once, and the test above keeps the quest listener
        // from being added again each time.
        mQuestListener = BindWeak(this, &WorldItemQuestDropBehavior::check);
        QuestManager::GetInstance()->pQuestChangedSignal->add(mQuestListener);
    }
    // A matching quest may already be active, so the check does not wait for the next quest
    // change.
    check();
}

void WorldItemQuestDropBehavior::check() {
    // The catalogue item is tested here on behalf of spawn, which reads its properties without a
    // test of its own.
    if (mCatalogItem && QuestManager::GetInstance()->HasAnyQuestActionAndCondition<QuestsConditionCatalogId>(
                            GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA->Value, Value(mCatalogItem))) {
        spawn();
    }
}

void WorldItemQuestDropBehavior::spawn() {
    // Quest changes keep arriving while the drop lies there. Without this test each matching one
    // would add another drop and overwrite the id of the first.
    if (mSpawned) {
        return;
    }
    mUuid = std::to_string(ToInt32(RandomCustom::NumberBetween(0, UUID_RANGE)));
    mSpawned = true;
    const Ref<GameScene> scene = GameScene::current();
    const Ref<BaseCatalogItemValueObject> collectible =
        CatalogsModel::pCollectiblesCatalog->GetByUniqueId(mCatalogItem->GetPropertyAsInt("collectibleId"));
    if (collectible && scene && scene->pDropManager) {
        scene->pDropManager->AddDrop(collectible, mUuid, ToInt32(pWorldX), ToInt32(pWorldY), ToInt32(pWorldZ));
    }
}

void WorldItemQuestDropBehavior::OnTrigger() {
    if (!mSpawned) {
        return;
    }
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pDropManager && scene->pMainUserRobot) {
        scene->pDropManager->ConsumeDropBy(mUuid, scene->pMainUserRobot);
    }
    GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA->DispatchWithParams(Value(mCatalogItem));
    // Cleared after the dispatch, so a quest change signalled during it finds the flag still set
    // and cannot spawn a new drop.
    mSpawned = false;
}

void WorldItemQuestDropBehavior::OnDispose() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (mSpawnListener && user && user->ArcaneCrystals && user->ArcaneCrystals->SpawnListeners) {
        user->ArcaneCrystals->SpawnListeners->remove(mSpawnListener);
    }
    mSpawnListener = nullptr;
    if (mQuestListener) {
        QuestManager::GetInstance()->pQuestChangedSignal->remove(mQuestListener);
        mQuestListener = nullptr;
    }
    if (mSpawned) {
        const Ref<GameScene> scene = GameScene::current();
        if (scene && scene->pDropManager) {
            // The drop is looked up by the id from spawn, and one that is already gone needs no
            // removal.
            if (const Ref<GameDrop> drop = scene->pDropManager->Getdrop(mUuid)) {
                scene->pDropManager->RemoveDrop(drop);
            }
        }
    }
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl

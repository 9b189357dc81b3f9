/*
 * Turns a newly added robot into one of the training's characters. OnNpcAdded fills its record
 * from the world-item catalogue and adds health, then addBehaviorsOfKind chooses the name and
 * behaviours by item id. The giant duck also gets an enlarged zone in the projectile collider,
 * which OnNpcDeath removes.
 */
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarQuackBehaviors.h"
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarTrainingMovementBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarTutorialShieldBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/ProjectileCollider.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* HEALTH_PROPERTY = "health";
constexpr const char* LEVEL_PROPERTY = "level";

}  // namespace

void NpcHandlerTutorial::OnNpcAdded(const Ref<RobotAvatar>& npc, const Value& param) {
    const int32_t id = param.asInt();
    // The robot must already carry its mode record, as nothing here checks for null.
    GameModeUserData& record = *npc->pGameModeData;
    const Ref<BaseCatalogItemValueObject> item =
        CatalogsModel::pWorldItemsCatalog ? CatalogsModel::pWorldItemsCatalog->GetByUniqueId(id) : nullptr;
    // Without the catalogue or the item, health and level become 0 and the setup goes on.
    record.Health = item ? item->GetPropertyAsNumber(HEALTH_PROPERTY) : 0;
    record.MaxHealth = record.Health;
    record.Level = item ? item->GetPropertyAsInt(LEVEL_PROPERTY) : 0;
    // OnNpcDeath later tells the giant duck from the others by this value.
    record.ActorId = id;
    // The flag is false for the guide alone.
    npc->AddBehavior(New<RobotAvatarNpcHealthBehavior>(id != ANCHOR_TARGET_ID));
    addBehaviorsOfKind(npc, id);
    if (id == ANCHOR_TARGET_ID) {
        npc->RemoveBehaviorByType(BehaviorType::BEHAVIOR_LANDING_PARTICLES_INTERPOLATED);
    }
}

void NpcHandlerTutorial::addBehaviorsOfKind(const Ref<RobotAvatar>& npc, int32_t id) {
    GameModeUserData& record = *npc->pGameModeData;
    switch (id) {
    case STATIC_TARGET_ID:
        record.setName(localize(TARGET_NAME));
        npc->AddBehavior(New<RobotAvatarQuackAtBehavior>(QUACK));
        return;
    case MOVING_TARGET_ID:
        record.setName(localize(TARGET_NAME));
        npc->AddBehavior(New<RobotAvatarQuackBehavior>(QUACK));
        npc->AddBehavior(New<RobotAvatarDuckMovingBehavior>(MOVING_TARGET_SPEED));
        npc->AddBehavior(New<RobotAvatarEngineSoundBehavior>());
        return;
    case ATTACK_TARGET_ID: {
        record.setName(std::string(DUCKIE_NAME));
        auto quack = New<RobotAvatarQuackBehavior>(EVIL_QUACK);
        quack->ForceQuackIn(DUCKIE_QUACK_TIME);
        npc->AddBehavior(quack);
        npc->AddBehavior(New<RobotAvatarGiantDuckBehavior>());
        // The zone is registered only if the projectile handler already exists when the duck is
        // added.
        const Ref<BattleTutorialScene> training = As<BattleTutorialScene>(scene());
        if (training && training->pFakeProjectiles) {
            // The collider compares 250 with the squared horizontal distance, so at ratio 1 the
            // zone reaches about 15.8 units sideways and 75 up or down. It must be filed under
            // SmartfoxUserId, the id that the hit test looks up, not under the item id.
            training->pFakeProjectiles->pCollider->AddLargeTarget(record.SmartfoxUserId, DUCKIE_HIT_RADIUS,
                                                                  DUCKIE_HIT_HEIGHT);
        }
        return;
    }
    case ANCHOR_TARGET_ID: {
        record.setName(std::string(ANCHOR_NAME));
        npc->AddBehavior(New<RobotAvatarTutorialShieldBehavior>());
        const Ref<GameScene> owner = scene();
        // Checked once, while the guide is being added: a player's robot created later would not
        // be looked at.
        if (owner && owner->pMainUserRobot) {
            npc->AddBehavior(New<LookAtBehavior>(Ref<Pivot3D>(owner->pMainUserRobot)));
        }
        return;
    }
    // An unlisted id keeps its record values and health behaviour but gets no name or behaviour
    // here.
    default:
        return;
    }
}

void NpcHandlerTutorial::OnNpcDeath(const Ref<RobotAvatar>& npc) {
    // Only the giant duck has an enlarged zone, so other deaths need no clean-up here.
    if (!npc->pGameModeData || npc->pGameModeData->ActorId != ATTACK_TARGET_ID) {
        return;
    }
    const Ref<BattleTutorialScene> training = As<BattleTutorialScene>(scene());
    if (training && training->pFakeProjectiles) {
        // Uses the same id as the registration; otherwise the zone would stay and apply to a later
        // robot with that id.
        training->pFakeProjectiles->pCollider->RemoveLargeTarget(npc->pGameModeData->SmartfoxUserId);
    }
}

}  // namespace tl

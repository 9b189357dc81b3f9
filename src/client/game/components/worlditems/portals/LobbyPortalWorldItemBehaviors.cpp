/*
 * Gives a lobby portal item a floating title and, in the featured variant, a world to lead to.
 * Initialization builds the title on its own pivot, late initialization looks up the item's portal
 * behavior, and each late update switches the title by the robot's distance. Once the model is
 * ready, the featured variant asks the content service for a world, and the reply goes through
 * ShowContent to the portal behavior found earlier. Disposal gives up an open request, the title
 * and the pivot.
 */
#include "client/game/components/worlditems/portals/LobbyPortalWorldItemBehaviors.h"

#include <cmath>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"
#include "client/game/components/worlditems/portals/PortalToArenaBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/process/specific/ProcessRunServiceCall.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

/// The item's facing on the ground plane, of unit length, or none.
Vec3 FacingOf(const Ref<VoxelMeshObject>& item) {
    Vec3 facing;
    if (!item || !item->referenceMesh()) {
        return facing;
    }
    item->referenceMesh()->getDir(facing, false);
    // Height is left out, so a tilted direction still gives a unit vector on the ground: (3, 5, 4)
    // has length 5 and becomes (0.6, 0, 0.8). A vertical direction has length 0 and must not be
    // divided by it.
    const double length = std::hypot(facing.x, facing.z);
    return length > 0 ? Vec3(facing.x / length, 0, facing.z / length) : Vec3();
}

}  // namespace

LobbyBasePortalWorldItemBehavior::LobbyBasePortalWorldItemBehavior(int32_t uniqueId)
    : WorldItemTriggeredBehavior(uniqueId) {}

int32_t LobbyBasePortalWorldItemBehavior::gameModeOfItem() const {
    return mCatalogItem && mCatalogItem->HasProperty(GAME_MODE_PROPERTY)
               ? mCatalogItem->GetPropertyAsInt(GAME_MODE_PROPERTY)
               : 0;
}

void LobbyBasePortalWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    const Ref<VoxelMeshObject> item = mesh();
    if (!item) {
        return;
    }
    const Vec3 facing = FacingOf(item);
    mTitlePivot = New<CustomPivot3D>(false, TITLE_PIVOT_NAME);
    // With a facing of (0, 0, 1) the pivot sits at (0, 60, -16), above the item and 16 units back
    // from its front.
    mTitlePivot->setPosition(-TITLE_BACK * facing.x, TITLE_HEIGHT, -TITLE_BACK * facing.z);
    item->addChild(mTitlePivot);
    mTitleTooltip = New<LobbyFeaturedArenaTitleTooltip>(item, mTitlePivot);
    mTitleTooltip->Setup(mCatalogItem ? localize(mCatalogItem->Description) : std::string(), gameModeOfItem());
    // The title starts hidden, and OnLateUpdate enables it once the robot is found in range.
    mTitleTooltip->HideNow();
    TooltipManager::GetInstance()->AddTooltip(mTitleTooltip);
    item->AddBehavior(New<BlockedLineOfSightTooltipBehavior>(
        mTitlePivot, Vec3(SIGHT_OFFSET_FORWARD * facing.x, SIGHT_OFFSET_DOWN, SIGHT_OFFSET_FORWARD * facing.z)));
}

void LobbyBasePortalWorldItemBehavior::OnLateInitialize() {
    WorldItemTriggeredBehavior::OnLateInitialize();
    if (const Ref<VoxelMeshObject> item = mesh()) {
        // This may stay null, so ShowContent tests it before handing over a world.
        mPortalBehavior = As<PortalToArenaBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA));
    }
}

void LobbyBasePortalWorldItemBehavior::OnLateUpdate(double time, double deltaTime) {
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    if (!robot || !mTitleTooltip) {
        return;
    }
    const Vec3 at = robot->position();
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    const double squaredRange = static_cast<double>(mRange) * mRange;
    // Both sides are squared, which saves a square root. With a range of 100 the limit is 8 *
    // 10000 = 80000, so the title shows up to about 283 units away, height included.
    if (dx * dx + dy * dy + dz * dz <= TITLE_RANGE_SQUARED_SHARE * squaredRange) {
        mTitleTooltip->Enable();
    } else {
        mTitleTooltip->Disable();
    }
}

void LobbyBasePortalWorldItemBehavior::OnDispose() {
    // Moving the reference out empties the member first, so nothing reached from these calls can
    // use a title that is being disposed.
    if (Ref<LobbyFeaturedArenaTitleTooltip> title = std::move(mTitleTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(title);
        title->Dispose();
    }
    if (Ref<CustomPivot3D> pivot = std::move(mTitlePivot)) {
        pivot->setParent(nullptr);
        pivot->dispose();
    }
    mPortalBehavior = nullptr;
    WorldItemTriggeredBehavior::OnDispose();
}

LobbyFeaturedArenaWorldItemBehavior::LobbyFeaturedArenaWorldItemBehavior()
    : LobbyBasePortalWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_FEATURED_ARENA) {}

void LobbyFeaturedArenaWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    // A plaza drawn without a backend (a picture of its world) has no featured world to ask for.
    if (!ServiceManager::pContentService) {
        return;
    }
    const std::string key = mCatalogItem ? mCatalogItem->TriggerId : std::string();
    // The request is kept so that OnDispose can end it while the reply is still outstanding.
    mRequest = ProcessRunServiceCall::Run(ServiceManager::pContentService, &ContentService::GetFeaturedArena, key,
                                          Ref<Object>(this), Bind(this, &LobbyFeaturedArenaWorldItemBehavior::onReply));
}

void LobbyFeaturedArenaWorldItemBehavior::onReply(Ref<ProcessRunServiceCall> request, bool answered) {
    mRequest = nullptr;
    // A failed call is passed on as null, which ShowContent ignores, so the portal stays as it
    // was.
    ShowContent(answered ? request->pData.asObjectOf<UserArenaValueObject>() : nullptr);
}

void LobbyFeaturedArenaWorldItemBehavior::ShowContent(const Ref<UserArenaValueObject>& world) {
    if (mDisposed || !world) {
        return;
    }
    mWorld = world;
    // The mode travels inside the record: PortalToArenaBehavior reads it from there when the robot
    // enters.
    mWorld->RelatedGameMode = gameModeOfItem();
    if (mPortalBehavior) {
        mPortalBehavior->SetUpPortalOne(Value(mWorld));
    }
}

void LobbyFeaturedArenaWorldItemBehavior::OnDispose() {
    if (Ref<ProcessRunServiceCall> request = std::move(mRequest)) {
        request->dispose();
    }
    mWorld = nullptr;
    LobbyBasePortalWorldItemBehavior::OnDispose();
}

}  // namespace tl

/*
 * Turns a lobby wheel in alternating phases of rest and spin, and shows a button while the
 * player's robot is near. OnInitialize reads the timing and the range from the catalogue item, and
 * OnReady later finds the node that turns. OnUpdate counts mTimer down for both phases and swaps
 * them when it runs out. OnLateUpdate works on the button alone, so the wheel also turns where no
 * button was made.
 */
#include "client/game/components/worlditems/lobby/LobbyWheelWorldItemBehavior.h"

#include <cmath>

#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

LobbyWheelWorldItemBehavior::LobbyWheelWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_WHEEL_OF_FORTUNE) {}

double LobbyWheelWorldItemBehavior::DrawSpinSpeed() const {
    // A wheel without an eased time stands still: its speed would divide by nothing.
    if (mSpinTime <= 0) {
        return 0;
    }
    // The result is in degrees per unit of time, before easing. With 3 rotations and a spin time
    // of 4000 the draw lies between 1080 / 4000 = 0.27 and 1440 / 4000 = 0.36.
    return (FULL_SPIN_DEG * mRotations + RandomCustom::Fraction() * FULL_SPIN_DEG) / mSpinTime;
}

void LobbyWheelWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    if (mCatalogItem) {
        mSpinDelay = mCatalogItem->GetPropertyAsInt("spinDelay");
        mSpinTime = mCatalogItem->GetPropertyAsInt("spinTime");
        mRotations = mCatalogItem->GetPropertyAsInt("rotations");
        const int32_t range = mCatalogItem->GetPropertyAsInt("range");
        // Kept squared so that OnLateUpdate can compare distances without a square root: a range
        // of 100 is stored as 10000.
        mRangeSquared = range * range;
    }
    mSpinSpeed = DrawSpinSpeed();
    mTimer = mSpinDelay;
    mSpinning = false;
    const bool wheelOn = CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pWheelEnabled;
    const Ref<VoxelMeshObject> placed = mesh();
    // Leaving here keeps mButton null, which OnLateUpdate checks for. The timer and the speed are
    // set by then, so the spinning doesn't depend on this.
    if (!wheelOn || !placed) {
        return;
    }
    mAnchor = New<CustomPivot3D>(false, "_fake_tooltip_title_pivot");
    mAnchor->setPosition(0, BUTTON_HEIGHT, 0);
    placed->addChild(mAnchor);
    mButton = New<LobbyInteractionTooltip>(placed, mAnchor, localize(BUTTON_TEXT));
    mButton->clicked()->add(Bind(this, &LobbyWheelWorldItemBehavior::OnButton));
    // The button starts hidden, and OnLateUpdate enables it once the robot is in range.
    mButton->HideNow();
    TooltipManager::GetInstance()->AddTooltip(mButton);
    if (const Ref<GameScene> scene = GameScene::current()) {
        mRobot = scene->pMainUserRobot;
    }
}

void LobbyWheelWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    // Without a model or a child of that name the node stays null, and OnUpdate then skips the
    // timer as well.
    mTurningNode = model ? model->getChildByName(WHEEL_NODE) : nullptr;
    if (mTurningNode) {
        mTurningNode->getDir(mAxis);
    }
}

void LobbyWheelWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    if (!mTurningNode) {
        return;
    }
    mTimer = static_cast<int32_t>(mTimer - deltaTime);
    if (mSpinning) {
        // The spin outlasts the easing by a random extra time. With a spin time of 4000 and an
        // extra of 600, the factor falls from 5 to 0.1 over 4000 and stays at 0.1 for the last
        // 600. A spin time of 0 takes the first branch at once, so the easing never gets a zero
        // duration.
        const double factor = time - mSpinStart >= mSpinTime
                                  ? END_FACTOR
                                  : EasingFunctionQuintic::Out(mSpinStart, time, START_FACTOR, END_FACTOR, mSpinTime);
        mTurningNode->rotateAxis(mSpinSpeed * deltaTime * factor, mAxis);
        if (mTimer <= 0) {
            mSpinning = false;
            mTimer = mSpinDelay;
        }
    } else if (mTimer <= 0) {
        // The turning begins with the next update. The speed is drawn anew, so spins differ from
        // one another.
        mSpinning = true;
        mSpinStart = time;
        mSpinSpeed = DrawSpinSpeed();
        mTimer = static_cast<int32_t>(mSpinTime + RandomCustom::Fraction() * EXTRA_SPIN_MS);
    }
}

bool LobbyWheelWorldItemBehavior::IsTooltipAllowed() const {
    return CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pWheelEnabled && !BattleScene::current();
}

void LobbyWheelWorldItemBehavior::OnLateUpdate(double, double) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot || !mButton || !IsTooltipAllowed()) {
        return;
    }
    const Vec3 at = robot->position();
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    // Height counts too, and the edge is inside: with a range of 100, offsets of 60, 0 and 80 give
    // 10000 and still enable the button.
    if (dx * dx + dy * dy + dz * dz <= mRangeSquared) {
        mButton->Enable();
    } else {
        mButton->Disable();
    }
}

void LobbyWheelWorldItemBehavior::OnButton() {
    GameShortcut::ExecuteShortcutAction(WHEEL_LINK);
}

void LobbyWheelWorldItemBehavior::OnDispose() {
    WorldItemBehavior::OnDispose();
    // The button goes before the anchor that it was built on.
    if (Ref<LobbyInteractionTooltip> button = std::move(mButton)) {
        TooltipManager::GetInstance()->RemoveTooltip(button);
        button->Dispose();
    }
    if (Ref<CustomPivot3D> anchor = std::move(mAnchor)) {
        anchor->removeFromParent();
        anchor->dispose();
    }
    mTurningNode = nullptr;
    mRobot.reset();
}

}  // namespace tl

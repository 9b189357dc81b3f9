#include "client/game/scenes/login/behaviors/RobotAvatarLoginBehaviors.h"

#include <algorithm>

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/Utils.h"

namespace tl {

RobotAvatarLazyLoadingBehavior::RobotAvatarLazyLoadingBehavior(const Ref<CrossProductDataActiveUser>& user,
                                                               const SelectionHandler& onSelected)
    : Behavior(BehaviorType::BEHAVIOR_LAZY_LOADING), mUser(user), mOnSelected(onSelected) {}

void RobotAvatarLazyLoadingBehavior::setUser(const Ref<CrossProductDataActiveUser>& value) {
    mUser = value;
}

void RobotAvatarLazyLoadingBehavior::LoadData() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot || (mLoaded && mLoadedUser == mUser)) {
        return;
    }
    NotBuiltYet("the latest robot of a known account");
    const Ref<Resource> placeholder = ResourceManager::GetInstance()->GetResource(PLACEHOLDER_ROBOT);
    const Value content = placeholder ? placeholder->content() : Value();
    if (!content.isBytes() || !robot->InitFromBytearray(content.asBytes())) {
        return;
    }
    robot->AddBodyBehaviors();
    mLoaded = true;
    mLoadedUser = mUser;
}

void RobotAvatarLazyLoadingBehavior::ReportSelected() {
    if (mOnSelected) {
        mOnSelected(As<RobotAvatar>(gameObject()));
    }
}

void RobotAvatarLazyLoadingBehavior::OnDispose() {
    mOnSelected = nullptr;
    mUser = nullptr;
    mLoadedUser = nullptr;
}

RobotAvatarLoginSelectionBehavior::RobotAvatarLoginSelectionBehavior()
    : Behavior(BehaviorType::BEHAVIOR_LOGIN_SELECTION) {}

void RobotAvatarLoginSelectionBehavior::OnInitialize() {
    const Ref<GameObject> owner = gameObject();
    mRestPos = owner->pPosition;
    mSelectedPos.init(mRestPos.x, mRestPos.y, mRestPos.z + STEP_FORWARD);
}

void RobotAvatarLoginSelectionBehavior::Select(bool immediate) {
    mSelected = true;
    moveTo(mSelectedPos, immediate);
}

void RobotAvatarLoginSelectionBehavior::Unselect() {
    mSelected = false;
    moveTo(mRestPos, false);
}

void RobotAvatarLoginSelectionBehavior::moveTo(const Vec3& target, bool immediate) {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    mFrom = owner->pPosition;
    mTo = target;
    mElapsed = 0;
    mMoving = !immediate;
    if (immediate) {
        owner->pPosition.init(target.x, target.y, target.z);
        owner->setPosition(target.x, target.y, target.z);
    }
}

void RobotAvatarLoginSelectionBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<GameObject> owner = gameObject();
    if (!mMoving || !owner) {
        return;
    }
    mElapsed += deltaTime;
    const double t = Utils::SmootherStep(0, 1, std::min(1.0, mElapsed / STEP_MS));
    const double x = mFrom.x + (mTo.x - mFrom.x) * t;
    const double y = mFrom.y + (mTo.y - mFrom.y) * t;
    const double z = mFrom.z + (mTo.z - mFrom.z) * t;
    owner->pPosition.init(x, y, z);
    owner->setPosition(x, y, z);
    mMoving = mElapsed < STEP_MS;
}

}  // namespace tl

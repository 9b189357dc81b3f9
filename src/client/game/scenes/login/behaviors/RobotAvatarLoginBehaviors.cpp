#include "client/game/scenes/login/behaviors/RobotAvatarLoginBehaviors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"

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
    mRestPos = gameObject()->pPosition;
}

void RobotAvatarLoginSelectionBehavior::Select(bool immediate) {
    mSelected = true;
    mElapsed = 0;
    mHopping = !immediate;
}

void RobotAvatarLoginSelectionBehavior::Unselect() {
    mSelected = false;
}

void RobotAvatarLoginSelectionBehavior::OnUpdate(double /*time*/, double deltaTime) {
    if (!mHopping) {
        return;
    }
    mElapsed += deltaTime;
    const double t = std::min(1.0, mElapsed / HOP_MS);
    placeAt(std::sin(t * std::numbers::pi) * HOP_HEIGHT);
    mHopping = t < 1;
}

void RobotAvatarLoginSelectionBehavior::placeAt(double height) {
    if (const Ref<GameObject> owner = gameObject()) {
        owner->setPosition(mRestPos.x, mRestPos.y + height, mRestPos.z);
    }
}

}  // namespace tl

/*
 * Dresses the robots of the row and makes the chosen one hop. `LoadData` puts the placeholder on
 * and asks the user service; the reply or the error then settles the request. `mRequestedUser`
 * marks the account being asked about and `mLoadedUser` the one last settled, and comparing them
 * with the account in question drops an answer that comes too late. The selection behavior keeps
 * the rest position from its initialization and works out each frame of a hop from it.
 */
#include "client/game/scenes/login/behaviors/RobotAvatarLoginBehaviors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"

namespace tl {

RobotAvatarLazyLoadingBehavior::RobotAvatarLazyLoadingBehavior(const Ref<CrossProductDataActiveUser>& user,
                                                               const SelectionHandler& onSelected)
    : Behavior(BehaviorType::BEHAVIOR_LAZY_LOADING), mUser(user), mOnSelected(onSelected) {}

void RobotAvatarLazyLoadingBehavior::setUser(const Ref<CrossProductDataActiveUser>& value) {
    mUser = value;
}

void RobotAvatarLazyLoadingBehavior::LoadData() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    // With account A settled, another call returns here; after `setUser` gives account B,
    // `mLoadedUser` is still A and the load goes ahead. A request already under way for the same
    // account is not repeated.
    if (!robot || !mUser || (mLoaded && mLoadedUser == mUser) || mRequestedUser == mUser) {
        return;
    }
    // The shadow stands in while the account's robot is on its way, and stays when there is none.
    const Ref<Resource> placeholder = ResourceManager::GetInstance()->GetResource(PLACEHOLDER_ROBOT);
    const Value content = placeholder ? placeholder->content() : Value();
    // `mLoaded` is tested last, so a later account gets the shadow again while the body behaviors
    // are added only once.
    if (content.isBytes() && robot->InitFromBytearray(content.asBytes()) && !mLoaded) {
        robot->AddBodyBehaviors();
        mLoaded = true;
    }
    // Returning before `mRequestedUser` is set leaves the account unsettled, so a later call can
    // still ask.
    if (!ServiceManager::pUserService) {
        return;
    }
    // Set before the call, since `onRobotFetched` drops an answer whose account does not match it,
    // even one that arrives at once.
    mRequestedUser = mUser;
    // The callbacks hold the behavior weakly, so it may go while the request runs. `asked` pins
    // the account in question, as `mUser` can change meanwhile.
    Weak<RobotAvatarLazyLoadingBehavior> weak{Ref<RobotAvatarLazyLoadingBehavior>(this)};
    const Ref<CrossProductDataActiveUser> asked = mUser;
    ServiceManager::pUserService->GetLatestRobotServlet(
        asked, Callback<void(const Value&)>([weak, asked](const Value& reply) {
            if (Ref<RobotAvatarLazyLoadingBehavior> self = weak.lock()) {
                self->onRobotFetched(asked, reply);
            }
        }),
        UserService::ErrorCallback([weak, asked](const Ref<ServerError>&) {
            if (Ref<RobotAvatarLazyLoadingBehavior> self = weak.lock(); self && self->mRequestedUser == asked) {
                // No robot of its own (or no answer): the shadow keeps standing for the account.
                self->mRequestedUser = nullptr;
                self->mLoadedUser = asked;
            }
        }));
}

void RobotAvatarLazyLoadingBehavior::onRobotFetched(const Ref<CrossProductDataActiveUser>& asked, const Value& reply) {
    if (mRequestedUser != asked || mUser != asked) {
        // The robot was given to another account meanwhile.
        return;
    }
    // The account is settled before the reply is looked at, so a reply without bytes leaves the
    // shadow standing.
    mRequestedUser = nullptr;
    mLoadedUser = asked;
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot || !reply.isBytes() || !robot->InitFromBytearray(reply.asBytes())) {
        return;
    }
    // Weapons stay at home: the row shows the robots as their players built them, unarmed as the login's own.
    robot->RemoveAllWeapons();
}

void RobotAvatarLazyLoadingBehavior::ReportSelected() {
    if (mOnSelected) {
        mOnSelected(As<RobotAvatar>(gameObject()));
    }
}

void RobotAvatarLazyLoadingBehavior::OnDispose() {
    mOnSelected = nullptr;
    // With this null, an answer still on its way matches no account and changes nothing.
    mRequestedUser = nullptr;
    mUser = nullptr;
    mLoadedUser = nullptr;
}

RobotAvatarLoginSelectionBehavior::RobotAvatarLoginSelectionBehavior()
    : Behavior(BehaviorType::BEHAVIOR_LOGIN_SELECTION) {}

void RobotAvatarLoginSelectionBehavior::OnInitialize() {
    // Hops are measured from this point, so the owner must stand in its place before
    // initialization; a later move would be undone by the next hop.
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
    // At 175 ms t is 0.5 and the sine is 1, which gives the full height of 6. At 400 ms t is
    // capped at 1 and the sine is practically 0, so the last frame sets the robot back on its
    // place before the hop ends.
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

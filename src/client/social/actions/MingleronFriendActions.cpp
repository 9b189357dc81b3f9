#include "client/social/actions/MingleronFriendActions.h"

#include <algorithm>

#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/platform/FriendService.h"
#include "client/social/session/Session.h"

namespace tl {

MingleronRelationshipAction::MingleronRelationshipAction(const char* change, Ref<IFriend> profile,
                                                         ProfileCallback success, ProfileCallback error)
    : mProfile(std::move(profile)), mChange(change), mSuccess(std::move(success)), mError(std::move(error)) {}

std::string MingleronRelationshipAction::myProfileId() const {
    return _handler->GetSession()->getHalvaneProfileId();
}

void MingleronRelationshipAction::OnExecute() {
    Ref<MingleronRelationshipAction> self(this);
    if (!mProfile || !isAllowed()) {
        if (mError) {
            mError(mProfile);
        }
        Dispose();
        return;
    }
    _handler->friendService()->changeRelationship(
        mChange, mProfile, Callback<void()>([self] {
            self->applyChange();
            if (self->mSuccess) {
                self->mSuccess(self->mProfile);
            }
            self->Dispose();
        }),
        MingleronHandler::RestFailure([self](const Ref<RestError>&) { self->Finish(self->mError, self->mProfile); }));
}

MingleronCreateFriendRequestAction::MingleronCreateFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                       ProfileCallback error)
    : MingleronRelationshipAction(FriendService::REQUEST, std::move(profile), std::move(success), std::move(error)) {}

bool MingleronCreateFriendRequestAction::isAllowed() const {
    return _handler->friendList()->canAddFriend(mProfile, myProfileId());
}

void MingleronCreateFriendRequestAction::applyChange() {
    // The platform tells the other player before it answers here: an acceptance heard on presence in between is
    // newer than this answer, and the friendship it made stands.
    if (mProfile->relationship().isFriend()) {
        return;
    }
    mProfile->relationship().setAsPendingFriendResponse();
    if (std::ranges::find(_handler->friendList()->myRequests, mProfile) == _handler->friendList()->myRequests.end()) {
        _handler->friendList()->myRequests.push_back(mProfile);
    }
    if (!_handler->pFriendRequestCreated->isEmpty()) {
        _handler->pFriendRequestCreated->dispatch(mProfile->profileId());
    }
}

MingleronAcceptFriendRequestAction::MingleronAcceptFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                       ProfileCallback error)
    : MingleronRelationshipAction(FriendService::ACCEPT, std::move(profile), std::move(success), std::move(error)) {}

void MingleronAcceptFriendRequestAction::applyChange() {
    mProfile->relationship().setAsFriend();
    _handler->friendList()->addFriendToList(mProfile);
}

MingleronRejectFriendRequestAction::MingleronRejectFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                       ProfileCallback error)
    : MingleronRelationshipAction(FriendService::REJECT, std::move(profile), std::move(success), std::move(error)) {}

void MingleronRejectFriendRequestAction::applyChange() {
    mProfile->relationship().setAsNonFriends();
    std::erase(_handler->friendList()->othersRequests, mProfile);
}

MingleronDeleteFriendRequestAction::MingleronDeleteFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                       ProfileCallback error)
    : MingleronRelationshipAction(FriendService::UNFRIEND, std::move(profile), std::move(success), std::move(error)) {}

bool MingleronDeleteFriendRequestAction::isAllowed() const {
    return _handler->friendList()->canDeleteFriend(mProfile, myProfileId());
}

void MingleronDeleteFriendRequestAction::applyChange() {
    _handler->friendList()->removeFriend(mProfile->profileId());
    _handler->followFriends();
    if (!_handler->pFriendDeletedSignal->isEmpty()) {
        _handler->pFriendDeletedSignal->dispatch(mProfile->profileId());
    }
}

MingleronBlockFriendRequestAction::MingleronBlockFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                     ProfileCallback error)
    : MingleronRelationshipAction(FriendService::BLOCK, std::move(profile), std::move(success), std::move(error)) {}

void MingleronBlockFriendRequestAction::applyChange() {
    _handler->friendList()->blockUser(mProfile);
    _handler->followFriends();
    if (!_handler->pProfileBlockedSignal->isEmpty()) {
        _handler->pProfileBlockedSignal->dispatch(mProfile);
    }
}

MingleronUnblockFriendRequestAction::MingleronUnblockFriendRequestAction(Ref<IFriend> profile, ProfileCallback success,
                                                                         ProfileCallback error)
    : MingleronRelationshipAction(FriendService::UNBLOCK, std::move(profile), std::move(success), std::move(error)) {}

void MingleronUnblockFriendRequestAction::applyChange() {
    mProfile->relationship().setAsNonFriends();
    _handler->friendList()->unblockUser(mProfile);
    if (!_handler->pProfileUnblockedSignal->isEmpty()) {
        _handler->pProfileUnblockedSignal->dispatch(mProfile);
    }
}

MingleronDeleteMyFriendRequestAction::MingleronDeleteMyFriendRequestAction(Ref<IFriend> profile,
                                                                           Callback<void(const Ref<IFriend>&)> success)
    : mProfile(std::move(profile)), mSuccess(std::move(success)) {}

void MingleronDeleteMyFriendRequestAction::OnExecute() {
    mProfile->setConnectionStatus(std::nullopt);
    mProfile->relationship().setAsNonFriends();
    std::erase(_handler->friendList()->myRequests, mProfile);
    _handler->friendService()->deleteMyFriendRequest(mProfile);
    if (mSuccess) {
        mSuccess(mProfile);
    }
    Dispose();
}

MingleronSearchFriendsAction::MingleronSearchFriendsAction(std::string text, Found success, Found error)
    : mText(std::move(text)), mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronSearchFriendsAction::OnExecute() {
    Ref<MingleronSearchFriendsAction> self(this);
    _handler->friendService()->searchFriends(
        mText, Callback<void(const FriendService::Profiles&)>([self](const FriendService::Profiles& found) {
            self->Finish(self->mSuccess, found);
        }),
        Callback<void()>([self] { self->Finish(self->mError, std::nullopt); }));
}

}  // namespace tl

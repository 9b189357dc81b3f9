#include "client/social/actions/MingleronProfileActions.h"

#include "client/social/IFriend.h"
#include "client/social/INotification.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/platform/EmailValidationService.h"
#include "client/social/platform/FriendService.h"
#include "client/social/platform/GeoIpService.h"
#include "client/social/session/Session.h"

namespace tl {

MingleronLoadMembershipForUserAction::MingleronLoadMembershipForUserAction(Ref<IFriend> profile,
                                                                           ProfileCallback success,
                                                                           ProfileCallback error)
    : mProfile(std::move(profile)), mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronLoadMembershipForUserAction::OnExecute() {
    Ref<MingleronLoadMembershipForUserAction> self(this);
    _handler->friendService()->loadMembership(
        mProfile, Callback<void()>([self] { self->Finish(self->mSuccess, self->mProfile); }),
        FriendService::FailureCallback([self](const Ref<RestError>&) { self->Finish(self->mError, self->mProfile); }));
}

MingleronLoadSnapshotForUserAction::MingleronLoadSnapshotForUserAction(Ref<IFriend> profile, std::string expectedGameId,
                                                                       ProfileCallback success, ProfileCallback error)
    : mProfile(std::move(profile)), mGameId(std::move(expectedGameId)), mSuccess(std::move(success)),
      mError(std::move(error)) {}

void MingleronLoadSnapshotForUserAction::OnExecute() {
    Ref<MingleronLoadSnapshotForUserAction> self(this);
    _handler->friendService()->loadSnapshot(
        mProfile, mGameId, Callback<void()>([self] { self->Finish(self->mSuccess, self->mProfile); }),
        FriendService::FailureCallback([self](const Ref<RestError>&) { self->Finish(self->mError, self->mProfile); }));
}

MingleronGetRelationshipRequestAction::MingleronGetRelationshipRequestAction(bool own, std::string profileId,
                                                                             int32_t page, int32_t pageSize,
                                                                             Page success, Page error)
    : mOwn(own), mProfileId(std::move(profileId)), mPage(page), mPageSize(pageSize), mSuccess(std::move(success)),
      mError(std::move(error)) {}

void MingleronGetRelationshipRequestAction::OnExecute() {
    Ref<MingleronGetRelationshipRequestAction> self(this);
    // The platform knows the caller from its token; the profile id only says whose requests the page holds.
    _handler->friendService()->loadRequestPage(
        mOwn, mPage, mPageSize,
        Callback<void(const FriendService::Profiles&, int32_t)>(
            [self](const FriendService::Profiles& page, int32_t) { self->Finish(self->mSuccess, page); }),
        FriendService::FailureCallback([self](const Ref<RestError>&) { self->Finish(self->mError, std::nullopt); }));
}

MingleronGetIPLocation::MingleronGetIPLocation(std::string platformBaseUrl, Callback<void(const Value&)> success,
                                               Callback<void(const Value&)> error)
    : mBaseUrl(std::move(platformBaseUrl)), mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronGetIPLocation::OnExecute() {
    Ref<MingleronGetIPLocation> self(this);
    New<GeoIpService>(mBaseUrl)->getLocation(
        Callback<void(const Value&)>([self](const Value& location) { self->Finish(self->mSuccess, location); }));
}

MingleronResetPasswordAction::MingleronResetPasswordAction(std::string name, std::string mail, std::string site,
                                                           Callback<void()> success, Callback<void()> error)
    : mName(std::move(name)), mMail(std::move(mail)), mSite(std::move(site)), mSuccess(std::move(success)),
      mError(std::move(error)) {}

void MingleronResetPasswordAction::OnExecute() {
    Ref<MingleronResetPasswordAction> self(this);
    _handler->emailValidationService()->ResetPassword(mName, mMail, mSite,
                                                      Callback<void()>([self] { self->Finish(self->mSuccess); }),
                                                      Callback<void()>([self] { self->Finish(self->mError); }));
}

MingleronGetVipDataAction::MingleronGetVipDataAction(Status success, Callback<void()> error)
    : mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronGetVipDataAction::OnExecute() {
    Ref<MingleronGetVipDataAction> self(this);
    _handler->friendService()->getOwnDetails(
        Callback<void(const Value&)>([self](const Value& details) {
            const Ref<SocialSession> session = self->_handler->GetSession();
            session->parseDetails(details);
            if (self->mSuccess) {
                self->mSuccess(session->getHalvaneVipTier(), session->getHalvaneVipSecondsLeft());
            }
            self->Dispose();
        }),
        FriendService::FailureCallback([self](const Ref<RestError>&) { self->Finish(self->mError); }));
}

MingleronGetUsersProfileDataAction::MingleronGetUsersProfileDataAction(std::vector<std::string> profileIds,
                                                                       Callback<void()> success, Failure error)
    : mProfileIds(std::move(profileIds)), mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronGetUsersProfileDataAction::OnExecute() {
    Ref<MingleronGetUsersProfileDataAction> self(this);
    _handler->friendService()->getProfilesDetails(
        mProfileIds, Callback<void()>([self] { self->Finish(self->mSuccess); }),
        Failure([self](const Ref<RestError>& error) { self->Finish(self->mError, error); }));
}

MingleronGetUserDataFromNotificationAction::MingleronGetUserDataFromNotificationAction(Ref<IFriend> sender,
                                                                                       Ref<INotification> notification,
                                                                                       NotificationCallback success,
                                                                                       NotificationCallback error)
    : mSender(std::move(sender)), mNotification(std::move(notification)), mSuccess(std::move(success)),
      mError(std::move(error)) {}

void MingleronGetUserDataFromNotificationAction::OnExecute() {
    mSender->setLastActivity(mNotification);
    if (mSender->isFullyLoaded()) {
        answer(mSuccess);
        return;
    }
    Ref<MingleronGetUserDataFromNotificationAction> self(this);
    _handler->friendService()->getProfileDetails(
        mSender->profileId(),
        Callback<void(const Ref<IFriend>&)>([self](const Ref<IFriend>&) { self->answer(self->mSuccess); }),
        Callback<void()>([self] { self->answer(self->mError); }));
}

void MingleronGetUserDataFromNotificationAction::answer(const NotificationCallback& callback) {
    Ref<MingleronGetUserDataFromNotificationAction> self(this);
    const Ref<INotification> notification = mNotification;
    const NotificationCallback heard = callback;
    Dispose();
    if (heard) {
        heard(notification);
    }
}

MingleronSetUserMailAction::MingleronSetUserMailAction(std::string mail, bool firstMail, Callback<void()> success,
                                                       Callback<void()> error)
    : mMail(std::move(mail)), mFirstMail(firstMail), mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronSetUserMailAction::OnExecute() {
    Ref<MingleronSetUserMailAction> self(this);
    _handler->emailValidationService()->SetUserMail(mMail, mFirstMail,
                                                    Callback<void()>([self] { self->Finish(self->mSuccess); }),
                                                    Callback<void()>([self] { self->Finish(self->mError); }));
}

MingleronGetPersonalDetails::MingleronGetPersonalDetails(Callback<void(const Value&)> success, Callback<void()> error)
    : mSuccess(std::move(success)), mError(std::move(error)) {}

void MingleronGetPersonalDetails::OnExecute() {
    Ref<MingleronGetPersonalDetails> self(this);
    _handler->emailValidationService()->GetPersonalDetails(
        Callback<void(const Value&)>([self](const Value& details) { self->Finish(self->mSuccess, details); }),
        Callback<void()>([self] { self->Finish(self->mError); }));
}

}  // namespace tl

#include "client/commonui/tooltips/UserNameTagTooltip.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* FLAG_PREFIX = "flag.small.";

}  // namespace

UserNameTagTooltip::UserNameTagTooltip(const Ref<Pivot3D>& anchor, bool showFlag)
    : BaseUserNameTagTooltip(anchor), mShowFlag(showFlag) {}

void UserNameTagTooltip::OnComponentsCreated() {
    BaseUserNameTagTooltip::OnComponentsCreated();
    if (mInfoText) {
        mNameColor = mInfoText->color();
    }
    if (mData) {
        apply();
    }
}

std::string UserNameTagTooltip::shownName() const {
    return mInfoText ? mInfoText->text() : std::string();
}

void UserNameTagTooltip::SetData(const Ref<GameModeUserData>& data) {
    if (!data) {
        return;
    }
    mData = data;
    if (hasBeenCreated()) {
        apply();
    }
}

void UserNameTagTooltip::apply() {
    // Names are shown as plain text, never as markup, whatever a player chose.
    const std::string name = mData->Name().value_or("");
    for (const Ref<TextField>& field : {mInfoText, mNearText}) {
        if (field) {
            field->setText(name);
        }
    }
    applyColors(false);
    if (mLevelText) {
        mLevelText->setText(std::to_string(mData->Level));
    }
    if (const Ref<DynamicImage> flag = GetComponentByName<DynamicImage>("user_country_flag")) {
        flag->setVisible(mShowFlag);
        if (mShowFlag && mData->SocialRegion) {
            flag->Load(FLAG_PREFIX + *mData->SocialRegion);
        }
    }
    LayoutBackground();
    const Ref<IFriend> profile = mData->profile();
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (profile && social && social->handler()) {
        Weak<UserNameTagTooltip> weak(Ref<UserNameTagTooltip>(this));
        social->handler()->LoadVipForUser(profile, Callback<void(const Ref<IFriend>&)>([weak](const Ref<IFriend>& p) {
                                              if (Ref<UserNameTagTooltip> tag = weak.lock()) {
                                                  tag->onVipLoaded(p);
                                              }
                                          }));
    }
}

void UserNameTagTooltip::onVipLoaded(const Ref<IFriend>& profile) {
    if (!mData || !profile || !mData->profile() || mData->profile()->profileId() != profile->profileId()) {
        return;
    }
    if (profile->membership().isVip()) {
        applyColors(true);
    }
}

void UserNameTagTooltip::applyColors(bool vip) {
    mVipLook = vip;
    if (mFill) {
        const uint32_t top = vip ? VIP_FILL_TOP : REGULAR_FILL_TOP;
        const uint32_t bottom = vip ? VIP_FILL_BOTTOM : REGULAR_FILL_BOTTOM;
        mFill->setColor(bottom);
        const uint32_t corners[4] = {top, top, bottom, bottom};
        mFill->setVertexColorValues(corners);
    }
    if (mFrame) {
        mFrame->setColor(vip ? VIP_FRAME : REGULAR_FRAME);
    }
    // The near text is the name again, laid over it: it takes the name's colour so that the two read as one.
    for (const Ref<TextField>& field : {mInfoText, mNearText}) {
        if (field) {
            field->setColor(vip ? VIP_NAME : mNameColor);
        }
    }
}

void UserNameTagTooltip::OnExecuteShortcut() {
    if (mData && mData->profile()) {
        UserProfilePopup::OpenWithFriend(mData->profile());
    }
}

}  // namespace tl

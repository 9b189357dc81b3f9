#include "client/commonui/tooltips/UserNameTagTooltip.h"

#include <algorithm>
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
// Beside a flag, the name keeps this gap to it, and the level takes less room than beside the name alone.
constexpr double FLAG_GAP = 10;
constexpr double FLAG_LEVEL_SHIFT = 15;
constexpr double FLAG_LEVEL_ROOM = 25;
// The level's disc sits halfway between the frame's left edge, a margin beyond the shift, and the name.
constexpr double FLAG_LEVEL_CENTRE = 15;

}  // namespace

UserNameTagTooltip::UserNameTagTooltip(const Ref<Pivot3D>& anchor, bool showFlag)
    : BaseUserNameTagTooltip(anchor), mShowFlag(showFlag) {
    DrawFlattened();
}

void UserNameTagTooltip::OnComponentsCreated() {
    mFlag = GetComponentByName<DynamicImage>("user_country_flag");
    BaseUserNameTagTooltip::OnComponentsCreated();
    if (mInfoText) {
        mNameColor = mInfoText->color();
    }
    if (mData) {
        apply();
    }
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
    if (mFlag) {
        mFlag->setVisible(mShowFlag);
        if (mShowFlag && mData->SocialRegion) {
            mFlag->Load(FLAG_PREFIX + *mData->SocialRegion);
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
    Settle();
}

void UserNameTagTooltip::LayoutBackground() {
    if (!mShowFlag || !mFlag || !mInfoText) {
        BaseUserNameTagTooltip::LayoutBackground();
        return;
    }
    // The flag follows the name inside the pill; a region without a picture still keeps the flag's room.
    const double s = screenScale();
    Rectangle bounds = NameBounds();
    if (mFarHit) {
        mFarHit->setX(bounds.x);
        mFarHit->setWidth(bounds.width);
    }
    mFlag->setX(bounds.right() + FLAG_GAP * s);
    const double flagWidth = std::max(0.0, mFlag->forceWidth());
    double width = flagWidth + bounds.width + FLAG_GAP * s;
    if (width >= mInfoText->width()) {
        width = flagWidth + mInfoText->width() + FLAG_GAP * s;
    }
    if (mLevelText) {
        PlaceLevel(bounds.x - FLAG_LEVEL_CENTRE * s);
        bounds.x -= FLAG_LEVEL_SHIFT * s;
        width += FLAG_LEVEL_ROOM * s;
    }
    FitBackground(bounds.x, width);
}

void UserNameTagTooltip::OnExecuteShortcut() {
    if (mData && mData->profile()) {
        UserProfilePopup::OpenWithFriend(mData->profile());
    }
}

}  // namespace tl

/*
 * Shows a badge picture on a button for a tier, an item or a player's profile, and hides itself
 * when there is none. A tier or an item goes to ShowTier at once, while a profile is remembered in
 * mProfile and its membership requested, and the answer reaches ShowTier through
 * onMembershipLoaded. A listener added in OnConstructed centres the picture on the button whenever
 * one has loaded.
 */
#include "client/commonui/ui/VipBadgeDisplayer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

namespace {

struct VipBadgeOfTier {
    std::string_view tier;
    std::string_view image;
};

constexpr std::string_view REGULAR_VIP_BUTTON = "regular_vip_button";
// ShowItem uses this tier, since it asks an item only whether it is VIP.
constexpr std::string_view REGULAR_VIP_TIER = "VIP";

constexpr VipBadgeOfTier VIP_BADGES[] = {
    {"VIP", REGULAR_VIP_BUTTON},
    {"Star VIP", "star_vip_button"},
    {"Super VIP", "super_vip_button"},
    {"Elite VIP", "elite_vip_button"},
};

}  // namespace

VipBadgeDisplayer::VipBadgeDisplayer(std::shared_ptr<Rectangle> grid, const Ref<DynamicImage>& image)
    : DynamicScale9Button(std::move(grid)), mImage(image) {}

void VipBadgeDisplayer::OnConstructed() {
    DynamicScale9Button::OnConstructed();
    Load(BACKGROUND);
    setScaleWhenDown(PRESSED_SCALE);
    mImage->loaded()->add(Bind(this, &VipBadgeDisplayer::onImageLoaded));
    touchable = false;
    setVisible(false);
}

std::string VipBadgeDisplayer::GetVipButtonForTier(const std::string& tier) {
    // Names must match exactly: "Star VIP" gives "star_vip_button", while "star vip" matches no
    // entry and gives the regular badge.
    for (const VipBadgeOfTier& badge : VIP_BADGES) {
        if (badge.tier == tier) {
            return std::string(badge.image);
        }
    }
    return std::string(REGULAR_VIP_BUTTON);
}

void VipBadgeDisplayer::ShowTier(const std::optional<std::string>& tier) {
    if (mDisposed) {
        return;
    }
    // The old picture goes first, so that it does not stand for the new tier while the new one
    // loads.
    mImage->Clean();
    touchable = false;
    setVisible(false);
    if (!tier) {
        return;
    }
    mImage->Load(GetVipButtonForTier(*tier));
    // Read at this moment, so a change of clickeable counts from the next ShowTier.
    touchable = clickeable;
    setVisible(true);
}

void VipBadgeDisplayer::ShowItem(BaseCatalogItemValueObject& item) {
    ShowTier(item.IsVip() ? std::optional<std::string>(REGULAR_VIP_TIER) : std::nullopt);
}

void VipBadgeDisplayer::ShowProfileId(const std::string& profileId) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    ShowProfile(social && !profileId.empty() ? social->GetUserFromCache(profileId) : nullptr);
}

void VipBadgeDisplayer::ShowProfile(const Ref<IFriend>& profile) {
    if (!profile) {
        Clean();
        return;
    }
    // The same profile again keeps the badge as it is and sends no second request.
    if (profile == mProfile) {
        return;
    }
    // Clean empties mProfile, so the new profile is set after it. It must also be set before the
    // request, since an answer for a profile other than mProfile is dropped.
    Clean();
    mProfile = profile;
    Ref<MingleronHandler> platform =
        ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
    if (platform) {
        platform->LoadVipForUser(profile, Bind(this, &VipBadgeDisplayer::onMembershipLoaded));
    }
}

void VipBadgeDisplayer::onMembershipLoaded(const Ref<IFriend>& profile) {
    // A late answer for a profile the badge has left, or any answer after disposal, changes nothing.
    if (mDisposed || !profile || profile != mProfile || !profile->membership().isVip()) {
        return;
    }
    ShowTier(profile->membership().tier());
    if (mChanged && !mChanged->isEmpty()) {
        mChanged->dispatch(profile);
    }
}

void VipBadgeDisplayer::Clean() {
    mImage->Clean();
    mProfile = nullptr;
    touchable = false;
    setVisible(false);
}

void VipBadgeDisplayer::onImageLoaded() {
    // A button 100 wide and a picture 40 wide put the picture at x = 50 - 20 = 30.
    mImage->setX(width() / 2 - mImage->width() / 2);
    mImage->setY(height() / 2 - mImage->height() / 2);
}

const Ref<CustomSignal<const Ref<IFriend>&>>& VipBadgeDisplayer::changedSignal() {
    // Created on the first request, so a badge that nobody listens to has no signal to dispatch.
    if (!mChanged) {
        mChanged = CustomSignal<const Ref<IFriend>&>::getSignal();
    }
    return mChanged;
}

void VipBadgeDisplayer::OnDispose() {
    // The picture can be held elsewhere through image(), so it must not go on calling a disposed
    // button.
    mImage->loaded()->remove(Bind(this, &VipBadgeDisplayer::onImageLoaded));
    mImage->removeFromParent(true);
    mProfile = nullptr;
    if (mChanged) {
        CustomSignal<const Ref<IFriend>&>::releaseSignal(mChanged);
        mChanged = nullptr;
    }
}

}  // namespace tl

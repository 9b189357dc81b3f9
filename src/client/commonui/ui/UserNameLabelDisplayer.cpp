/*
 * Writes a name into the label's text field and shows the VIP icon with its tier's picture only
 * when the tier is valid; a null field or icon is skipped.
 */
#include "client/commonui/ui/UserNameLabelDisplayer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/social/Friend.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

UserNameLabelDisplayer::UserNameLabelDisplayer(const Ref<DynamicImage>& vipIcon, const Ref<TextField>& nameText)
    : mVipIcon(vipIcon), mNameText(nameText) {}

void UserNameLabelDisplayer::SetInfo(const std::string& name, const std::optional<std::string>& tier) {
    if (mNameText) {
        mNameText->setText(name);
    }
    if (!mVipIcon) {
        return;
    }
    const bool vip = VipTierConstants::IsValid(tier);
    mVipIcon->setVisible(vip);
    // The tier is read only after it was found valid; otherwise the hidden icon keeps its earlier
    // picture.
    if (vip) {
        mVipIcon->Load(VipBadgeDisplayer::GetVipButtonForTier(*tier));
    }
}

void UserNameLabelDisplayer::Dispose() {
    mVipIcon = nullptr;
    mNameText = nullptr;
}

}  // namespace tl

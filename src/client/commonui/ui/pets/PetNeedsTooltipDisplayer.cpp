/*
 * Fills a bubble found by name in a popup's layout with a pet's need, and bobs it while it is
 * visible. ShowNeed and HideNeed switch it on and off, and OnInnerUpdate moves it round the height
 * recorded at construction. A layout without the bubble turns these calls into no-ops, while a
 * missing icon or text is just skipped.
 */
#include "client/commonui/ui/pets/PetNeedsTooltipDisplayer.h"

#include <cmath>
#include <numbers>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

PetNeedsTooltipDisplayer::PetNeedsTooltipDisplayer(const Ref<PlovetteJSONSprite>& sprite,
                                                   const Ref<UserPetValueObject>& pet)
    : mPet(pet) {
    if (sprite) {
        mBubble = sprite->GetComponentByName<DisplayObject>("pet_need_container");
        mIcon = sprite->GetComponentByName<DynamicImage>("pet_need_icon");
        mText = sprite->GetComponentByName<TextField>("pet_need_text");
    }
    if (mBubble) {
        // Each later position is worked out from this height and not from the current one, so the
        // bobbing cannot drift.
        mRestY = mBubble->y();
        mBubble->setVisible(false);
    }
}

void PetNeedsTooltipDisplayer::ShowNeed(const Ref<BaseCatalogItemValueObject>& need) {
    if (mDisposed || !mBubble) {
        return;
    }
    if (!need) {
        HideNeed();
        return;
    }
    if (mIcon) {
        mIcon->Load(need->GetPreviewViewId());
    }
    if (mText) {
        mText->setText(localize(need->Name));
    }
    // The bob starts again from the rest height, also when a need is already showing.
    mElapsed = 0;
    mBubble->setY(mRestY);
    mBubble->setVisible(true);
}

void PetNeedsTooltipDisplayer::HideNeed() {
    if (mBubble) {
        mBubble->setVisible(false);
        mBubble->setY(mRestY);
    }
}

bool PetNeedsTooltipDisplayer::shown() const {
    return mBubble && mBubble->visible();
}

void PetNeedsTooltipDisplayer::OnInnerUpdate(double /*time*/, double deltaTime) {
    if (mDisposed || !shown()) {
        return;
    }
    // Wrapping at a whole period keeps the number small without a jump in the sine. With a period
    // of 1200 ms, 1190 plus a step of 20 becomes 10.
    mElapsed = std::fmod(mElapsed + deltaTime, BOB_MS);
    // At 300 ms the sine is 1 and y is mRestY - 4; at 900 ms it is -1 and y is mRestY + 4.
    mBubble->setY(mRestY - BOB_HEIGHT * std::sin(2 * std::numbers::pi * mElapsed / BOB_MS));
}

void PetNeedsTooltipDisplayer::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // Has to run while mBubble is still held; it leaves the layout's bubble hidden and at its rest
    // height.
    HideNeed();
    mBubble = nullptr;
    mIcon = nullptr;
    mText = nullptr;
    mPet = nullptr;
}

}  // namespace tl

/*
 * Gives a pet its name tag once it is ready, passes level and xp on to it, and takes it down on
 * disposal. The subclasses differ only in the tag that CreateTag returns.
 */
#include "client/game/components/pets/PetNameTooltipBehavior.h"

#include "client/commonui/tooltips/PetNameTooltip.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/tooltips/TooltipManager.h"

namespace tl {

PetNameTooltipBehavior::PetNameTooltipBehavior() : Behavior(BehaviorType::PET_TOOLTIP) {}

void PetNameTooltipBehavior::OnReady(const Ref<GameObject>& gameObject) {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject);
    // A second tag would replace the first in mTag and leave that one registered, with nothing
    // here to remove it.
    if (!pet || mTag) {
        return;
    }
    mTag = CreateTag(pet);
    TooltipManager::GetInstance()->AddTooltip(mTag);
}

void PetNameTooltipBehavior::UpdateTooltipData(int32_t level, double xp) {
    // Values that arrive before OnReady or after OnDispose are dropped, not kept for a later tag.
    if (mTag) {
        mTag->UpdateData(level, xp);
    }
}

void PetNameTooltipBehavior::OnDispose() {
    if (mTag) {
        // Leaves the manager before it is disposed, so the manager does not hold a disposed tag.
        TooltipManager::GetInstance()->RemoveTooltip(mTag);
        mTag->Dispose();
        mTag = nullptr;
    }
}

Ref<PetNameTooltip> PetNameTooltipOwnBehavior::CreateTag(const Ref<PetAvatar>& pet) {
    return New<PetNameTooltipMenu>(pet);
}

Ref<PetNameTooltip> PetNameTooltipOthersBehavior::CreateTag(const Ref<PetAvatar>& pet) {
    return New<PetNameTooltip>(pet);
}

}  // namespace tl

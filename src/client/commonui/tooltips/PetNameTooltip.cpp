/*
 * Fills a pet's name tag from the pet and paints it in the pet colours. Level and experience are
 * copied at construction and changed through UpdateData; apply then writes the stored values into
 * the layout's texts and fits the background to them. The own pet's tag extends that step with a
 * line that includes the experience.
 */
#include "client/commonui/tooltips/PetNameTooltip.h"

#include <cmath>
#include <string>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

PetNameTooltip::PetNameTooltip(const Ref<PetAvatar>& pet)
    : BaseUserNameTagTooltip(pet ? Ref<Pivot3D>(pet->pToolTipPivot) : nullptr), mPet(pet) {
    DrawFlattened();
    if (pet && pet->pPetVO) {
        mLevel = pet->pPetVO->Level;
        // -1 stands for unknown experience, which also covers a value that is not a number.
        mXp = std::isnan(pet->pPetVO->Xp) ? -1 : pet->pPetVO->Xp;
    }
}

void PetNameTooltip::OnComponentsCreated() {
    BaseUserNameTagTooltip::OnComponentsCreated();
    if (mFill) {
        mFill->setColor(PET_FILL_BOTTOM);
        const uint32_t corners[4] = {PET_FILL_TOP, PET_FILL_TOP, PET_FILL_BOTTOM, PET_FILL_BOTTOM};
        mFill->setVertexColorValues(corners);
    }
    if (mFrame) {
        mFrame->setColor(PET_FRAME);
    }
    apply();
}

void PetNameTooltip::UpdateData(int32_t level, double xp) {
    mLevel = level;
    // A negative or NaN value keeps the experience already known, while the level is replaced
    // regardless.
    if (xp >= 0) {
        mXp = xp;
    }
    if (hasBeenCreated()) {
        apply();
    }
}

void PetNameTooltip::apply() {
    const Ref<PetAvatar> pet = mPet.lock();
    // A pet's name is shown as plain text, never as markup, whatever its owner typed.
    const std::string name = pet && pet->pPetVO ? pet->pPetVO->ContentName : std::string();
    for (const Ref<TextField>& field : {mInfoText, mNearText}) {
        if (field) {
            field->setText(name);
        }
    }
    if (mLevelText) {
        mLevelText->setText(std::to_string(mLevel));
    }
    LayoutBackground();
}

void PetNameTooltipMenu::apply() {
    // The inherited step also sets the level, and its plain name stays when the experience is
    // unknown.
    PetNameTooltip::apply();
    const Ref<PetAvatar> pet = mPet.lock();
    if (!pet || !pet->pPetVO || mXp < 0) {
        return;
    }
    // The own pet's tag reads its name and the experience gathered, near and far alike.
    std::string line = Text::ReplaceFirst(localize(XP_TEXT), "{0}", pet->pPetVO->ContentName);
    line = Text::ReplaceFirst(line, "{1}", std::to_string(static_cast<int64_t>(mXp)));
    for (const Ref<TextField>& field : {mInfoText, mNearText}) {
        if (field) {
            field->setText(line);
        }
    }
    // The new line changes the text's width, so the background fitted to the name alone is fitted
    // again.
    LayoutBackground();
}

}  // namespace tl

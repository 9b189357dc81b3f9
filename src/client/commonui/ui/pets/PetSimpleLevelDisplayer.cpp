/*
 * Writes a pet's level and experience into two texts and a bar found by name in a layout. The
 * constructor looks the parts up, OnConstructed fills them for the first time, and UpdateData
 * refills them on later changes. Update must be called regularly for an animated bar to move.
 * Parts that the layout lacks are skipped.
 */
#include "client/commonui/ui/pets/PetSimpleLevelDisplayer.h"

#include <cmath>
#include <string>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetLevelsCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

PetSimpleLevelDisplayer::PetSimpleLevelDisplayer(const Ref<PlovetteJSONSprite>& sprite, int32_t level, double xp)
    : mLevel(level), mXp(xp) {
    if (sprite) {
        mLevelText = sprite->GetComponentByName<TextField>("pet_level_text");
        mXpText = sprite->GetComponentByName<TextField>("pet_xp_text");
        mBar = sprite->GetComponentByName<BaseProgressBar>("pet_xp_bar");
    }
}

void PetSimpleLevelDisplayer::OnConstructed() {
    IDisposable::OnConstructed();
    // The first fill sets the bar without growth, from the values that the constructor stored.
    UpdateData(mLevel, mXp, false);
}

void PetSimpleLevelDisplayer::UpdateData(int32_t level, double xp, bool animate) {
    if (mDisposed) {
        return;
    }
    const Ref<PetLevelsCatalogItemCollection>& levels = CatalogsModel::pPetLevelsCatalog;
    // A record that does not tell the experience stands at its level's start.
    if (std::isnan(xp)) {
        // Falls back to 0 when the catalog or the level's entry is missing. The value found here
        // replaces xp for the text, the bar and mXp alike, so the three agree.
        const Ref<PetLevelsCatalogItemValueObject> start = levels ? levels->GetValueObject(level) : nullptr;
        xp = start ? start->Xp : 0;
    }
    mLevel = level;
    mXp = xp;
    if (mLevelText) {
        mLevelText->setText(Text::ReplaceFirst(localize(LEVEL_TEXT), "{0}", std::to_string(level)));
    }
    if (mXpText) {
        // With no level catalog the text is blank and the bar below stands at 0, while the level's
        // number still shows.
        mXpText->setText(levels ? Text::ReplaceFirst(localize(XP_TEXT), "{0}", levels->GetXpDifference(xp)) : "");
    }
    if (mBar) {
        // Set before the ratio, so that the bar already knows whether to jump or grow when the new
        // ratio reaches it.
        mBar->setImmediate(!animate);
        mBar->setRatio(levels ? levels->GetXpRatio(xp) : 0);
    }
}

void PetSimpleLevelDisplayer::Update(double time, double deltaTime) {
    if (mBar && !mDisposed) {
        mBar->Update(time, deltaTime);
    }
}

// Lets go of the parts without disposing of them, as they were taken from the layout. Later calls
// to UpdateData and Update do nothing.
void PetSimpleLevelDisplayer::Dispose() {
    mDisposed = true;
    mLevelText = nullptr;
    mXpText = nullptr;
    mBar = nullptr;
}

}  // namespace tl

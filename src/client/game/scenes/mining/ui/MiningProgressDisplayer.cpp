#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

const std::string NO_TEXT;

}  // namespace

MiningProgressDisplayer::MiningProgressDisplayer(const Ref<DynamicSprite>& hud) {
    if (!hud) {
        return;
    }
    mContainer = hud->GetComponentByName<DisplayObject>("mining_progress_container");
    mText = hud->GetComponentByName<TextField>("mining_progress_text");
    mFill = hud->GetComponentByName<DisplayObject>("mining_progress_fill");
    mFullWidth = mFill ? mFill->width() : 0;
}

const std::string& MiningProgressDisplayer::text() const {
    return mText ? mText->text() : NO_TEXT;
}

void MiningProgressDisplayer::ShowNormalBlock(int32_t tileId, int32_t /*color*/) {
    const auto& blocks = CatalogsModel::pGameBlocksCatalog;
    const Ref<BaseBlockCatalogItemValueObject> block = blocks ? blocks->GetValueObjectByTileId(tileId) : nullptr;
    if (mText) {
        mText->setText(block ? localize(block->Name) : std::string());
    }
}

void MiningProgressDisplayer::ShowChest(const std::string& /*previewId*/, int32_t minAmount, int32_t type) {
    if (!mText) {
        return;
    }
    if (type == MiningChestData::GIANT_CHEST_TYPE) {
        mText->setText(localizeWithParams(GIANT_CHEST_MINERS_TEXT, {std::to_string(minAmount)}));
    } else if (minAmount > 1) {
        mText->setText(localizeWithParams(CHEST_MINERS_TEXT, {std::to_string(minAmount)}));
    } else {
        mText->setText(localize(CHEST_TEXT));
    }
}

void MiningProgressDisplayer::ShowImage(const std::string& /*previewViewId*/, const std::string& name) {
    if (mText) {
        mText->setText(name);
    }
}

void MiningProgressDisplayer::StartProgressOverrideTime(int32_t ms, double progress) {
    mStartProgress = std::clamp(progress, 0.0, 1.0);
    mProgress = mStartProgress;
    mDuration = ms;
    mElapsed = 0;
    showBar();
    mShown = true;
    if (mContainer) {
        mContainer->setVisible(true);
    }
}

void MiningProgressDisplayer::UpdateProgressOverrideTime(int32_t ms) {
    mStartProgress = mProgress;
    mDuration = ms;
    mElapsed = 0;
}

void MiningProgressDisplayer::HideProgress() {
    mShown = false;
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

void MiningProgressDisplayer::OnUpdate(double /*time*/, double deltaTime) {
    if (!mShown || mDuration == ENDLESS || mDuration <= 0) {
        return;
    }
    mElapsed = ToInt32(mElapsed + deltaTime);
    mProgress = std::min(1.0, mStartProgress + (1 - mStartProgress) * mElapsed / mDuration);
    showBar();
}

void MiningProgressDisplayer::showBar() {
    if (mFill) {
        mFill->setWidth(std::max(1.0, mFullWidth * mProgress));
    }
}

}  // namespace tl

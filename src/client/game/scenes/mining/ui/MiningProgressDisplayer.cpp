/*
 * Writes a line of text with an optional icon and runs a timed bar beneath it. The Show methods
 * change only the line, while StartProgressOverrideTime makes the display visible and OnUpdate
 * moves the bar by elapsed time. Every Show method first calls showIcon, which brings the text
 * back to its usual colour and fits it beside the icon or into its layout place. The bar's state
 * lives in the start progress, the duration and the elapsed time.
 */
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// text() returns a reference, so it needs a string that outlives the call when the HUD has no text
// field.
const std::string NO_TEXT;
constexpr const char* ICON_PREFIX = "mining_progress_";
/// The icons that the HUD's layout holds beside the line.
constexpr const char* ICONS[] = {"pet_icon", "info_mining_01", "info_mining_02"};
/// The gap between an icon and the text beside it.
constexpr double ICON_GAP = 6;

/// Shows or hides an icon of the line; a picture hidden before its texture arrived stays hidden when it comes.
void SetIconShown(const Ref<DisplayObject>& icon, bool shown) {
    if (!icon) {
        return;
    }
    if (const auto picture = As<DynamicImage>(icon)) {
        picture->set_inner_visibility(shown);
    }
    icon->setVisible(shown);
}

}  // namespace

MiningProgressDisplayer::MiningProgressDisplayer(const Ref<DynamicSprite>& hud) : mHud(hud) {
    if (!hud) {
        return;
    }
    mContainer = hud->GetComponentByName<DisplayObject>("mining_progress_container");
    mText = hud->GetComponentByName<TextField>("mining_progress_text");
    // Colour, position and widths are taken from the layout before anything changes them; later
    // calls work from these values and not from the current ones.
    mTextColor = mText ? mText->color() : mTextColor;
    mFill = hud->GetComponentByName<DisplayObject>("mining_progress_fill");
    mFullWidth = mFill ? mFill->width() : 0;
    mTextX = mText ? mText->x() : 0;
    mTextWidth = mText ? mText->width() : 0;
    // The icons wait hidden until a line of information names one.
    for (const char* icon : ICONS) {
        SetIconShown(hud->GetComponentByName<DisplayObject>(std::string(ICON_PREFIX) + icon), false);
    }
}

const std::string& MiningProgressDisplayer::text() const {
    return mText ? mText->text() : NO_TEXT;
}

void MiningProgressDisplayer::ShowNormalBlock(int32_t tileId, int32_t /*color*/) {
    showIcon({});
    const auto& blocks = CatalogsModel::pGameBlocksCatalog;
    // A tile that the catalog does not know, or a catalog not yet there, leaves the line blank and
    // does not keep the previous name.
    const Ref<BaseBlockCatalogItemValueObject> block = blocks ? blocks->GetValueObjectByTileId(tileId) : nullptr;
    if (mText) {
        mText->setText(block ? localize(block->Name) : std::string());
    }
}

void MiningProgressDisplayer::ShowChest(const std::string& /*previewId*/, int32_t minAmount, int32_t type) {
    showIcon({});
    if (!mText) {
        return;
    }
    // The type is tested before the amount, so a giant chest keeps its own text even when it needs
    // one miner.
    if (type == MiningChestData::GIANT_CHEST_TYPE) {
        mText->setText(localizeWithParams(GIANT_CHEST_MINERS_TEXT, {std::to_string(minAmount)}));
    } else if (minAmount > 1) {
        mText->setText(localizeWithParams(CHEST_MINERS_TEXT, {std::to_string(minAmount)}));
    } else {
        mText->setText(localize(CHEST_TEXT));
    }
}

void MiningProgressDisplayer::ShowImage(const std::string& /*previewViewId*/, const std::string& name) {
    showIcon({});
    if (mText) {
        mText->setText(name);
    }
}

void MiningProgressDisplayer::ShowInfo(const std::string& iconId, const std::string& text,
                                       std::optional<uint32_t> color) {
    // This has to come before setColor, since showIcon puts the usual colour back.
    showIcon(iconId);
    if (mText) {
        mText->setText(text);
        mText->setColor(color.value_or(mTextColor));
    }
}

void MiningProgressDisplayer::showIcon(const std::string& iconId) {
    if (mText) {
        mText->setColor(mTextColor);
    }
    // The old icon is hidden before mIcon is replaced, or it would stay on screen beside the new
    // one.
    SetIconShown(mIcon, false);
    const Ref<DynamicSprite> hud = mHud.lock();
    mIcon = hud && !iconId.empty() ? hud->GetComponentByName<DisplayObject>(ICON_PREFIX + iconId) : nullptr;
    SetIconShown(mIcon, true);
    if (mText) {
        // The text moves right of the icon and loses the same width, so its right edge stays put.
        // With the text at 40 and 200 wide, and an icon at 40 and 20 wide, x becomes 66 and the
        // width 174, ending at 240 as before.
        const double x = mIcon ? mIcon->x() + mIcon->width() + ICON_GAP : mTextX;
        mText->setX(x);
        mText->setWidth(mTextWidth - (x - mTextX));
    }
}

void MiningProgressDisplayer::StartProgressOverrideTime(int32_t ms, double progress, bool hideWhenFull) {
    mHideWhenFull = hideWhenFull;
    mStartProgress = std::clamp(progress, 0.0, 1.0);
    mProgress = mStartProgress;
    mDuration = ms;
    mElapsed = 0;
    // The bar is drawn before the container shows, so the width of the previous run is not seen.
    showBar();
    mShown = true;
    if (mContainer) {
        mContainer->setVisible(true);
    }
}

void MiningProgressDisplayer::UpdateProgressOverrideTime(int32_t ms) {
    // The present progress becomes the new start, so the bar does not jump. A bar at 0.4 given
    // 3000 ms stands at 0.4 + 0.6 * 1500 / 3000 = 0.7 after half that time.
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
    // An endless or non-positive time leaves the bar still and never hides it from here; the test
    // also keeps zero out of the division below.
    if (!mShown || mDuration == ENDLESS || mDuration <= 0) {
        return;
    }
    mElapsed = ToInt32(mElapsed + deltaTime);
    mProgress = std::min(1.0, mStartProgress + (1 - mStartProgress) * mElapsed / mDuration);
    showBar();
    if (mHideWhenFull && mElapsed >= mDuration) {
        HideProgress();
    }
}

void MiningProgressDisplayer::showBar() {
    if (mFill) {
        // The fill never gets narrower than 1: a full width of 300 gives 75 at a quarter done, but
        // 1 at zero progress.
        mFill->setWidth(std::max(1.0, mFullWidth * mProgress));
    }
}

}  // namespace tl

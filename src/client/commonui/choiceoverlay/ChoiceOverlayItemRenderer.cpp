/*
 * Draws one tile of the choice overlay from its category: colours, label, icons, notification,
 * parkour lives, and either a level lock or a content count. The parts are looked up once the
 * layout's components exist, and then the data is refreshed. Each fill first resets what an
 * earlier category may have left, then paints the category, and judges the lock last because the
 * locked look paints over the normal one. A level change refreshes a tile that is locked. `Show`
 * and `Hide` scale the main container in and out, and each stops the other's tween first, as both
 * drive the same scale.
 */
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"

#include <string_view>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/TagDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/quest/QuestManager.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// These are compared with the category's id in `CheckForNotification`, so they must match the
// catalogue's ids exactly; a tile whose id differs gets no notification.
constexpr std::string_view CHOICE_EDIT_ROBOT = "choice_overlay_build_edit_robot";
constexpr std::string_view CHOICE_USE_ROBOT = "choice_overlay_game_content_use_robot";
constexpr std::string_view CHOICE_QUESTS = "choice_overlay_lobby_quests";
constexpr std::string_view CHOICE_COLLECTS = "choice_overlay_lobby_collects";

// A part that was not found is null and is skipped here, so callers need no check of their own.
void SetShown(const Ref<DisplayObject>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

}  // namespace

Ref<CategoryCatalogItemValueObject> ChoiceOverlayItemRenderer::category() const {
    return pData.asObjectOf<CategoryCatalogItemValueObject>();
}

// The verdict on the content group comes first, and the category's own is used when there is no
// group or the group has no verdict. A null result is possible, and `showLockAndCount` then shows
// neither lock nor count.
Ref<ItemTransactionData>
ChoiceOverlayItemRenderer::TransactionDataOf(const Ref<CategoryCatalogItemValueObject>& category) {
    if (!category) {
        return nullptr;
    }
    if (const Ref<ContentGroup> group = ContentGroup::GetByCategoryId(category->Id)) {
        if (Ref<ItemTransactionData> verdict = group->GetTransactionData()) {
            return verdict;
        }
    }
    return category->GetTransactionData();
}

void ChoiceOverlayItemRenderer::OnInnerComponentsCreated() {
    mBackground = GetComponentByName<DisplayObject>("background");
    mBorder = GetComponentByName<DisplayObject>("background_border");
    mIcon = GetComponentByName<DynamicImage>("icon");
    mSubIcon = GetComponentByName<DynamicImage>("sub_icon");
    mLabel = GetComponentByName<TextField>("label");
    mNotification = GetComponentByName<NotificationIcon>("notification_icon");
    mMainContainer = GetComponentByName<DisplayObject>("main_container");
    mParkourLives = GetComponentByName<DisplayObject>("parkour_lives_container");
    mParkourLivesText = GetComponentByName<TextField>("parkour_lives_text");
    mCheckMark = GetComponentByName<DisplayObject>("check_mark_container");
    mLabelBackground = GetComponentByName<DisplayObject>("label_background");
    mQuantityBackground = GetComponentByName<DisplayObject>("item_quantity_background");
    mLight = GetComponentByName<DisplayObject>("item_image_light");
    mVipIcon = GetComponentByName<DisplayObject>("item_vip_icon");
    mLockedContainer = GetComponentByName<DisplayObject>("locked_container");
    mLockedLabel = GetComponentByName<TextField>("locked_label");
    mQuantityContainer = GetComponentByName<DisplayObject>("item_quantity_container");
    mQuantityText = GetComponentByName<TextField>("item_quantity_text");
    // Moving the pivot alone would shift the picture, so the position moves by the same amount.
    // With bounds from x 10 and a width of 200 the pivot is 110, and a container at x 5 goes to
    // 115 and looks unmoved at full scale.
    if (mMainContainer) {
        // The entry and exit scale the content about the tile's middle.
        const Rectangle bounds = mMainContainer->getBounds(mMainContainer.get());
        const double pivotX = ToInt32(bounds.x + bounds.width / 2);
        const double pivotY = ToInt32(bounds.y + bounds.height / 2);
        mMainContainer->setPivotX(pivotX);
        mMainContainer->setPivotY(pivotY);
        mMainContainer->setX(mMainContainer->x() + pivotX);
        mMainContainer->setY(mMainContainer->y() + pivotY);
    }
    // Hidden here and not in `OnSetData`, so filling the tile again leaves a shown check mark in
    // place.
    SetShown(mCheckMark, false);
    // If the components are created again, the former displayer is disposed of before it is
    // replaced.
    if (mTags) {
        mTags->Dispose();
    }
    mTags = New<TagDisplayer>(Ref<PlovetteJSONSprite>(this));
    // The stored callback doubles as the sign of being subscribed, which keeps a second creation
    // of the components from adding another listener. Without a user or progression the tile does
    // not follow level changes.
    if (!mLevelChanged && GameModels::pUser && GameModels::pUser->Progression) {
        mLevelChanged = Bind(this, &ChoiceOverlayItemRenderer::onLevelChanged);
        GameModels::pUser->Progression->LevelChanged->add(mLevelChanged);
    }
    // Comes last, so that the refresh finds the parts and the tag displayer in place.
    RefreshData();
}

// Showing a category.

void ChoiceOverlayItemRenderer::OnSetData(const Value&) {
    // `showCategory` only ever turns the notification on, so without this a tile given another
    // category would keep the old one's mark.
    if (mNotification) {
        mNotification->setVisible(false);
    }
    const Ref<CategoryCatalogItemValueObject> shown = category();
    if (!shown) {
        // A tile without a category hides as a whole; its parts keep their old content until the
        // next category is set.
        setVisible(false);
        return;
    }
    setVisible(true);
    showCategory(*shown);
    showParkourLives(*shown);
    if (mTags) {
        mTags->ShowItem(shown);
    }
    // Must follow `showCategory`, which hides the lock and the count and loads the normal icon; in
    // the other order it would undo the locked look.
    showLockAndCount(*shown);
}

void ChoiceOverlayItemRenderer::showCategory(const CategoryCatalogItemValueObject& shown) {
    tint(mBackground, shown.BackgroundColor);
    tint(mBorder, shown.BackgroundBorderColor);
    tint(mLabelBackground, shown.LabelBackgroundColor);
    // The count's background takes the label's colour, as the category has no separate one for it
    // here.
    tint(mQuantityBackground, shown.LabelBackgroundColor);
    tint(mLight, shown.BackgroundLightColor);
    if (mLabel) {
        mLabel->setText(localize(shown.Name));
    }
    if (mNotification && CheckForNotification(shown)) {
        mNotification->setVisible(true);
    }
    showVipMark(shown.Vip);
    if (mSubIcon) {
        if (shown.SubViewId.empty()) {
            mSubIcon->setVisible(false);
        } else {
            mSubIcon->setVisible(true);
            mSubIcon->Load(shown.SubViewId);
        }
    }
    // Both start hidden because `showLockAndCount` only shows them and may return before it
    // touches either.
    SetShown(mLockedContainer, false);
    SetShown(mQuantityContainer, false);
    if (mIcon) {
        mIcon->Load(shown.ViewId());
    }
}

void ChoiceOverlayItemRenderer::showVipMark(bool shown) {
    // The mark's picture may arrive after the tile is filled, and then shows itself as its inner visibility says.
    if (const Ref<DynamicImage> picture = As<DynamicImage>(mVipIcon)) {
        picture->set_inner_visibility(shown);
    }
    SetShown(mVipIcon, shown);
}

// The counter belongs to the parkour tile alone, and shows once the player has used lives or is a
// VIP. A player who is not a VIP and has used none sees no counter, though the text is already
// filled in.
void ChoiceOverlayItemRenderer::showParkourLives(const CategoryCatalogItemValueObject& shown) {
    const Ref<UserModel>& user = GameModels::pUser;
    const bool parkour = shown.Id == CategoryCatalogItemValueObject::ID_PARKOUR;
    const bool vip = user && user->Vip && user->Vip->IsVip();
    const bool used = user && user->ParkourData && user->ParkourData->HasUsedParkourLives();
    SetShown(mParkourLives, parkour && (used || vip));
    if (parkour && mParkourLivesText && user && user->ParkourData) {
        mParkourLivesText->setText(std::to_string(user->ParkourData->GetCurrentLives(true)));
    }
}

void ChoiceOverlayItemRenderer::showLockAndCount(CategoryCatalogItemValueObject& shown) {
    const Ref<ContentGroup> group = ContentGroup::GetByCategoryId(shown.Id);
    const Ref<ItemTransactionData> verdict = TransactionDataOf(Ref<CategoryCatalogItemValueObject>(&shown));
    // Only a lock by level gets the locked look. Any other verdict goes on to the count below.
    if (verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED &&
        verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
        SetShown(mLockedContainer, true);
        if (mLockedLabel) {
            mLockedLabel->setText(std::to_string(shown.unlockLevel()));
        }
        LockRenderer();
        // Replaces the icon that `showCategory` has just asked for with its silhouette, whose id
        // is the view id plus the suffix.
        if (mIcon) {
            mIcon->Load(shown.ViewId() + std::string(BaseCatalogItemValueObject::SILHOUETTE_SUFFIX));
        }
        // A tile locked by level shows no count.
        return;
    }
    // The count tells how far the player is from the next piece of content, so it is left out when
    // the group is already at its maximum.
    if (!group || group->HasReachedMaxAllowedContentType() || !verdict) {
        return;
    }
    // The verdict holds its item weakly. If the item is gone, or its buy rules have no quantity
    // condition, the count stays hidden.
    const Ref<BaseCatalogItemValueObject> build = verdict->pItem.lock();
    const Ref<RequirementContentQuantity> quantity =
        build ? build->BuyRules()->GetConditionByClass<RequirementContentQuantity>() : nullptr;
    if (!quantity) {
        return;
    }
    SetShown(mQuantityContainer, true);
    if (mQuantityText) {
        // Both values are made whole numbers, so a current value of 3 and a needed value of 10
        // read "3/10".
        mQuantityText->setText(std::to_string(ToInt32(quantity->GetCurrentValue())) + "/" +
                               std::to_string(ToInt32(quantity->NeededValue())));
    }
}

// Both robot choices ask the same question about the player's vehicles. Ids other than the four
// handled here give false, and so does a missing user model, except for quests, which do not
// depend on it.
bool ChoiceOverlayItemRenderer::CheckForNotification(const CategoryCatalogItemValueObject& shown) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (shown.Id == CHOICE_EDIT_ROBOT || shown.Id == CHOICE_USE_ROBOT) {
        return user && user->Content && user->Content->IsThereAnyVehicleNotFullyUpgraded();
    }
    if (shown.Id == CHOICE_QUESTS) {
        return QuestManager::GetInstance()->HasAnyCompletedQuest();
    }
    if (shown.Id == CHOICE_COLLECTS) {
        return user && user->Collects && user->Collects->HasAny();
    }
    return false;
}

// Overwrites the category's colours set by `showCategory`, which stay lost until the tile is
// filled again.
void ChoiceOverlayItemRenderer::OnRendererLocked() {
    tint(mBackground, LOCKED_BACKGROUND);
    tint(mBorder, LOCKED_BORDER);
    tint(mLabelBackground, LOCKED_LABEL_BACKGROUND);
    tint(mQuantityBackground, LOCKED_LABEL_BACKGROUND);
    tint(mLight, LOCKED_LIGHT);
}

void ChoiceOverlayItemRenderer::tint(const Ref<DisplayObject>& part, uint32_t color) {
    if (part) {
        part->setColor(color);
    }
}

void ChoiceOverlayItemRenderer::onLevelChanged(int32_t, int32_t) {
    // The refresh lets the lock be judged against the new level; tiles that are not locked are
    // spared the work.
    if (IsLocked()) {
        RefreshData();
    }
}

// Marks.

void ChoiceOverlayItemRenderer::setEnabled(bool value) {
    // Changes only taps and opacity. Whether the tile is visible at all is decided in `OnSetData`.
    setTapEnable(value);
    setAlpha(value ? 1 : DISABLED_ALPHA);
}

void ChoiceOverlayItemRenderer::ShowCheckMark() {
    SetShown(mCheckMark, true);
}

bool ChoiceOverlayItemRenderer::checkMarkShown() const {
    return mCheckMark && mCheckMark->visible();
}

// The container's visibility is checked because hiding the count does not clear its text, which
// may still be that of an earlier category.
std::string ChoiceOverlayItemRenderer::quantityText() const {
    return mQuantityContainer && mQuantityContainer->visible() && mQuantityText ? std::string(mQuantityText->text())
                                                                                : std::string();
}

bool ChoiceOverlayItemRenderer::vipMarkShown() const {
    return mVipIcon && mVipIcon->visible();
}

bool ChoiceOverlayItemRenderer::lockShown() const {
    return mLockedContainer && mLockedContainer->visible();
}

// Entry and exit.

void ChoiceOverlayItemRenderer::Show(double delay) {
    // A tween left running would go on writing the scale against the new one.
    stopTweens();
    // Set at once, since the tween may start only after `delay`; otherwise the tile would stand at
    // its old size until then.
    setMainScale(0);
    if (!mMainContainer) {
        return;
    }
    mEntryTween = Tween2DScale::Create()->Tween(Ref<Object>(mMainContainer), 0, 1, ENTRY_MS, nullptr, delay);
    // The tile owns the tween, so a strong reference in the callback would make a cycle that keeps
    // both alive. The unlock is handled only now, when the tile has reached full size.
    mEntryTween->OnComplete([self = Weak<ChoiceOverlayItemRenderer>(this)](const Value&) {
        if (Ref<ChoiceOverlayItemRenderer> tile = self.lock()) {
            tile->mEntryTween = nullptr;
            tile->HandleUnlock();
        }
    });
    mEntryTween->Start();
}

void ChoiceOverlayItemRenderer::Hide(double delay) {
    stopTweens();
    if (mUnlockedTween) {
        mUnlockedTween->Dispose();
        mUnlockedTween = nullptr;
    }
    // Dropped together with its tween, so that no pending unlock is left for a tile on its way
    // out.
    mUnlock = false;
    if (!mMainContainer) {
        return;
    }
    // Starts from the present scale: a tile caught at 0.4 during its entry shrinks from 0.4 and
    // does not jump to full size first.
    mExitTween = Tween2DScale::Create()->Tween(Ref<Object>(mMainContainer), mMainContainer->scaleX(), 0, EXIT_MS,
                                               nullptr, delay);
    mExitTween->Start();
}

void ChoiceOverlayItemRenderer::stopTweens() {
    // Goes through pointers to the members, so that setting null clears the members themselves and
    // not copies.
    for (Ref<TweenBase>* tween : {&mEntryTween, &mExitTween}) {
        if (*tween) {
            (*tween)->Dispose();
            *tween = nullptr;
        }
    }
}

void ChoiceOverlayItemRenderer::setMainScale(double scale) {
    if (mMainContainer) {
        mMainContainer->setScaleX(scale);
        mMainContainer->setScaleY(scale);
    }
}

void ChoiceOverlayItemRenderer::OnInnerDispose() {
    // Removes the same callback object that was added; clearing it afterwards marks the tile as no
    // longer subscribed.
    if (mLevelChanged && GameModels::pUser && GameModels::pUser->Progression) {
        GameModels::pUser->Progression->LevelChanged->remove(mLevelChanged);
    }
    mLevelChanged = nullptr;
    stopTweens();
    if (mTags) {
        mTags->Dispose();
        mTags = nullptr;
    }
}

}  // namespace tl

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ContentPromotionCatalogItemValueObject;
class ContentPromotionEntry;
class DynamicImage;
class Gesture;
class GestureState;
class ItemList;
class SwipeGesture;
class TextField;
class TweenBase;

/// The promotion's own page: its big logo and its line for the lobby, over the promotion's colours.
class ContentPromotionHighlightsDisplayer final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "content_promotion_highlights_item_renderer_json_sprite";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    /// Shows the promotion's page; kept until the layout is there.
    void ShowPromotion(const Ref<ContentPromotionCatalogItemValueObject>& promotion);

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void fill();

    Ref<ContentPromotionCatalogItemValueObject> mPromotion;
};

/// One page of the carousel: an advertised item's big picture and name, a picture of the promotion's own, or the
/// promotion's own page drawn by its highlights.
class ContentPromotionPageRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "content_promotion_content_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ContentPromotionPageRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    const Ref<ContentPromotionEntry>& entry() const { return mEntry; }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void showEntry();

    Ref<ContentPromotionEntry> mEntry;
    Ref<ContentPromotionHighlightsDisplayer> mHighlights;
};

/// A promotion of game content as a small carousel: the promotion's own page, then a page for each promoted item or
/// picture, with dots, arrows, swipes and an optional page change of its own. Its button leads on: a web page, a
/// link of the game, the content browser on the item, or the next page.
class ContentPromotionPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "content_promotion_popup_json_sprite";
    static constexpr const char* PARAM_PROMOTION = "PARAM_PROMOTION";
    static constexpr const char* DOTS_PREFIX = "set_dot_";
    static constexpr const char* VIP_BADGE = "big_asset.regular_vip_badge_01";
    static constexpr const char* STORY_NEXT_TEXT = "CREATE_RATE_RATINGS_BUTTON_NEXT";
    /// A page shown by the player stays this much longer than the promotion's period.
    static constexpr double ACTION_DELAY_TIME = 3000;
    static constexpr uint32_t ACTIVE_DOT_COLOR = 0x00FF00;
    static constexpr uint32_t DOT_COLOR = 0xFFFFFF;
    static constexpr double LOGO_FADE_MS = 500;
    static constexpr double LOGO_FADE_DELAY_MS = 100;
    /// So fast that a swipe is told by its distance alone.
    static constexpr double SWIPE_MIN_VELOCITY = 100000;

    ContentPromotionPopup();

    /// Queues the popup of the promotion with that id; an id of no promotion opens nothing.
    static void OpenWithId(const std::string& promoId);
    /// The parameters of a promotion's popup, for the openers and the lobby's queue.
    static Value ParamsFor(const Ref<ContentPromotionCatalogItemValueObject>& promotion);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ContentPromotionPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    int32_t currentPage() const { return mCurrentPage; }
    int32_t pageCount() const;
    const Ref<ContentPromotionEntry>& currentEntry() const { return mCurrentEntry; }
    const Ref<ContentPromotionCatalogItemValueObject>& promotion() const { return mPromotion; }
    double nextChangeTime() const { return mNextChangeTime; }

    void GoToNextPage();
    void ShowPreviousPage();
    void ShowNextPage();
    /// A recognised horizontal swipe that travelled so far; positive to the right.
    void OnSwipe(double offsetX);
    void OnAction();

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void ChangePage(bool force = false, double delayTime = ACTION_DELAY_TIME);
    void SetCurrentPromotionEntry();
    void HandleActiveDots();
    void showDots();
    void loadPicture(const char* component, const std::optional<std::string>& viewId);
    void centreOnContent(const Ref<DisplayObject>& object) const;
    void setActionText(const std::string& text);
    void fadeLogoIn();
    void dropLogoFade();
    bool onOwnPage() const;
    bool hasNextPage() const;
    bool hasPreviousPage() const;
    void onSwipeRecognized(const Ref<Gesture>& gesture, const GestureState& state, const GestureState& old);
    void onActionButton(const Ref<BaseButton>& button);
    void onLeftArrow(const Ref<BaseButton>& button);
    void onRightArrow(const Ref<BaseButton>& button);
    void onTitleImageLoaded(const Ref<DynamicImage>& image);

    Ref<ContentPromotionCatalogItemValueObject> mPromotion;
    Ref<ItemList> mList;
    Ref<TextField> mTitle;
    Ref<BaseButton> mActionButton;
    Ref<TextField> mActionButtonText;
    Ref<BaseButton> mLeftArrow;
    Ref<BaseButton> mRightArrow;
    Ref<DisplayObject> mDotsList;
    Ref<DisplayObject> mContentBackground;
    Ref<DynamicImage> mMainTitleImage;
    Ref<DisplayObject> mLogoContainer;
    Ref<SwipeGesture> mSwipe;
    std::vector<Ref<DisplayObject>> mActiveDots;
    Ref<ContentPromotionEntry> mCurrentEntry;
    Ref<TweenBase> mLogoFade;
    int32_t mCurrentPage = 0;
    int32_t mPreviousPage = -1;
    double mNextChangeTime = -1;
};

}  // namespace tl

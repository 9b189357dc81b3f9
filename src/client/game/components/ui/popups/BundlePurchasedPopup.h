#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCatalogItemValueObject;
class BundleCatalogItemValueObject;
class DynamicImage;
class ItemList;
class ItemRenderer;
class TextField;
class TweenTimeline;
class VipPopupBaseEffect;

/// The celebration of a bought bundle, over the whole screen: a congratulation drops in, the bundle's box bounces
/// in, shakes and bursts into confetti, and its entries pop up one by one under a title. Its one button flies the
/// entries into the "mine" tab of the shop open behind it, which shines, or just closes when no such shop is open.
/// A tap outside does nothing.
class BundlePurchasedPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.bundle.bundle_purchased_popup_json_sprite";
    static constexpr const char* BUNDLE_ID = "BUNDLE_ID";
    static constexpr const char* SUNRAYS = "big_asset.level_up_background_sunrays";
    static constexpr const char* BACKGROUND = "big_asset.effect_gradient_background_01";
    static constexpr const char* CONFETTI_BURST = "confeti_explosion_particle";
    static constexpr const char* CONFETTI_TEXTURE = "flat_confetti";
    static constexpr const char* BOX_SUFFIX = "_big";
    static constexpr const char* MINE_TAG = "mine";
    /// Offsets of the entry timeline, in ms.
    static constexpr double ENTRY_STAGGER_MS = 100;
    static constexpr double ENTRY_GROW_MS = 250;
    /// How far off the screen the title and the button start, times the screen's scale.
    static constexpr double OFF_SCREEN = 200;
    /// The box shakes this many pixels at most either way.
    static constexpr double SHAKE = 5;

    BundlePurchasedPopup();

    static void ShowForBundle(const Ref<BaseCatalogItemValueObject>& bundle);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "BundlePurchasedPopup"; }
    bool closeAfterBlockerClick() const override { return false; }
    bool isFullScreen() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    /// Whether the celebration is still on its way in.
    bool entering() const;
    /// Whether the entries are flying into the shop's tab.
    bool flying() const;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    Ref<TweenTimeline> buildEnterTimeline(double scale, double stageWidth, double stageHeight);
    std::vector<Ref<ItemRenderer>> shownEntries() const;
    void shakeBox();
    void burstBox();
    void onCheckItOut();
    /// The tab of the oldest open shop that has a "mine" category; null without one.
    static Ref<ItemRenderer> FindMineTab();
    void flyTo(const Ref<ItemRenderer>& tab);
    void onFlown(const Ref<ItemRenderer>& tab);
    void disposeTimeline();

    Ref<BundleCatalogItemValueObject> mBundle;
    Ref<VipPopupBaseEffect> mEffect;
    Ref<TweenTimeline> mTimeline;
    bool mFlying = false;
    Ref<DisplayObject> mBack;
    Ref<TextField> mCongratsTitle;
    Ref<TextField> mTitle;
    Ref<DynamicImage> mBox;
    Ref<DisplayObject> mListContainer;
    Ref<ItemList> mList;
    Ref<BaseButton> mActionButton;
    double mCongratsY = 0;
    double mButtonY = 0;
    double mCentreX = 0;
    double mCentreY = 0;
};

}  // namespace tl

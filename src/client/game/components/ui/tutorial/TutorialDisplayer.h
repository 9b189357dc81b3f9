#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class TutorialCatalogItemValueObject;
class TutorialPointerBase;
class TutorialTextBubble;

/// Draws one tutorial hint in the tutorial layer: the step's pointer, placed at the screen element that the step
/// names by a target id, and the bubble with the sender's picture, name and message. The layer takes no touches,
/// so the player operates what lies under the hint.
class TutorialDisplayer final : public virtual Object {
public:
    // Targets that code outside the catalogue names.
    static constexpr const char* TARGET_MINING_TUTORIAL_UPGRADER = "mining_tutorial.upgrader";
    static constexpr const char* TARGET_MINING_TUTORIAL_LASER_ITEM = "mining_tutorial.laser";
    static constexpr const char* TARGET_MINING_TUTORIAL_PURCHASE = "mining_tutorial.purchase";
    static constexpr const char* TARGET_MINING_TUTORIAL_YAY = "mining_tutorial.yay";
    static constexpr const char* TARGET_MINING_TUTORIAL_CLOSE = "mining_tutorial.close";
    static constexpr const char* TARGET_MINING_TUTORIAL_UPGRADE_TAB = "mining_tutorial.upgrade_tab";
    static constexpr const char* TARGET_MINING_TUTORIAL_CHEST_LOOT = "mining_tutorial.chest_loot";
    static constexpr const char* TARGET_SOCIAL_HUD_BAG = "social.bag";
    static constexpr const char* TARGET_SOCIAL_MINING_CATEGORY = "social.mining";
    static constexpr const char* TARGET_SOCIAL_BACK = "social.back";
    static constexpr const char* TARGET_SOCIAL_FIRST_MINING_ITEM = "social.mining_first";
    static constexpr const char* TARGET_SOCIAL_CAMERA_BACK = "social.camera.back";

    /// Where the bubble's lower edge lies: above the stage's bottom, below the activity bar.
    static constexpr double BUBBLE_BOTTOM_MARGIN = 50;
    static constexpr double BUBBLE_TOP_MARGIN = 250;

    TutorialDisplayer();

    /// Shows a step: its pointer (re-targeted, rotated and placed) and its text. An earlier hint's pointer stays
    /// until the caller hides that hint.
    void Show(const Ref<TutorialCatalogItemValueObject>& hint);
    /// Shows a hint composed in code: a text key said by a sender, with a tap pointer when a target and a
    /// placement are given, or another pointer kind (keys, which need no target) when it is named and placed.
    void ShowManually(const std::string& text, const std::string& sender, const std::string& placement,
                      const std::optional<std::string>& pointerTarget = std::nullopt,
                      const std::optional<std::string>& pointerPlacement = std::nullopt,
                      const std::optional<std::string>& pointerBehavior = std::nullopt);
    void Update(double time, double deltaTime);
    void Hide();
    /// Hides the hint and gives the bubble back, whose layout would otherwise keep it for the whole session; a
    /// disposed displayer shows nothing more.
    void Dispose();

    /// The display object of a target id, or none.
    Ref<DisplayObject> GetTarget(const std::optional<std::string>& targetId) const;

    const Ref<TutorialCatalogItemValueObject>& hint() const { return mHint; }
    const Ref<TutorialPointerBase>& pointer() const { return mPointer; }
    const Ref<TutorialTextBubble>& bubble() const { return mBubble; }

private:
    void showPointer(const TutorialCatalogItemValueObject& hint);
    void showBubble(const Ref<TutorialCatalogItemValueObject>& hint);
    /// The shown pointer stands above the bubble's middle, so that the bubble's tail turns up towards it.
    bool pointerStandsAbove() const;

    Ref<TutorialCatalogItemValueObject> mHint;
    Ref<TutorialPointerBase> mPointer;
    Ref<TutorialTextBubble> mBubble;
    Ref<TutorialCatalogItemValueObject> mManualRecord;
    /// Whether the shown hint's pointer follows its target every frame.
    bool mFollowsFrame = false;
    bool mDisposed = false;
};

}  // namespace tl

#pragma once

#include <cstdint>

#include "client/game/components/objects/common/LookAtBehaviors.h"

namespace tl {

class CustomPivot3D;
class ZozozaVadmCatalogItemValueObject;
class ZozozaVadmTooltipBase;

/// Which tooltip a placed social item shows.
enum class ZozozaVadmTooltipKind { Interaction, ContentInteraction, WorldPortal, TextMessage, Bitmap };

/// Shows a placed social item's tooltip while the player's own robot is near it, over the item.
class ZozozaVadmTooltipBehavior final : public DistanceBasedObjectBehavior {
public:
    /// How near the robot comes before the tooltip opens, and how high over the item it hangs, in world units.
    static constexpr double RANGE = 64;
    static constexpr double ANCHOR_HEIGHT = 32;

    ZozozaVadmTooltipBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, ZozozaVadmTooltipKind kind);

    /// The tooltip, once the behaviour is on its item.
    const Ref<ZozozaVadmTooltipBase>& tooltip() const { return mTooltip; }

protected:
    void OnInitialize() override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

private:
    void OnLateUpdate(double time, double deltaTime) override;
    /// Whether the open tooltip has stood still since the last frame somewhere other than where it was last told.
    bool settledElsewhere();
    /// Tells where the tooltip's button stands on the stage: after each opening, and again once it has settled
    /// elsewhere, as it does while the robot slides on after the tooltip opened.
    void reportPlace();

    Ref<ZozozaVadmCatalogItemValueObject> mCatalogItem;
    ZozozaVadmTooltipKind mKind;
    Ref<CustomPivot3D> mAnchor;
    Ref<ZozozaVadmTooltipBase> mTooltip;
    bool mPlaceToReport = false;
    int32_t mReportedX = 0;
    int32_t mReportedY = 0;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
};

}  // namespace tl

#pragma once

#include <cstdint>

#include "client/game/components/objects/common/LookAtBehaviors.h"

namespace tl {

class ITweenable;
class ZozozaVadmCatalogItemValueObject;

/// A text sign that a player put up: it floats, and while the player's own robot is near it rises and shrinks away
/// so that its speech bubble shows the message; once the robot has left it, it takes its read colour.
class ZozozaVadmTextSignBehavior final : public DistanceBasedObjectBehavior {
public:
    static constexpr uint32_t FIRST_COLOUR = 0xFFFFFF;
    static constexpr uint32_t UNREAD_COLOUR = 0x66AFE4;
    static constexpr uint32_t READ_COLOUR = 0xCCCCCC;
    /// How high the sign rises, how small it shrinks and how fast, while its bubble shows.
    static constexpr double RAISED_HEIGHT = 25;
    static constexpr double SHRUNK_SCALE = 0.01;
    static constexpr double TWEEN_MS = 250;
    static constexpr int32_t SIGN_COLOUR_SLOTS = 2;

    explicit ZozozaVadmTextSignBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    bool read() const { return mRead; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnTrigger() override;
    void OnUntriggered() override;
    void OnDispose() override;

private:
    /// The view's two colours, taken only once it is loaded with exactly two colour slots; false otherwise.
    bool paint(uint32_t second);
    void stopTweens();
    void setFloating(bool floating);

    Ref<ITweenable> mHeightTween;
    Ref<ITweenable> mScaleTween;
    bool mRead = false;
};

}  // namespace tl

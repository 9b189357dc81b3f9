#pragma once

#include "client/game/components/objects/IClickeable.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class CustomMouseMeshCollision;
class ITweenable;

/// Lets a player use a placed social item by tapping it: a press squashes it a little, and a tap while its tooltip
/// shows does what the tooltip's button does.
class ZozozaVadmClickeableObjectBehavior final : public ZozozaVadmBaseBehavior, public IClickeable {
public:
    static constexpr double NORMAL_SCALE = 1;
    static constexpr double PRESSED_SCALE = 0.99;
    static constexpr double PRESS_MS = 250;

    explicit ZozozaVadmClickeableObjectBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    // IClickeable
    Ref<Pivot3D> GetMesh() override;
    bool IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) override;
    void TapStart() override;
    void TapEnd() override;
    void TapSuccess() override;

protected:
    void OnInnerInitialize() override;
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void stopPress();

    Weak<CustomMouseMeshCollision> mMouseCollision;
    Ref<ITweenable> mPress;
    bool mRegistered = false;
};

}  // namespace tl

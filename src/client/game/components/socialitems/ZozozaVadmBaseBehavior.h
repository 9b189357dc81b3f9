#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;
class Pivot3D;
class RobotAvatar;
class VoxelMeshObject;
class ZozozaVadmCatalogItemValueObject;

/// The base of every behaviour that a social item gives a robot, a pet, the arena or a placed item: it knows its
/// catalogue item and, on a placed item, that item and its view, which it turns by the placement's rotation.
class ZozozaVadmBaseBehavior : public RenewableBehavior {
public:
    ZozozaVadmBaseBehavior(int32_t uniqueId, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem() const { return mCatalogItem; }
    /// The catalogue item's id, empty without one: what the game's log lines name.
    std::string catalogItemId() const;
    /// Ends the players' use of a placed item: its tooltip goes, and with `expire` the item soon after.
    virtual void DisableInteraction(bool expire = true);

protected:
    /// The time a used-up placed item still stands, in ms.
    static constexpr double EXPIRE_SOON_DELAY = 10000;

    void OnInitialize() final;
    void OnReady(const Ref<GameObject>& gameObject) final;
    virtual void OnInnerInitialize() {}
    virtual void OnInnerReady(const Ref<GameObject>& /*gameObject*/) {}
    /// Shortens a placed item's life to the delay above, when it would last longer.
    virtual void OnMarkItToExpireSoon();
    /// The placed item's loaded view, or null.
    Ref<Pivot3D> view() const;

    Ref<ZozozaVadmCatalogItemValueObject> mCatalogItem;
    Weak<VoxelMeshObject> mPlacedItem;
};

/// A placed social item that the players in the room use up together: each use that the room announces is
/// applied by the item's kind.
class ZozozaVadmStateModifierBehavior : public ZozozaVadmBaseBehavior {
public:
    explicit ZozozaVadmStateModifierBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    /// One use by that robot; the kinds of item apply it.
    virtual void ModifiedBy(const Ref<RobotAvatar>& /*robot*/) {}
};

/// A social item's effect that ends at a time of the server clock: it counts down by the frame time, and at its
/// end tells the player, logs the item's expiry line and removes itself. A second use of a running effect only
/// moves its end.
class ZozozaVadmTimedBehavior : public ZozozaVadmBaseBehavior {
public:
    ZozozaVadmTimedBehavior(int32_t uniqueId, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                            double expiration);
    void OnConstructed() override;

    /// Takes a new end, and the catalogue item of the new use.
    virtual void Renew(double newExpiration, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);
    void CopyFrom(const Ref<Behavior>& behavior) override;
    double remainingTime() const { return mRemainingTime; }

    /// The end, ms of the server clock since 1970.
    double pExpiration = 0;

protected:
    void OnUpdate(double time, double deltaTime) override;
    virtual void OnCatalogChanged() {}
    virtual void OnExpired() {}

private:
    void expire();
    void notifyOwnEffectEnded();

    double mRemainingTime = 0;
};

}  // namespace tl

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class CurrencySpawnGroup;
class DisplayObject;

/// The reward fly-up: gained amounts shown as small stacks of "+amount" rows that pop up over the 2D object that
/// earned them, on the root's currency layer, and then rise away. It only shows amounts: balances are the
/// caller's. Owner keys let a caller take back what it spawned.
class CurrencySpawnManager final : public virtual Object {
public:
    /// Any object whose identity groups the stacks a caller spawned.
    using OwnerKey = const Object*;

    static constexpr const char* SOFT_ICON = "icon_coin_small";
    static constexpr const char* HARD_ICON = "icon_diamond_medium_outlined";
    static constexpr const char* XP_ICON = "xp_star_small_outlined";

    static const Ref<CurrencySpawnManager>& GetInstance();

    /// The positive ones of the three amounts, in the order soft, hard, experience, over the point of
    /// `displayObject` at the fractions `xPos`, `yPos` of its size. `forceSingle` never merges.
    void SpawnOnCurrency(const Ref<DisplayObject>& displayObject, int32_t soft, int32_t hard, int32_t xp,
                         OwnerKey pointer, double xPos = 0.5, double yPos = 0.5, bool forceSingle = false);
    /// One amount, shown as it is, with the icon of an image's resource id; the stack settles at `scale`.
    void SpawnOnViewId(const Ref<DisplayObject>& displayObject, int32_t amount, const std::string& viewId,
                       OwnerKey pointer, double xPos = 0.5, double yPos = 0.5, bool forceSingle = false,
                       double scale = 1);
    /// Takes every stack spawned under the key off the screen at once and forgets the key.
    void RemoveAllFromPointer(OwnerKey pointer);
    /// Takes every stack off the screen and forgets every key; each scene change does.
    void Clean();
    /// A stack whose animation has ended, or that has nothing to stand on, goes back to its pool.
    void RemoveMe(const Ref<CurrencySpawnGroup>& group);

    /// The stacks on screen, oldest first.
    const std::vector<Ref<CurrencySpawnGroup>>& activeGroups() const { return mActive; }
    bool hasOwner(OwnerKey pointer) const { return mOwners.count(pointer) != 0; }

private:
    Ref<CurrencySpawnGroup> groupFor(const Ref<DisplayObject>& target, OwnerKey pointer, bool forceSingle);
    void position(const Ref<CurrencySpawnGroup>& group, double xPos, double yPos);
    void giveBack(const Ref<CurrencySpawnGroup>& group);

    std::vector<Ref<CurrencySpawnGroup>> mActive;
    std::unordered_map<OwnerKey, std::vector<Ref<CurrencySpawnGroup>>> mOwners;
};

}  // namespace tl

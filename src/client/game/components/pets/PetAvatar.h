#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/pets/PetAvatarMovementData.h"

namespace tl {

class AnimatedColorizableMesh;
class CustomPivot3D;
class GameModePetData;
class PetAccessoriesCatalogItemValueObject;
class PetAccessory;
class PetActivitiesCatalogItemValueObject;
class PetAvatarScaleData;
class PetsCatalogItemValueObject;
class RobotAvatar;
class UserPetValueObject;

/// A player's pet in the 3D scene: the body model of its kind in the player's three colours, wearing at most one
/// accessory per attach point, with an anchor above it for its tooltips. Its behaviours move, animate and voice it.
class PetAvatar final : public GameObject {
public:
    using AccessorySignal = CustomSignal<Ref<PetAccessoriesCatalogItemValueObject>, bool>;

    static constexpr std::string_view BASE_NAME = "PetAvatar";
    static constexpr std::string_view BODY_NAME = "pet_mesh";
    static constexpr int32_t LAYER = 30;
    /// Where the tooltip anchor starts, above the pet's feet.
    static constexpr double TOOLTIP_START_HEIGHT = 12;

    PetAvatar();
    void OnConstructed() override;

    /// Takes the record; the pet loads when first in view, or at once when it already has been.
    void Init(const Ref<UserPetValueObject>& record, bool preview = false);
    const Ref<UserPetValueObject>& vo() const { return pPetVO; }
    /// Stores a copy of the colours in the record and shows them.
    void setColors(const std::optional<std::vector<uint32_t>>& colors);

    // Accessories.
    /// Puts an accessory on, in place of the one on the same attach point; one already worn comes off only with
    /// `removeIfAlreadyWears`.
    void AddAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory, bool removeIfAlreadyWears);
    void RemoveAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory);
    void RemoveAllAccessories();
    /// Wears what another record wears (which may be this pet's own).
    void SetAccessoriesFrom(const Ref<UserPetValueObject>& record);
    void ChangeAccessoryColor(const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                              const std::vector<uint32_t>& colors);
    bool WearsAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory) const;
    const std::vector<uint32_t>& GetAccessoryColorOf(int32_t uniqueId) const;
    Ref<PetAccessoriesCatalogItemValueObject> GetAccessoryInSlot(std::string_view attachPoint) const;
    std::optional<std::vector<uint32_t>>
    GetAccessoryColorsOf(const Ref<PetAccessoriesCatalogItemValueObject>& item) const;

    /// Asks for an activity; with `force` it starts at once.
    void DoActivity(const Ref<PetActivitiesCatalogItemValueObject>& activity, bool force);

    const Ref<CustomSignal<>>& jump();
    bool hasJumpSignal() const { return static_cast<bool>(mJump); }
    const Ref<AccessorySignal>& accessoriesChanged();

    void hide(bool lockVisibility = false) override;
    void show() override;

    /// The skeleton's root: the loaded model, where the eye, lid and attach nodes are found.
    Ref<Pivot3D> skinRoot() const;
    bool isOwn() const;

    /// The pet's record, which its accessories change.
    Ref<UserPetValueObject> pPetVO;
    Ref<PetsCatalogItemValueObject> pPetCatalogItem;
    Ref<AnimatedColorizableMesh> pBody;
    Ref<CustomPivot3D> pToolTipPivot;
    Weak<RobotAvatar> pOwner;
    Ref<GameModePetData> pGameModeData;
    PetAvatarMovementData pMovementData;
    Ref<PetAvatarScaleData> pScaleData;

protected:
    void OnFirstTimeVisible() override;
    void OnDispose() override;

private:
    void load();
    void onBodyLoaded();
    void applyColors();
    void attachAll();
    void attach(const Ref<PetAccessoriesCatalogItemValueObject>& item,
                const std::optional<std::vector<uint32_t>>& colors);
    void detach(const Ref<PetAccessoriesCatalogItemValueObject>& item);
    void updateTooltipHeight();

    std::vector<Ref<PetAccessory>> mAttached;
    Ref<CustomSignal<>> mJump;
    Ref<AccessorySignal> mAccessoriesChanged;
    bool mPreview = false;
    bool mLoading = false;
};

}  // namespace tl

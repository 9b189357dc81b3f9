#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class BaseSkinsCatalogItemCollection;

/// A robot part that comes in skins.
class ISkinneableCatalogItemValueObject : public virtual Object {
public:
    /// The skin catalogue of the part's kind; null in the base.
    virtual BaseSkinsCatalogItemCollection* skinsCatalog() const = 0;
};

/// A robot part whose view id, default colours and tier name are those of its default skin, while the skin
/// catalogue holds a bundle for it.
class BaseSkinneableCatalogItemValueObject : public BaseCatalogItemValueObject,
                                             public ISkinneableCatalogItemValueObject {
public:
    std::string ViewId() const override;
    std::optional<std::vector<uint32_t>> DefaultColors() const override;
    std::string GetTierName() const override;
    BaseSkinsCatalogItemCollection* skinsCatalog() const override { return nullptr; }

private:
    Ref<BaseCatalogItemValueObject> defaultSkin() const;
};

/// A robot body: the chassis under the robot's voxel body, which the player owns and buys; its skins carry the
/// model and the chassis type.
class VehicleBodyCatalogItemValueObject : public BaseSkinneableCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_ROBOT_BODY_RENDERER_PREFIX = "body.preview.";
    static constexpr std::string_view BODY_RENDERER_PREFIX = "body.";
    static constexpr int32_t WHEEL_TYPE_WHEELS = 0;
    static constexpr int32_t WHEEL_TYPE_TREADS = 1;
    static constexpr int32_t WHEEL_TYPE_HOVERCRAFT = 2;
    static constexpr int32_t WHEEL_TYPE_JET_PACK = 4;
    static constexpr int32_t WHEEL_TYPE_ANIMATION = 5;
    static constexpr int32_t WHEEL_TYPE_SPHERO = 6;

    BaseSkinsCatalogItemCollection* skinsCatalog() const override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(ITEM_ROBOT_BODY_RENDERER_PREFIX) + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_LEGS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_LEGS"; }
    CatalogSpace* catalogSpace() const override;
};

/// A robot weapon with its combat numbers; its skins carry the model, the placement and the projectile.
class VehicleWeaponCatalogItemValueObject : public BaseSkinneableCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_ROBOT_WEAPON_RENDERER_PREFIX = "weapon.preview.";
    static constexpr std::string_view WEAPON_RENDERER_PREFIX = "weapon.";
    static constexpr int32_t TARGETING_MODE_AIM = 0;
    static constexpr int32_t TARGETING_MODE_MELEE = 1;
    static constexpr int32_t TARGETING_MODE_HOMING = 2;

    void LoadFromObject(const Value& object) override;
    BaseSkinsCatalogItemCollection* skinsCatalog() const override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(ITEM_ROBOT_WEAPON_RENDERER_PREFIX) + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_WEAPONS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_WEAPONS"; }
    CatalogSpace* catalogSpace() const override;

    /// Milliseconds between two shots.
    int32_t FireRate = 0;
    int32_t ClipSize = 0;
    /// Milliseconds of a reload.
    int32_t ReloadTime = 0;
    int32_t Damage = 0;
    int32_t BulletSpeed = 0;
    int32_t SpeedLevel = 0;
    int32_t DamageLevel = 0;
    int32_t TargetingMode = TARGETING_MODE_AIM;
};

}  // namespace tl

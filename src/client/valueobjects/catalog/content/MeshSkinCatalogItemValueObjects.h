#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ClassOf.h"
#include "client/config/WeaponOffsetConfig.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

class BaseCatalogItemCollection;

/// One skin of a robot part: a variant with its own model, colours and tier. The default skin costs what its part
/// costs; every other skin is bought under its own id.
class MeshSkinCatalogItemValueObject : public BaseVoxelMeshCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;
    const Ref<KeyValueCollection>& BuyCost() override;
    void AttachParent(Ref<BaseCatalogItemValueObject> parent) { ParentSkinneableItem = std::move(parent); }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_SKINS"; }

    /// The unique id of the part.
    int32_t ParentUniqueId = 0;
    /// The part; null until attached, or when the part catalogue lacks it.
    Ref<BaseCatalogItemValueObject> ParentSkinneableItem;
    bool IsDefault = false;
    int32_t Tier = 0;

private:
    void applyTier();
};

/// A skin of a robot body: the chassis model, its type and size, its sounds, shadow and trail effects.
class BodySkinCatalogItemValueObject final : public MeshSkinCatalogItemValueObject {
public:
    static constexpr std::string_view BODY_RENDERER_PREFIX = "body.";
    static constexpr std::string_view ITEM_ROBOT_BODY_RENDERER_PREFIX = "body.preview.";
    static constexpr std::string_view ACTIVE_EFFECT_PARTICLE = "particle";
    static constexpr std::string_view ACTIVE_EFFECT_SOUND = "sound";
    static constexpr std::string_view ACTIVE_EFFECT_TRAIL = "trail";
    static constexpr std::string_view SOUND_GROUP_ID = "SoundGroupId";
    static constexpr std::string_view DUMMY_ROTATION = "DummyRotation";
    static constexpr std::string_view SHADOW_VIEW_ID = "ShadowViewId";
    static constexpr std::string_view ACTIVE_EFFECTS = "ActiveEffects";
    static constexpr std::string_view ANIMATE_ONLY_ON_FLOOR = "AnimateOnlyOnFloor";
    static constexpr std::string_view CONSTANT_IDLE_SOUND = "ConstantIdleSound";

    void LoadFromObject(const Value& object) override;
    /// Whether any of the three trail ids is set.
    bool HasTrailEffects() const;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(ITEM_ROBOT_BODY_RENDERER_PREFIX) + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_LEGS"; }
    CatalogSpace* catalogSpace() const override;

    Ref<SoundConfig> pMoveForwardEnterSoundConfig;
    Ref<SoundConfig> pMoveSideSoundEnterConfig;
    Ref<SoundConfig> pMoveForwardLoopSoundConfig;
    Ref<SoundConfig> pMoveSideSoundLoopConfig;
    Ref<SoundConfig> pJumpSoundConfig;
    Ref<SoundConfig> pIdleLoopSoundConfig;
    Ref<SoundConfig> pLandSoundConfig;
    /// Degrees per frame by which a hovercraft turns its wheel nodes.
    double DummyRotation = std::numeric_limits<double>::quiet_NaN();
    std::string ShadowViewId;
    std::string TrailParticleSoundId;
    std::string TrailParticleViewId;
    std::string TrailMeshViewId;
    bool AnimateOnlyOnFloor = false;
    bool ConstantIdleSound = false;

private:
    void loadSounds(const Value& object);
    void loadActiveEffects(const Value& object);
};

/// A skin of a robot weapon: the model, its placement on the body and the projectile it fires.
class WeaponSkinCatalogItemValueObject final : public MeshSkinCatalogItemValueObject {
public:
    static constexpr std::string_view BULLET_ID = "BulletId";
    static constexpr std::string_view FLOATING_OFFSET = "FloatingOffset";
    static constexpr std::string_view TRAIL_PARTICLE_VIEW_ID = "TrailParticleViewId";
    static constexpr std::string_view WEAPON_RENDERER_PREFIX = "weapon.";
    static constexpr std::string_view ITEM_ROBOT_WEAPON_RENDERER_PREFIX = "weapon.preview.";

    /// The offsets of a floating weapon; null when it does not float.
    const Ref<WeaponOffsetConfig>& OffsetConfig();
    void LoadFromObject(const Value& object) override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(ITEM_ROBOT_WEAPON_RENDERER_PREFIX) + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_WEAPONS"; }
    CatalogSpace* catalogSpace() const override;

    /// The projectile of the projectile catalogue that the weapon fires with this skin.
    std::string BulletId;
    /// The weapon hovers away from the face it is placed on.
    bool Floating = false;
    std::string TrailParticleViewId;

protected:
    /// A floating weapon keeps its cells unturned on every face and moves its model by the floating distances,
    /// mirrored on the left face.
    void CreateOrientationData(const Cells& start) override;
    /// Weapons occupy only the bottom level of their layout.
    int32_t OccupiedLevels(int32_t) const override { return 1; }

private:
    std::optional<std::string> mRawFloatingOffset;
    Ref<WeaponOffsetConfig> mOffsetConfig;
    bool mOffsetConfigMade = false;
};

/// The skins of one robot part, one of them its default skin.
class MeshSkinCatalogBundleValueObject : public BaseCatalogItemValueObject {
public:
    /// Loads the bundle from the list of its skin objects.
    void LoadFromObject(const Value& list) override;
    /// Whether a purchasable skin is tagged new.
    bool HasNewSkins() const;
    /// The catalogue of the parts; null here.
    virtual BaseCatalogItemCollection* skinsParentCatalog() const { return nullptr; }
    /// The name key and the text id of the part; empty without entries or part.
    std::string GetParentName() const;
    std::string GetParentId() const;

    int32_t pParentUniqueId = 0;
    Ref<MeshSkinCatalogItemValueObject> pDefaultSkin;
    /// The skins in data order.
    std::vector<Ref<MeshSkinCatalogItemValueObject>> pEntries;

protected:
    /// The class of the bundle's skin records.
    virtual ClassOf<MeshSkinCatalogItemValueObject> GetItemClass() const {
        return ClassOf<MeshSkinCatalogItemValueObject>::Of<MeshSkinCatalogItemValueObject>();
    }

private:
    std::map<int32_t, Ref<MeshSkinCatalogItemValueObject>> mSkinsByUniqueId;
};

/// The skins of one robot body.
class BodySkinCatalogBundleValueObject final : public MeshSkinCatalogBundleValueObject {
public:
    BaseCatalogItemCollection* skinsParentCatalog() const override;

protected:
    ClassOf<MeshSkinCatalogItemValueObject> GetItemClass() const override {
        return ClassOf<MeshSkinCatalogItemValueObject>::Of<BodySkinCatalogItemValueObject>();
    }
};

/// The skins of one robot weapon.
class WeaponSkinCatalogBundleValueObject final : public MeshSkinCatalogBundleValueObject {
public:
    BaseCatalogItemCollection* skinsParentCatalog() const override;

protected:
    ClassOf<MeshSkinCatalogItemValueObject> GetItemClass() const override {
        return ClassOf<MeshSkinCatalogItemValueObject>::Of<WeaponSkinCatalogItemValueObject>();
    }
};

}  // namespace tl

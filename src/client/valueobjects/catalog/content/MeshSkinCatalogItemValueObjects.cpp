/*
 * Loads the skins of robot bodies and weapons and groups them into one bundle per part. A bundle
 * creates or reuses a skin object for each element of its list, has it load itself, then attaches
 * the part found in the matching part catalogue. That link lets a default skin take its part's
 * price and the bundle report the part's name and id. Body skins add sounds and trail effects,
 * while weapon skins add offsets that move a floating model away from the face it sits on.
 */
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

#include <array>

#include "base/Text.h"
#include "base/Value.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/config/WeaponOffsetConfig.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"

namespace tl {

namespace {

struct SkinTier {
    const char* name;
    uint32_t lightColor;
};

// Index 0 also stands for every tier outside the table.
constexpr std::array<SkinTier, 6> SKIN_TIERS = {{
    {"KT_SKINS_TIER_00", 0x31ACE6},
    {"KT_SKINS_TIER_01", 0xACDDFF},
    {"KT_SKINS_TIER_02", 0x32A5A9},
    {"KT_SKINS_TIER_03", 0xC467FF},
    {"KT_SKINS_TIER_04", 0xFFD017},
    {"KT_SKINS_TIER_05", 0xE98625},
}};

constexpr int32_t BODY_SKIN_SOUND_PRIORITY = 2;
constexpr int32_t BODY_SKIN_SOUND_INSTANCES = 8;

// Keeps an empty view id empty instead of returning a bare prefix, so callers can still see that
// there is no model. With the prefix "weapon.", "laser" becomes "weapon.laser".
std::string SkinModelId(std::string_view prefix, const std::string& viewId) {
    return viewId.empty() ? std::string() : std::string(prefix) + viewId;
}

}  // namespace

void MeshSkinCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseVoxelMeshCatalogItemValueObject::LoadFromObject(object);
    ParentUniqueId = catalog::ReadInt(object, "ParentUniqueId");
    IsDefault = catalog::ReadBool(object, "IsDefault");
    Tier = catalog::ReadInt(object, "Tier");
    // Must follow the read of Tier, from which it derives the tier name and light colour.
    applyTier();
}

// Tier itself keeps the value that was read; only the lookup falls back. A Tier of 9 stays 9 but
// takes the name and colour of entry 0, as does a negative one.
void MeshSkinCatalogItemValueObject::applyTier() {
    const bool known = Tier >= 0 && Tier < static_cast<int32_t>(SKIN_TIERS.size());
    const SkinTier& tier = SKIN_TIERS[known ? Tier : 0];
    mTierName = tier.name;
    mLightColor = tier.lightColor;
}

// Until AttachParent has supplied a part, even a default skin answers with its own cost. The
// result is a reference, so it is tied to the object that answered, which may be the part.
const Ref<KeyValueCollection>& MeshSkinCatalogItemValueObject::BuyCost() {
    if (IsDefault && ParentSkinneableItem) {
        return ParentSkinneableItem->BuyCost();
    }
    return BaseVoxelMeshCatalogItemValueObject::BuyCost();
}

void BodySkinCatalogItemValueObject::LoadFromObject(const Value& object) {
    MeshSkinCatalogItemValueObject::LoadFromObject(object);
    loadSounds(object);
    // NaN marks a record without a rotation, which 0 could not do, since 0 is also a valid speed.
    DummyRotation = catalog::ReadNumber(object, DUMMY_ROTATION, std::numeric_limits<double>::quiet_NaN());
    ShadowViewId = catalog::ReadText(object, SHADOW_VIEW_ID).value_or("");
    AnimateOnlyOnFloor = catalog::ReadBool(object, ANIMATE_ONLY_ON_FLOOR);
    ConstantIdleSound = catalog::ReadBool(object, CONSTANT_IDLE_SOUND);
    loadActiveEffects(object);
    Width = catalog::ReadInt(object, "Width");
    Height = catalog::ReadInt(object, "Height");
    Depth = catalog::ReadInt(object, "Depth");
}

// The group name appears twice in each path: "tank" gives sound.vehicle.tank.tank_move for the
// forward loop. Without a group, the sounds already held stay as they are.
void BodySkinCatalogItemValueObject::loadSounds(const Value& object) {
    const std::string group = catalog::ReadText(object, SOUND_GROUP_ID).value_or("");
    if (group.empty()) {
        return;
    }
    const std::string base = "sound.vehicle." + group + "." + group;
    // Captures base by reference, so the lambda must not outlive this call.
    const auto sound = [&base](std::string_view suffix) {
        return SoundConfig::GetFrom(base + std::string(suffix), BODY_SKIN_SOUND_PRIORITY, BODY_SKIN_SOUND_INSTANCES);
    };
    pMoveForwardLoopSoundConfig = sound("_move");
    pMoveSideSoundLoopConfig = sound("_side_move");
    pMoveForwardEnterSoundConfig = sound("_enter_move");
    pMoveSideSoundEnterConfig = sound("_enter_side_move");
    pJumpSoundConfig = sound("_jump");
    pIdleLoopSoundConfig = sound("_idle");
    pLandSoundConfig = sound("_land");
}

// Each effect is a kind and an id joined by a colon: "particle:smoke" sets TrailParticleViewId to
// "smoke". Entries that do not split into exactly two parts, and unknown kinds, are skipped. If a
// kind occurs twice the later entry wins, and a kind that is not listed leaves its id unchanged.
void BodySkinCatalogItemValueObject::loadActiveEffects(const Value& object) {
    if (!catalog::Has(object, ACTIVE_EFFECTS)) {
        return;
    }
    for (const std::string& effect :
         catalog::ReadWordList(object, ACTIVE_EFFECTS).value_or(std::vector<std::string>{})) {
        const std::vector<std::string> parts = Text::Split(effect, ":");
        if (parts.size() != 2) {
            continue;
        }
        if (parts[0] == ACTIVE_EFFECT_PARTICLE) {
            TrailParticleViewId = parts[1];
        } else if (parts[0] == ACTIVE_EFFECT_SOUND) {
            TrailParticleSoundId = parts[1];
        } else if (parts[0] == ACTIVE_EFFECT_TRAIL) {
            TrailMeshViewId = parts[1];
        }
    }
}

bool BodySkinCatalogItemValueObject::HasTrailEffects() const {
    return !TrailParticleSoundId.empty() || !TrailParticleViewId.empty() || !TrailMeshViewId.empty();
}

// Points to a shared static object, which the caller must not delete.
const BuyType* BodySkinCatalogItemValueObject::GetBuyType() const {
    return &BuyType::VEHICLE_BODY_SKIN;
}

Ref<GameAction> BodySkinCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_CHASSIS_SKIN;
}

// Unlike OnGetPreviewViewId, which prefixes the skin's own view id, this accepts the fallback id
// and uses the prefix of the full model.
std::string BodySkinCatalogItemValueObject::Get3DPreviewViewId() {
    return SkinModelId(BODY_RENDERER_PREFIX, GetViewIdOrFallbackViewId());
}

CatalogSpace* BodySkinCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_BODYSKIN;
}

// Parses the offset text on first use and keeps the result. The separate flag is needed because
// null is a valid result, meaning that the weapon does not float; testing the pointer alone would
// parse the text again on each call. The text must therefore be in place before the first call.
const Ref<WeaponOffsetConfig>& WeaponSkinCatalogItemValueObject::OffsetConfig() {
    if (!mOffsetConfigMade) {
        mOffsetConfig = WeaponOffsetConfig::CreateFromString(mRawFloatingOffset);
        mOffsetConfigMade = true;
    }
    return mOffsetConfig;
}

// Without offsets the general skin orientations apply. With them, each face gets a single unturned
// orientation whose model position is the layout's base delta moved along one axis: left and right
// along x, top and bottom along y, front and back along z. With a base y of 2 and up and down
// offsets of 1, the top face puts the model at y 3 and the bottom face at y 1. mLayout must
// already be set when offsets exist.
void WeaponSkinCatalogItemValueObject::CreateOrientationData(const Cells& start) {
    const Ref<WeaponOffsetConfig>& offsets = OffsetConfig();
    if (!offsets) {
        MeshSkinCatalogItemValueObject::CreateOrientationData(start);
        return;
    }
    constexpr int32_t faceNone = 0;
    constexpr int32_t faceLeft = 2;
    constexpr int32_t faceRight = 4;
    constexpr int32_t faceBack = 8;
    constexpr int32_t faceFront = 16;
    constexpr int32_t faceTop = 32;
    constexpr int32_t faceBottom = 64;
    const double bx = mLayout->pBaseDeltaX;
    const double by = mLayout->pBaseDeltaY;
    const double bz = mLayout->pBaseDeltaZ;
    auto data = New<VoxelMeshOrientationData>();
    // One orientation a face, unturned; the front face keeps the default index of the unfloating table.
    const auto add = [&](int32_t face, double x, double y, double z) {
        AddFace(*data, face, start, 0, 0, 0, x, y, z, VoxelComposition::ROTATION_ORDER_X_Y_Z);
        data->SetDefaultOrientation(face, face == faceFront ? FRONT_FACE_DEFAULT_ORIENTATION : 0);
    };
    // The case of no face is raised like the top face, so a weapon not yet on any face already
    // shows its upward offset.
    add(faceNone, bx, by + offsets->pOffsetUp, bz);
    add(faceTop, bx, by + offsets->pOffsetUp, bz);
    add(faceBottom, bx, by - offsets->pOffsetDown, bz);
    add(faceLeft, bx - offsets->pOffsetLeft, by, bz);
    // Comes after the add that enters the left face in the table. This is the only face that is
    // mirrored.
    data->SetOrientationDataFlipedX(faceLeft, true);
    add(faceRight, bx + offsets->pOffsetRight, by, bz);
    add(faceFront, bx, by, bz + offsets->pOffsetFront);
    add(faceBack, bx, by, bz - offsets->pOffsetBack);
    // Stored only once all faces are entered, so the member never refers to a half-filled table.
    mOrientationData = data;
}

void WeaponSkinCatalogItemValueObject::LoadFromObject(const Value& object) {
    // Read before the base load because OffsetConfig parses this text only once: if anything in
    // that load asks for the offsets, it must find the text filled, or the weapon would be fixed
    // as not floating.
    mRawFloatingOffset = catalog::ReadText(object, FLOATING_OFFSET);
    Floating = mRawFloatingOffset && !mRawFloatingOffset->empty();
    BulletId = catalog::ReadText(object, BULLET_ID).value_or("");
    TrailParticleViewId = catalog::ReadText(object, TRAIL_PARTICLE_VIEW_ID).value_or("");
    MeshSkinCatalogItemValueObject::LoadFromObject(object);
    // Set after the base load so that these values replace whatever it stored for placement and
    // turning.
    Placement = PLACEMENT_NO_FRONT_BACK;
    Rotate = false;
}

const BuyType* WeaponSkinCatalogItemValueObject::GetBuyType() const {
    return &BuyType::VEHICLE_WEAPON_SKIN;
}

Ref<GameAction> WeaponSkinCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_WEAPON_SKIN;
}

std::string WeaponSkinCatalogItemValueObject::Get3DPreviewViewId() {
    return SkinModelId(WEAPON_RENDERER_PREFIX, GetViewIdOrFallbackViewId());
}

CatalogSpace* WeaponSkinCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WEAPONSKIN;
}

// Rebuilds pEntries in list order but keeps the map of skins, so loading again updates the
// existing objects in place and references held elsewhere see the new data. The part catalogue has
// to be filled beforehand, or the skins are left without a part and a default skin falls back to
// its own cost.
void MeshSkinCatalogBundleValueObject::LoadFromObject(const Value& list) {
    BaseCatalogItemValueObject::LoadFromObject(list);
    pEntries.clear();
    catalog::ForEachElement(list, [this](const Value& skinObject) {
        const int32_t uniqueId = catalog::ReadInt(skinObject, "UniqueId");
        // Indexing adds a null entry for an id not seen before, and the null check below then
        // fills it through this reference. GetItemClass is virtual, so a body bundle creates body
        // skins and a weapon bundle weapon skins.
        Ref<MeshSkinCatalogItemValueObject>& skin = mSkinsByUniqueId[uniqueId];
        if (!skin) {
            skin = GetItemClass().create();
        }
        skin->LoadFromObject(skinObject);
        // If several skins are marked as default, the last in the list wins; if none is,
        // pDefaultSkin keeps its earlier value.
        if (skin->IsDefault) {
            pDefaultSkin = skin;
        }
        // Overwritten by each skin in turn, so the bundle ends up with the part id of the last
        // one; this relies on all skins of a list naming the same part.
        pParentUniqueId = skin->ParentUniqueId;
        BaseCatalogItemCollection* parts = skinsParentCatalog();
        skin->AttachParent(parts ? parts->GetByUniqueId(skin->ParentUniqueId) : nullptr);
        pEntries.push_back(skin);
        // Files the skin under the id it loaded itself. The skin reference stays valid even if
        // this inserts an entry, because std::map does not move its elements.
        mSkinsByUniqueId[skin->UniqueId] = skin;
    });
}

bool MeshSkinCatalogBundleValueObject::HasNewSkins() const {
    for (const Ref<MeshSkinCatalogItemValueObject>& skin : pEntries) {
        if (skin->Purchasable && skin->IsNew()) {
            return true;
        }
    }
    return false;
}

// Asks only the first skin, which speaks for the bundle because its skins share one part.
// GetParentId works the same way.
std::string MeshSkinCatalogBundleValueObject::GetParentName() const {
    if (pEntries.empty() || !pEntries.front()->ParentSkinneableItem) {
        return {};
    }
    return pEntries.front()->ParentSkinneableItem->Name;
}

std::string MeshSkinCatalogBundleValueObject::GetParentId() const {
    if (pEntries.empty() || !pEntries.front()->ParentSkinneableItem) {
        return {};
    }
    return pEntries.front()->ParentSkinneableItem->Id;
}

// Lends the catalogue without giving up ownership. The result is null while no body catalogue
// exists, which LoadFromObject handles by attaching a null part.
BaseCatalogItemCollection* BodySkinCatalogBundleValueObject::skinsParentCatalog() const {
    return CatalogsModel::pVehicleBodyCatalog.get();
}

BaseCatalogItemCollection* WeaponSkinCatalogBundleValueObject::skinsParentCatalog() const {
    return CatalogsModel::pVehicleWeaponCatalog.get();
}

}  // namespace tl

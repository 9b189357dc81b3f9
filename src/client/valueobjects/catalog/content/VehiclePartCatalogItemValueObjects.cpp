/*
 * Gives robot bodies and weapons their look, buy data and catalogue space. The shared base class
 * asks the subclass's skinsCatalog() for a catalogue, takes the part's default skin from it and
 * answers view id, colours and tier from that skin. Preview ids are then built on top of the
 * resulting view id, so a change of default skin reaches them too.
 */
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

// Looks the skin up afresh on each call, so nothing here goes stale when the catalogue changes.
// Null means no catalogue or no default skin, and callers must handle it.
Ref<BaseCatalogItemValueObject> BaseSkinneableCatalogItemValueObject::defaultSkin() const {
    BaseSkinsCatalogItemCollection* skins = skinsCatalog();
    return skins ? skins->GetDefaultSkin(*this) : nullptr;
}

std::string BaseSkinneableCatalogItemValueObject::ViewId() const {
    const Ref<BaseCatalogItemValueObject> skin = defaultSkin();
    return skin ? skin->ViewId() : BaseCatalogItemValueObject::ViewId();
}

std::optional<std::vector<uint32_t>> BaseSkinneableCatalogItemValueObject::DefaultColors() const {
    const Ref<BaseCatalogItemValueObject> skin = defaultSkin();
    return skin ? skin->DefaultColors() : BaseCatalogItemValueObject::DefaultColors();
}

// Unlike the view id and the colours, the tier has no fallback to the part's own value: without a
// default skin it is empty.
std::string BaseSkinneableCatalogItemValueObject::GetTierName() const {
    const Ref<BaseCatalogItemValueObject> skin = defaultSkin();
    return skin ? skin->GetTierName() : std::string();
}

BaseSkinsCatalogItemCollection* VehicleBodyCatalogItemValueObject::skinsCatalog() const {
    return CatalogsModel::pBodySkinsCatalog.get();
}

const BuyType* VehicleBodyCatalogItemValueObject::GetBuyType() const {
    return &BuyType::VEHICLE_BODY;
}

Ref<GameAction> VehicleBodyCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_CHASSIS;
}

// An empty view id gives an empty result instead of the bare prefix "body.", so callers can test
// for a missing model.
std::string VehicleBodyCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = ViewId();
    return viewId.empty() ? std::string() : std::string(BODY_RENDERER_PREFIX) + viewId;
}

CatalogSpace* VehicleBodyCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_BODY;
}

void VehicleWeaponCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseSkinneableCatalogItemValueObject::LoadFromObject(object);
    // A record without a description leaves an empty text.
    Description = catalog::ReadText(object, "Description").value_or("");
    FireRate = catalog::ReadInt(object, "FireRate");
    ClipSize = catalog::ReadInt(object, "ClipSize");
    ReloadTime = catalog::ReadInt(object, "ReloadTime");
    Damage = catalog::ReadInt(object, "Damage");
    BulletSpeed = catalog::ReadInt(object, "BulletSpeed");
    SpeedLevel = catalog::ReadInt(object, "SpeedLevel");
    DamageLevel = catalog::ReadInt(object, "DamageLevel");
    TargetingMode = catalog::ReadInt(object, "TargetingMode");
    // Set after the base load, so false wins over any value set there.
    Rotate = false;
}

BaseSkinsCatalogItemCollection* VehicleWeaponCatalogItemValueObject::skinsCatalog() const {
    return CatalogsModel::pWeaponSkinsCatalog.get();
}

const BuyType* VehicleWeaponCatalogItemValueObject::GetBuyType() const {
    return &BuyType::VEHICLE_WEAPON;
}

Ref<GameAction> VehicleWeaponCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_WEAPON;
}

std::string VehicleWeaponCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = ViewId();
    return viewId.empty() ? std::string() : std::string(WEAPON_RENDERER_PREFIX) + viewId;
}

CatalogSpace* VehicleWeaponCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WEAPON;
}

}  // namespace tl

/*
 * Loads the catalogue entries for pets: kinds, needs, activities and accessories, and makes the
 * client's own entries for wearing nothing. Each load runs the base load first and then reads its
 * own keys. Kinds and accessories also name their catalogue space, buy type and buy action, and
 * share one helper for their 3D view ids. The client-made entries get their values from their
 * constructor instead, because their load is empty.
 */
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

#include <limits>

#include "client/managers/localization/Localize.h"
#include "client/managers/quest/QuestsConditions.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

namespace {

// Marks a distance that the catalogue does not give. It equals nothing, itself included, so a
// reader has to test it with isnan; 0 stays a usable distance.
constexpr double NOT_A_DISTANCE = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view PET_SOUND_PREFIX = "sound.pet.";

/// The 3D view of a pet or accessory: the prefix and the view id (the fallback one on a low-end graphics card);
/// empty without a view id.
std::string PetViewWithPrefix(std::string_view prefix, const BaseCatalogItemValueObject& item) {
    const std::string viewId = item.GetViewIdOrFallbackViewId();
    // Without the empty test, an item without a view id would answer the bare prefix, such as
    // "pet.", and a caller could not tell from emptiness that there is no view.
    return viewId.empty() ? std::string() : std::string(prefix) + viewId;
}

}  // namespace

// --- Pet kinds ---

void PetsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    BlinkDistance = ReadNumber(object, "BlinkDistance", NOT_A_DISTANCE);
    EyebrowDistance = ReadNumber(object, "EyebrowDistance", NOT_A_DISTANCE);
    SoundGroupId = ReadText(object, "SoundGroupId");
    // Group "dog" gives "sound.pet.dog."; without a group the result is "sound.pet..".
    SoundPrefix = std::string(PET_SOUND_PREFIX) + SoundGroupId.value_or("") + ".";
    Height = ReadInt(object, "Height");
    // The index ties key and name together: AnimationNames[3] comes from "interaction_01". A new
    // order of ANIMATION_KEYS therefore changes what each slot number means to callers of
    // GetAnimationName.
    for (size_t slot = 0; slot < ANIMATION_KEYS.size(); ++slot) {
        AnimationNames[slot] = ReadText(object, ANIMATION_KEYS[slot]);
    }
}

const BuyType* PetsCatalogItemValueObject::GetBuyType() const {
    return &BuyType::PETS;
}

Ref<GameAction> PetsCatalogItemValueObject::GetBuyAction() const {
    return GameAction::CREATE_PET;
}

std::string PetsCatalogItemValueObject::Get3DPreviewViewId() {
    return PetViewWithPrefix("pet.", *this);
}

CatalogSpace* PetsCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_PETS;
}

std::string PetsCatalogItemValueObject::GetAnimationName(int32_t slot) const {
    // The test for a negative slot comes first, because the cast would turn -1 into a huge
    // unsigned number. Slot 8 is the first one past the end.
    if (slot < 0 || static_cast<size_t>(slot) >= AnimationNames.size() || !AnimationNames[slot]) {
        return {};
    }
    return localize(*AnimationNames[slot]);
}

// --- Needs ---

void PetNeedsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    const std::optional<std::string> action = ReadText(object, "NeedAction");
    // Null when the catalogue names no action; toString then falls back to the description.
    NeedAction = action ? GameAction::GetAction(*action) : nullptr;
    NeedActionConditions = ReadText(object, "NeedActionCondition");
}

const Ref<QuestsConditions>& PetNeedsCatalogItemValueObject::GameActionConditions() {
    if (!mConditions) {
        mConditions = QuestsConditions::CreateFromObject(NeedActionConditions);
    }
    return mConditions;
}

std::string PetNeedsCatalogItemValueObject::toString() const {
    return NeedAction ? NeedAction->Value : Description;
}

// --- Activities ---

void PetActivitiesCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    AnimationId = ReadText(object, "AnimationId");
    HasInOut = ReadBool(object, "HasInOut");
    // With the clip "roll" the three parts are "roll_in", "roll_loop" and "roll_out". An activity
    // played as one clip uses AnimationId itself, and the part names are not set here.
    if (HasInOut) {
        const std::string clip = AnimationId.value_or("");
        AnimationIdIn = clip + "_in";
        AnimationIdLoop = clip + "_loop";
        AnimationIdOut = clip + "_out";
    }
    NeedsPartner = ReadBool(object, "NeedsPartner");
    LoopDuration = ReadInt(object, "LoopDuration");
}

// --- Accessories ---

const std::vector<uint32_t>& PetAccessoriesCatalogItemValueObject::EMPTY_COLOR_VECTOR() {
    // Built on the first call and alive until the program ends, so callers may keep the reference.
    static const std::vector<uint32_t> empty;
    return empty;
}

void PetAccessoriesCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    AttachPoint = ReadText(object, "AttachPoint");
    HasTransparency = ReadBool(object, "HasTransparency");
    Height = ReadInt(object, "Height");
}

const BuyType* PetAccessoriesCatalogItemValueObject::GetBuyType() const {
    return &BuyType::PET_ACCESSORY;
}

Ref<GameAction> PetAccessoriesCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_PET_ACCESSORY;
}

std::string PetAccessoriesCatalogItemValueObject::Get3DPreviewViewId() {
    return PetViewWithPrefix("pet.accessory.", *this);
}

CatalogSpace* PetAccessoriesCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_PET_ACCESSORY;
}

// Sets by hand the fields that mark the entry as offered, free and empty. HasTransparency and
// Height keep their defaults, false and 0.
FakePetAccessoriesCatalogItemValueObject::FakePetAccessoriesCatalogItemValueObject(std::string id, int32_t uniqueId,
                                                                                   std::string attachPoint,
                                                                                   std::string viewId,
                                                                                   std::string name) {
    Id = std::move(id);
    UniqueId = uniqueId;
    AttachPoint = std::move(attachPoint);
    setViewId(std::move(viewId));
    Name = std::move(name);
    Purchasable = true;
    // A cost of nothing, kept as an entry: the entry is a free item.
    BuyCostRaw = "soft:0";
    // Sets this entry apart from real accessories, for which the flag stays false.
    IsEmptySlot = true;
    ShopOrder = 0;
    ReleaseDate = FAKE_RELEASE_DATE;
}

// The negative unique id differs from the -2 of the glasses entry, so the two can be told apart by
// number as well as by Id. The attach point decides which slot the entry clears.
FakeNoHatPetAccessoriesCatalogItemValueObject::FakeNoHatPetAccessoriesCatalogItemValueObject()
    : FakePetAccessoriesCatalogItemValueObject(std::string(ID), -1, std::string(ATTACH_POINT_HATS), "no_hat",
                                               "KT_NO_HATS") {}

std::string FakeNoHatPetAccessoriesCatalogItemValueObject::getRemoveButtonText() const {
    return localize("KT_REMOVE_HATS");
}

FakeNoGlassesPetAccessoriesCatalogItemValueObject::FakeNoGlassesPetAccessoriesCatalogItemValueObject()
    : FakePetAccessoriesCatalogItemValueObject(std::string(ID), -2, std::string(ATTACH_POINT_GLASSES), "no_glasses",
                                               "KT_NO_GLASSES") {}

// Replaces the general English text of the base class with a localised one for glasses.
std::string FakeNoGlassesPetAccessoriesCatalogItemValueObject::getRemoveButtonText() const {
    return localize("KT_REMOVE_GLASSES");
}

}  // namespace tl

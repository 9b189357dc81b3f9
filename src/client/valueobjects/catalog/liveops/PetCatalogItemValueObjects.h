#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/ICatalog.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class QuestsConditions;

/// A kind of pet: its body, face rig distances, sound group, height and named animations.
class PetsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view SOUND_TEMPLATE_DEFAULT = "default";
    static constexpr std::string_view SOUND_TEMPLATE_DOG = "dog";
    static constexpr std::string_view SOUND_TEMPLATE_CAT = "cat";
    static constexpr std::string_view SOUND_TEMPLATE_PIG = "pig";
    static constexpr std::string_view SOUND_TEMPLATE_PANDA = "panda";
    static constexpr std::string_view SOUND_TEMPLATE_PENGUIN = "penguin";
    static constexpr std::string_view SOUND_TEMPLATE_REINDEER = "reindeer";
    /// The keys of the animation slots, slot 0 first.
    static constexpr std::array<std::string_view, 8> ANIMATION_KEYS = {
        "idle_01",        "idle_02",        "idle_03",         "interaction_01",
        "interaction_02", "interaction_03", "pet_reaction_01", "pet_eat_01"};

    void LoadFromObject(const Value& object) override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return "pet.preview." + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_PETS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_PETS"; }
    CatalogSpace* catalogSpace() const override;
    /// The shown name of the animation in a slot (0 to 7); empty for an empty or unknown slot.
    std::string GetAnimationName(int32_t slot) const;

    double BlinkDistance = 0;
    double EyebrowDistance = 0;
    std::optional<std::string> SoundGroupId;
    /// The start of the resource id of every sound of the kind: "sound.pet." + group + ".".
    std::string SoundPrefix;
    int32_t Height = 0;
    std::array<std::optional<std::string>, ANIMATION_KEYS.size()> AnimationNames;
};

/// A need that a pet can show, and the game action that fulfils it.
class PetNeedsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;
    /// The conditions on the fulfilling action, parsed on first use and kept.
    const Ref<QuestsConditions>& GameActionConditions();
    std::string OnGetPreviewViewId() override { return "pet.needs.preview." + ViewId(); }
    std::string toString() const;

    Ref<GameAction> NeedAction;
    std::optional<std::string> NeedActionConditions;

private:
    Ref<QuestsConditions> mConditions;
};

/// An animated trick that pets perform, with a start, a loop and an end clip or as one clip.
class PetActivitiesCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view IDLE_ANIMATION = "idle";

    void LoadFromObject(const Value& object) override;
    std::string toString() const { return Id; }

    std::optional<std::string> AnimationId;
    bool HasInOut = false;
    std::string AnimationIdIn;
    std::string AnimationIdLoop;
    std::string AnimationIdOut;
    bool NeedsPartner = false;
    int32_t LoopDuration = 0;
};

/// A hat or a pair of glasses that a pet wears on an attach point of its body.
class PetAccessoriesCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ATTACH_POINT_HATS = "hat_attach";
    static constexpr std::string_view ATTACH_POINT_GLASSES = "glasses_attach";

    /// The shared empty colour list that a pet answers for an accessory it does not wear.
    static const std::vector<uint32_t>& EMPTY_COLOR_VECTOR();

    void LoadFromObject(const Value& object) override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return "pet.accessory.preview." + ViewId(); }
    std::string Get3DPreviewViewId() override;
    bool MustApplySilhouette() const override { return true; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_PET_ACCESSORY"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_PET_ACCESSORIES"; }
    CatalogSpace* catalogSpace() const override;

    std::optional<std::string> AttachPoint;
    bool HasTransparency = false;
    int32_t Height = 0;
    /// Only the client-made entries: wearing one takes off what its attach point carries.
    bool IsEmptySlot = false;
};

/// A client-made accessory that stands for wearing nothing on one attach point; free, always offered, and newer
/// than every accessory released before its date.
class FakePetAccessoriesCatalogItemValueObject : public PetAccessoriesCatalogItemValueObject,
                                                 public ICustomRemoveCatalogValueObject {
public:
    /// 2029-12-31 23:00 UTC.
    static constexpr double FAKE_RELEASE_DATE = 1893452400000.0;

    FakePetAccessoriesCatalogItemValueObject(std::string id, int32_t uniqueId, std::string attachPoint,
                                             std::string viewId, std::string name);
    /// Loading changes nothing: the entry is the client's own.
    void LoadFromObject(const Value& /*object*/) override {}
    std::string getRemoveButtonText() const override { return "Remove accessory"; }
};

class FakeNoHatPetAccessoriesCatalogItemValueObject final : public FakePetAccessoriesCatalogItemValueObject {
public:
    static constexpr std::string_view ID = "fake_no_hat";
    FakeNoHatPetAccessoriesCatalogItemValueObject();
    std::string getRemoveButtonText() const override;
};

class FakeNoGlassesPetAccessoriesCatalogItemValueObject final : public FakePetAccessoriesCatalogItemValueObject {
public:
    static constexpr std::string_view ID = "fake_no_glasses";
    FakeNoGlassesPetAccessoriesCatalogItemValueObject();
    std::string getRemoveButtonText() const override;
};

}  // namespace tl

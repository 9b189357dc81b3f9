#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

class BasePetAccessoryMeshValueObject;

/// A player's pet: an animal of the pet catalogue with its colours, accessories, mood, level and experience.
class UserPetValueObject final : public UserContentValueObject {
public:
    /// The accessory colour bytes carry their count in one signed byte.
    static constexpr int32_t MAX_ACCESSORIES_IN_BYTES = 127;

    int32_t CatalogUniqueId = 0;
    std::optional<std::vector<uint32_t>> Colors;
    /// The pet wears accessories, whose list may not be loaded yet.
    bool HasAccessories = false;
    int32_t MoodId = 0;
    int32_t Level = 1;
    /// NaN while unset.
    double Xp = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::vector<Ref<BasePetAccessoryMeshValueObject>>> Accessories;
    /// The pet has just been obtained.
    bool IsNew = false;

    /// The accessories' colours: a signed count byte, then per accessory an int32 length and its colour-list block.
    ByteArray GetColorsAsByteArray() const;
    /// Applies colour blocks to the accessories held, in order; the accessories must be in place first. Bytes that
    /// do not decode change nothing and give false.
    bool SetColorsFromByteArray(const Bytes& data);

    std::optional<std::string> ModerationEntityType() const override { return "tessaloom-pet-report"; }
    int32_t ModerationEntityId() const override { return MODERATION_ENTITY_PET; }
    std::optional<std::string> ModerationLocation() const override { return "VMR_NamePet"; }
    std::string contentTypeName() const override;
    bool canBeCommented() const override { return false; }
    bool canBeDeleted() const override { return false; }
    bool canBeLiked() const override { return false; }
    bool IsEditable() const override { return true; }
    /// Named, and with its accessory list when it wears accessories.
    bool IsFullyLoaded() const override;
    ContentKind GetClass() const override { return ContentKind::Pet; }

protected:
    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;

private:
    static constexpr int32_t MODERATION_ENTITY_PET = 116;

    void takePetFields(const UserPetValueObject& source);
};

}  // namespace tl

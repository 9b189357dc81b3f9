/*
 * Packs and unpacks the colours of a pet's accessories and copies a pet's own fields for the base
 * record's cloning and copying. Colour blocks are matched to accessories by position alone, so the
 * list must be in place, and in the same order, before SetColorsFromByteArray runs. OnClone and
 * OnCopyFrom both go through takePetFields, which clones each accessory, so two pets do not share
 * one.
 */
#include "client/valueobjects/user/UserPetValueObject.h"

#include "base/DecodeError.h"
#include "base/Log.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {

namespace {

// A colour block holds at most this many colours, and so inflates to at most this many bytes.
constexpr size_t MAX_ACCESSORY_COLORS = 4096;
constexpr size_t ACCESSORY_COLOR_BLOCK_LIMIT = (MAX_ACCESSORY_COLORS + 1) * sizeof(int32_t);

// The colours of one block; none for a block that holds no colours. Throws `DecodeError` for bad data.
std::optional<std::vector<uint32_t>> ReadAccessoryColors(Bytes block) {
    // Works on a copy: inflating only bounds the size and spots an empty block, while Utils gets
    // the block still packed. The limit is (4096 + 1) * 4 = 16388 bytes.
    ByteArray inflated(block);
    inflated.uncompress(ACCESSORY_COLOR_BLOCK_LIMIT);
    if (inflated.length() == 0) {
        return std::nullopt;
    }
    const ByteArray packed(std::move(block));
    return Utils::ColorFromBytearray(&packed);
}

}  // namespace

ByteArray UserPetValueObject::GetColorsAsByteArray() const {
    ByteArray bytes;
    const size_t count = Accessories ? Accessories->size() : 0;
    bytes.writeByte(static_cast<int32_t>(count));
    for (size_t index = 0; index < count; ++index) {
        const Ref<BasePetAccessoryMeshValueObject>& accessory = (*Accessories)[index];
        ByteArray block = Utils::ColorToBytearray(accessory ? accessory->Colors : std::nullopt);
        // A block without colours is still compressed, because the reader takes a length of zero
        // as no change but clears the colours for a block that inflates to nothing.
        if (block.length() == 0) {
            block.compress();
        }
        bytes.writeInt(static_cast<int32_t>(block.length()));
        bytes.writeBytes(block);
    }
    return bytes;
}

bool UserPetValueObject::SetColorsFromByteArray(const Bytes& data) {
    if (data.empty() || !Accessories) {
        return true;
    }
    ByteArray bytes(data);
    // Blocks are decoded into this list first and applied only after the last one succeeds, so a
    // bad third block cannot leave the first two accessories recoloured. With lengths 20, 0 and 12
    // the list holds indexes 0 and 2, and accessory 1 keeps its colours.
    std::vector<std::pair<size_t, std::optional<std::vector<uint32_t>>>> decoded;
    try {
        const int32_t count = bytes.readByte();
        // A count larger than the list leaves the surplus blocks unread; a negative count reads
        // none, and the call still gives true.
        for (int32_t index = 0; index < count && static_cast<size_t>(index) < Accessories->size(); ++index) {
            const int32_t length = bytes.readInt();
            if (length <= 0) {
                continue;
            }
            bytes.require(static_cast<size_t>(length), "accessory colours");
            decoded.emplace_back(static_cast<size_t>(index),
                                 ReadAccessoryColors(bytes.readBytes(static_cast<size_t>(length))));
        }
    } catch (const DecodeError& error) {
        LogWarn("pet {}: accessory colours ignored: {}", ContentId, error.what());
        return false;
    }
    for (auto& [index, colors] : decoded) {
        if (const Ref<BasePetAccessoryMeshValueObject>& accessory = (*Accessories)[index]) {
            accessory->Colors = std::move(colors);
        }
    }
    return true;
}

std::string UserPetValueObject::contentTypeName() const {
    return localize("KT_PET");
}

bool UserPetValueObject::IsFullyLoaded() const {
    return !ContentName.empty() && (!HasAccessories || Accessories.has_value());
}

Ref<UserContentValueObject> UserPetValueObject::newInstance() const {
    return New<UserPetValueObject>();
}

void UserPetValueObject::takePetFields(const UserPetValueObject& source) {
    CatalogUniqueId = source.CatalogUniqueId;
    Colors = source.Colors;
    HasAccessories = source.HasAccessories;
    MoodId = source.MoodId;
    Level = source.Level;
    Xp = source.Xp;
    std::vector<Ref<BasePetAccessoryMeshValueObject>> accessories;
    if (source.Accessories) {
        // Null entries are kept so that positions still match the colour blocks.
        for (const Ref<BasePetAccessoryMeshValueObject>& accessory : *source.Accessories) {
            accessories.push_back(accessory ? accessory->Clone() : nullptr);
        }
    }
    Accessories = std::move(accessories);
}

void UserPetValueObject::OnClone(UserContentValueObject& out) const {
    if (auto* copy = dynamic_cast<UserPetValueObject*>(&out)) {
        copy->takePetFields(*this);
    }
}

void UserPetValueObject::OnCopyFrom(const UserContentValueObject& content) {
    if (const auto* source = dynamic_cast<const UserPetValueObject*>(&content)) {
        takePetFields(*source);
    }
}

}  // namespace tl

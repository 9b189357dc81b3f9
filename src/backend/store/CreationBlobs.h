#pragma once

#include "backend/store/LobbyStore.h"
#include "base/Bytes.h"

namespace tl::backend {

/// The content blob of a stored creation, as the content delivery network serves it: a zlib stream of a
/// version byte and tagged fields, laid out per kind (worlds and homes, robots, prefabs, pets, photos). The fields come
/// from what the creation's last save sent. Other kinds have no blob here and give no bytes.
class CreationBlobs final {
public:
    static constexpr uint8_t BLOB_VERSION = 1;
    static constexpr int32_t GROUP_ROBOT_PART = 1;
    static constexpr int32_t GROUP_WORLD_PREFAB = 2;
    static constexpr int32_t GROUP_WORLD = 3;
    static constexpr int32_t GROUP_ROBOT = 4;
    static constexpr int32_t GROUP_PHOTO = 5;
    static constexpr int32_t GROUP_PET = 6;
    static constexpr int32_t GROUP_HOME = 7;
    /// The version of the placed-item lists that saves write.
    static constexpr int32_t PLACED_ITEMS_VERSION = 2;

    static Bytes Of(const CreationRow& creation);

    /// The blob type of a content group in blob addresses ("level", "vehicle" ...); empty for none.
    static std::string_view TypeOfGroup(int32_t group);

private:
    static Bytes World(const CreationRow& creation);
    static Bytes Robot(const CreationRow& creation);
    static Bytes Prefab(const CreationRow& creation);
    static Bytes Pet(const CreationRow& creation);
    static Bytes Photo(const CreationRow& creation);
};

}  // namespace tl::backend

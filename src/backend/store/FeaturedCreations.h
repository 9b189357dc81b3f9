#pragma once

#include <filesystem>

#include "backend/store/LobbyStore.h"

namespace tl::backend {

/// The creations that an empty backend shows in its browsers: the worlds, robots and prefabs that the content
/// compiler builds into the compiled content, stored once at the first start as featured public creations of the
/// house account. A blob that does not read is left out with a log line.
class FeaturedCreations final {
public:
    /// The house account's actor id; the social service numbers players from 1 up and never comes near it.
    static constexpr int32_t HOUSE_ACTOR_ID = 1'000'000'000;
    static constexpr const char* HOUSE_PROFILE_ID = "tessaloom-house";
    static constexpr const char* HOUSE_NAME = "Tessaloom";
    /// Of each kind at most this many are featured, the first by file name.
    static constexpr size_t MAX_PER_KIND = 4;
    /// The field of a featured creation that keeps the stem of its compiled file ("battle_arena"), by which the
    /// game parameters name it.
    static constexpr const char* PACK_FILE_FIELD = "packFile";

    /// Makes the house account and its creations unless the house account exists; the number stored.
    static int32_t SeedOnce(LobbyStore& store, const std::filesystem::path& contentDir, int64_t nowMs);

    /// A creation of a compiled world or robot blob: its voxels, and the fields that a save of its kind sends.
    static std::optional<CreationRow> FromWorldBlob(const Bytes& blob);
    static std::optional<CreationRow> FromRobotBlob(const Bytes& blob);
    /// A creation of compiled prefab data, which has no blob around it.
    static CreationRow FromPrefabData(const Bytes& data);
};

}  // namespace tl::backend

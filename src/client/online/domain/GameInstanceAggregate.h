#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class ServerInfo;
class UserArenaValueObject;
class UserHomeValueObject;
class WireObject;

/// A game-room descriptor: which world it plays in which mode, who owns it, how many play in it, its room id and
/// the host of the server that runs it. The server-info record is shared by every clone and copy.
class GameInstanceAggregate final : public virtual Object {
public:
    static constexpr const char* UUID = "uid";
    static constexpr const char* LEVEL_ID = "lid";
    static constexpr const char* LEVEL_VERSION = "lv";
    static constexpr const char* ACTIVE_PLAYERS = "ap";
    static constexpr const char* COUNTRY = "laf";
    static constexpr const char* LEVEL_NAME = "ln";
    static constexpr const char* LEVEL_GAME_MODE = "gm";
    static constexpr const char* RESULT_LAST_GAME_LAYOUT_ID = "laid";
    static constexpr int32_t MINING_GAME_MODE = 8;

    GameInstanceAggregate();

    /// One descriptor per purchasable game mode of the catalogue, with only the mode filled in.
    static std::vector<Ref<GameInstanceAggregate>> GetEmptyAggregates();
    /// A descriptor read from a reply object.
    static Ref<GameInstanceAggregate> FromSfsObject(const WireObject& object);

    bool HasRoomInformation() const;
    /// A room of a purchasable mode other than mining.
    bool HasGame() const;
    bool IsEquals(const Ref<GameInstanceAggregate>& other) const;
    void Setup(std::optional<std::string> uuid, int32_t levelId, int32_t levelVersion,
               std::optional<std::string> levelSocialRegion, int32_t gameMode,
               std::optional<std::string> levelName = std::nullopt, std::optional<std::string> layoutId = std::nullopt);
    void SetupFromValueObject(const Ref<UserArenaValueObject>& world, int32_t gameMode = -1);
    void CopyFromVO(const Ref<UserArenaValueObject>& world);
    /// A copy sharing the server-info record; the owner's game id is not copied.
    Ref<GameInstanceAggregate> Clone() const;
    void CopyFrom(const Ref<GameInstanceAggregate>& other);
    /// Forgets the room, the world and the host; the public flag and the owners stay.
    void Clean();
    Ref<UserArenaValueObject> ToUserArenaValueObject() const;
    Ref<UserHomeValueObject> ToUserHomeValueObject() const;

    int32_t gameMode() const { return mGameMode; }
    void setGameMode(int32_t mode) { mGameMode = mode; }
    int32_t ownerId() const { return mOwnerActorId; }
    void setOwnerId(int32_t id) { mOwnerActorId = id; }
    const std::optional<std::string>& ownerProfileId() const { return mOwnerProfileId; }
    void setOwnerProfileId(std::optional<std::string> id) { mOwnerProfileId = std::move(id); }
    bool publicMode() const { return mPublicMode; }
    void setPublicMode(bool value) { mPublicMode = value; }
    int32_t numberOfPlayers() const { return mNumberActivePlayers; }
    void setNumberOfPlayers(int32_t count) { mNumberActivePlayers = count; }
    const std::optional<std::string>& uuid() const { return mUuid; }
    void setUuid(std::optional<std::string> uuid) { mUuid = std::move(uuid); }
    int32_t levelId() const { return mLevelId; }
    const std::optional<std::string>& levelName() const { return mLevelName; }
    const std::optional<std::string>& levelCountry() const { return mCountry; }
    int32_t levelVersion() const { return mLevelVersion; }
    const std::optional<std::string>& layoutId() const { return mLayoutId; }
    /// The lower-cased country, "_" and the level id.
    std::string levelTrackId() const;

    /// Where the room runs; its host is the game server's.
    Ref<ServerInfo> pServerInfo;

private:
    std::optional<std::string> mCountry;
    std::optional<std::string> mUuid;
    int32_t mLevelId = -1;
    int32_t mLevelVersion = -1;
    int32_t mNumberActivePlayers = 0;
    std::optional<std::string> mLevelName;
    int32_t mGameMode = -1;
    bool mPublicMode = true;
    std::optional<std::string> mLayoutId;
    int32_t mOwnerActorId = -1;
    std::optional<std::string> mOwnerProfileId;
};

}  // namespace tl

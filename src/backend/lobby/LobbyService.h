#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/AccessTokens.h"
#include "backend/store/LobbyStore.h"
#include "protocol/WireValue.h"

namespace tl::backend {

class CatalogPrices;

/// A push that a lobby request causes, for every lobby connection of one actor.
struct LobbyPush {
    int32_t actorId = 0;
    std::string command;
    WireObject params;
};

/// What one lobby request ends in: a reply under its command, or the error return with a code, or neither for a
/// request that expects no answer; and the pushes it causes.
struct LobbyOutcome {
    std::optional<WireObject> reply;
    int32_t errorCode = 0;
    std::vector<LobbyPush> pushes;
};

/// What one player of a game room earned at the end of a round, as the room's rules worked it out.
struct RoundReward {
    int32_t actorId = 0;
    int32_t coins = 0;
    int32_t xp = 0;
    /// Holdings that the round adds, by catalogue id (the crystals extracted in a mine).
    std::vector<std::pair<std::string, int32_t>> holdings;
};

/// A pet's level and experience after a grant, and whether the grant raised its level.
struct PetProgress {
    int32_t level = 1;
    int64_t xp = 0;
    bool levelledUp = false;
};

/// What a finished parkour run set, as "plf" tells it: the records beaten ("nr": 0 personal, 1 daily, 2 all-time)
/// and the world's best times after it ("gr").
struct ParkourFinish {
    std::vector<int32_t> records;
    WireObject bests;
    /// The runner's best time on the world after the run, in ms.
    int64_t personalBestMs = 0;
};

class LobbyService;
class SocialService;

/// A game room open on a world, as the multiplayer side knows it.
struct LobbyOpenRoom {
    std::string uuid;
    int32_t gameMode = -1;
    int32_t players = 0;
    bool isPrivate = false;
};

/// The game room that a player is in, as the multiplayer side knows it.
struct LobbyPlayerRoom {
    std::string uuid;
    int32_t gameMode = -1;
    int32_t levelId = -1;
    int32_t players = 0;
};

/// What the lobby asks of the game rooms: which rooms run on a world now, and which room a player is in.
class LobbyRoomDirectory {
public:
    virtual std::vector<LobbyOpenRoom> RoomsOnLevel(int32_t levelId) const = 0;
    /// The room that a profile has entered, if any.
    virtual std::optional<LobbyPlayerRoom> RoomOfProfile(const std::string& profileId) const = 0;

protected:
    ~LobbyRoomDirectory() = default;
};

/// Milliseconds since 1970 by the system clock: the lobby's clock outside tests.
int64_t LobbyWallClock();

/// One request while its handler runs: who sends it (from the verified token and the account), its keys, and
/// what it answers. The handler runs inside the request's transaction.
struct LobbyRequest {
    LobbyService& service;
    LobbyStore& store;
    const CatalogPrices& prices;
    const AccessClaims& claims;
    AccountRow& account;
    const WireObject& params;
    int64_t nowMs;
    LobbyOutcome& outcome;

    void Reply(WireObject reply) { outcome.reply = std::move(reply); }
    void Fail(int32_t code) {
        outcome.reply.reset();
        outcome.errorCode = code;
    }
    void PushToCaller(std::string command, WireObject params) {
        outcome.pushes.push_back({account.actorId, std::move(command), std::move(params)});
    }
};

/// The game's lobby: the commands of the lobby zone beside the connection upkeep, served from the store. Each
/// request is one transaction; its reply is sent after the commit. Who the caller is, and whether moderator or
/// VIP, comes from the verified token, never from a key that the client sends.
class LobbyService final {
public:
    using Clock = std::function<int64_t()>;
    using Handler = void (*)(LobbyRequest& request);

    // Codes of the error return, as the client's error table reads them.
    static constexpr int32_t ERROR_CONTENT_NOT_FOUND = 8;
    static constexpr int32_t ERROR_USER_NOT_FOUND = 17;
    static constexpr int32_t ERROR_CONTENT_SAVE_FAILED = 18;
    static constexpr int32_t ERROR_INVALID_PARAMETERS = 19;
    static constexpr int32_t ERROR_DATABASE = 21;
    static constexpr int32_t ERROR_NON_EXISTING_ACCOUNT = 40;

    LobbyService(LobbyStore& store, const CatalogPrices& prices, Clock clock);

    /// Whether the lobby serves a command.
    static bool Serves(const std::string& command);
    /// Whether the verified caller has a game account; a first login without one is refused with code 40.
    bool HasAccount(const AccessClaims& claims);
    /// Makes the game account of a verified caller, with its starting balances and a home; nothing when it
    /// exists. False when it cannot be made.
    bool CreateAccount(const AccessClaims& claims, const std::string& name, const std::string& country);
    /// The compiled world that every new home starts as (its voxels and placed items); without one, homes start
    /// empty.
    void SetHomeTemplate(const Bytes& worldBlob);
    /// The home of an account, which every account has from its start; none when it cannot be read.
    std::optional<int32_t> HomeOf(int32_t actorId);
    /// A verified caller with an account has logged in to the lobby: the account gets the starter items that it
    /// lacks (an account older than them, or than items that the pack has added since).
    void SignedIn(const AccessClaims& claims);
    /// What a room tells of a pet that the verified caller owns and has not deleted ("id", "n", its kind "i",
    /// colours "c", "ha", mood "m", level "l", "xp", save time "mo", region number "hr"); none for anyone else's.
    std::optional<WireObject> OwnPet(const AccessClaims& claims, int32_t petId);
    /// Adds experience to a pet, a fulfilled need's, and raises its level by the "Xp" thresholds of "petLevels";
    /// stored at once. None for a pet that is gone.
    std::optional<PetProgress> GrantPetXp(int32_t petId, int64_t xp);
    /// Adds a petting's experience to a pet and raises its level by the "Xp" thresholds of "petLevels"; stored at
    /// once. None when that petter's petting already earned the pet experience within a day.
    std::optional<PetProgress> GrantPettingXp(int32_t petterId, int32_t petId, int64_t xp);
    /// The number of a country in the game parameters' country list, as rooms tell a player's region; -1 for none.
    int32_t RegionNumber(const std::string& country) const;
    /// The world that quick play opens when no room of its mode is open: the featured public world, else the most
    /// liked one.
    std::optional<int32_t> QuickPlayWorld();
    /// The first world that `accept` takes among the featured public worlds, then the most liked ones (at most
    /// `MAX_QUICK_PLAY_CANDIDATES` of each); none when it takes none.
    static constexpr int32_t MAX_QUICK_PLAY_CANDIDATES = 50;
    std::optional<int32_t> QuickPlayWorldWhere(const std::function<bool(const CreationRow&)>& accept);
    /// The featured world of the starter pack compiled from a file of that stem ("battle_arena"); none without it.
    std::optional<int32_t> PackWorld(const std::string& fileStem);
    /// The content blob of a live world or home, for the players of a room made for it; none for anything else.
    std::optional<Bytes> WorldBlob(int32_t levelId);
    /// Grants the rewards of a round in one transaction and counts one play on the world; the "uvm" push of each
    /// account after the commit. None when the store fails: then nothing is granted.
    std::optional<std::vector<LobbyPush>> GrantRound(const std::vector<RoundReward>& rewards, int32_t levelId);
    /// The statistics of a world as its content record lists them under "st", for the caller; none for a level
    /// that is no live world.
    std::optional<WireObject> WorldStatistics(const AccessClaims& claims, int32_t levelId);
    /// Keeps a finished parkour run of an account on the room's world (its current version); none when the store
    /// fails or the world is gone.
    std::optional<ParkourFinish> FinishParkourRun(int32_t actorId, int32_t levelId, int64_t timeMs);
    /// An account's best time in ms on the room's world (its current version); none without one.
    std::optional<int64_t> ParkourPersonalBest(int32_t actorId, int32_t levelId);
    /// Counts an account that entered a parkour room on the world (its current version) among the course's runners,
    /// of whom the clear rate is the share that reached the end.
    void CountParkourRunner(int32_t actorId, int32_t levelId);
    /// Spends one parkour life of an account: a recharged life, else one "parkour_crystal" item. False when it has
    /// neither, or the store fails.
    bool UseParkourLife(int32_t actorId);
    /// A stored creation that is not deleted, as the rooms read it (a room's world, a player's robot); none for
    /// anything else or when the store fails.
    std::optional<CreationRow> LiveCreation(int32_t id);
    /// Serves one request of a logged-in caller.
    LobbyOutcome Handle(const AccessClaims& claims, const std::string& command, const WireObject& params);

    /// The caller's effects of social items that have not run out: reply "pe", as "gud" lists them.
    LobbyOutcome PlayerEffects(const AccessClaims& claims);
    /// A room's player uses a held social item on their own robot ("upe"): see `LobbyEffectHandlers::UseEffect`.
    LobbyOutcome UsePlayerEffect(const AccessClaims& claims, const WireObject& params);
    /// A room's player uses a held social item on their fetched pet ("upte"): see `LobbyEffectHandlers::UsePetEffect`.
    LobbyOutcome UsePetEffect(const AccessClaims& claims, const WireObject& params);
    /// A room's player ends a timed effect on their own robot ("cpe"): see `LobbyEffectHandlers::ClearEffect`.
    LobbyOutcome ClearPlayerEffect(const AccessClaims& claims, const WireObject& params);
    /// A room's player uses a held social item on the room ("ure"): see `LobbyEffectHandlers::UseRoomEffect`.
    LobbyOutcome UseRoomEffect(const AccessClaims& claims, const WireObject& params);
    /// A room's player places a held social item in the room ("uri"): see `LobbyEffectHandlers::UseRoomItem`.
    LobbyOutcome UseRoomItem(const AccessClaims& claims, const WireObject& params);
    /// A co-building room's player stores a prefab cut out of its world ("sitp"): see
    /// `LobbyContentHandlers::CreateTemporaryPrefab`.
    LobbyOutcome CreateTemporaryPrefab(const AccessClaims& claims, const WireObject& params);
    /// A co-building room's player fetches a temporary prefab ("tnis"): see `LobbyContentHandlers::GetTemporaryPrefab`.
    LobbyOutcome TemporaryPrefab(const AccessClaims& claims, const WireObject& params);

    int64_t now() const { return mClock(); }
    /// The catalogues and game parameters of the content folder.
    const CatalogPrices& prices() const { return mPrices; }
    /// A modification time that rises strictly with each save of a creation, since it versions its addresses.
    int64_t NextModificationTime(int64_t previous) const;

    /// The rooms of the game that run on worlds; none until the multiplayer side is there.
    void setRoomDirectory(const LobbyRoomDirectory* rooms) { mRooms = rooms; }
    /// The public rooms on a world that have players, as a world's record lists them.
    std::vector<LobbyOpenRoom> OpenRoomsOn(int32_t levelId) const;
    /// The service platform, which knows who is whose friend; none until it is there.
    void setSocial(SocialService* social) { mSocial = social; }
    /// Tells the service platform that a player's own pictures were saved at that time, or removed (0), so that
    /// the addresses it gives others change with them.
    void NoteAvatarSaved(int32_t actorId, int64_t savedOn) const;
    /// The room that a player is in, told only to the player's friends.
    std::optional<LobbyPlayerRoom> RoomOfFriend(const AccessClaims& caller, const std::string& profileId) const;
    /// A player changed robots in a room: one of their own becomes their selected robot; another's does not.
    void KeepSelectedRobot(const AccessClaims& claims, int32_t robotId);
    /// A player other than its owner has entered a room on a world: one more play of the room's game mode.
    void CountPlay(int32_t levelId, int32_t gameMode, int32_t actorId);

private:
    static Handler FindHandler(const std::string& command);
    /// Runs a handler for a verified caller in one transaction; `command` names it in the log.
    LobbyOutcome Run(const AccessClaims& claims, const std::string& command, Handler handler, const WireObject& params);
    /// Adds experience to a live pet in one transaction when `allowed`, run inside it, agrees; none otherwise.
    std::optional<PetProgress> GrantPetXpIf(int32_t petId, int64_t xp, const std::function<bool()>& allowed);
    /// Adds experience to a live pet's row and stores it; the caller holds the store's lock and a transaction.
    PetProgress AddPetXp(CreationRow& pet, int64_t xp);

    LobbyStore& mStore;
    const CatalogPrices& mPrices;
    /// What a new home holds: the home template's voxels and fields, when the content has one.
    std::optional<CreationRow> mHomeTemplate;
    Clock mClock;
    const LobbyRoomDirectory* mRooms = nullptr;
    SocialService* mSocial = nullptr;
};

}  // namespace tl::backend

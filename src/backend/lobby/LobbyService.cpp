/*
 * Runs lobby requests and account upkeep against the store. Handle looks a command up in a fixed
 * table and passes its handler to Run, which holds the store's lock, checks the caller, runs the
 * handler in one transaction and commits only when no error code was set. Some room actions enter
 * Run directly with a fixed handler. The other methods that use the store take the same lock and
 * log a SqliteError rather than pass it on. That lock is not recursive, so code run under it must
 * not call a method here that takes it.
 */
#include "backend/lobby/LobbyService.h"

#include <algorithm>
#include <chrono>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/lobby/LobbyStarterItems.h"
#include "backend/social/SocialService.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/FeaturedCreations.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

struct LobbyCommand {
    const char* command;
    // A plain function pointer rather than a std::function, which lets the table be constexpr.
    LobbyService::Handler handler;
};

// The lobby's one table of commands; docs/protocol.md lists their keys.
constexpr LobbyCommand LOBBY_COMMANDS[] = {
    {"gud", &LobbyUserHandlers::GetUserData},
    {"gmv", &LobbyUserHandlers::GetUserVehicles},
    {"usv", &LobbyUserHandlers::UpdateSettings},
    {"ts", &LobbyUserHandlers::UpdateTutorialSteps},
    {"sst", &LobbyUserHandlers::UpdateSceneTime},
    {"ucps", &LobbyUserHandlers::UpdateCurrentScene},
    {"gui", &LobbyUserHandlers::GetUserProfile},
    {"gtp", &LobbyUserHandlers::GetTutorialProgress},
    {"vva", &LobbyUserHandlers::ValidateVipAction},
    {"gc", &LobbyUserHandlers::GetCollects},
    {"ho", &LobbyUserHandlers::HasCollects},
    {"ct", &LobbyUserHandlers::ClaimCollects},
    {"sis", &LobbyContentHandlers::SaveWorld},
    {"si", &LobbyContentHandlers::SaveRobot},
    {"sisp", &LobbyContentHandlers::SavePrefab},
    {"cp", &LobbyContentHandlers::CreatePet},
    {"gmp", &LobbyContentHandlers::GetOwnPets},
    {"gup", &LobbyContentHandlers::GetPlayersPets},
    {"ucn", &LobbyContentHandlers::Rename},
    {"pc", &LobbyContentHandlers::Publish},
    {"ucmo", &LobbyContentHandlers::TouchModifiedOn},
    {"dl", &LobbyContentHandlers::DeleteWorld},
    {"dv", &LobbyContentHandlers::DeleteRobot},
    {"dp", &LobbyContentHandlers::DeletePrefab},
    {"dph", &LobbyContentHandlers::DeletePhoto},
    {"js", &LobbyContentHandlers::GetBattleLevel},
    {"nf", &LobbyContentHandlers::GetWorldDetails},
    {"ghd", &LobbyContentHandlers::GetHomeDetails},
    {"gshd", &LobbyContentHandlers::GetSelectedHomeDetails},
    {"ln", &LobbyContentHandlers::GetVehicleDetails},
    {"gy", &LobbyContentHandlers::GetVehicle},
    {"nfs", &LobbyContentHandlers::GetPrefabDetails},
    {"nis", &LobbyContentHandlers::GetPrefabChunkData},
    {"gvcs", &LobbyContentHandlers::GetRobotItemBar},
    {"sp", &LobbyContentHandlers::UsePrefab},
    {"nfbp", &LobbyContentHandlers::GetBlockPaintingDetails},
    {"pd", &LobbyPetAndPhotoHandlers::GetPetDetails},
    {"up", &LobbyPetAndPhotoHandlers::UpdatePet},
    {"siph", &LobbyPetAndPhotoHandlers::SavePhoto},
    {"nfph", &LobbyPetAndPhotoHandlers::GetPhotoDetails},
    {"gbc", &LobbyBrowseHandlers::GetBrowserContent},
    {"gmbc", &LobbyBrowseHandlers::GetBrowserContent},
    {"sc", &LobbyBrowseHandlers::SearchContent},
    {"gdfa", &LobbyBrowseHandlers::GetFeaturedArena},
    {"hrc", &LobbyBrowseHandlers::GetHighlightedContent},
    {"luc", &LobbyBrowseHandlers::GetLatestContent},
    {"grc", &LobbyBrowseHandlers::GetRecommendedContent},
    {"kv", &LobbyBrowseHandlers::TagWorld},
    {"nq", &LobbyBrowseHandlers::TagRobot},
    {"kvp", &LobbyBrowseHandlers::TagPrefab},
    {"kvph", &LobbyBrowseHandlers::TagPhoto},
    {"lh", &LobbyBrowseHandlers::TagHome},
    {"kvbp", &LobbyBrowseHandlers::TagBlockPainting},
    {"gch", &LobbyWallHandlers::GetCollectibles},
    {"gcht", &LobbyWallHandlers::GetCollectiblesByTag},
    {"suc", &LobbyContentHandlers::ShareContent},
    {"succ", &LobbyContentHandlers::ShareContent},
    {"gcm", &LobbyBrowseHandlers::GetComments},
    {"acm", &LobbyBrowseHandlers::AddComment},
    {"rcm", &LobbyBrowseHandlers::RemoveComment},
    {"rcv", &LobbyBrowseHandlers::RemoveCommentViolation},
    {"gncc", &LobbyNewsHandlers::GetCommentsCount},
    {"gnc", &LobbyNewsHandlers::GetComments},
    {"anc", &LobbyNewsHandlers::AddComment},
    {"rnc", &LobbyNewsHandlers::RemoveComment},
    {"mdnc", &LobbyNewsHandlers::ModeratorRemoveComment},
    {"ah", &LobbyShopHandlers::BuyItem},
    {"bep", &LobbyShopHandlers::BuyExtraPhotos},
    {"cavi", &LobbyShopHandlers::ClaimVipItem},
    {"cavp", &LobbyShopHandlers::ClaimVipPet},
    {"cit", &LobbyCraftingHandlers::CraftItem},
    {"rcl", &LobbyCraftingHandlers::RedeemCollectibles},
    {"ua", &LobbyRewardHandlers::AcquireCollect},
    {"sxpg", &LobbyRewardHandlers::SendXpGift},
    {"cg", &LobbyRewardHandlers::ClaimFreeGift},
    {"avar", &LobbyRewardHandlers::AcquireVideoAdReward},
    {"ucs", &LobbyPictureHandlers::UpdateContentSnapshot},
    {"uus", &LobbyPictureHandlers::UpdateUserSnapshot},
    {"urs", &LobbyPictureHandlers::UpdateReportSnapshot},
    {"atc", &LobbyPermissionHandlers::AcceptTerms},
    {"stc", &LobbyPermissionHandlers::AcceptTerms},
    {"pfae", &LobbyPermissionHandlers::SendParentsApproval},
    {"udb", &LobbyPermissionHandlers::UpdateDateOfBirth},
    {"gpfu", &LobbyPermissionHandlers::GetPermissions},
    {"pgud", &LobbyPermissionHandlers::GetDetails},
    {"mvu", &LobbyModerationHandlers::ValidateModerator},
    {"mdcc", &LobbyModerationHandlers::DeleteContent},
    {"mgui", &LobbyModerationHandlers::GetUserInventory},
    {"mrcn", &LobbyModerationHandlers::ResetContentName},
    {"mdcs", &LobbyModerationHandlers::DeleteContentSnapshot},
    {"mdus", &LobbyModerationHandlers::DeleteUserSnapshot},
    {"mdu", &LobbyModerationHandlers::DeleteUser},
    {"gmso", &LobbyModerationHandlers::GetOffenderSubObject},
    {"mgsu", &LobbyModerationHandlers::GetSiftURL},
    {"mgi", &LobbyModerationHandlers::GiveContentToUser},
    {"smcc", &LobbyModerationHandlers::SetContentCategory},
    {"gmei", &LobbyModerationHandlers::GetExtraInformation},
    {"ft", &LobbyModerationHandlers::ValidateText},
    {"121", &LobbyModerationHandlers::ValidateChatText},
    {"sr", &LobbyModerationHandlers::SendReport},
    {"glb", &LobbyLeaderboardHandlers::GetLeaderboard},
    {"glbud", &LobbyLeaderboardHandlers::GetOwnRow},
    {"crgc", &LobbyCreateRateHandlers::GetPair},
    {"creg", &LobbyCreateRateHandlers::Vote},
    {"crsp", &LobbyCreateRateHandlers::StopPlaying},
    {"glt", &LobbyLeaderboardHandlers::GetTopUser},
    {"htu", &LobbyLeaderboardHandlers::GetHighlightedTopUsers},
    {"gplr", &LobbyParkourHandlers::GetLevelRecords},
    {"gpfr", &LobbyParkourHandlers::GetFriendRecords},
    {"stw", &LobbyWheelHandlers::Spin},
    {"bet", &LobbyWheelHandlers::BuyTicket},
    {"bes", &LobbyWheelHandlers::BuyExtraSpin},
    {"cai", &LobbyWheelHandlers::ClaimPrize},
    {"cap", &LobbyWheelHandlers::ClaimPetPrize},
    {"gqd", &LobbyQuestHandlers::GetQuestData},
    {"uq", &LobbyQuestHandlers::UpdateQuest},
    {"cq", &LobbyQuestHandlers::ClaimQuest},
    {"sq", &LobbyQuestHandlers::SkipQuest},
};

// Goes into both level and previousLevel, so a new account starts with no difference between the
// two.
constexpr int32_t STARTING_LEVEL = 1;
constexpr const char* HOME_NAME = "KT_DEFAULT_NAME_HOME";

}  // namespace

// Follows the system clock, which can be set back, so a later reading may be lower.
// NextModificationTime makes up for that where order matters.
int64_t LobbyWallClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The store and the prices are kept by reference and must outlive the service. The clock must hold
// a callable function, since it is called directly wherever a time is needed.
LobbyService::LobbyService(LobbyStore& store, const CatalogPrices& prices, Clock clock)
    : mStore(store), mPrices(prices), mClock(std::move(clock)) {}

// Compares the whole text, letter case included, and stops at the first match, so a second entry
// for the same command would never be reached. Several commands may share a handler, as "gbc" and
// "gmbc" do.
LobbyService::Handler LobbyService::FindHandler(const std::string& command) {
    for (const LobbyCommand& entry : LOBBY_COMMANDS) {
        if (command == entry.command) {
            return entry.handler;
        }
    }
    return nullptr;
}

// Answers from the table alone. Commands that reach Run through methods of their own, such as
// "upe" or "sitp", are not in it and give false.
bool LobbyService::Serves(const std::string& command) {
    return FindHandler(command) != nullptr;
}

bool LobbyService::HasAccount(const AccessClaims& claims) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<AccountRow> account = mStore.FindAccount(claims.actorId);
        // The actor id alone is not enough: the stored profile must also be the one in the claims.
        // A failed read gives false as well.
        return account && account->profileId == claims.profileId;
    } catch (const SqliteError& fault) {
        LogError("lobby: the account of actor {} cannot be read: {}", claims.actorId, fault.what());
        return false;
    }
}

int32_t LobbyService::RegionNumber(const std::string& country) const {
    // The number comes from the catalogue, not from the store, so no lock is taken here.
    return mPrices.RegionNumber(country);
}

void LobbyService::SignedIn(const AccessClaims& claims) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<AccountRow> account = mStore.FindAccount(claims.actorId);
        // An actor id whose account belongs to another profile gets nothing, the same as an actor
        // without an account.
        if (!account || account->profileId != claims.profileId) {
            return;
        }
        // The count is 0 when the account lacked nothing, and then the log line is skipped.
        if (const int32_t given = LobbyStarterItems::GiveMissing(mStore, mPrices, account->actorId, mClock())) {
            LogInfo("lobby: actor {} gets {} starter items that the account lacked", account->actorId, given);
        }
        transaction.Commit();
    } catch (const SqliteError& fault) {
        LogError("lobby: the starter items of actor {} cannot be given: {}", claims.actorId, fault.what());
    }
}

std::optional<int32_t> LobbyService::QuickPlayWorld() {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> world = LobbyBrowseHandlers::FeaturedWorld(mStore);
        return world ? std::optional<int32_t>(world->id) : std::nullopt;
    } catch (const SqliteError& fault) {
        LogError("lobby: no world for quick play can be read: {}", fault.what());
        return std::nullopt;
    }
}

// accept runs while the store's lock is held, so it has to decide from the row it is given.
// Calling back into LiveCreation or WorldBlob from it would lock the same mutex again.
std::optional<int32_t> LobbyService::QuickPlayWorldWhere(const std::function<bool(const CreationRow&)>& accept) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        CreationQuery query;
        query.group = LobbyContentGroup::WORLD;
        query.take = MAX_QUICK_PLAY_CANDIDATES;
        // One query is used for two passes, featured worlds first and then by likes. The second
        // pass does not leave out featured worlds, so accept can be asked about the same world
        // twice, and about at most 2 times 50 = 100 rows in all.
        for (const bool featured : {true, false}) {
            query.featuredOnly = featured;
            query.byLikes = !featured;
            for (const CreationRow& world : mStore.FindCreations(query)) {
                if (accept(world)) {
                    return world.id;
                }
            }
        }
        return std::nullopt;
    } catch (const SqliteError& fault) {
        LogError("lobby: no world for quick play can be read: {}", fault.what());
        return std::nullopt;
    }
}

std::optional<int32_t> LobbyService::PackWorld(const std::string& fileStem) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        CreationQuery query;
        query.group = LobbyContentGroup::WORLD;
        // Limiting the search to the house actor keeps a player's world that carries the same pack
        // file text from matching.
        query.owner = FeaturedCreations::HOUSE_ACTOR_ID;
        query.featuredOnly = true;
        query.take = static_cast<int32_t>(FeaturedCreations::MAX_PER_KIND);
        for (const CreationRow& world : mStore.FindCreations(query)) {
            // The stem is compared whole: "battle" does not find "battle_arena".
            if (world.fields.getText(FeaturedCreations::PACK_FILE_FIELD) == fileStem) {
                return world.id;
            }
        }
        return std::nullopt;
    } catch (const SqliteError& fault) {
        LogError("lobby: the pack's world {} cannot be read: {}", fileStem, fault.what());
        return std::nullopt;
    }
}

std::optional<Bytes> LobbyService::WorldBlob(int32_t levelId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> world = mStore.FindCreation(levelId);
        // Homes pass here as well as worlds, unlike in WorldStatistics and CountPlay. Robots and
        // prefabs give none.
        if (!world || world->deleted ||
            (world->group != CreationBlobs::GROUP_WORLD && world->group != CreationBlobs::GROUP_HOME)) {
            return std::nullopt;
        }
        return CreationBlobs::Of(*world);
    } catch (const SqliteError& fault) {
        LogError("lobby: world {} cannot be read: {}", levelId, fault.what());
        return std::nullopt;
    }
}

bool LobbyService::CreateAccount(const AccessClaims& claims, const std::string& name, const std::string& country) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        // A repeated call for the same actor and profile reports success and writes nothing. The
        // same actor id with another profile reports failure.
        if (std::optional<AccountRow> existing = mStore.FindAccount(claims.actorId)) {
            return existing->profileId == claims.profileId;
        }
        // The actor has no account at this point, so a hit means that the profile already belongs
        // to another actor; a second account for it is refused.
        if (mStore.FindAccountByProfile(claims.profileId)) {
            return false;
        }
        // Read once, so that the account, its home and the starter items are all given the same
        // time.
        const int64_t now = mClock();
        AccountRow account;
        account.actorId = claims.actorId;
        account.profileId = claims.profileId;
        account.name = name;
        account.country = country;
        account.joinTime = now;
        account.modifiedOn = now;
        account.soft = LobbyStore::STARTING_SOFT;
        account.hard = LobbyStore::STARTING_HARD;
        account.level = STARTING_LEVEL;
        account.previousLevel = STARTING_LEVEL;
        // Account, home and starter items are written in one transaction, so a fault in a later
        // step leaves no account without its home.
        mStore.InsertAccount(account);
        // Every player has a home from the start; it is filled when they first build in it.
        CreationRow home;
        home.group = LobbyContentGroup::HOME;
        home.owner = account.actorId;
        // The name, profile and country are copied from the account into the home's row.
        home.ownerName = account.name;
        home.ownerProfileId = account.profileId;
        home.region = account.country;
        home.name = HOME_NAME;
        home.version = 1;
        home.createdOn = now;
        home.modifiedOn = now;
        home.isPublic = true;
        if (mHomeTemplate) {
            // Only the voxels, their version and the fields come from the template; owner, name
            // and times stay as set above.
            home.chunk = mHomeTemplate->chunk;
            home.chunkVersion = mHomeTemplate->chunkVersion;
            home.fields = mHomeTemplate->fields;
        }
        // Has to follow the template's fields, since that assignment replaces the whole object and
        // would wipe a key set earlier.
        home.fields.putBool("se", true);
        mStore.InsertCreation(home);
        // Called directly because SignedIn takes the store's lock itself and so cannot be used
        // while it is held here.
        LobbyStarterItems::GiveMissing(mStore, mPrices, account.actorId, now);
        transaction.Commit();
        LogInfo("lobby: account of actor {} made", account.actorId);
        return true;
    } catch (const SqliteError& fault) {
        LogError("lobby: the account of actor {} cannot be made: {}", claims.actorId, fault.what());
        return false;
    }
}

// Affects only homes made after the call. It writes mHomeTemplate without the store's lock, so set
// it before other threads can create accounts. A blob that does not read also clears a template
// set earlier.
void LobbyService::SetHomeTemplate(const Bytes& worldBlob) {
    mHomeTemplate = FeaturedCreations::FromWorldBlob(worldBlob);
    // A blob that reads but holds no voxels is turned down too, so CreateAccount has to test only
    // whether a template is set.
    if (!mHomeTemplate || mHomeTemplate->chunk.empty()) {
        LogWarn("lobby: the home template does not read; new homes start empty");
        mHomeTemplate.reset();
    }
}

std::optional<int32_t> LobbyService::HomeOf(int32_t actorId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        CreationQuery query;
        query.group = LobbyContentGroup::HOME;
        query.owner = actorId;
        // One row is enough, since CreateAccount makes a single home together with the account.
        query.take = 1;
        const std::vector<CreationRow> homes = mStore.FindCreations(query);
        return homes.empty() ? std::nullopt : std::optional<int32_t>(homes.front().id);
    } catch (const SqliteError& fault) {
        LogError("lobby: the home of actor {} cannot be read: {}", actorId, fault.what());
        return std::nullopt;
    }
}

LobbyOutcome LobbyService::Handle(const AccessClaims& claims, const std::string& command, const WireObject& params) {
    const Handler handler = FindHandler(command);
    // An unknown command is refused with code 19 before the lock is taken or the account is read.
    if (!handler) {
        LobbyOutcome outcome;
        outcome.errorCode = ERROR_INVALID_PARAMETERS;
        return outcome;
    }
    return Run(claims, command, handler, params);
}

// "the effects" is only a label for the log, and the handler is given no keys. The list comes back
// in the outcome's reply.
LobbyOutcome LobbyService::PlayerEffects(const AccessClaims& claims) {
    return Run(claims, "the effects", &LobbyEffectHandlers::ListEffects, WireObject());
}

// "upe" is not in the command table, so Handle answers it with code 19, and this method is the way
// to its handler. The same holds for the commands of the six methods that follow. Each still gets
// the account check and the transaction of Run.
LobbyOutcome LobbyService::UsePlayerEffect(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "upe", &LobbyEffectHandlers::UseEffect, params);
}

LobbyOutcome LobbyService::CreateTemporaryPrefab(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "sitp", &LobbyContentHandlers::CreateTemporaryPrefab, params);
}

LobbyOutcome LobbyService::TemporaryPrefab(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "tnis", &LobbyContentHandlers::GetTemporaryPrefab, params);
}

LobbyOutcome LobbyService::UsePetEffect(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "upte", &LobbyEffectHandlers::UsePetEffect, params);
}

LobbyOutcome LobbyService::ClearPlayerEffect(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "cpe", &LobbyEffectHandlers::ClearEffect, params);
}

LobbyOutcome LobbyService::UseRoomEffect(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "ure", &LobbyEffectHandlers::UseRoomEffect, params);
}

LobbyOutcome LobbyService::UseRoomItem(const AccessClaims& claims, const WireObject& params) {
    return Run(claims, "uri", &LobbyEffectHandlers::UseRoomItem, params);
}

// The one path by which handlers run. It ends in one of three ways: committed with the handler's
// reply and pushes, refused with the handler's code, or failed with code 21. The handler runs with
// the store's lock held, so it must work through request.store and not call service methods that
// lock.
LobbyOutcome LobbyService::Run(const AccessClaims& claims, const std::string& command, Handler handler,
                               const WireObject& params) {
    LobbyOutcome outcome;
    // Taken ahead of the transaction, so that the transaction ends, by commit or rollback, while
    // the lock is still held.
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<AccountRow> account = mStore.FindAccount(claims.actorId);
        // Both ids must match the stored account. A token whose actor exists under another profile
        // gets code 17, just like an unknown actor.
        if (!account || account->profileId != claims.profileId) {
            outcome.errorCode = ERROR_USER_NOT_FOUND;
            return outcome;
        }
        // The handler works on references. Changes to account stay in memory unless the handler
        // stores them, because Run does not write the row back. The time is read once, so all uses
        // of nowMs in a request agree.
        LobbyRequest request{*this, mStore, mPrices, claims, *account, params, mClock(), outcome};
        handler(request);
        // Leaving without Commit rolls back what the handler wrote before it failed. Fail drops
        // the reply itself, so the pushes are what is left to clear.
        if (outcome.errorCode != 0) {
            // A refused request changes nothing.
            outcome.pushes.clear();
            return outcome;
        }
        // The outcome is returned only after this, so no reply or push tells of a change that was
        // not stored.
        transaction.Commit();
    } catch (const SqliteError& fault) {
        LogError("lobby: \"{}\" of actor {} fails: {}", command, claims.actorId, fault.what());
        // Starts afresh because the handler may already have filled the outcome: a reply and two
        // pushes followed by a failing commit become code 21 alone.
        outcome = LobbyOutcome();
        outcome.errorCode = ERROR_DATABASE;
    } catch (const std::exception& failure) {
        // Any other fault of a handler ends that request alone, rolled back, with the error return.
        LogError("lobby: \"{}\" of actor {} failed: {}", command, claims.actorId, failure.what());
        // The store need not be at fault here, but the client gets the same code 21 as for a store
        // error.
        outcome = LobbyOutcome();
        outcome.errorCode = ERROR_DATABASE;
    }
    return outcome;
}

// Without a service platform the note is dropped, not kept for later.
void LobbyService::NoteAvatarSaved(int32_t actorId, int64_t savedOn) const {
    if (mSocial) {
        mSocial->NoteAvatarSaved(actorId, savedOn);
    }
}

// After a save at 1000, a clock reading of 990 gives 1001 and one of 1500 gives 1500. The rise
// holds only if previous is the creation's last stored time.
int64_t LobbyService::NextModificationTime(int64_t previous) const {
    return std::max(mClock(), previous + 1);
}

}  // namespace tl::backend

/*
 * Asks the server for one creation by its id and builds a value object from the reply. FillParams
 * keeps the id in a member, ValidateCommand accepts a reply only when it echoes that id, and the
 * parsing step then fills the object. Since the member holds one id, a later FillParams changes
 * which reply is accepted. The ParseReply methods return an object whose kind goes with
 * contentGroup(), while the ProcessResponse methods hand their result over directly. Shared
 * parsers in UserContentParser may be unset and are tested before use.
 */
#include "client/online/connections/sfs/extension/lobby/ContentDetailsRequests.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Stands in for "wdv" when a vehicle reply does not carry it.
constexpr int32_t DEFAULT_WEAPON_DATA_VERSION = 1;
// Sent in place of a home id when only the owner is known.
constexpr int32_t SELECTED_HOME_ANY = -1;
constexpr const char* PET_ACTIONS_STAT = "PetActions";

// The country of a region number of the game parameter "countryList"; empty for a number that it lacks.
std::string CountryOfRegionNumber(int32_t number) {
    // The collection is keyed by country with the number as its value, so the lookup runs
    // backwards: with an entry "XX" = 7, the number 7 gives "XX". Before the game parameters are
    // loaded, the result is empty too.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (!parameters || !parameters->pCountryList) {
        return std::string();
    }
    return parameters->pCountryList->GetKeyBasedOnValue(number).value_or("");
}

// The presence of the key is tested first, so a reply that lacks it never matches, not even when
// the id asked for is 0.
bool EchoesId(const WireObject& reply, const char* key, int32_t id) {
    return reply.containsKey(key) && reply.getInt(key) == id;
}

}  // namespace

void GetBattleLevelExchange::FillParams(WireObject& params, const Value& args) {
    mLevelId = args[0].asInt();
    const int32_t gameMode = args[1].asInt();
    // The group follows from the game mode: home mode gives the home group, every other mode the
    // level group. It is kept because ParseReply and contentGroup() depend on it after the reply
    // arrives.
    mGroup =
        gameMode == HOME_GAME_MODE ? ContentGroup::CONTENT_GROUP_HOME->value : ContentGroup::CONTENT_GROUP_LEVEL->value;
    params.putInt("d", mLevelId);
    params.putInt("g", gameMode);
    params.putInt("t", mGroup);
}

bool GetBattleLevelExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mLevelId);
}

Ref<UserContentValueObject> GetBattleLevelExchange::ParseReply(const WireObject& reply) {
    // The object's type is chosen by the group that was asked for, not by anything in the reply. A
    // home is also an arena object, so the fields below are filled the same way for both.
    Ref<UserArenaValueObject> world = mGroup == ContentGroup::CONTENT_GROUP_HOME->value
                                          ? Ref<UserArenaValueObject>(New<UserHomeValueObject>())
                                          : New<UserArenaValueObject>();
    world->ContentId = reply.getInt("lid");
    world->OwnerId = reply.getInt("u");
    world->ContentName = reply.getText("ln");
    world->ContentVersion = reply.getInt("lv");
    world->ContentSocialRegion = reply.getText("sr");
    world->Deleted = reply.getBool("del");
    // Here and for "gr" and "cr", a missing key leaves the new object's own default in place
    // instead of writing a value read from nothing.
    if (reply.containsKey("mo")) {
        world->ModifiedOn = reply.getDouble("mo");
    }
    if (reply.containsKey("gr")) {
        world->GameModeRecords = GameUserRecordDataCollection::FromSfsObject(reply.getObject("gr"));
    }
    if (reply.containsKey("cr")) {
        world->GameModeClearRate = reply.getInt("cr");
    }
    // The voxels, items and scenery always come from the blob.
    world->ChunkData.reset();
    return world;
}

Ref<ContentGroup> GetBattleLevelExchange::contentGroup() const {
    return ContentGroup::GetByValue(mGroup);
}

void GetVehicleContentSelectorExchange::FillParams(WireObject& params, const Value& args) {
    mVehicleId = args[0].asInt();
    params.putInt("vid", mVehicleId);
}

bool GetVehicleContentSelectorExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "vid", mVehicleId);
}

// No new object is made: the vehicle already held in the user's collection is changed in place and
// returned. The result holds no vehicle when there is no user or the collection does not know the
// id.
Value GetVehicleContentSelectorExchange::ProcessResponse(const WireObject& reply) {
    const Ref<UserModel>& user = GameModels::pUser;
    Ref<UserVehicleValueObject> robot = user ? user->Content->Vehicles->GetVehicle(mVehicleId) : nullptr;
    std::optional<Bytes> itemBar = SFSObjectHelper::getBytes(reply, "is");
    // Missing or empty bytes leave the stored item bar as it is, so such a reply cannot wipe it.
    if (robot && itemBar && !itemBar->empty()) {
        robot->ItemSelectorData = std::move(*itemBar);
    }
    return Value(robot);
}

// The arguments are (vehicle id, flag for "w", result function); the function is optional.
void GetVehicleExchange::FillParams(WireObject& params, const Value& args) {
    mVehicleId = args[0].asInt();
    mResult = args[2].asObjectOf<ExchangeResultFunction>();
    params.putInt("d", mVehicleId);
    params.putBool("w", args[1].asBool());
}

// The id goes out as "d" but comes back as "f".
bool GetVehicleExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "f", mVehicleId);
}

Value GetVehicleExchange::ProcessResponse(const WireObject& reply) {
    if (!UserContentParser::VehicleParser) {
        return Value();
    }
    Ref<UserVehicleValueObject> robot = UserContentParser::VehicleParser->ParseEntry(reply);
    // Set after ParseEntry, so the region under "c" is the one that stays.
    robot->ContentSocialRegion = UserContentParser::RegionOf(reply, "c");
    // The function is taken out of the member before it is called. It therefore runs once per
    // request, and if it sends another request from inside, the function stored for that one is
    // not cleared afterwards.
    if (Ref<ExchangeResultFunction> result = std::exchange(mResult, nullptr); result && result->function) {
        result->function(Value(robot));
    }
    return Value(robot);
}

void GetPrefabDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mPrefabId = args[0].asInt();
    // The group may be passed as an object or as its number; the number is tried only when there
    // is no object.
    mGroup = args[1].asObjectOf<ContentGroup>();
    if (!mGroup) {
        mGroup = ContentGroup::GetByValue(args[1].asInt());
    }
    params.putInt("lid", mPrefabId);
    // Read through contentGroup() and not from mGroup, because the member may be null and the
    // method then falls back to the vehicle prefab group.
    params.putInt("g", contentGroup()->value);
}

bool GetPrefabDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mPrefabId);
}

Ref<UserContentValueObject> GetPrefabDetailsExchange::ParseReply(const WireObject& reply) {
    // A detail reply carries what a list entry does; a reply without a group is of the group asked for.
    const Ref<PrefabListParser> parser =
        UserContentParser::PrefabParser ? UserContentParser::PrefabParser : New<PrefabListParser>();
    Ref<UserPrefabValueObject> prefab = parser->ParserEntry(reply);
    // Filled in after parsing, because ParserEntry sees only the reply and cannot know which group
    // was requested.
    if (!reply.containsKey("g")) {
        prefab->ActualContentGroup = contentGroup()->value;
    }
    return prefab;
}

Ref<ContentGroup> GetPrefabDetailsExchange::contentGroup() const {
    return mGroup ? mGroup : ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB;
}

void GetVehicleDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mVehicleId = args[0].asInt();
    params.putInt("vid", mVehicleId);
}

bool GetVehicleDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "vid", mVehicleId);
}

// The order matters in places: the weapon bytes and their version must be set before they are
// parsed into placed items, and the stats are calculated only after the chassis, weapons and
// passive skills are in. The cache update comes last, so it receives the complete vehicle.
Ref<UserContentValueObject> GetVehicleDetailsExchange::ParseReply(const WireObject& reply) {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = reply.getInt("vid");
    robot->ContentName = reply.getText("vn");
    robot->ChassisCatalogId = reply.getText("bdc");
    // Without "rsi" the skin id keeps the object's default, so a vehicle with no skin sent is not
    // given the id 0 by this line.
    if (reply.containsKey("rsi")) {
        robot->ChassisSkinUniqueId = reply.getInt("rsi");
    }
    robot->ChunkData = SFSObjectHelper::getBytes(reply, "cnd");
    robot->ChunkDataVersion = reply.getInt("j");
    robot->setChassisColors(UserContentParser::ColoursOf(reply, "bc"));
    robot->setWeaponColors(UserContentParser::ColoursOf(reply, "wc"));
    if (reply.containsKey("ebc")) {
        robot->setEditorBackgroundColors(UserContentParser::ColoursOf(reply, "ebc"));
    }
    robot->ContentVersion = reply.getInt("vv");
    // The version decides how the bytes of "wd" are read below: a reply without "wdv" is parsed as
    // version 1, one with "wdv" = 3 as version 3.
    robot->WeaponDataVersion = reply.containsKey("wdv") ? reply.getInt("wdv") : DEFAULT_WEAPON_DATA_VERSION;
    robot->TempWeaponData = SFSObjectHelper::getBytes(reply, "wd");
    robot->ParsedWeaponData = UserContentParser::PlacedItemsOf(robot->TempWeaponData, robot->WeaponDataVersion);
    robot->ParsedPassiveSkills = VehicleListParser::ParsePassiveSkills(reply, "ps");
    robot->OwnerId = reply.getInt("oid");
    robot->OwnerName = reply.getText("on");
    // The region comes as a number under "hr" here and is turned into a country; level and home
    // replies go through RegionOf with "sr" instead. An unknown number gives an empty region.
    robot->ContentSocialRegion = CountryOfRegionNumber(reply.getInt("hr"));
    robot->OwnerLevel = reply.getInt("ol");
    robot->OwnerProfileId = reply.getText("pd");
    robot->Deleted = reply.getBool("del");
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, robot);
    }
    robot->LayoutId = reply.getText("laid");
    robot->ModifiedOn = reply.getDouble("mo");
    robot->CreatedOn = reply.getDouble("co");
    // A missing key leaves the camera data untouched, while a key that yields no bytes sets it to
    // empty data.
    if (reply.containsKey("ecd")) {
        robot->setCameraData(SFSObjectHelper::getBytes(reply, "ecd").value_or(Bytes()));
    }
    robot->CalculateStats();
    UserContentCacheUpdater::UpdateUserContentValueObject(robot);
    return robot;
}

Ref<ContentGroup> GetVehicleDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_VEHICLE;
}

void GetLevelDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mContentId = args[0].asInt();
    params.putInt("lid", mContentId);
}

bool GetLevelDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mContentId);
}

// Fills the fields that world and home replies have in common; the home's ParseReply calls it as
// well, so a change here affects both. "cp" is optional, and without it Public keeps its default.
void GetLevelDetailsExchange::ParseArenaBase(const WireObject& reply, UserArenaValueObject& world) {
    world.ContentId = reply.getInt("lid");
    world.OwnerId = reply.getInt("u");
    world.OwnerName = reply.getText("cn");
    world.ContentName = reply.getText("ln");
    world.ModifiedOn = reply.getDouble("mo");
    world.CreatedOn = reply.getDouble("co");
    world.OwnerProfileId = reply.getText("pd");
    world.ContentVersion = reply.getInt("lv");
    world.ContentSocialRegion = UserContentParser::RegionOf(reply, "sr");
    world.Deleted = reply.getBool("del");
    if (reply.containsKey("cp")) {
        world.Public = reply.getBool("cp");
    }
}

Ref<UserContentValueObject> GetLevelDetailsExchange::ParseReply(const WireObject& reply) {
    auto world = New<UserArenaValueObject>();
    ParseArenaBase(reply, *world);
    if (reply.containsKey("ol")) {
        world->OwnerLevel = reply.getInt("ol");
    }
    if (reply.containsKey("cr")) {
        world->GameModeClearRate = reply.getInt("cr");
    }
    // The rooms where the world is played now: "u" the room, "gm" its mode, "nop" its players.
    if (reply.containsKey("ag")) {
        // Rooms take their id, version, region and name from the world, so ParseArenaBase must
        // have run before this. Entries with "nop" 3 and 5 give two rooms of the same world, with
        // 3 and 5 players. An empty "ag" sets an empty list, while a missing one leaves
        // ActiveAggregates untouched.
        std::vector<Ref<GameInstanceAggregate>> rooms;
        for (const WireValue& element : reply.getArray("ag")) {
            const WireObject& entry = element.asObject();
            auto room = New<GameInstanceAggregate>();
            room->Setup(entry.getText("u"), world->ContentId, world->ContentVersion, world->ContentSocialRegion,
                        entry.getInt("gm"), world->ContentName);
            room->setNumberOfPlayers(entry.getInt("nop"));
            rooms.push_back(room);
        }
        world->ActiveAggregates = std::move(rooms);
    }
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, world);
    }
    return world;
}

Ref<ContentGroup> GetLevelDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_LEVEL;
}

// The request names the pet with "id", but the reply echoes it as "lid", which is the key that
// ValidateCommand checks.
void GetPetDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mPetId = args[0].asInt();
    params.putInt("id", mPetId);
}

bool GetPetDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mPetId);
}

Ref<UserContentValueObject> GetPetDetailsExchange::ParseReply(const WireObject& reply) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = reply.getInt("lid");
    pet->ContentName = reply.getText("ln");
    pet->HasAccessories = reply.getBool("ha");
    pet->MoodId = reply.getInt("m");
    pet->ModifiedOn = reply.getDouble("mo");
    pet->CreatedOn = reply.getDouble("co");
    pet->OwnerId = reply.getInt("u");
    pet->OwnerName = reply.getText("cn");
    pet->OwnerProfileId = reply.getText("pd");
    pet->ContentVersion = reply.getInt("lv");
    pet->ContentSocialRegion = CountryOfRegionNumber(reply.getInt("hr"));
    pet->OwnerLevel = reply.getInt("cl");
    // Short keys differ between replies: "c" holds the colours here but the region in the
    // GetVehicleExchange reply, and the owner's level is "cl" here but "ol" for vehicles and
    // worlds.
    pet->Colors = UserContentParser::ColoursOf(reply, "c");
    pet->CatalogUniqueId = reply.getInt("i");
    pet->Level = reply.getInt("l");
    pet->Xp = reply.getDouble("xp");
    if (reply.containsKey("ecd")) {
        pet->setCameraData(SFSObjectHelper::getBytes(reply, "ecd").value_or(Bytes()));
    }
    if (reply.containsKey("pa")) {
        // The new pet may have no collection yet, so one is made before the count is added. With
        // "pa" = 12 it then holds "PetActions" = 12 until the statistics are parsed.
        if (!pet->Stats) {
            pet->Stats = New<KeyValueCollection>();
        }
        pet->Stats->AddValue(PET_ACTIONS_STAT, reply.getInt("pa"));
    }
    // The statistics come last: a count that they carry is the server's own.
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, pet);
    }
    return pet;
}

Ref<ContentGroup> GetPetDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_PETS;
}

void GetPhotoDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mPhotoId = args[0].asInt();
    params.putInt("lid", mPhotoId);
}

bool GetPhotoDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mPhotoId);
}

Ref<UserContentValueObject> GetPhotoDetailsExchange::ParseReply(const WireObject& reply) {
    auto photo = New<UserPhotoValueObject>();
    photo->ContentId = reply.getInt("lid");
    photo->ContentName = reply.getText("ln");
    photo->ModifiedOn = reply.getDouble("mo");
    photo->CreatedOn = reply.getDouble("co");
    photo->ContentVersion = reply.getInt("lv");
    photo->Deleted = reply.getBool("del");
    photo->OwnerId = reply.getInt("u");
    photo->OwnerName = reply.getText("cn");
    photo->OwnerLevel = reply.getInt("cl");
    photo->OwnerProfileId = reply.getText("pd");
    photo->ContentSocialRegion = CountryOfRegionNumber(reply.getInt("hr"));
    // Public is overwritten only when the server sends the flag.
    if (reply.containsKey("cp")) {
        photo->Public = reply.getBool("cp");
    }
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, photo);
    }
    // The cache gets the photo after its statistics are parsed, so it never sees a half-filled one
    // from here.
    UserContentCacheUpdater::UpdateUserContentValueObject(photo);
    return photo;
}

Ref<ContentGroup> GetPhotoDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_PHOTO;
}

Ref<UserContentValueObject> GetHomeDetailsExchange::ParseReply(const WireObject& reply) {
    auto home = New<UserHomeValueObject>();
    ParseArenaBase(reply, *home);
    // "se" is the one field that a home reply adds to the common arena fields.
    home->Selected = reply.getBool("se");
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, home);
    }
    return home;
}

Ref<ContentGroup> GetHomeDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_HOME;
}

// The home's id is not known yet, so the request carries -1 as "lid" and the owner as "a". For
// owner 55 it sends "lid" = -1 and "a" = 55.
void GetSelectedHomeDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mOwnerId = args[0].asInt();
    params.putInt("lid", SELECTED_HOME_ANY);
    params.putInt("a", mOwnerId);
}

// Matched on the owner under "u": the "lid" that was sent is only a placeholder, so it cannot
// serve to recognise the reply.
bool GetSelectedHomeDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "u", mOwnerId);
}

void GetBlockPaintingDetailsExchange::FillParams(WireObject& params, const Value& args) {
    mPaintingId = args[0].asInt();
    params.putInt("lid", mPaintingId);
}

bool GetBlockPaintingDetailsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mPaintingId);
}

// Unlike the photo reply, this one is read without a public flag or statistics; the cache update
// still waits until all fields are set.
Ref<UserContentValueObject> GetBlockPaintingDetailsExchange::ParseReply(const WireObject& reply) {
    auto painting = New<UserBlockPaintingValueObject>();
    painting->ContentId = reply.getInt("lid");
    painting->ContentName = reply.getText("ln");
    painting->ModifiedOn = reply.getDouble("mo");
    painting->CreatedOn = reply.getDouble("co");
    painting->ContentVersion = reply.getInt("lv");
    painting->Deleted = reply.getBool("del");
    painting->OwnerId = reply.getInt("u");
    painting->OwnerName = reply.getText("cn");
    painting->OwnerLevel = reply.getInt("cl");
    painting->OwnerProfileId = reply.getText("pd");
    painting->ContentSocialRegion = CountryOfRegionNumber(reply.getInt("hr"));
    UserContentCacheUpdater::UpdateUserContentValueObject(painting);
    return painting;
}

Ref<ContentGroup> GetBlockPaintingDetailsExchange::contentGroup() const {
    return ContentGroup::CONTENT_GROUP_BLOCK_PAINTING;
}

void GetPrefabChunkDataExchange::FillParams(WireObject& params, const Value& args) {
    mPrefabId = args[0].asInt();
    params.putInt("lid", mPrefabId);
}

bool GetPrefabChunkDataExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && EchoesId(params, "lid", mPrefabId);
}

// The prefab returned is partial: it has just its id, the chunk bytes and their version. Name,
// owner and group stay at their defaults, so it serves to supply chunk data, not to replace a
// prefab filled from a detail reply.
Value GetPrefabChunkDataExchange::ProcessResponse(const WireObject& reply) {
    auto prefab = New<UserPrefabValueObject>();
    prefab->ContentId = reply.getInt("lid");
    prefab->ChunkData = SFSObjectHelper::getBytes(reply, "d");
    prefab->ChunkDataVersion = reply.getInt("j");
    return Value(prefab);
}

}  // namespace tl

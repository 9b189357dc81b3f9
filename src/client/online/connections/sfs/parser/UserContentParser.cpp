/*
 * Turns wire objects and packed bytes into value objects for robots, worlds, prefabs and photos.
 * Initialize creates the shared parsers; the list parsers then read full entries, while
 * ParseGenericObject reads the form used by the voting pairs, taking the kind's own fields from
 * ParseSpecificObjectData and adding the common ones. Both paths hand the finished object to the
 * shared StatsParser, and skip that step while it is unset. Byte fields that fail to decode are
 * logged and dropped, so one bad colour or item list does not cost the whole entry; a robot
 * summary is stricter and yields null.
 */
#include "client/online/connections/sfs/parser/UserContentParser.h"

#include <algorithm>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Zlib.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/Utils.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Used when an entry has no "wdv" key; the version decides how the placed-item bytes are read.
constexpr int32_t DEFAULT_WEAPON_DATA_VERSION = 1;
constexpr int32_t NO_SKIN = -1;
// A summary's texts are ids; anything longer is not a summary.
constexpr int32_t MAX_SUMMARY_TEXT_BYTES = 1024;

// Takes the slot count of the last catalog level, not that of a particular user. A missing catalog
// or level gives 0, and a negative count is raised to 0 before the cast, which would otherwise
// turn it into a huge size.
size_t PassiveSkillSlots() {
    const Ref<UserLevelsCatalogItemCollection>& levels = CatalogsModel::pUserLevelsCatalog;
    Ref<UserLevelCatalogItemValueObject> last = levels ? levels->GetLastLevel() : nullptr;
    return static_cast<size_t>(std::max(0, last ? last->AvailablePassiveSkillSlots : 0));
}

// A length of summary bytes that must still be there.
size_t SummaryLength(ByteArray& input, int32_t limit) {
    const int32_t length = input.readInt();
    // Checked while still signed, since -1 cast to size_t would become enormous. With a limit of
    // 1024, a length of 1024 passes and 1025 throws.
    if (length < 0 || length > limit) {
        throw DecodeError("a robot summary field of " + std::to_string(length) + " bytes");
    }
    input.require(static_cast<size_t>(length), "a robot summary field");
    return static_cast<size_t>(length);
}

}  // namespace

// Merges into whatever statistics the content already has: names in the data are set, others stay.
// The liked flag is kept apart because it goes to HasLiked and is not a number to store.
void ContentStatsParser::ParseEntry(const WireObject& data, const Ref<UserContentValueObject>& content) const {
    if (!content) {
        return;
    }
    if (!content->Stats) {
        content->Stats = New<KeyValueCollection>(true);
    }
    for (const auto& [name, value] : data.getObject(KEY_STATS)) {
        // Values that are not numbers are skipped without a warning.
        if (name != KEY_HAS_LIKED && value.isNumber()) {
            content->Stats->SetKeyValue(name, value.asDouble());
        }
    }
    // Without the key, HasLiked keeps its earlier value instead of being reset to false.
    if (data.getObject(KEY_STATS).containsKey(KEY_HAS_LIKED)) {
        content->HasLiked = data.getObject(KEY_STATS).getBool(KEY_HAS_LIKED);
    }
}

// A missing key gives an empty region. Otherwise the text is lowercased, unlike in
// ParseGenericObject and the photo's ParseSpecificObjectData, which keep it as sent.
std::string UserContentParser::RegionOf(const WireObject& data, const char* key) {
    if (!data.containsKey(key)) {
        return std::string();
    }
    return Text::ToLowerAscii(data.getText(key));
}

// No value means that there are no usable colours, whether the key is absent, the bytes are empty
// or the list is malformed; only the last case is logged.
std::optional<std::vector<uint32_t>> UserContentParser::ColoursOf(const WireObject& data, const char* key) {
    std::optional<Bytes> bytes = SFSObjectHelper::getBytes(data, key);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    ByteArray input(std::move(*bytes));
    try {
        return Utils::ColorFromBytearray(&input);
    } catch (const DecodeError& fault) {
        LogWarn("a colour list under \"{}\" does not read: {}", key, fault.what());
        return std::nullopt;
    }
}

// The version must belong to the same bytes, so callers settle WeaponDataVersion before calling.
// Absent, empty and unreadable data all give an empty list.
std::vector<Ref<BaseVoxelMeshValueObject>> UserContentParser::PlacedItemsOf(const std::optional<Bytes>& bytes,
                                                                            int32_t version) {
    if (!bytes || bytes->empty()) {
        return {};
    }
    Result<MeshParser::Records> records = MeshParser::Import(*bytes, version);
    if (!records) {
        LogWarn("a placed-item list does not read: {}", records.error());
        return {};
    }
    return std::move(records).value();
}

// Has to run before these parsers are used. StatsParser is the one whose absence is tolerated:
// entries parsed without it simply carry no statistics.
void UserContentParser::Initialize() {
    VehicleParser = New<VehicleListParser>();
    ArenaParser = New<LevelListParser>();
    PrefabParser = New<PrefabListParser>();
    PhotoParser = New<PhotoListParser>();
    StatsParser = New<ContentStatsParser>();
}

// The fallback for content of no particular kind: a plain object that ParseGenericObject fills
// with the common fields.
Ref<UserContentValueObject> UserContentParser::ParseSpecificObjectData(const WireObject&) const {
    return New<UserContentValueObject>();
}

// The keys differ from those of the list entries: the id is under "id" here, but under "f" for a
// robot, "lid" for a world or prefab and "p" for a photo. Common fields are written after the
// specific ones and so win where both set the same field.
Ref<UserContentValueObject> UserContentParser::ParseGenericObject(const WireObject& data) const {
    Ref<UserContentValueObject> content = ParseSpecificObjectData(data);
    content->ContentId = data.getInt("id");
    content->ContentName = data.getText("n");
    content->ContentVersion = data.getInt("j");
    content->LayoutId = data.getText("l");
    // The voting pairs send the site of each creation's picture as it is stored, under "k" whatever the kind.
    if (content->ContentSocialRegion.empty()) {
        content->ContentSocialRegion = data.getText("k");
    }
    if (StatsParser) {
        StatsParser->ParseEntry(data, content);
    }
    return content;
}

// Reads one world from a level list. The site comes from "sr" and passes through RegionOf, so it
// ends up in lower case.
Ref<UserArenaValueObject> LevelListParser::ParseEntry(const WireObject& data) const {
    auto world = New<UserArenaValueObject>();
    world->ContentId = data.getInt("lid");
    world->OwnerId = data.getInt("u");
    world->OwnerName = data.getText("cn");
    world->ContentName = data.getText("ln");
    world->ModifiedOn = data.getDouble("mo");
    world->CreatedOn = data.getDouble("co");
    world->OwnerProfileId = data.getText("pd");
    world->ContentVersion = data.getInt("lv");
    world->ContentSocialRegion = UserContentParser::RegionOf(data, "sr");
    if (UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(data, world);
    }
    return world;
}

// Keeps the order of the input and yields one world for each element.
std::vector<Ref<UserArenaValueObject>> LevelListParser::PaserLevelList(const WireValue::Array& data) const {
    std::vector<Ref<UserArenaValueObject>> worlds;
    for (const WireValue& entry : data) {
        worlds.push_back(ParseEntry(entry.asObject()));
    }
    return worlds;
}

// Splits a comma-separated text into ids and pads the result with zeros up to the slot count. With
// "12,5" and four slots, the loop takes 12 from position 0 and 5 from position 3, then stops at 5,
// past the text's size of 4; padding gives 12, 5, 0, 0. The result is never null.
std::shared_ptr<std::vector<int32_t>> VehicleListParser::ParsePassiveSkills(const WireObject& data, const char* key) {
    auto skills = std::make_shared<std::vector<int32_t>>();
    if (data.containsKey(key)) {
        const std::string& text = data.getText(key);
        size_t start = 0;
        // The comparison includes the size itself so that an empty piece after a trailing comma
        // still counts: "12," yields two entries.
        while (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            // A piece that does not read as a number becomes 0, which keeps the later skills in
            // their slots.
            skills->push_back(ToInt32(TextToNumber(text.substr(start, end - start)).value_or(0)));
            start = end + 1;
        }
    }
    const size_t slots = PassiveSkillSlots();
    // Only ever lengthens the list; skills beyond the slot count are kept.
    if (skills->size() < slots) {
        skills->resize(slots, 0);
    }
    return skills;
}

// Reads a full robot entry. Optional keys are tested with containsKey where a missing value must
// differ from a plain read: no skin is -1, no weapon version is 1 and no "cp" means public.
Ref<UserVehicleValueObject> VehicleListParser::ParseEntry(const WireObject& data) const {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = data.getInt("f");
    robot->OwnerId = data.getInt("a");
    robot->OwnerProfileId = data.getText("pd");
    robot->ContentSocialRegion = UserContentParser::RegionOf(data, "k");
    robot->ChassisCatalogId = data.getText("r");
    robot->ChassisSkinUniqueId = data.containsKey("rsi") ? data.getInt("rsi") : NO_SKIN;
    robot->ChunkData = SFSObjectHelper::getBytes(data, "h");
    robot->ChunkDataVersion = data.getInt("j");
    robot->ContentName = data.getText("n");
    robot->ContentVersion = data.getInt("vv");
    robot->WeaponDataVersion = data.containsKey("wdv") ? data.getInt("wdv") : DEFAULT_WEAPON_DATA_VERSION;
    robot->TempWeaponData = SFSObjectHelper::getBytes(data, "m");
    // Depends on the two assignments above it. The raw bytes stay in TempWeaponData beside the
    // parsed records.
    robot->ParsedWeaponData = UserContentParser::PlacedItemsOf(robot->TempWeaponData, robot->WeaponDataVersion);
    robot->setChassisColors(UserContentParser::ColoursOf(data, "bc"));
    robot->setWeaponColors(UserContentParser::ColoursOf(data, "wc"));
    robot->ParsedPassiveSkills = ParsePassiveSkills(data, "ps");
    robot->LayoutId = data.getText("laid");
    robot->ModifiedOn = data.getDouble("mo");
    robot->CreatedOn = data.getDouble("co");
    // Without the key the field is left as the object was created; with the key but no bytes it
    // becomes an empty byte list. The camera data below follows the same rule.
    if (data.containsKey("is")) {
        robot->ItemSelectorData = SFSObjectHelper::getBytes(data, "is").value_or(Bytes());
    }
    if (data.containsKey("ebc")) {
        robot->setEditorBackgroundColors(UserContentParser::ColoursOf(data, "ebc"));
    }
    if (data.containsKey("ecd")) {
        robot->setCameraData(SFSObjectHelper::getBytes(data, "ecd").value_or(Bytes()));
    }
    robot->Public = data.containsKey("cp") ? data.getBool("cp") : true;
    // Takes no arguments, so the chassis, weapon and skill fields are filled beforehand. Move new
    // fields that it may depend on above this call.
    robot->CalculateStats();
    if (StatsParser) {
        StatsParser->ParseEntry(data, robot);
    }
    return robot;
}

std::vector<Ref<UserVehicleValueObject>> VehicleListParser::ParseVehicleList(const WireValue::Array& data) const {
    std::vector<Ref<UserVehicleValueObject>> robots;
    for (const WireValue& entry : data) {
        robots.push_back(ParseEntry(entry.asObject()));
    }
    return robots;
}

// Supplies just the robot's look and build for ParseGenericObject, which adds id, name, version
// and statistics. CalculateStats is not called on this path.
Ref<UserContentValueObject> VehicleListParser::ParseSpecificObjectData(const WireObject& data) const {
    auto robot = New<UserVehicleValueObject>();
    robot->WeaponDataVersion = data.containsKey("wdv") ? data.getInt("wdv") : DEFAULT_WEAPON_DATA_VERSION;
    robot->TempWeaponData = SFSObjectHelper::getBytes(data, "m");
    robot->ParsedWeaponData = UserContentParser::PlacedItemsOf(robot->TempWeaponData, robot->WeaponDataVersion);
    robot->setChassisColors(UserContentParser::ColoursOf(data, "bc"));
    robot->setWeaponColors(UserContentParser::ColoursOf(data, "wc"));
    robot->ChassisCatalogId = data.getText("r");
    robot->ChunkData = SFSObjectHelper::getBytes(data, "h");
    robot->ChunkDataVersion = data.getInt("j");
    // Unlike ParseEntry, this leaves the skin at the object's own default when the key is absent.
    if (data.containsKey("rsi")) {
        robot->ChassisSkinUniqueId = data.getInt("rsi");
    }
    return robot;
}

// Unpacks a compressed robot summary. The inflated bytes hold, in this order, the chunk length and
// chunk, the chunk version, the layout id and the chassis id each behind a length, the skin, and
// the colour length and colours. Null is returned for empty, uninflatable or truncated input.
Ref<UserVehicleValueObject> VehicleListParser::FromBytearray(Bytes& data) const {
    if (data.empty()) {
        return nullptr;
    }
    // The limit bounds the memory that a small compressed input can expand to.
    Result<Bytes> inflated = ZlibInflate(data, SUMMARY_INFLATE_LIMIT);
    // The caller's bytes are consumed here, even if inflating failed, so the same buffer cannot be
    // parsed twice.
    data.clear();
    if (!inflated) {
        LogWarn("a robot summary does not inflate: {}", inflated.error());
        return nullptr;
    }
    auto robot = New<UserVehicleValueObject>();
    try {
        ByteArray input(std::move(inflated).value());
        const size_t chunkLength = SummaryLength(input, static_cast<int32_t>(SUMMARY_INFLATE_LIMIT));
        Bytes chunk = input.readBytes(chunkLength);
        const int32_t chunkVersion = input.readInt();
        // The inner call runs first and moves the input past the length, so that readUTFBytes
        // starts at the text itself.
        std::string layout = input.readUTFBytes(SummaryLength(input, MAX_SUMMARY_TEXT_BYTES));
        std::string body = input.readUTFBytes(SummaryLength(input, MAX_SUMMARY_TEXT_BYTES));
        const int32_t skin = input.readInt();
        const size_t colourLength = SummaryLength(input, static_cast<int32_t>(SUMMARY_INFLATE_LIMIT));
        std::optional<std::vector<uint32_t>> colours;
        // A length of 0 leaves the colours without a value, which is passed on to setChassisColors
        // as it is.
        if (colourLength > 0) {
            ByteArray colourBytes(input.readBytes(colourLength));
            colours = Utils::ColorFromBytearray(&colourBytes);  // a list that does not read fails the summary
        }
        // Filled only once everything has been read: a summary cut short leaves no half robot.
        if (chunkLength > 0) {
            // With a length of 0 the field stays untouched, so no chunk remains distinct from an
            // empty one.
            robot->ChunkData = std::move(chunk);
        }
        robot->ChunkDataVersion = chunkVersion;
        robot->LayoutId = layout;
        robot->ChassisCatalogId = std::move(body);
        robot->ChassisSkinUniqueId = skin;
        robot->setChassisColors(std::move(colours));
    } catch (const DecodeError& fault) {
        LogWarn("a robot summary is cut short: {}", fault.what());
        return nullptr;
    }
    return robot;
}

// Reads one photo from a list. Its version is under "v", whereas robots use "vv" and worlds and
// prefabs use "lv".
Ref<UserPhotoValueObject> PhotoListParser::ParserEntry(const WireObject& data) const {
    auto photo = New<UserPhotoValueObject>();
    photo->ContentId = data.getInt("p");
    photo->OwnerId = data.getInt("a");
    photo->ContentSocialRegion = UserContentParser::RegionOf(data, "k");
    photo->ContentName = data.getText("n");
    photo->ModifiedOn = data.getDouble("mo");
    photo->CreatedOn = data.getDouble("co");
    photo->OwnerProfileId = data.getText("pd");
    photo->ContentVersion = data.getInt("v");
    if (StatsParser) {
        StatsParser->ParseEntry(data, photo);
    }
    return photo;
}

// Sets the region before ParseGenericObject looks at it; a non-empty one is then kept there.
Ref<UserContentValueObject> PhotoListParser::ParseSpecificObjectData(const WireObject& data) const {
    auto photo = New<UserPhotoValueObject>();
    // The voting pairs send the site as it is stored.
    photo->ContentSocialRegion = data.getText("k");
    return photo;
}

// Shares most keys with the world entries of LevelListParser and adds the content group, the
// layout id and optional chunk data.
Ref<UserPrefabValueObject> PrefabListParser::ParserEntry(const WireObject& data) const {
    auto prefab = New<UserPrefabValueObject>();
    prefab->ContentId = data.getInt("lid");
    prefab->OwnerId = data.getInt("u");
    prefab->OwnerName = data.getText("cn");
    prefab->ContentName = data.getText("ln");
    prefab->ModifiedOn = data.getDouble("mo");
    prefab->CreatedOn = data.getDouble("co");
    prefab->OwnerProfileId = data.getText("pd");
    prefab->ContentVersion = data.getInt("lv");
    prefab->ContentSocialRegion = UserContentParser::RegionOf(data, "sr");
    prefab->ActualContentGroup = data.getInt("g");
    prefab->LayoutId = data.getText("pl");
    // The version is read only together with the bytes that it describes; without "d" both keep
    // their defaults.
    if (data.containsKey("d")) {
        prefab->ChunkData = SFSObjectHelper::getBytes(data, "d");
        prefab->ChunkDataVersion = data.getInt("j");
    }
    // Unlike a robot, for which a missing "cp" means public, a prefab keeps the object's own
    // default here and for "del".
    if (data.containsKey("cp")) {
        prefab->Public = data.getBool("cp");
    }
    if (data.containsKey("del")) {
        prefab->Deleted = data.getBool("del");
    }
    if (StatsParser) {
        StatsParser->ParseEntry(data, prefab);
    }
    return prefab;
}

// Reads only the group and the chunk bytes; the layout id comes from "l" in ParseGenericObject,
// not from "pl" as in a list entry.
Ref<UserContentValueObject> PrefabListParser::ParseSpecificObjectData(const WireObject& data) const {
    auto prefab = New<UserPrefabValueObject>();
    prefab->ActualContentGroup = data.getInt("g");
    prefab->ChunkData = SFSObjectHelper::getBytes(data, "d");
    return prefab;
}

}  // namespace tl

/*
 * Fills a new lobby with creations from the content folder, owned by a house account. SeedOnce
 * walks the compiled worlds, robots and prefabs, turns each file into a creation row, stamps it
 * with the owner and stores it with its picture. Worlds and robots are decoded from tagged blobs
 * by a table per kind, while prefab files are taken as they are. The account's existence marks the
 * work as done, so account and creations are written in one transaction.
 */
#include "backend/store/FeaturedCreations.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "backend/store/CreationBlobs.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Given to the house account and, through it, to each featured creation as its region.
constexpr const char* HOUSE_COUNTRY = "us";
// The compiled prefabs are prefab data in its older layout.
constexpr int32_t COMPILED_PREFAB_VERSION = 1;
// Blob entries: the chunk data and its version, and the rest as the save of the kind names them.
constexpr int8_t TAG_CHUNK = 0;
// Both chunk tags have the same meaning in worlds and robots, which lets ReadBlob handle them
// without a key.
constexpr int8_t TAG_CHUNK_VERSION = 1;

// How the value after a tag is laid out: a plain integer, a text with its own length, or an
// integer length followed by that many bytes.
enum class EntryType { Int, Text, Bytes };

// A null key is allowed only for tags 0 and 1, which ReadBlob sends to the row's own members; with
// another tag the null would be used as a field name.
struct BlobEntry {
    int8_t tag;
    EntryType type;
    const char* key;  // the save's key; null for the chunk entries
};

// The inverse of the blob writers: the world save's ("sis") and the robot save's ("si") keys by tag.
constexpr BlobEntry WORLD_ENTRIES[] = {
    {0, EntryType::Bytes, nullptr}, {1, EntryType::Int, nullptr},  {2, EntryType::Bytes, "m"},
    {3, EntryType::Int, "mdv"},     {4, EntryType::Text, "laid"},  {5, EntryType::Bytes, "fc"},
    {6, EntryType::Bytes, "sc"},    {7, EntryType::Int, "s"},      {8, EntryType::Int, "l"},
    {9, EntryType::Bytes, "is"},    {10, EntryType::Bytes, "ecd"}, {11, EntryType::Int, "fi"},
    {12, EntryType::Int, "wl"},     {13, EntryType::Int, "wfc"},   {15, EntryType::Int, "mi"},
};
// Tags are not shared between kinds: 7 is the number "s" in a world but the text "a" in a robot.
// Reading with the wrong table would lose the position in the stream.
constexpr BlobEntry ROBOT_ENTRIES[] = {
    {0, EntryType::Bytes, nullptr}, {1, EntryType::Int, nullptr},  {2, EntryType::Bytes, "l"},
    {3, EntryType::Int, "wdv"},     {4, EntryType::Text, "laid"},  {5, EntryType::Bytes, "wc"},
    {6, EntryType::Bytes, "bc"},    {7, EntryType::Text, "a"},     {8, EntryType::Int, "as"},
    {9, EntryType::Bytes, "is"},    {10, EntryType::Bytes, "ecd"},
};

// The result points into the constant table and is null for a tag that the kind does not have.
const BlobEntry* FindEntry(std::span<const BlobEntry> entries, int8_t tag) {
    auto found =
        std::find_if(entries.begin(), entries.end(), [tag](const BlobEntry& entry) { return entry.tag == tag; });
    return found == entries.end() ? nullptr : &*found;
}

// Reads one blob into a creation's chunk and fields; an empty byte field (an absent colour list) stays absent.
std::optional<CreationRow> ReadBlob(const Bytes& blob, std::span<const BlobEntry> entries) {
    try {
        ByteArray bytes(blob);
        // The version byte lies inside the zlib stream, so it can be read only after this.
        bytes.uncompress();
        if (bytes.readUnsignedByte() != CreationBlobs::BLOB_VERSION) {
            return std::nullopt;
        }
        CreationRow creation;
        while (bytes.bytesAvailable() > 0) {
            const BlobEntry* entry = FindEntry(entries, bytes.readByte());
            // The type of an unknown tag is unknown too, so its value cannot be skipped and the
            // whole blob is given up.
            if (!entry) {
                return std::nullopt;
            }
            if (entry->type == EntryType::Int) {
                const int32_t value = bytes.readInt();
                if (entry->tag == TAG_CHUNK_VERSION) {
                    creation.chunkVersion = value;
                } else {
                    creation.fields.putInt(entry->key, value);
                }
            } else if (entry->type == EntryType::Text) {
                creation.fields.putText(entry->key, bytes.readUTF());
            } else {
                const int32_t length = bytes.readInt();
                // A negative length reads as no bytes; cast directly, -1 would become an enormous
                // size.
                Bytes value = bytes.readBytes(static_cast<size_t>(std::max(length, 0)));
                // An empty chunk is kept here, and SeedOnce turns such a creation away.
                if (entry->tag == TAG_CHUNK) {
                    creation.chunk = std::move(value);
                } else if (!value.empty()) {
                    creation.fields.putBytes(entry->key, std::move(value));
                }
            }
        }
        return creation;
    } catch (const DecodeError& fault) {
        LogWarn("a compiled creation blob does not read: {}", fault.what());
        return std::nullopt;
    }
}

// "vehicle.robot.bolt" with the prefix "vehicle.robot." reads "Bolt", "canyon_bridge" "Canyon Bridge".
std::string DisplayName(const std::filesystem::path& file, std::string_view prefix) {
    // Needs a name at least as long as the prefix, which IsFeaturedFile has checked; substr throws
    // otherwise. Only the last extension is dropped, so dots within the name survive to become
    // spaces.
    std::string name = file.stem().string().substr(prefix.size());
    bool wordStart = true;
    for (char& letter : name) {
        if (letter == '_' || letter == '-' || letter == '.') {
            letter = ' ';
            wordStart = true;
        } else if (wordStart) {
            // A digit also uses up the word start: "bolt_2b" reads "Bolt 2b".
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            wordStart = false;
        }
    }
    return name;
}

// One source of featured creations. The extension carries its dot, because it is compared with
// what the path's extension() gives.
struct CompiledKind {
    const char* folder;
    const char* extension;
    /// The start of the file names of what players made with the game's tools; the rest of the name names it.
    std::string_view prefix;
    int32_t group;
};

// The compiled robots also hold the robots of characters, and the prefabs numbered builds without a name.
constexpr CompiledKind COMPILED_KINDS[] = {
    {"assets/worlds", ".world", "", CreationBlobs::GROUP_WORLD},
    {"assets/robots", ".vehicle", "vehicle.robot.", CreationBlobs::GROUP_ROBOT},
    {"assets/prefabs", ".prefab", "ktz_prefab_", CreationBlobs::GROUP_WORLD_PREFAB},
};

// The name must be longer than the prefix, which also makes the character after it exist. That
// character must be a letter: "ktz_prefab_bridge" passes, "ktz_prefab_12" does not.
bool IsFeaturedFile(const std::filesystem::path& file, const CompiledKind& kind) {
    const std::string stem = file.stem().string();
    return file.extension() == kind.extension && stem.size() > kind.prefix.size() && stem.starts_with(kind.prefix) &&
           std::isalpha(static_cast<unsigned char>(stem[kind.prefix.size()]));
}

std::vector<std::filesystem::path> CompiledFiles(const std::filesystem::path& contentDir, const CompiledKind& kind) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a missing folder yields no files instead of throwing, so a pack may
    // lack a kind.
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / kind.folder, error)) {
        if (entry.is_regular_file() && IsFeaturedFile(entry.path(), kind)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting before the cut makes the same files win each time.
    std::sort(files.begin(), files.end());
    files.resize(std::min(files.size(), FeaturedCreations::MAX_PER_KIND));
    return files;
}

// A file that does not open gives no bytes.
Bytes ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Prefabs take the default branch, so a new kind in COMPILED_KINDS that is not prefab data needs
// its own case.
std::optional<CreationRow> CreationOfFile(int32_t group, const Bytes& bytes) {
    switch (group) {
    case CreationBlobs::GROUP_WORLD:
        return FeaturedCreations::FromWorldBlob(bytes);
    case CreationBlobs::GROUP_ROBOT:
        return FeaturedCreations::FromRobotBlob(bytes);
    default:
        return FeaturedCreations::FromPrefabData(bytes);
    }
}

// The pack draws each creation's picture beside its file: "lobby_plaza.world" has "lobby_plaza.snapshot.png".
constexpr const char* PICTURE_SUFFIX = ".snapshot.png";
constexpr const char* PICTURE_FORMAT = "png";

// Runs after the creation is inserted, because the picture is filed under its new id. Without a
// picture file the creation stays featured and only a warning is logged.
void StorePicture(LobbyStore& store, const std::filesystem::path& file, int32_t group, int32_t creationId) {
    const std::filesystem::path picture = file.parent_path() / (file.stem().string() + PICTURE_SUFFIX);
    std::error_code error;
    if (!std::filesystem::is_regular_file(picture, error)) {
        LogWarn("the compiled creation {} has no picture", file.string());
        return;
    }
    store.PutPicture(std::string(CreationBlobs::TypeOfGroup(group)), creationId, PICTURE_FORMAT,
                     ReadFileBytes(picture));
}

// The actor id set here is the one that SeedOnce looks up to see whether it has run.
AccountRow HouseAccount(int64_t nowMs) {
    AccountRow house;
    house.actorId = FeaturedCreations::HOUSE_ACTOR_ID;
    house.profileId = FeaturedCreations::HOUSE_PROFILE_ID;
    house.name = FeaturedCreations::HOUSE_NAME;
    house.country = HOUSE_COUNTRY;
    house.joinTime = nowMs;
    house.modifiedOn = nowMs;
    return house;
}

}  // namespace

std::optional<CreationRow> FeaturedCreations::FromWorldBlob(const Bytes& blob) {
    return ReadBlob(blob, WORLD_ENTRIES);
}

std::optional<CreationRow> FeaturedCreations::FromRobotBlob(const Bytes& blob) {
    return ReadBlob(blob, ROBOT_ENTRIES);
}

// The bytes become the chunk unchecked, so this gives a row even for an empty file; SeedOnce
// filters that out by its empty chunk.
CreationRow FeaturedCreations::FromPrefabData(const Bytes& data) {
    CreationRow prefab;
    prefab.chunk = data;
    prefab.chunkVersion = COMPILED_PREFAB_VERSION;
    prefab.fields.putText("pl", "");
    return prefab;
}

int32_t FeaturedCreations::SeedOnce(LobbyStore& store, const std::filesystem::path& contentDir, int64_t nowMs) {
    std::unique_lock<std::mutex> lock = store.lock();
    SqliteTransaction transaction(store.database());
    // Files added to the content folder after the first run are not picked up, even if that run
    // stored no creations.
    if (store.FindAccount(HOUSE_ACTOR_ID)) {
        return 0;
    }
    const AccountRow house = HouseAccount(nowMs);
    store.InsertAccount(house);
    int32_t stored = 0;
    for (const CompiledKind& kind : COMPILED_KINDS) {
        for (const std::filesystem::path& file : CompiledFiles(contentDir, kind)) {
            std::optional<CreationRow> creation = CreationOfFile(kind.group, ReadFileBytes(file));
            // One unreadable file is skipped and the rest still go in.
            if (!creation || creation->chunk.empty()) {
                LogWarn("the compiled creation {} is not featured: it does not read", file.string());
                continue;
            }
            // The decoders fill only the chunk, its version and the save's fields; the rest of the
            // row is set from here on.
            creation->group = kind.group;
            creation->owner = house.actorId;
            creation->ownerName = house.name;
            creation->ownerProfileId = house.profileId;
            creation->region = house.country;
            creation->name = DisplayName(file, kind.prefix);
            // Keeps the link to the source file, since the display name has lost the prefix and
            // the separators.
            creation->fields.putText(PACK_FILE_FIELD, file.stem().string());
            creation->version = 1;
            creation->createdOn = nowMs;
            creation->modifiedOn = nowMs;
            creation->isPublic = true;
            creation->featured = true;
            const int32_t creationId = store.InsertCreation(*creation);
            StorePicture(store, file, kind.group, creationId);
            ++stored;
        }
    }
    transaction.Commit();
    LogInfo("lobby: {} featured creations stored for the house account", stored);
    return stored;
}

}  // namespace tl::backend

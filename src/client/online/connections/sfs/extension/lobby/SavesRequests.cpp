/*
 * Sends the player's worlds, robots, prefabs, photos and pets to be stored, and builds the stored
 * record from each reply. FillSend writes the record's fields under short wire keys and returns a
 * state, which ProcessReply reads back to learn what was sent. The reply is read only for ids,
 * versions and times, so the rest of the result comes from a clone of the sent record. Robots and
 * photos also go into the user's collections, while the other records are just handed to the
 * callback.
 */
#include "client/online/connections/sfs/extension/lobby/SavesRequests.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/lobby/LobbyRequestFields.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr int32_t NEW_CONTENT_ID = 0;

// Does nothing when no user is present, so callers need not check for one first.
void IncreaseCreatedCount(int32_t group) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Content->IncreaseContentCreated(group);
    }
}

// The catalogue id of the robot body whose skin the robot wears; the record's own body id without that skin.
std::string BodyIdOfSkin(const UserVehicleValueObject& robot) {
    const Ref<BodySkinsCatalogItemCollection>& skins = CatalogsModel::pBodySkinsCatalog;
    Ref<MeshSkinCatalogItemValueObject> skin =
        skins ? As<MeshSkinCatalogItemValueObject>(skins->GetByUniqueId(robot.ChassisSkinUniqueId)) : nullptr;
    // The record's own body id also serves when the skins catalogue is not there, the skin is not
    // found in it, or the skin has no parent item.
    return skin && skin->ParentSkinneableItem ? skin->ParentSkinneableItem->Id : robot.ChassisCatalogId;
}

// A null list and an empty one both give an empty text; the skills 3 and 7 give "3,7", with no
// comma at either end.
std::string JoinedSkills(const std::shared_ptr<std::vector<int32_t>>& skills) {
    std::string text;
    if (!skills) {
        return text;
    }
    for (size_t index = 0; index < skills->size(); ++index) {
        text += (index > 0 ? "," : "") + std::to_string((*skills)[index]);
    }
    return text;
}

}  // namespace

Value CreateOrUpdateLevelExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t id = args[0].asInt();
    Ref<UserArenaValueObject> world = args[1].asObjectOf<UserArenaValueObject>();
    const int32_t themeId = args[2].asInt();
    // The record is checked before anything is written, so a wrong or missing object leaves the
    // parameters untouched and yields an empty state.
    if (!world) {
        return Value();
    }
    // The id comes from the argument and not from the record's ContentId, so the caller decides
    // between creating (0) and updating.
    params.putInt("t", id);
    SFSObjectHelper::putBytes(params, "d", world->ChunkData);
    params.putInt("e", world->ChunkDataVersion);
    params.putText("n", world->ContentName);
    SFSObjectHelper::putBytes(params, "m", world->MeshesData);
    params.putInt("mdv", world->MeshesDataVersion);
    LobbyRequestFields::PutColours(params, "fc", world->FloorColors());
    LobbyRequestFields::PutColours(params, "sc", world->SkydomeColors());
    params.putInt("l", world->LandscapeUniqueId);
    params.putInt("s", world->SkydomeUniqueId);
    params.putText("laid", world->LayoutId.value_or(""));
    SFSObjectHelper::putBytes(params, "is", world->ItemSelectorData);
    params.putInt("fi", world->FogIntensity);
    params.putInt("wl", world->WaterLevel);
    params.putInt("wfc", world->WaterFogColor);
    params.putBool("pb", world->Public);
    // A theme of 0 is left out of the request altogether, as is a music id of 0 further down.
    if (themeId != 0) {
        params.putInt("ti", themeId);
    }
    LobbyRequestFields::PutCameraData(params, *world);
    if (world->WorldMusicId != 0) {
        params.putInt("mi", world->WorldMusicId);
    }
    // ProcessReply reads this list by position: the record at 0, the id at 1. Both ends must
    // change together.
    return Value::MakeList({Value(world), Value(id)});
}

Value CreateOrUpdateLevelExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserArenaValueObject> sent = state[0].asObjectOf<UserArenaValueObject>();
    if (!sent) {
        return Value();
    }
    // The reply's values go into a clone, so the record the caller handed in keeps its own id,
    // version and times.
    Ref<UserArenaValueObject> copy = As<UserArenaValueObject>(sent->Clone());
    LobbyRequestFields::StampOwnCopy(*copy);
    copy->ContentId = reply.getInt("y");
    copy->ContentVersion = reply.getInt("v");
    copy->ModifiedOn = reply.getDouble("m");
    copy->CreatedOn = reply.getDouble("n");
    // The version in the reply replaces the one that was sent under "e".
    copy->ChunkDataVersion = reply.getInt("u");
    // Surplus floor colours are cut from the end, and a list within the limit is left as it is.
    // With a limit of 4, for instance, six colours would keep the first four. The shortened list
    // has to be set back on the copy to take effect.
    if (std::optional<std::vector<uint32_t>> floor = copy->FloorColors();
        floor && floor->size() > UserArenaValueObject::MAX_FLOOR_COLORS) {
        floor->resize(UserArenaValueObject::MAX_FLOOR_COLORS);
        copy->setFloorColors(std::move(floor));
    }
    // The placed items are parsed from the bytes that were sent, with the version they were sent
    // under, since the reply is not read for them.
    copy->ParsedMeshesData = UserContentParser::PlacedItemsOf(sent->MeshesData, sent->MeshesDataVersion);
    // The id that was sent decides this, not the one in the reply: only a send with id 0 created
    // something, and an update must not raise the count.
    if (state[1].asInt() == NEW_CONTENT_ID) {
        IncreaseCreatedCount(ContentGroup::CONTENT_GROUP_LEVEL->value);
    }
    return Value(copy);
}

Value CreateOrUpdateVehicleExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t id = args[0].asInt();
    Ref<UserVehicleValueObject> robot = args[1].asObjectOf<UserVehicleValueObject>();
    if (!robot) {
        return Value();
    }
    params.putInt("t", id);
    SFSObjectHelper::putBytes(params, "d", robot->ChunkData);
    // The weapons travel from TempWeaponData, and ProcessReply parses the same field again with
    // WeaponDataVersion. The two have to stay paired.
    SFSObjectHelper::putBytes(params, "l", robot->TempWeaponData);
    params.putInt("e", robot->ChunkDataVersion);
    params.putInt("wdv", robot->WeaponDataVersion);
    // The body id is derived from the skin sent next under "as", so that the two agree even when
    // the record's ChassisCatalogId names another body.
    params.putText("a", BodyIdOfSkin(*robot));
    params.putInt("as", robot->ChassisSkinUniqueId);
    params.putText("n", robot->ContentName);
    params.putBool("o", args[2].asBool());
    LobbyRequestFields::PutColours(params, "bc", robot->ChassisColors());
    params.putText("ps", JoinedSkills(robot->ParsedPassiveSkills));
    params.putText("laid", robot->LayoutId.value_or(""));
    LobbyRequestFields::PutColours(params, "wc", robot->WeaponColors());
    SFSObjectHelper::putBytes(params, "is", robot->ItemSelectorData);
    params.putBool("s", robot->SubmitCreateRate);
    LobbyRequestFields::PutCameraData(params, *robot);
    LobbyRequestFields::PutEditorBackground(params, *robot);
    return Value::MakeList({Value(robot), Value(id)});
}

Value CreateOrUpdateVehicleExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserVehicleValueObject> sent = state[0].asObjectOf<UserVehicleValueObject>();
    const Ref<UserModel>& user = GameModels::pUser;
    // A user is required here, unlike for a world or prefab, because the stored robot goes into
    // that user's collection and selection.
    if (!sent || !user) {
        return Value();
    }
    Ref<UserVehicleValueObject> copy = As<UserVehicleValueObject>(sent->Clone());
    LobbyRequestFields::StampOwnCopy(*copy);
    copy->ContentId = reply.getInt("y");
    copy->ContentVersion = reply.getInt("v");
    copy->ModifiedOn = reply.getDouble("m");
    copy->CreatedOn = reply.getDouble("n");
    copy->ParsedWeaponData = UserContentParser::PlacedItemsOf(sent->TempWeaponData, sent->WeaponDataVersion);
    copy->ChunkDataVersion = reply.getInt("u");
    // The stats are calculated once the parsed weapons and the new version are on the copy, and
    // before the collection receives it.
    copy->CalculateStats();
    // From here on the record returned by the collection is used, not the copy, so the selection
    // and the callback get the same robot.
    Ref<UserVehicleValueObject> kept = user->Content->Vehicles->AddOrUpdateVehicle(copy);
    user->Session->Vehicle->setSelected(kept);
    if (state[1].asInt() == NEW_CONTENT_ID) {
        IncreaseCreatedCount(ContentGroup::CONTENT_GROUP_VEHICLE->value);
    }
    return Value(kept);
}

Value CreateOrUpdatePrefabExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t id = args[0].asInt();
    Ref<UserPrefabValueObject> prefab = args[1].asObjectOf<UserPrefabValueObject>();
    if (!prefab) {
        return Value();
    }
    params.putInt("t", id);
    SFSObjectHelper::putBytes(params, "d", prefab->ChunkData);
    params.putInt("e", prefab->ChunkDataVersion);
    params.putText("n", prefab->ContentName);
    // A prefab's layout goes under "pl", where worlds and robots use "laid"; a missing layout is
    // sent as an empty text.
    params.putText("pl", prefab->LayoutId.value_or(""));
    params.putInt("g", prefab->ActualContentGroup);
    SFSObjectHelper::putBytes(params, "is", prefab->ItemSelectorData);
    params.putBool("s", prefab->SubmitCreateRate);
    LobbyRequestFields::PutCameraData(params, *prefab);
    LobbyRequestFields::PutEditorBackground(params, *prefab);
    return Value::MakeList({Value(prefab), Value(id)});
}

Value CreateOrUpdatePrefabExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPrefabValueObject> sent = state[0].asObjectOf<UserPrefabValueObject>();
    if (!sent) {
        return Value();
    }
    Ref<UserPrefabValueObject> copy = As<UserPrefabValueObject>(sent->Clone());
    LobbyRequestFields::StampOwnCopy(*copy);
    copy->ContentId = reply.getInt("lid");
    // The version came under "pv" before "lv" existed.
    const bool hasVersion = reply.containsKey("lv") && reply.getInt("lv") != -1;
    // A usable "lv" wins, then "pv", then -1. So "lv" 5 gives 5, "lv" -1 with "pv" 3 gives 3, and
    // a reply with neither key gives -1.
    copy->ContentVersion = hasVersion ? reply.getInt("lv") : reply.containsKey("pv") ? reply.getInt("pv") : -1;
    copy->ModifiedOn = reply.getDouble("mt");
    copy->CreatedOn = reply.getDouble("ct");
    copy->ChunkDataVersion = reply.getInt("j");
    if (state[1].asInt() == NEW_CONTENT_ID) {
        // Every group other than the level prefab is counted as a vehicle prefab, so the count
        // goes to one of these two groups whatever the record holds.
        IncreaseCreatedCount(sent->ActualContentGroup == ContentGroup::CONTENT_GROUP_LEVEL_PREFAB->value
                                 ? ContentGroup::CONTENT_GROUP_LEVEL_PREFAB->value
                                 : ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB->value);
    }
    return Value(copy);
}

Value CreateOrUpdatePhotoExchange::FillSend(WireObject& params, const Value& args) {
    const int32_t id = args[0].asInt();
    Ref<UserPhotoValueObject> photo = args[1].asObjectOf<UserPhotoValueObject>();
    if (!photo) {
        return Value();
    }
    params.putInt("t", id);
    params.putText("n", photo->ContentName);
    SFSObjectHelper::putBytes(params, "ph", photo->PhotoRawData);
    params.putInt("pdv", photo->PhotoDataVersion);
    params.putInt("f", photo->FilterId);
    params.putBool("s", photo->SubmitCreateRate);
    return Value::MakeList({Value(photo), Value(id)});
}

Value CreateOrUpdatePhotoExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPhotoValueObject> sent = state[0].asObjectOf<UserPhotoValueObject>();
    const Ref<UserModel>& user = GameModels::pUser;
    // Both are needed: the sent photo to clone, and the user whose collection takes the clone.
    if (!sent || !user) {
        return Value();
    }
    Ref<UserPhotoValueObject> copy = As<UserPhotoValueObject>(sent->Clone());
    LobbyRequestFields::StampOwnCopy(*copy);
    copy->ContentId = reply.getInt("id");
    copy->ContentVersion = reply.getInt("v");
    copy->ModifiedOn = reply.getDouble("mo");
    copy->CreatedOn = reply.getDouble("co");
    // The callback gets what the collection returns. No created count is raised here, even for a
    // photo sent with id 0.
    return Value(user->Content->Photos->AddOrUpdatePhoto(copy));
}

Value UpdatePetExchange::FillSend(WireObject& params, const Value& args) {
    Ref<UserPetValueObject> pet = args[0].asObjectOf<UserPetValueObject>();
    if (!pet) {
        return Value();
    }
    // The id is the pet's own, as this request has no separate id argument and no case for
    // creating a pet.
    params.putInt("id", pet->ContentId);
    params.putText("n", pet->ContentName);
    LobbyRequestFields::PutColours(params, "c", pet->Colors);
    params.putInt("m", pet->MoodId);
    WireValue::Array accessories;
    for (const Ref<BasePetAccessoryMeshValueObject>& accessory :
         pet->Accessories.value_or(std::vector<Ref<BasePetAccessoryMeshValueObject>>())) {
        // An empty slot is sent as 0 and not skipped, so the accessories after it keep their
        // positions: 12, none, 5 goes out as 12, 0, 5. A pet without a list sends an empty array.
        accessories.push_back(WireValue::Int(accessory ? accessory->UniqueId : 0));
    }
    params.putArray("a", std::move(accessories));
    params.putBytes("ac", pet->GetColorsAsByteArray().takeBytes());
    LobbyRequestFields::PutCameraData(params, *pet);
    // The state is the pet itself and not a list, so ProcessReply reads it without an index.
    return Value(pet);
}

Value UpdatePetExchange::ProcessReply(const WireObject& reply, const Value& state) {
    Ref<UserPetValueObject> sent = state.asObjectOf<UserPetValueObject>();
    if (!sent) {
        return Value();
    }
    Ref<UserPetValueObject> copy = As<UserPetValueObject>(sent->Clone());
    LobbyRequestFields::StampOwnCopy(*copy);
    // Only the version and the modification time are read from this reply; it is not asked for an
    // id or a creation time.
    copy->ContentVersion = reply.getInt("v");
    copy->ModifiedOn = reply.getDouble("mo");
    // The flag is worked out again from the list that was sent. A missing list and an empty one
    // both give false, while a list holding only empty slots still gives true.
    copy->HasAccessories = copy->Accessories && !copy->Accessories->empty();
    return Value(copy);
}

}  // namespace tl

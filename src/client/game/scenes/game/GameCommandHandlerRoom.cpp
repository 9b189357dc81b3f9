// What players say and do to each other in the room, and the things in its arena: chat lines, social items,
// drops, world-item updates, doors and projectiles.

#include <algorithm>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/commonui/notifications/GameNotificationZozozaVadmPlaced.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PowerUpsCatalogItemCollection.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// The catalogue that a drop's unique id belongs to. Ids are looked up only within their own kind,
// so the two must be read together.
constexpr int32_t DROP_KIND_POWER_UP = 0;
constexpr int32_t DROP_KIND_COLLECTIBLE = 1;
// A world-item cell is packed into 32 bits: x in bits 0 to 10, y in bits 11 to 20 and z in bits 21
// to 31. Since z is eleven bits wide like x, it shares this mask.
constexpr int32_t CELL_X_MASK = 2047;
constexpr int32_t CELL_Y_MASK = 1023;
constexpr int32_t CELL_Y_SHIFT = 11;
constexpr int32_t CELL_Z_SHIFT = 21;
constexpr double PLACED_ITEM_SOUND_RADIUS = 64;
constexpr int32_t TILE_PLACED_WITHOUT_COLLISION = 2;
/// How a social item's use is explained on the centre banner.
constexpr double HOW_TO_TIME = 1500;
constexpr double HOW_TO_TWEEN_TIME = 500;

/// The notice shown instead of a chat line in another language, by the speaker's region.
struct LanguageNotice {
    // Compared exactly, so entries must be lower case; OnChatReceived lowers the speaker's region
    // before the lookup.
    const char* region;
    const char* key;
};
// Regions outside this table get the English notice, so a new language needs an entry here and a
// text for its key.
constexpr LanguageNotice LANGUAGE_NOTICES[] = {
    {"dk", "KT_CHAT_MESSAGE_IN_DANISH"},    {"fr", "KT_CHAT_MESSAGE_IN_FRENCH"}, {"de", "KT_CHAT_MESSAGE_IN_GERMAN"},
    {"es", "KT_CHAT_MESSAGE_IN_SPANISH"},   {"fi", "KT_CHAT_MESSAGE_IN_FINISH"}, {"nl", "KT_CHAT_MESSAGE_IN_DUTCH"},
    {"no", "KT_CHAT_MESSAGE_IN_NORWEGIAN"}, {"pl", "KT_CHAT_MESSAGE_IN_POLISH"}, {"se", "KT_CHAT_MESSAGE_IN_SWEDISH"},
    {"tr", "KT_CHAT_MESSAGE_IN_TURKISH"},
};
constexpr const char* ENGLISH_NOTICE = "KT_CHAT_MESSAGE_IN_ENGLISH";

const char* LanguageNoticeOf(const std::string& region) {
    for (const LanguageNotice& notice : LANGUAGE_NOTICES) {
        if (region == notice.region) {
            return notice.key;
        }
    }
    return ENGLISH_NOTICE;
}

// True if either player has blocked the other. While the social or the blocking model is missing
// nobody counts as blocked, so chat and announcements still appear.
bool IsBlockedEitherWay(const std::string& profileId) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    return social && social->pBlocking && social->pBlocking->IsOrHasBlocked(profileId);
}

// The cast yields null when the catalogue entry is missing or of another type, so callers test the
// result before using it.
Ref<ZozozaVadmCatalogItemValueObject> SocialItemOf(int32_t uniqueId) {
    return As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(uniqueId));
}

/// The social item of a use that the server accepted; null for an unknown item or a refusal, which the scene's
/// context shows.
Ref<ZozozaVadmCatalogItemValueObject> AcceptedSocialItem(const Ref<GameScene>& owner, int32_t uniqueId,
                                                         int32_t result) {
    const Ref<ZozozaVadmCatalogItemValueObject> item = SocialItemOf(uniqueId);
    // A refusal turns into null after the message, so callers need a single test for both cases.
    // An unknown item is returned as null without any message, because there is no category or
    // name to show.
    if (item && result != GameCommandHandler::SOCIAL_ITEM_RESULT_OK) {
        if (owner && owner->sceneContext()) {
            owner->sceneContext()->HandleZozozaVadmError(result, item->Category, item->Name);
        }
        return nullptr;
    }
    return item;
}

/// Shows a toast at the side that a player, neither blocking nor blocked, used a room item or a room effect.
void AnnounceSocialItemUse(const Ref<GameModeUserData>& user, const Ref<ZozozaVadmCatalogItemValueObject>& item) {
    // Callers pass the user without a check of their own: a player who has no record here is
    // simply not announced.
    if (!user || IsBlockedEitherWay(user->ProfileId)) {
        return;
    }
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->EnqueueSideGameNotification(GameNotificationZozozaVadmPlaced::CreateMessage(user, item));
    }
}

/// A collectible reward announces its kind's default item, and the moment its holding first reaches a redeem.
void AnnounceCollectibleReward(PlovetteRoot& root, const CollectibleCatalogItemValueObject& reward, int32_t amount) {
    // The toast and the redeem threshold use the default item of the reward's type, not the
    // rewarded item itself, so different rewards of one type are counted together.
    const Ref<CollectibleCatalogItemValueObject> kind =
        CatalogsModel::pCollectiblesCatalog->GetDefaultOfType(reward.Type);
    if (!kind) {
        return;
    }
    root.EnqueueBottomGameNotification(GameNotificationCollectiblePickup::CreateMessage(kind, amount));
    const int32_t held =
        GameModels::pUser && GameModels::pUser->Inventory ? GameModels::pUser->Inventory->GetAmount(kind->Id) : 0;
    // A kind that cannot be redeemed has no threshold to reach; leaving here also keeps zero out
    // of the divisions below.
    if (kind->MinRedeemAmount <= 0) {
        return;
    }
    // The holding already contains the reward, so subtracting it gives the amount before. With a
    // minimum of 10, a holding of 12 and a reward of 3, this is 9 / 10 = 0 before and 12 / 10 = 1
    // after, so the notice appears. With 25 held it is 2 before, and nothing is shown.
    const int32_t before = (held - amount) / kind->MinRedeemAmount;
    const int32_t after = held / kind->MinRedeemAmount;
    if (before == 0 && after > 0) {
        root.EnqueueBottomGameNotification(GameNotificationCollectibleThreshold::CreateMessage(kind, held + amount));
    }
}

/// Each reward of an item interaction, already in the inventory, gets its toast at the bottom.
void AnnounceInteractionRewards(const Value& rewards) {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (!root) {
        return;
    }
    for (const Value& entry : rewards.asList()) {
        const auto reward = As<KeyValueReward>(entry.asObject());
        // Entries that are not rewards, or whose catalogue item is missing, are passed over, and
        // the rest of the list is still announced.
        if (!reward || !reward->pCatalogItem) {
            continue;
        }
        LogInfo("social items: the use rewards {} {}", reward->pAmount, reward->pCatalogItem->Id);
        // Collectibles have toasts of their own and must not also get the generic one, hence the
        // continue.
        if (const auto collectible = As<CollectibleCatalogItemValueObject>(reward->pCatalogItem)) {
            AnnounceCollectibleReward(*root, *collectible, reward->pAmount);
            continue;
        }
        const std::string text = "+" + std::to_string(reward->pAmount) + " " + localize(reward->pCatalogItem->Name);
        root->EnqueueBottomGameNotification(
            GameNotificationGeneric::CreateMessage(reward->pCatalogItem->GetPreviewViewId(), text));
    }
}

/// The cells of a placed room item are taken, without collision.
void MarkPlacedCells(ChunkManager& chunks, const BaseVoxelMeshValueObject& record) {
    // A record without a tile list marks nothing; the item still stands in the arena but takes no
    // cells.
    if (!record.TileList) {
        return;
    }
    std::vector<CompositionDataEntry> cells;
    cells.reserve(record.TileList->size());
    for (const Ref<IntVector>& cell : *record.TileList) {
        cells.emplace_back(cell->pX, cell->pY, cell->pZ);
    }
    chunks.AddTileList(&cells, TILE_PLACED_WITHOUT_COLLISION);
}

// An item's own activation sound wins; the fallback covers items that have none.
Ref<SoundConfig> ActivatedSoundOr(const ZozozaVadmCatalogItemValueObject& item, const Ref<SoundConfig>& fallback) {
    return item.pActivatedSound ? item.pActivatedSound : fallback;
}

void DispatchWithItem(const Ref<GameAction>& action, const Ref<ZozozaVadmCatalogItemValueObject>& item) {
    action->DispatchWithParams(Value(item));
}

}  // namespace

// Chat ("rch").

void GameCommandHandler::OnChatReceived(int32_t serverUserId, const std::string& text) {
    if (!mRemoteRobotController) {
        return;
    }
    const Ref<GameModeUserData> sender = GetGameUserByServerId(serverUserId);
    if (!sender) {
        return;
    }
    // Without a region the language cannot be compared, so the line is reported to the client log
    // and not shown at all.
    if (!sender->SocialRegion) {
        ClientLogData::SendInfo("OnChatReceived() -> SocialRegion on profileId:" + sender->ProfileId);
        return;
    }
    // Blocking works in both directions, and a blocked line leaves neither a chat log entry nor a
    // bubble.
    if (IsBlockedEitherWay(sender->ProfileId)) {
        return;
    }
    // Lower case is needed for the exact comparison in LanguageNoticeOf.
    const std::string region = Text::ToLowerAscii(*sender->SocialRegion);
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const std::string country = GameModels::pUser ? GameModels::pUser->Country.value_or("") : "";
    // Compares locale entries and not country codes, so two countries that share one entry count
    // as speaking the same language and see each other's text.
    const bool sameLanguage =
        parameters->GetLocaleEntryByCountry(country) == parameters->GetLocaleEntryByCountry(region);
    std::string shown = SafeChatText(text);
    LogInfo("room: a chat line from player {}", serverUserId);
    const Ref<GameScene> owner = scene();
    // A line in another language is replaced by a notice naming that language. The notice appears
    // only over the robot; the chat log receives real text alone.
    if (!sameLanguage) {
        shown = localize(LanguageNoticeOf(region));
    } else if (owner && owner->chatLog()) {
        owner->chatLog()->LogUserMessage(sender, shown);
    }
    // The bubble needs an avatar. A sender with a record but no robot has already been written to
    // the chat log above and stops here.
    const auto robot = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (robot == mRemoteRobotController->pAvatarMap.end()) {
        return;
    }
    if (const auto activity =
            As<RobotAvatarActivityBehavior>(robot->second->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
        activity->ShowMessage(shown, -1, !sameLanguage);
    }
    // The action reports the own player's line once the server has relayed it, with the game mode
    // as its parameter.
    if (robot->second->pRobotVO && robot->second->pRobotVO->isOwn() && owner) {
        GameAction::CHAT_IN_GAME->DispatchWithParams(Value(owner->gameMode()));
    }
}

// Social items.

void GameCommandHandler::OnPlayerEffectUsed(int32_t serverUserId, int32_t uniqueId, bool sessionEffect,
                                            double expiration, int32_t result) {
    const Ref<GameScene> owner = scene();
    // Null for an unknown item as well as for a refusal, which has then been shown already; in
    // both cases nothing is dispatched.
    const Ref<ZozozaVadmCatalogItemValueObject> item = AcceptedSocialItem(owner, uniqueId, result);
    if (!item) {
        return;
    }
    if (isOwnServerId(serverUserId)) {
        DispatchWithItem(GameAction::USER_ACTIVATED_SOCIAL_ITEM, item);
    }
    if (const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId)) {
        const Ref<GameModeUserData>& record = robot->pGameModeData;
        // Judged by the type of the item and not by its id: while an effect of this type is on the
        // record, another item of the same type adds no second one.
        const bool isNew = !record->HasSessionEffectType(item->Type);
        if (robot->pRobotVO && robot->pRobotVO->isOwn()) {
            Sound3DHandler::GetInstance()->PlayOn(ActivatedSoundOr(*item, SoundConfig::SOCIAL_USER_EFFECT_ACTIVATED()),
                                                  false, robot);
        }
        // The record and the behaviour are added together, so that OnPlayerEffectCleared and
        // RemoveSessionEffects find both to take away.
        if (isNew) {
            record->AddEffect(uniqueId, sessionEffect, expiration);
            BehaviorFactory::AddSocialPlayerEffectToRobot(robot, item, expiration, sessionEffect);
        }
        // Runs even if the effect was not new, because the use itself is still reported.
        logSocialItemAction(record, *item);
    }
    // Dispatched for any player's accepted use, even without a robot here, whereas
    // USER_ACTIVATED_SOCIAL_ITEM above is for the own player.
    DispatchWithItem(GameAction::ACTIVATE_SOCIAL_ITEM, item);
}

void GameCommandHandler::OnPetEffectUsed(int32_t petId, int32_t uniqueId, bool, double expiration, int32_t result) {
    // Errors of pet effects are not shown; an effect on a pet that is not here changes nothing.
    const Ref<ZozozaVadmCatalogItemValueObject> item = SocialItemOf(uniqueId);
    // Combines three conditions: a known item, an accepted use and a pet that is present. The pet
    // is not even looked up unless the first two hold.
    const Ref<PetAvatar> pet = item && result == SOCIAL_ITEM_RESULT_OK ? GetPetByPetId(petId) : nullptr;
    if (!pet) {
        return;
    }
    if (pet->isOwn()) {
        Sound3DHandler::GetInstance()->PlayOn(ActivatedSoundOr(*item, SoundConfig::SOCIAL_USER_EFFECT_ACTIVATED()),
                                              false, pet);
        if (GameModels::pUser && GameModels::pUser->UserEffects) {
            // The own user's model keeps pet effects too, so the effect is stored there as well as
            // on the pet's room record below.
            GameModels::pUser->UserEffects->AddPetEffect(uniqueId, expiration);
        }
    }
    // A pet's effect lasts until it expires, whatever the push says of the session.
    if (pet->pGameModeData) {
        pet->pGameModeData->AddEffect(uniqueId, false, expiration);
    }
    BehaviorFactory::AddSocialPlayerEffectToPet(pet, item, expiration);
}

// Takes an ended effect off a robot: the record, the behaviours and, for the own player, also the
// user's effects model and the cooldown in the HUD. Nothing happens if the item is unknown or the
// robot is absent.
void GameCommandHandler::OnPlayerEffectCleared(int32_t serverUserId, int32_t uniqueId) {
    const Ref<ZozozaVadmCatalogItemValueObject> item = SocialItemOf(uniqueId);
    const Ref<RobotAvatar> robot = item ? GetRobotByServerId(serverUserId) : nullptr;
    if (!robot) {
        return;
    }
    LogInfo("room: the effect of item {} on player {} ended", uniqueId, serverUserId);
    if (robot->pRobotVO && robot->pRobotVO->isOwn()) {
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SOCIAL_USER_EFFECT_DEACTIVATED(), false, robot);
        if (GameModels::pUser && GameModels::pUser->UserEffects) {
            GameModels::pUser->UserEffects->RemoveUserEffect(uniqueId);
        }
        if (const Ref<GameScene> owner = scene(); owner && owner->zozozaVadmsHud()) {
            // Resets the cooldown display of this item, since the effect that it belonged to is
            // over.
            owner->zozozaVadmsHud()->ResetCooldownFor(item);
        }
    }
    robot->pGameModeData->RemoveEffect(uniqueId);
    // Compares catalogue objects by identity, so behaviours from other items stay on the robot.
    removeSocialItemBehaviors(*robot,
                              [&item](const ZozozaVadmCatalogItemValueObject* one) { return one == item.get(); });
}

// Places a room item whose use the server accepted. Every client builds the mesh and plays the
// sound, while the own player's client also takes one from the inventory.
void GameCommandHandler::OnRoomItemUsed(int32_t serverUserId, const Ref<BaseVoxelMeshValueObject>& record,
                                        int32_t uniqueId, int32_t result) {
    const Ref<GameScene> owner = scene();
    const Ref<ZozozaVadmCatalogItemValueObject> item = AcceptedSocialItem(owner, uniqueId, result);
    if (!item) {
        return;
    }
    const Ref<Arena> arena = owner ? owner->pArena : nullptr;
    // Without an arena, its chunk manager or a mesh record nothing can be placed or consumed; only
    // the general action at the end is dispatched.
    if (arena && arena->pChunkManager && record) {
        // May be null for a player without a record. The announcement and the log both check for
        // that, and the item is placed regardless.
        const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
        AnnounceSocialItemUse(user, item);
        const Ref<VoxelMeshObject> mesh = placeSocialItem(*arena, record, item);
        if (isOwnServerId(serverUserId)) {
            if (GameModels::pUser && GameModels::pUser->Inventory) {
                // The local inventory is reduced only after the server has accepted the use, so a
                // refused use has nothing to give back.
                GameModels::pUser->Inventory->Consume(item->Id, 1, item->InventoryType());
            }
            DispatchWithItem(GameAction::USER_ACTIVATED_SOCIAL_ITEM, item);
            // The content type is shared through the optional extra data, so an item without it
            // skips this action.
            if (record->ExtraData) {
                GameAction::USER_SHARED_SOCIAL_ITEM_CONTENT_TYPE->DispatchWithParams(
                    Value(record->ExtraData->pContentGroup));
            }
        }
        Sound3DHandler::GetInstance()->PlayOn(ActivatedSoundOr(*item, SoundConfig::SOCIAL_ITEM_GENERIC_ACTIVATED()),
                                              false, mesh, PLACED_ITEM_SOUND_RADIUS);
        logSocialItemAction(user, *item);
    }
    DispatchWithItem(GameAction::ACTIVATE_SOCIAL_ITEM, item);
}

// Builds the mesh from its record, marks its cells and hands it to the arena. Both a newly used
// item and a selfie camera that turns into its photo come through here, so they end up built
// alike.
Ref<VoxelMeshObject> GameCommandHandler::placeSocialItem(Arena& arena, const Ref<BaseVoxelMeshValueObject>& record,
                                                         const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<VoxelMeshObject> mesh = New<VoxelMeshObject>(VoxelMeshObject::LAYER_WORLD_ENTITIES, false);
    // Comes before the mesh joins the arena, so the arena receives an object that already has its
    // record and catalogue item; the position logged below is read after this as well.
    mesh->Initialize(record, arena.pChunkManager, item, nullptr);
    MarkPlacedCells(*arena.pChunkManager, *record);
    arena.AddGameObject(mesh, nullptr, true);
    LogInfo("social items: {} stands as {} at ({:.1f}, {:.1f})", item->Id,
            record->ExtraData ? record->ExtraData->pServerGUID.value_or("") : std::string(), mesh->pPosition.x,
            mesh->pPosition.z);
    return mesh;
}

// Starts an effect on the whole arena. The arena is checked before the result, so a refusal is
// shown only while there is a scene with an arena.
void GameCommandHandler::OnRoomEffectUsed(int32_t serverUserId, int32_t uniqueId, double expiration, int32_t result) {
    const Ref<ZozozaVadmCatalogItemValueObject> item = SocialItemOf(uniqueId);
    const Ref<GameScene> owner = scene();
    const Ref<Arena> arena = owner ? owner->pArena : nullptr;
    if (!item || !arena) {
        return;
    }
    if (result != SOCIAL_ITEM_RESULT_OK) {
        if (owner->sceneContext()) {
            owner->sceneContext()->HandleZozozaVadmError(result, item->Category, item->Name);
        }
        return;
    }
    const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
    AnnounceSocialItemUse(user, item);
    // The server id of the player who used the item goes along with the effect, and it is added
    // even if that player has no record here.
    BehaviorFactory::AddSocialRoomEffectsToArena(arena, item, expiration, serverUserId);
    if (isOwnServerId(serverUserId)) {
        if (GameModels::pUser && GameModels::pUser->Inventory) {
            GameModels::pUser->Inventory->Consume(item->Id, 1, item->InventoryType());
        }
        DispatchWithItem(GameAction::USER_ACTIVATED_SOCIAL_ITEM, item);
    }
    // An effect without a duration stays silent. The sound is not tied to any object, unlike that
    // of a placed item, which plays on its mesh.
    if (item->Duration > 0) {
        Soma::GetInstance()->PlaySound(ActivatedSoundOr(*item, SoundConfig::SOCIAL_ROOM_EFFECT_ACTIVATED()));
    }
    logSocialItemAction(user, *item);
    DispatchWithItem(GameAction::ACTIVATE_SOCIAL_ITEM, item);
}

// Applies another state to a placed item, then lets the item react: a selfie camera becomes its
// photo, and other items pass the interaction to their state modifier.
void GameCommandHandler::OnRoomItemInteracted(int32_t serverUserId, const std::string& itemServerId, const Value& state,
                                              const Value& rewards) {
    const Ref<GameScene> owner = scene();
    const Ref<VoxelMeshObject> mesh = owner && owner->pArena ? owner->pArena->GetMeshByServerId(itemServerId) : nullptr;
    if (!mesh || !mesh->pVO) {
        return;
    }
    // The new state replaces the old one completely, and anything that is not bytes clears it.
    // This has to happen before the selfie test below, which reads the field, and before the
    // rebuild, which uses the same record.
    mesh->pVO->ExtraData->pBinaryData = state.isBytes() ? std::make_shared<Bytes>(state.asBytes()) : nullptr;
    const auto item = As<ZozozaVadmCatalogItemValueObject>(mesh->baseCatalogItem());
    if (item && item->pInteractionSound) {
        Sound3DHandler::GetInstance()->PlayOn(item->pInteractionSound, false, mesh, PLACED_ITEM_SOUND_RADIUS);
    }
    // A selfie camera counts as having a photo once its state holds bytes. Its path ends here: the
    // mesh is replaced, so neither the state modifier nor the reward toasts follow.
    if (item && mesh->pVO->ExtraData->pBinaryData &&
        mesh->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_ITEM_SELFIE_CAMERA)) {
        showSelfiePhoto(*owner->pArena, mesh, item);
        return;
    }
    const Ref<RobotAvatar> user = GetRobotByServerId(serverUserId);
    if (const auto modifier =
            As<ZozozaVadmStateModifierBehavior>(mesh->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_STATE_MODIFIER));
        modifier && user) {
        // Needs the robot and not only the id, so an interaction by a player without an avatar
        // changes the stored state but does not reach the behaviour.
        modifier->ModifiedBy(user);
    }
    // Rewards are announced only to the player who interacted; other clients ignore the list.
    if (isOwnServerId(serverUserId) && rewards.isList()) {
        AnnounceInteractionRewards(rewards);
    }
}

// Swaps the camera's mesh for a new one built from the same record, which by now carries the photo
// in its binary data. The record's server id is unchanged.
void GameCommandHandler::showSelfiePhoto(Arena& arena, const Ref<VoxelMeshObject>& camera,
                                         const Ref<ZozozaVadmCatalogItemValueObject>& item) {
    // A selfie camera with a photo is a polaroid, built as one that a late joiner meets.
    const Ref<BaseVoxelMeshValueObject> record = camera->pVO;
    // The record is held by its own reference above, so removing the old mesh cannot take it away
    // before the new one is built.
    arena.RemoveGameObject(camera, true);
    LogInfo("social items: a selfie camera shows its photo, as {}", record->ExtraData->pServerGUID.value_or(""));
    placeSocialItem(arena, record, item);
}

// Tells of a social item's use in two places: a line in the chat log and a how-to text on the HUD.
// Either is left out if the item has no text for it or the display is missing.
void GameCommandHandler::logSocialItemAction(const Ref<GameModeUserData>& user,
                                             const ZozozaVadmCatalogItemValueObject& item) {
    const Ref<GameScene> owner = scene();
    if (!user || !owner) {
        return;
    }
    if (!item.Message.empty() && owner->chatLog()) {
        // The first "{0}" in the localized message stands for the item's localized name.
        const std::string text = Text::ReplaceFirst(localize(item.Message), "{0}", localize(item.Name));
        owner->chatLog()->LogUserSystemMessage(text, user, true);
    }
    // The user sees instructions addressed to them, and everyone else sees the text about another
    // player. The test uses actor ids, since a record's server id belongs to the room.
    const bool isPlayer = GameModels::pUser && user->ActorId == GameModels::pUser->ActorId;
    const std::string& howTo = isPlayer ? item.HowToYou : item.HowTo;
    const Ref<GameSceneHUD> hud = owner->sceneContext() ? As<GameSceneHUD>(owner->sceneContext()->hud()) : nullptr;
    if (!howTo.empty() && hud) {
        hud->EnqueueMessage(localize(item.Name), localizeWithUsername(howTo, user->EscapedName), HOW_TO_TIME,
                            HOW_TO_TWEEN_TIME, HOW_TO_TWEEN_TIME);
    }
}

// Drops.

void GameCommandHandler::OnSpawnGameDrop(int32_t catalogKind, int32_t uniqueId, const std::string& uuid, int32_t x,
                                         int32_t y, int32_t z, int32_t actorId) {
    // Drops meant for another player are ignored before any catalogue lookup.
    if (!IsDropForThisClient(actorId)) {
        return;
    }
    // Stays null for an unknown kind or an id missing from its catalogue, and then no drop is
    // added.
    Ref<BaseCatalogItemValueObject> item;
    if (catalogKind == DROP_KIND_POWER_UP) {
        item = CatalogsModel::pPowerUpsCatalog->GetByUniqueId(uniqueId);
    } else if (catalogKind == DROP_KIND_COLLECTIBLE) {
        item = CatalogsModel::pCollectiblesCatalog->GetByUniqueId(uniqueId);
    }
    const Ref<GameScene> owner = scene();
    if (item && owner && owner->pDropManager) {
        owner->pDropManager->AddDrop(item, uuid, x, y, z);
    }
}

void GameCommandHandler::OnRemoveGameDrop(const std::string& uuid, int32_t serverUserId) {
    const Ref<GameScene> owner = scene();
    if (owner && owner->pDropManager) {
        // The drop is found by its uuid; the user id goes with it so that the manager knows who
        // took it.
        owner->pDropManager->UseDrop(uuid, serverUserId);
    }
}

// World items and doors.

void GameCommandHandler::OnWorldItemUpdated(const Ref<WorldItemUpdateInfo>& update) {
    // Applies a batch of world-item changes. Ids and positions come as arrays, but the actions lie
    // one after another in a single byte stream, so items have to be handled strictly in order.
    if (!update || !mArena) {
        return;
    }
    Ref<GameCommandHandler> self(this);
    // One stream serves the whole loop: ApplyAction reads as much as its item needs, and the next
    // item continues from there.
    ByteArray stream(update->pRawActions);
    const size_t count = std::min(update->pIds.size(), update->pPositions.size());
    for (size_t i = 0; i < count; ++i) {
        // Unsigned, so the right shifts bring in zeros even if the top bit of z is set. The value
        // 4200453 decodes to x 5, y 3 and z 2, being 5 + 3 * 2048 + 2 * 2097152.
        const auto cell = static_cast<uint32_t>(update->pPositions[i]);
        const auto x = static_cast<int32_t>(cell & CELL_X_MASK);
        const auto y = static_cast<int32_t>((cell >> CELL_Y_SHIFT) & CELL_Y_MASK);
        const auto z = static_cast<int32_t>((cell >> CELL_Z_SHIFT) & CELL_X_MASK);
        const Ref<WorldItemBehavior> behavior = mArena->GetWorldItemBehaviorAt(update->pIds[i], x, y, z);
        if (!behavior) {
            // The stream holds no lengths: the parts after an item this world lacks cannot be placed.
            LogWarn("world-item update for item {} at ({}, {}, {}) that is not here; the rest of the push is dropped",
                    update->pIds[i], x, y, z);
            return;
        }
        // Running out of bytes ends the whole push, since no later item could find its start.
        // Items handled before this one keep their new state.
        try {
            behavior->ApplyAction(stream);
        } catch (const DecodeError&) {
            LogWarn("world-item update cut short at byte {} of {}", stream.position(), update->pRawActions.size());
            return;
        }
    }
}

void GameCommandHandler::OnDoorUpdate(const WorldItemDoorUpdatedInfo& door) {
    const Ref<GameScene> owner = scene();
    if (!owner || !owner->pArena) {
        return;
    }
    // Found by tile and by behaviour type together, so something else at the same place is not
    // taken for a door; without a door there the update is ignored.
    if (const auto behavior = As<WorldItemDoorBehavior>(owner->pArena->GetWorldItemBehaviorAtTiles(
            BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR, door.x, door.y, door.z))) {
        behavior->setState(door.state);
    }
}

// Projectiles.

void GameCommandHandler::OnProjectileCreate(int32_t shooterId, int32_t targetId, int32_t projectileId,
                                            int32_t weaponUniqueId, int32_t weaponSkinUniqueId, double x, double y,
                                            double z, double targetX, double targetY, double targetZ) {
    // Turns a shot reported by the server into a local projectile: weapon, then the skin fitted to
    // it, then the bullet named by the skin. The chain needs each link, and a gap anywhere means
    // that no projectile flies.
    const auto weapon =
        As<VehicleWeaponCatalogItemValueObject>(CatalogsModel::pVehicleWeaponCatalog->GetByUniqueId(weaponUniqueId));
    const Ref<GameScene> owner = scene();
    // These checks come before Projectile::Get, so leaving here has nothing to hand back.
    if (!weapon || !owner || !owner->pBulletManager) {
        return;
    }
    const Ref<Projectile> projectile = Projectile::Get(weapon);
    if (!projectile) {
        return;
    }
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon->Id, weaponSkinUniqueId));
    const Ref<BulletCatalogItemValueObject> bullet =
        skin ? CatalogsModel::pBulletsCatalog->GetValueObject(skin->BulletId) : nullptr;
    // A projectile obtained from Get must be returned through Release if it is not going to be
    // initialized. The shot is then not counted for the shooter's weapon either.
    if (!bullet) {
        Projectile::Release(projectile);
        return;
    }
    projectile->Initialize(projectileId, shooterId, targetId, weapon->BulletSpeed, bullet, x, y, z, targetX, targetY,
                           targetZ);
    // Counted only after the projectile has really started.
    countRemoteShot(shooterId);
}

// Makes another player's weapon follow its shots. The own robot is excluded, since its weapon does
// its own firing and would otherwise count each shot twice.
void GameCommandHandler::countRemoteShot(int32_t shooterId) {
    const Ref<GameScene> owner = scene();
    if (!mRemoteRobotController || !owner) {
        return;
    }
    const auto shooter = mRemoteRobotController->pAvatarMap.find(shooterId);
    if (shooter == mRemoteRobotController->pAvatarMap.end() || shooter->second == owner->pMainUserRobot) {
        return;
    }
    // The other player's weapon shows the shot against its clip and reloads when it runs out.
    const Ref<WeaponBehavior> weapon = shooter->second->GetBehavior<WeaponBehavior>(true);
    // FakeFire works on the weapon's fire rate controller alone; the projectile itself has already
    // been created by the caller.
    if (weapon && weapon->pFireRateController) {
        weapon->pFireRateController->FakeFire();
    }
}

// Passes the server's new place and direction to the bullet manager, which finds the projectile by
// the id given in OnProjectileCreate. Without a scene or a manager the update is dropped.
void GameCommandHandler::OnProjectileUpdate(int32_t projectileId, double x, double y, double z, double directionX,
                                            double directionY, double directionZ) {
    const Ref<GameScene> owner = scene();
    if (owner && owner->pBulletManager) {
        owner->pBulletManager->UpdateProjectile(projectileId, x, y, z, directionX, directionY, directionZ);
    }
}

void GameCommandHandler::OnProjectileDetonate(int32_t projectileId, double x, double y, double z, bool detonated,
                                              bool destroyed, const std::vector<int32_t>& usersDamaged) {
    const Ref<GameScene> owner = scene();
    // Null when there is no scene, no manager or no projectile with this id, for example because
    // its creation was abandoned for want of a bullet; the detonation is then ignored.
    const Ref<Projectile> projectile =
        owner && owner->pBulletManager ? owner->pBulletManager->GetProjectile(projectileId) : nullptr;
    if (projectile) {
        projectile->Detonate(x, y, z, detonated, destroyed, usersDamaged);
    }
}

}  // namespace tl

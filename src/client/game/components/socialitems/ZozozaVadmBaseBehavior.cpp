/*
 * Runs the life of a social item's behaviour, from finding its placed item to its end. The base
 * class fixes the order of setup and leaves the inner hooks to subclasses; it can also cut a
 * placed item's life short. Timed effects turn an absolute end into a remaining time, count that
 * down each frame, and on reaching zero play a sound, announce the end and remove themselves. Ends
 * are compared with the server's clock, in milliseconds.
 */
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

#include "base/Text.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* CATEGORY_ROOM_EFFECT = "room_effect";
constexpr const char* CATEGORY_USER_EFFECT = "user_effect";
constexpr const char* NAME_PLACEHOLDER = "{name}";

/// The server's clock when a room is joined, else the device's.
double ServerNow() {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    return connection ? connection->GetServerUtcTime() : SFSConnection::GetLocalUtcTime();
}

}  // namespace

ZozozaVadmBaseBehavior::ZozozaVadmBaseBehavior(int32_t uniqueId,
                                               const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : RenewableBehavior(uniqueId), mCatalogItem(catalogItem) {}

void ZozozaVadmBaseBehavior::OnInitialize() {
    // The cast gives null when the owner is a robot, a pet or anything else that is not a voxel
    // mesh object, and the placed-item steps then do nothing. It is set before the inner hook so
    // that subclasses can already use it there.
    mPlacedItem = As<VoxelMeshObject>(gameObject());
    OnInnerInitialize();
}

void ZozozaVadmBaseBehavior::OnReady(const Ref<GameObject>& owner) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<Pivot3D> view = placed ? placed->GetDynamicMesh() : nullptr;
    if (mCatalogItem && mCatalogItem->Rotate && view && placed->pVO && placed->pVO->ExtraData) {
        // The view is set back to zero first, so that the placement's rotation is the whole turn
        // and does not add to one it already had.
        view->setRotation(0, 0, 0);
        view->rotateY(placed->pVO->ExtraData->pRotation);
    }
    OnInnerReady(owner);
}

std::string ZozozaVadmBaseBehavior::catalogItemId() const {
    return mCatalogItem ? mCatalogItem->Id : std::string();
}

Ref<Pivot3D> ZozozaVadmBaseBehavior::view() const {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    return placed ? placed->GetDynamicMesh() : nullptr;
}

void ZozozaVadmBaseBehavior::DisableInteraction(bool expire) {
    if (const Ref<GameObject> owner = gameObject()) {
        owner->RemoveBehaviorByType(BehaviorType::BEHAVIOR_DISTANCE_BASED_TOOLTIP);
    }
    if (expire) {
        OnMarkItToExpireSoon();
    }
}

void ZozozaVadmBaseBehavior::OnMarkItToExpireSoon() {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (!placed || !placed->pVO || !placed->pVO->ExtraData) {
        return;
    }
    // The item's removal reads the server's clock, so its new end is on that clock too.
    const double soon = ServerNow() + EXPIRE_SOON_DELAY;
    // The end is only ever brought forward. At a clock of 1,000,000 the new end is 1,010,000: an
    // item due at 1,600,000 is cut to that, one due at 1,004,000 is left alone. A second call at
    // 1,003,000 would ask for 1,013,000 and stops here too, so the item is not announced as
    // deactivated twice.
    if (placed->pVO->ExtraData->pExpirationDate <= soon) {
        return;
    }
    placed->pVO->ExtraData->pExpirationDate = soon;
    // The removal behaviour, where the item has one, gets the same end, so that it and the item's
    // data agree.
    if (const auto removal =
            As<RemoveGameObjectBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_REMOVE_GAME_OBJECT))) {
        removal->Renew(soon);
    }
    GameAction::DEACTIVATED_SOCIAL_ITEM->DispatchWithParams(Value(Ref<Object>(placed->baseCatalogItem())));
}

ZozozaVadmStateModifierBehavior::ZozozaVadmStateModifierBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_STATE_MODIFIER, catalogItem) {}

// Timed effects.

ZozozaVadmTimedBehavior::ZozozaVadmTimedBehavior(int32_t uniqueId,
                                                 const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                 double expiration)
    : ZozozaVadmBaseBehavior(uniqueId, catalogItem), pExpiration(expiration) {}

void ZozozaVadmTimedBehavior::OnConstructed() {
    ZozozaVadmBaseBehavior::OnConstructed();
    // Sets the countdown, which starts at 0 and would otherwise end the effect on its first
    // update. Passing the effect's own catalogue item means that no catalogue change is reported
    // here.
    Renew(pExpiration, mCatalogItem);
}

void ZozozaVadmTimedBehavior::Renew(double newExpiration, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) {
    // An end of 1,030,000 at a clock of 1,000,000 leaves 30,000 ms. The time is replaced, not
    // added to, so an earlier end shortens the effect, and one already past ends it on the next
    // update.
    mRemainingTime = newExpiration - ServerNow();
    pExpiration = newExpiration;
    // A null item keeps the present one, and the hook runs only when the item is a different
    // object, after the new end and item are in place.
    if (catalogItem && catalogItem != mCatalogItem) {
        mCatalogItem = catalogItem;
        OnCatalogChanged();
    }
}

void ZozozaVadmTimedBehavior::CopyFrom(const Ref<Behavior>& behavior) {
    // Takes over the absolute end rather than the other's remaining time, which is worked out
    // afresh from the clock. A behaviour of another kind is ignored.
    if (const auto timed = As<ZozozaVadmTimedBehavior>(behavior)) {
        Renew(timed->pExpiration, timed->catalogItem());
    }
}

void ZozozaVadmTimedBehavior::OnUpdate(double, double deltaTime) {
    mRemainingTime -= deltaTime;
    if (mRemainingTime <= 0) {
        expire();
    }
}

void ZozozaVadmTimedBehavior::expire() {
    // Holds the effect until this method returns, since its removal at the end may drop the last
    // other reference.
    Ref<ZozozaVadmTimedBehavior> self(this);
    if (mCatalogItem && mCatalogItem->Category == CATEGORY_ROOM_EFFECT) {
        // A room's effect ends for everyone in the room, wherever they stand: its sound is not tied to a place.
        Soma::GetInstance()->PlaySound(SoundConfig::SOCIAL_ROOM_EFFECT_DEACTIVATED());
    } else if (mCatalogItem && mCatalogItem->Category == CATEGORY_USER_EFFECT) {
        // Reached only with a catalogue item, which the method called here relies on without
        // checking again.
        notifyOwnEffectEnded();
    }
    GameAction::DEACTIVATED_SOCIAL_ITEM->DispatchWithParams(Value(Ref<Object>(mCatalogItem)));
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->chatLog() && mCatalogItem && !mCatalogItem->ExpirationMessage.empty()) {
        // Message and name are both localized before they are joined: a message reading "{name}
        // has ended" with the name "Rain" logs "Rain has ended". Only the first placeholder is
        // filled.
        scene->chatLog()->LogSystemMessage(Text::ReplaceFirst(localize(mCatalogItem->ExpirationMessage),
                                                              NAME_PLACEHOLDER, localize(mCatalogItem->Name)));
    }
    // The subclass's hook runs before the removal, while the effect is still on its object.
    OnExpired();
    RemoveMe(true);
}

void ZozozaVadmTimedBehavior::notifyOwnEffectEnded() {
    // Only the player's own robot or pet tells the player; another player's effect ends silently here.
    const Ref<GameObject> body = gameObject();
    const auto robot = As<RobotAvatar>(body);
    const auto pet = As<PetAvatar>(body);
    const bool ownRobot = robot && robot->pRobotVO && robot->pRobotVO->isOwn();
    const bool ownPet = pet && pet->isOwn();
    if (!ownRobot && !ownPet) {
        return;
    }
    // The effect is also taken off the user's model, from the pet's or the robot's effects
    // according to the body it was on. Without a user model only the sound remains.
    if (const Ref<UserModel>& user = GameModels::pUser; user && user->UserEffects) {
        if (ownPet) {
            user->UserEffects->RemovePetEffect(mCatalogItem->UniqueId);
        } else {
            user->UserEffects->RemoveUserEffect(mCatalogItem->UniqueId);
        }
    }
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SOCIAL_USER_EFFECT_DEACTIVATED(), false, body);
}

}  // namespace tl

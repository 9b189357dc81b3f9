/*
 * Keeps the state of one gate key for the own player and passes it on to the key's node and
 * shadow, the inventory, the HUD and the matching gate. A pick-up message from the room ends in
 * PickUp, which sets mPickedUp and updates all of these; Reset shows the key and locks the gate
 * again after a death, a round's end or a cleared checkpoint. A reached checkpoint stores
 * mPickedUp in mSavedPickedUp, and a used one restores it through PickUp. OnReady finds the key
 * node and the gate, and applies a pick-up that came before them.
 */
#include "client/game/components/worlditems/gates/KeyWorldItemBehavior.h"

#include "base/ByteArray.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {

KeyWorldItemBehavior::KeyWorldItemBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_GATE_KEY) {}

void KeyWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    // Without a catalog item the id is 0, and the key then pairs with a gate whose pKeyId is also
    // 0.
    pKeyId = mCatalogItem ? mCatalogItem->GetPropertyAsInt("keyid") : 0;
    mKey = FakeGateKeyCatalogItemValueObject::GetById(pKeyId);
    mInEditor = InEditorScene();
    for (const Ref<GameAction>& action : {GameAction::PLAYER_DEATH, GameAction::ROUND_END}) {
        // OnDispose unregisters with an equal Bind of the same object and method, so an action
        // added to this list must be added there too.
        action->Register(Bind(this, &KeyWorldItemBehavior::OnGameAction));
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->ParkourData && user->ParkourData->pParkourCheckpointState) {
        user->ParkourData->pParkourCheckpointState->add(Bind(this, &KeyWorldItemBehavior::OnCheckpoint));
    }
}

void KeyWorldItemBehavior::OnCheckpoint(int32_t state) {
    constexpr int32_t CHECKPOINT_REACHED = 0;
    constexpr int32_t CHECKPOINT_USED = 1;
    constexpr int32_t CHECKPOINT_CLEARED = 2;
    if (state == CHECKPOINT_REACHED) {
        // The saved flag outlives Reset. Example: the key is held when state 0 arrives, so true is
        // saved; a death then clears mPickedUp, and state 1 finds the saved true and picks the key
        // up again.
        mSavedPickedUp = mPickedUp;
    } else if (state == CHECKPOINT_USED) {
        mPickedUp = false;
        if (mSavedPickedUp) {
            // Going through PickUp brings back the hidden key, the inventory entry and the open
            // gate together; the pick-up sound stays out because ApplyAction plays it.
            PickUp();
        }
    } else if (state == CHECKPOINT_CLEARED) {
        Reset();
    }
}

void KeyWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    mKeyNode = model ? model->getChildByName(KEY_NODE) : nullptr;
    // A pick-up before this point found no node to hide, so the hiding is done now.
    if (mPickedUp) {
        ShowKey(false);
    }
    // The key wears its own copy of its material, in the key's colour.
    if (const auto keyMesh = As<Mesh3D>(mKeyNode); keyMesh && !keyMesh->surfaces.empty() && mKey) {
        // The clone keeps the tint away from other meshes that use the same material. It is made
        // from the first surface's material, and all surfaces of the key then share it.
        const Ref<Material3D> own = keyMesh->surfaces[0]->material ? keyMesh->surfaces[0]->material->clone() : nullptr;
        // A material that is missing or is not a Shader3D leaves the surfaces as they were.
        if (const Ref<Shader3D> layered = As<Shader3D>(own)) {
            Ref<ColorFilter> tint = layered->filter<ColorFilter>();
            if (!tint) {
                tint = New<ColorFilter>();
                layered->addFilter(tint);
            }
            tint->setColor(mKey->Color);
            for (const Ref<Surface3D>& surface : keyMesh->surfaces) {
                surface->material = own;
            }
        }
    }
    // One key unlocks one gate: the first of its key id, searching the arena's items from the last.
    const Ref<Arena> arena = mArena.lock();
    if (!arena) {
        return;
    }
    const std::vector<Ref<GameObject>> items = arena->gameObjects();
    // With gates of the same id at indices 2 and 5, the one at 5 is taken and the loop stops
    // there.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto gate =
            As<KeyGateWorldItemBehavior>((*it)->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_GATE));
        if (gate && gate->pKeyId == pKeyId) {
            mGate = gate;
            if (mPickedUp) {
                // PickUp could not reach the gate while mGate was empty, so an earlier pick-up
                // unlocks it here.
                gate->SetHasKey(true);
            }
            break;
        }
    }
}

// The message is one action byte, followed for a pick-up by the user id as an int; the reads must
// keep this order.
void KeyWorldItemBehavior::ApplyAction(ByteArray& bytes) {
    const int32_t action = bytes.readByte();
    if (action != ACTION_PICKUP) {
        return;
    }
    const int32_t userId = bytes.readInt();
    if (mInEditor) {
        return;
    }
    const Ref<SFSGameConnection> connection = activeGameConnection();
    // Pick-ups by other players change nothing here, so each client tracks its own key. The
    // mPickedUp test keeps a repeated message from adding a second key to the inventory.
    if (!connection || userId != connection->ownID() || mPickedUp) {
        return;
    }
    Sound3DHandler::GetInstance()->Play(SoundConfig::KEY_PICKUP(), false, pWorldX, pWorldY, pWorldZ);
    PickUp();
}

void KeyWorldItemBehavior::PickUp() {
    // The flag is set whether or not the node and gate are known yet, because OnReady reads it to
    // catch up.
    mPickedUp = true;
    ShowKey(false);
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Inventory && mKey) {
        // Added under TYPE_LIFE, the same type under which OnDispose consumes it.
        user->Inventory->AddItem(mKey, 1, InventoryModel::TYPE_LIFE);
    }
    AnnouncePickUp();
    if (const Ref<KeyGateWorldItemBehavior> gate = mGate.lock()) {
        gate->SetHasKey(true);
    }
}

void KeyWorldItemBehavior::AnnouncePickUp() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<InventoryHud> inventory = scene ? scene->inventoryHud() : nullptr;
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    const auto hud = context ? As<GameSceneHUD>(context->hud()) : nullptr;
    // The banner and the inventory list go together: if the key, the inventory HUD or the play HUD
    // is missing, neither is updated. The pick-up itself still counts.
    if (!mKey || !inventory || !hud) {
        return;
    }
    hud->EnqueueMessage(std::nullopt, localize(mKey->PickupResource));
    inventory->AddItem(mKey);
}

void KeyWorldItemBehavior::ShowKey(bool visible) {
    if (mKeyNode) {
        if (visible) {
            mKeyNode->show();
        } else {
            mKeyNode->hide();
        }
    }
    const Ref<VoxelMeshObject> placed = mesh();
    // The shadow is a behavior of the placed mesh, not part of the key node, so it has to be
    // switched separately or it would stay behind under a hidden key.
    if (const auto shadow =
            placed ? As<ShadowBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW)) : nullptr) {
        if (visible) {
            shadow->ShowShadow();
        } else {
            shadow->HideShadow();
        }
    }
}

void KeyWorldItemBehavior::Reset() {
    mPickedUp = false;
    ShowKey(true);
    // The gate is held weakly, so it may be gone by now; the key's own state is reset all the
    // same.
    if (const Ref<KeyGateWorldItemBehavior> gate = mGate.lock()) {
        gate->SetHasKey(false);
    }
}

// Death and round end are treated alike, so neither the action nor its parameters are looked at.
void KeyWorldItemBehavior::OnGameAction(const Ref<GameAction>&, const Value&) {
    Reset();
}

void KeyWorldItemBehavior::OnDispose() {
    for (const Ref<GameAction>& action : {GameAction::PLAYER_DEATH, GameAction::ROUND_END}) {
        action->Unregister(Bind(this, &KeyWorldItemBehavior::OnGameAction));
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->ParkourData && user->ParkourData->pParkourCheckpointState) {
        user->ParkourData->pParkourCheckpointState->remove(Bind(this, &KeyWorldItemBehavior::OnCheckpoint));
    }
    // A key still held when the item goes away is taken out of the inventory again, which needs
    // mKey and the user's inventory. A key that was not picked up must not consume anything.
    if (mPickedUp && user && user->Inventory && mKey) {
        user->Inventory->Consume(mKey->Id, 1, InventoryModel::TYPE_LIFE);
    }
    mKeyNode = nullptr;
    mGate.reset();
    WorldItemBehavior::OnDispose();
}

}  // namespace tl

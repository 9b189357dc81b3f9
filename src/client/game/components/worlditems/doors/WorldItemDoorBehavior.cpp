/*
 * Turns a door on the room's word rather than on the player's tap. A tap sends a request for a new
 * state, the answer enters through setState, and open or close then records the state, plays the
 * sound and gives the renderer its aim, which OnUpdate carries out frame by frame. The renderer
 * exists only once the model is ready and has a known hinge; until then the last announced state
 * waits. In client test mode a request also turns the door directly.
 */
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/doors/WorldItemRotatingDoorRenderer.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* SOUND_PREFIX = "sound.world.";
constexpr int32_t DOOR_SOUND_PRIORITY = 10;
constexpr int32_t DOOR_SOUND_INSTANCES = 1;
constexpr double DOOR_SOUND_RADIUS = 400;
/// The names that a door's or a window's hinge node goes by, the first found wins.
constexpr std::array<std::string_view, 5> HINGE_NAMES = {"anchor", "door_anchor", "Anchor_door", "window_anchor",
                                                         "Anchor_window"};

// Null when the property is missing or empty; playAtCentre then plays nothing.
Ref<SoundConfig> DoorSound(const WorldItemCatalogItemValueObject& item, const char* property) {
    const std::optional<std::string> name = item.GetPropertyAsString(property);
    if (!name || name->empty()) {
        return nullptr;
    }
    return SoundConfig::GetFrom(SOUND_PREFIX + *name, DOOR_SOUND_PRIORITY, DOOR_SOUND_INSTANCES,
                                SoundConfig::GROUP_SOUND);
}

}  // namespace

WorldItemDoorBehavior::WorldItemDoorBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR) {}

void WorldItemDoorBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    if (const Ref<GameScene> scene = GameScene::current()) {
        mMouseCollision = scene->pMouseCollision;
    }
    if (mCatalogItem) {
        mOpenSound = DoorSound(*mCatalogItem, "sound_open");
        mCloseSound = DoorSound(*mCatalogItem, "sound_close");
    }
}

void WorldItemDoorBehavior::OnReady(const Ref<GameObject>&) {
    // Done before the hinge is looked for, so a door without a hinge is registered for taps as
    // well.
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        collision->Register(Ref<IClickeable>(this));
    }
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    // An existing renderer is kept when the door becomes ready again: a new one would take the
    // leaf's present angle, perhaps half open, as its rest.
    if (!model || mRenderer) {
        return;
    }
    for (const std::string_view name : HINGE_NAMES) {
        if (const Ref<Pivot3D> hinge = model->getChildByName(name)) {
            mRenderer = New<WorldItemRotatingDoorRenderer>(hinge);
            mRenderer->enable();
            // The waiting state is cleared as it is taken, so it is applied once; 0 means that
            // none waited, and applyState leaves the door as it is.
            applyState(std::exchange(mWaitingState, 0));
            return;
        }
    }
}

void WorldItemDoorBehavior::OnUpdate(double, double deltaTime) {
    if (mRenderer) {
        mRenderer->update(deltaTime);
    }
}

void WorldItemDoorBehavior::OnDispose() {
    // Undoes the registration from OnReady, so that taps no longer reach a disposed door.
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        collision->Unregister(Ref<IClickeable>(this));
    }
    mMouseCollision.reset();
    mOpenSound = nullptr;
    mCloseSound = nullptr;
    if (Ref<WorldItemRotatingDoorRenderer> renderer = std::move(mRenderer)) {
        renderer->dispose();
    }
    WorldItemBehavior::OnDispose();
}

void WorldItemDoorBehavior::setState(int32_t state) {
    if (state != DOOR_STATE_OPENED && state != DOOR_STATE_CLOSED) {
        return;
    }
    // Told when the room's word comes, not when it shows: a door's model loads once the door first comes into
    // view, which for a player looking elsewhere may be long after.
    if (state == DOOR_STATE_OPENED) {
        LogInfo("door: the room opens a door");
    } else {
        LogInfo("door: the room closes a door");
    }
    if (!mRenderer) {
        LogDebug("door: its model is not ready, the state waits for it");
        // Only the latest state is kept: an opening followed by a closing while the model loads
        // ends in one close.
        mWaitingState = state;
        return;
    }
    applyState(state);
}

void WorldItemDoorBehavior::applyState(int32_t state) {
    if (state == DOOR_STATE_OPENED) {
        open();
    } else if (state == DOOR_STATE_CLOSED) {
        close();
    }
}

void WorldItemDoorBehavior::TapSuccess() {
    if (mState == DOOR_STATE_CLOSED) {
        requestToOpen();
    } else {
        requestToClose();
    }
}

// Outside test mode this changes nothing on the door itself, which turns when the room's answer
// reaches setState. In test mode the door opens first, and the request still goes out if there is
// a game connection.
void WorldItemDoorBehavior::requestToOpen() {
    if (mClientTestMode) {
        open();
    }
    sendRequest(DOOR_STATE_OPENED);
}

void WorldItemDoorBehavior::requestToClose() {
    if (mClientTestMode) {
        close();
    }
    sendRequest(DOOR_STATE_CLOSED);
}

void WorldItemDoorBehavior::open() {
    // Without a renderer the state stays unchanged too, so mState does not claim a turn that never
    // happened.
    if (!mRenderer) {
        return;
    }
    mState = DOOR_STATE_OPENED;
    playAtCentre(mOpenSound);
    // Sets only the aim; the leaf moves in the updates that follow.
    mRenderer->activate();
}

void WorldItemDoorBehavior::close() {
    if (!mRenderer) {
        return;
    }
    // A door placed closed says nothing: only the closes after the first are heard.
    if (mClosedOnce) {
        playAtCentre(mCloseSound);
    }
    // Set after the check above: set before it, the first close would already be heard.
    mClosedOnce = true;
    mState = DOOR_STATE_CLOSED;
    mRenderer->deactivate();
}

Ref<Pivot3D> WorldItemDoorBehavior::GetMesh() {
    return mesh();
}

bool WorldItemDoorBehavior::IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) {
    const Ref<VoxelMeshObject> placed = mesh();
    return placed && placed->pVO && placed->pVO->TakesCell(x, y, z);
}

void WorldItemDoorBehavior::sendRequest(int32_t state) {
    const Ref<VoxelMeshObject> placed = mesh();
    if (!placed || !placed->pVO || !placed->pVO->TileList || placed->pVO->TileList->empty()) {
        return;
    }
    const Ref<GameScene> scene = GameScene::current();
    const Ref<SFSGameConnection> connection = scene ? getGameConnection(scene->gameMode()) : nullptr;
    if (!connection) {
        return;
    }
    // The first cell names the door to the room: a door whose first cell is (4, 1, 7) asks to open
    // with [4, 1, 7, 1] and to close with [4, 1, 7, 2].
    const Ref<IntVector>& cell = placed->pVO->TileList->front();
    connection->SendOnly(SFSCommand::INTERACT_WITH_WI, Value::MakeList({cell->pX, cell->pY, cell->pZ, state}));
}

void WorldItemDoorBehavior::playAtCentre(const Ref<SoundConfig>& sound) {
    if (sound) {
        Sound3DHandler::GetInstance()->Play(sound, false, pWorldX, pWorldY, pWorldZ, DOOR_SOUND_RADIUS);
    }
}

}  // namespace tl

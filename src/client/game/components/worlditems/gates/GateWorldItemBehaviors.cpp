/*
 * Runs gates that block the way until unlocked and gates that act on the robot passing through.
 * The base builds the colliders and the force field in OnInitialize, calling virtual steps that
 * subclasses fill in; OnReady starts drawing the field, and SetHasKey switches the hole, the
 * field's collider and the animation together. Each update measures the robot's distance for the
 * hum and the locked hint. The effect gates open as soon as they are ready and watch two trigger
 * boxes, one on each side, to tell which side the robot touched; the gravity gate answers with a
 * gravity multiplier.
 */
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"

#include <cmath>
#include <cstdlib>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarLockedDoorBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/gates/GateForceField.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

constexpr double GATE_BYTE = 255;
constexpr int32_t GATE_INDICATOR_LAYER = 12;
constexpr int32_t GATE_LOBBY_MODE = 1;
constexpr int32_t GATE_DEAD_STATE = 2;
constexpr double GATE_QUARTER_TURN = 90;
constexpr const char* UNLOCK_ANIMATION = "unlock";
constexpr const char* LOCK_ANIMATION = "lock";

bool Rotated(int32_t rotation) {
    return rotation == 1 || rotation == 3;
}

}  // namespace

BaseGateWorldItemBehavior::BaseGateWorldItemBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_GATE) {}

void BaseGateWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    mInEditor = InEditorScene();
    if (mCatalogItem) {
        mColor = static_cast<uint32_t>(mCatalogItem->GetPropertyAsInt("color"));
        const double range = mCatalogItem->GetPropertyAsNumber("range");
        // Kept squared so that FollowRobot compares distances without a square root; a range of 0
        // or less falls back to the default.
        mRangeSquared = range > 0 ? range * range : DEFAULT_RANGE * DEFAULT_RANGE;
        mWidth = mCatalogItem->Width;
        mHeight = mCatalogItem->Height;
        mDepth = mCatalogItem->Depth;
    }
    // Runs before UpdateColliderSize, which calls OnSetRotation: the key gate turns the indicator
    // there that it loads here.
    LoadSubMeshes();
    if (const Ref<GameScene> scene = GameScene::current()) {
        mRobot = scene->pMainUserRobot;
    }
    mGridSize = mVoxelConfig ? mVoxelConfig->pGridSize : 0;
    // CreateColliders uses the grid size and the dimensions read above, in subclasses too, so it
    // cannot come earlier.
    CreateColliders();
    mForceField = New<GateForceField>(mWidth, mHeight, mDepth, mGridSize, forcefieldViewId());
    // The item's position is its centre and the field's origin its bottom, so half the height is
    // taken off: 4 cells of 10 put the field 20 lower.
    mForceField->setPosition(pWorldX, pWorldY - mHeight * mGridSize / 2, pWorldZ);
    mForceField->SetColor(((mColor >> 16) & 0xFF) / GATE_BYTE, ((mColor >> 8) & 0xFF) / GATE_BYTE,
                          (mColor & 0xFF) / GATE_BYTE, getColorIntensity());
    UpdateColliderSize();
}

Ref<BoxCollider> BaseGateWorldItemBehavior::AddCollider(double width, double height, double depth, bool trigger) {
    auto box = New<BoxCollider>(width, height, depth);
    box->position = Vec3(pWorldX, pWorldY, pWorldZ);
    box->isStatic = true;
    box->friction = GATE_FRICTION;
    box->restitution = 0;
    box->isTrigger = trigger;
    box->collectContacts = trigger;
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        scene->addCollider(box);
    }
    return box;
}

void BaseGateWorldItemBehavior::CreateColliders() {
    const double height = mHeight * mGridSize;
    // Width and depth are provisional: UpdateColliderSize gives the field and the top their real
    // extents once the rotation is known, and moves the posts to the sides.
    mForceFieldCollider = AddCollider(POST_SIZE, height, POST_SIZE, false);
    mTopCollider = AddCollider(POST_SIZE, mGridSize / 2, POST_SIZE, false);
    // The top piece is half a cell high, so a centre a quarter cell below the gate's upper edge
    // makes both flush: with a height of 40 and a grid of 10 it sits at +17.5 and reaches to +20.
    mTopCollider->position.y = pWorldY + height / 2 - mGridSize / 4;
    mRightCollider = AddCollider(POST_SIZE, height, POST_SIZE, false);
    mLeftCollider = AddCollider(POST_SIZE, height, POST_SIZE, false);
}

void BaseGateWorldItemBehavior::UpdateColliderSize() {
    const Ref<VoxelMeshObject> placed = mesh();
    const int32_t rotation = placed && placed->pVO ? placed->pVO->Rotation : 0;
    const bool rotated = Rotated(rotation);
    const double span = mWidth * mGridSize;
    const double thin = FIELD_DEPTH_CELLS * mGridSize;
    const double xExtent = rotated ? thin : span;
    const double zExtent = rotated ? span : thin;
    if (mRightCollider && mLeftCollider) {
        // Puts the outer faces of the posts at the ends of the span: with a span of 30 and posts
        // of 4, the centres lie 13 off the middle and the posts reach to 15.
        const double reach = span / 2 - POST_SIZE / 2;
        mRightCollider->position =
            rotated ? Vec3(pWorldX, pWorldY, pWorldZ + reach) : Vec3(pWorldX + reach, pWorldY, pWorldZ);
        mLeftCollider->position =
            rotated ? Vec3(pWorldX, pWorldY, pWorldZ - reach) : Vec3(pWorldX - reach, pWorldY, pWorldZ);
    }
    if (mTopCollider) {
        mTopCollider->size = rotated ? Vec3(POST_SIZE, mGridSize / 2, span) : Vec3(span, mGridSize / 2, POST_SIZE);
    }
    if (mForceField) {
        mForceField->SetIsRotated(rotated);
    }
    OnSetRotation(rotation);
    OnSetColliderSize(xExtent, zExtent);
    if (mForceFieldCollider) {
        mForceFieldCollider->size = Vec3(xExtent, mHeight * mGridSize, zExtent);
    }
}

void BaseGateWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    // A gate that cannot be unlocked, or is inert in the editor, does not block, and its field is
    // not put up for drawing.
    if (!CanBeUnlocked() || InertInEditor()) {
        if (mForceFieldCollider) {
            mForceFieldCollider->enabled = false;
        }
    } else if (mForceField && !mFieldDrawn) {
        KorvaneRendererAlphaList::GetInstance()->Add(mForceField);
        // Remembers the entry in the alpha list, so that a repeated ready adds no second one and
        // OnDispose removes only what was added.
        mFieldDrawn = true;
    }
    PlayLockAnimation(mHasKey);
}

void BaseGateWorldItemBehavior::PlayLockAnimation(bool unlocked) {
    const Ref<VoxelMeshObject> placed = mesh();
    if (const auto model = placed ? As<DynamicMesh>(placed->GetDynamicMesh()) : nullptr) {
        model->gotoAndPlay(unlocked ? UNLOCK_ANIMATION : LOCK_ANIMATION, 0, AnimationMode::Stop);
    }
}

// The animation plays only when the value changes, while the hole and the collider are set on
// every call. The overrides do their own work first and then call this.
void BaseGateWorldItemBehavior::SetHasKey(bool value) {
    if (value != mHasKey && mesh()) {
        mHasKey = value;
        PlayLockAnimation(value);
    }
    if (mForceField) {
        mForceField->SetCreateHole(value);
    }
    // Only the field follows the lock; a gate that never blocks, or is inert in the editor, keeps it off.
    if (mForceFieldCollider) {
        mForceFieldCollider->enabled = CanBeUnlocked() && !InertInEditor() && !value;
    }
}

void BaseGateWorldItemBehavior::OnUpdate(double, double) {
    FollowRobot();
}

void BaseGateWorldItemBehavior::FollowRobot() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    const Vec3 at = robot->position();
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    const double squared = dx * dx + dy * dy + dz * dz;
    const bool inRange = squared <= mRangeSquared;
    // mHum doubles as the in-range mark, so the hum starts on entering the range and is not
    // started again each frame while it plays.
    if (inRange && !mHum) {
        mHum =
            Sound3DHandler::GetInstance()->Play(SoundConfig::GATE_HUM(), true, pWorldX, pWorldY, pWorldZ, HUM_RADIUS);
    } else if (!inRange && mHum) {
        mHum->Dispose();
        mHum = nullptr;
    }
    const auto verticalGap = static_cast<int32_t>(std::abs(at.y - pWorldY));
    // An unlocked gate skips this block, so mNear keeps the value it had when the gate opened.
    if (!IsUnlocked() && !InertInEditor()) {
        // mNear turns the test of each frame into one call on arriving and one on leaving. The
        // height limit keeps the hint from a robot that is within range but too far above or
        // below.
        if (!mNear && inRange && verticalGap <= MIN_DISTANCE_Y) {
            SetTooltipState(true);
            mNear = true;
        } else if (mNear && (!inRange || verticalGap > MIN_DISTANCE_Y)) {
            SetTooltipState(false);
            mNear = false;
        }
    }
    if (mForceField) {
        mForceField->SetUserPosition(at.x, at.y, at.z);
    }
}

void BaseGateWorldItemBehavior::SetTooltipState(bool show) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    // The hint belongs to the robot, not to the gate: the first gate that needs it adds it, and
    // later ones find it there.
    auto hint = As<RobotAvatarLockedDoorBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LOCKED_DOOR_TOOLIP));
    if (!hint) {
        hint = New<RobotAvatarLockedDoorBehavior>();
        robot->AddBehavior(hint);
    }
    if (show && CanBeUnlocked()) {
        ShowMissingKey(*hint);
    } else if (!show) {
        hint->Hide();
    }
}

void BaseGateWorldItemBehavior::OnDispose() {
    for (Ref<BoxCollider>* box : {&mForceFieldCollider, &mTopCollider, &mLeftCollider, &mRightCollider}) {
        DisposeCollider(*box);
        *box = nullptr;
    }
    if (Ref<GateForceField> field = std::move(mForceField)) {
        if (mFieldDrawn) {
            // The list still holds a drawn field, so it is taken out before its panels are
            // disposed of.
            KorvaneRendererAlphaList::GetInstance()->Remove(field);
        }
        field->Dispose();
    }
    if (Ref<Sound3D> hum = std::move(mHum)) {
        hum->Dispose();
    }
    mRobot.reset();
    WorldItemBehavior::OnDispose();
}

// Key gate.

void KeyGateWorldItemBehavior::LoadSubMeshes() {
    // Called from the base's OnInitialize, after the catalogue item was read; without an item the
    // key id is 0.
    pKeyId = mCatalogItem ? mCatalogItem->GetPropertyAsInt("keyid") : 0;
    mKey = FakeGateKeyCatalogItemValueObject::GetById(pKeyId);
    mIndicator = New<DynamicMesh>("key_indicator", GATE_INDICATOR_LAYER);
    mIndicator->Load(INDICATOR_MODEL);
    if (const Ref<VoxelMeshObject> placed = mesh()) {
        placed->addChild(mIndicator);
    }
}

void KeyGateWorldItemBehavior::OnSetRotation(int32_t rotation) {
    if (mIndicator) {
        mIndicator->setRotation(0, Rotated(rotation) ? GATE_QUARTER_TURN : 0, 0);
    }
}

void KeyGateWorldItemBehavior::ShowMissingKey(RobotAvatarLockedDoorBehavior& hint) {
    hint.ShowKey(mKey ? mKey->Color : mColor);
}

void KeyGateWorldItemBehavior::SetHasKey(bool value) {
    // The hint goes, but the robot still counts as near: locked again meanwhile, the gate shows its hint only once
    // the robot has left and come back.
    if (value != mHasKey && mesh() && value && mNear) {
        SetTooltipState(false);
    }
    // Called last: it overwrites mHasKey, which the test above compares with the new value.
    BaseGateWorldItemBehavior::SetHasKey(value);
}

void KeyGateWorldItemBehavior::OnDispose() {
    if (Ref<DynamicMesh> indicator = std::move(mIndicator)) {
        indicator->removeFromParent();
        indicator->Dispose();
    }
    BaseGateWorldItemBehavior::OnDispose();
}

// VIP gate.

bool VipGateWorldItemBehavior::IsVip() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Counts as no VIP as long as the user or its VIP model is missing.
    return user && user->Vip && user->Vip->IsVip();
}

void VipGateWorldItemBehavior::OnInitialize() {
    BaseGateWorldItemBehavior::OnInitialize();
    mVip = IsVip();
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Vip && user->Vip->Changed) {
        user->Vip->Changed->add(Bind(this, &VipGateWorldItemBehavior::OnVipChanged));
    }
}

void VipGateWorldItemBehavior::OnVipChanged() {
    SetHasKey(IsVip());
}

bool VipGateWorldItemBehavior::IsUnlocked() const {
    return IsVip();
}

bool VipGateWorldItemBehavior::CanBeUnlocked() const {
    const Ref<BaseScene> scene = BaseScene::current();
    // Outside a game scene the lobby's mode decides; a mode without a catalogue entry leaves the
    // gate non-blocking.
    const int32_t mode = GameScene::current() && scene ? scene->gameMode() : GATE_LOBBY_MODE;
    const Ref<GameModeCatalogItemValueObject> entry = CatalogsModel::pGameModeCatalog->GetValueObject(mode);
    return entry && entry->EnableVipGates;
}

void VipGateWorldItemBehavior::ShowMissingKey(RobotAvatarLockedDoorBehavior& hint) {
    hint.ShowVip();
}

void VipGateWorldItemBehavior::OnReady(const Ref<GameObject>& gameObject) {
    BaseGateWorldItemBehavior::OnReady(gameObject);
    const bool vip = mVip;
    // Flipped so that SetHasKey sees a change and runs in full: for a VIP, mVip becomes false
    // here, and SetHasKey(true) sets it back to true and hides the hint if the robot is near.
    mVip = !vip;
    SetHasKey(vip);
}

void VipGateWorldItemBehavior::SetHasKey(bool value) {
    if (value != mVip && mesh()) {
        mVip = value;
        // As a key gate's: the robot still counts as near.
        if (value && mNear) {
            SetTooltipState(false);
        }
    }
    BaseGateWorldItemBehavior::SetHasKey(value);
}

void VipGateWorldItemBehavior::OnDispose() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Vip && user->Vip->Changed) {
        user->Vip->Changed->remove(Bind(this, &VipGateWorldItemBehavior::OnVipChanged));
    }
    BaseGateWorldItemBehavior::OnDispose();
}

// Effect gates.

void BaseEffectGateWorldItemBehavior::OnInitialize() {
    BaseGateWorldItemBehavior::OnInitialize();
    for (const Ref<GameAction>& action : {GameAction::PLAYER_DEATH, GameAction::ROUND_END}) {
        action->Register(Bind(this, &BaseEffectGateWorldItemBehavior::OnGameAction));
    }
}

void BaseEffectGateWorldItemBehavior::OnGameAction(const Ref<GameAction>&, const Value&) {
    OnShouldReset();
}

void BaseEffectGateWorldItemBehavior::CreateColliders() {
    BaseGateWorldItemBehavior::CreateColliders();
    const double height = mHeight * mGridSize;
    mOtherSide = AddCollider(POST_SIZE, height, POST_SIZE, true);
    mMainSide = AddCollider(POST_SIZE, height, POST_SIZE, true);
}

void BaseEffectGateWorldItemBehavior::OnSetColliderSize(double xExtent, double zExtent) {
    for (const Ref<BoxCollider>& side : {mOtherSide, mMainSide}) {
        if (side) {
            side->size = Vec3(xExtent * TRIGGER_WIDTH, mHeight * mGridSize, zExtent);
        }
    }
}

void BaseEffectGateWorldItemBehavior::OnSetRotation(int32_t rotation) {
    // One x and z offset for each quarter turn: unrotated, the other side lies at +SIDE_OFFSET
    // along z and the main side, with the sign reversed, at -SIDE_OFFSET.
    static constexpr double OFFSETS[4][2] = {{0, SIDE_OFFSET}, {SIDE_OFFSET, 0}, {0, -SIDE_OFFSET}, {-SIDE_OFFSET, 0}};
    // Brings any rotation into 0 to 3, negative ones included: -1 % 4 is -1, plus 4 is 3; 5 gives
    // 1.
    const double* offset = OFFSETS[((rotation % 4) + 4) % 4];
    if (mOtherSide) {
        mOtherSide->position = Vec3(pWorldX + offset[0], pWorldY, pWorldZ + offset[1]);
    }
    if (mMainSide) {
        mMainSide->position = Vec3(pWorldX - offset[0], pWorldY, pWorldZ - offset[1]);
    }
}

void BaseEffectGateWorldItemBehavior::OnReady(const Ref<GameObject>& gameObject) {
    BaseGateWorldItemBehavior::OnReady(gameObject);
    // An effect gate does not hold the robot back: this opens the hole and switches off the
    // field's collider from the start.
    SetHasKey(true);
}

void BaseEffectGateWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    BaseGateWorldItemBehavior::OnUpdate(time, deltaTime);
    const Ref<RobotAvatar> own = mRobot.lock();
    // Last frame's contacts, saved before they are overwritten, so that entering or leaving a box
    // can be told from standing in it.
    const bool wasOther = mTouchingOther;
    const bool wasMain = mTouchingMain;
    const Ref<RobotAvatar> other = HasTouchCollider(mOtherSide);
    const Ref<RobotAvatar> main = HasTouchCollider(mMainSide);
    // Only the own robot sets these flags; another robot in the box leaves them false.
    mTouchingOther = other && other == own;
    mTouchingMain = main && main == own;
    // Only a contact on the main side, of a robot that is not dead, is judged: as worlds have always had it.
    if (!main || (main->pGameModeData && main->pGameModeData->State == GATE_DEAD_STATE)) {
        // The flags above are already updated, so an entry or exit in a skipped frame is spent and
        // not judged later.
        return;
    }
    // Entering the other box while still in the main one reports the other side. Coming the
    // opposite way, wasOther is already true, so entering the main box reports the main side. If
    // both are entered in the same frame, the other side wins.
    if ((mTouchingOther && !wasOther) || (wasOther && !mTouchingOther && !mTouchingMain)) {
        OnTouchOtherSide();
    } else if ((mTouchingMain && !wasMain) || (wasMain && !mTouchingMain && !mTouchingOther)) {
        OnTouchMainSide();
    }
}

void BaseEffectGateWorldItemBehavior::OnDispose() {
    for (const Ref<GameAction>& action : {GameAction::PLAYER_DEATH, GameAction::ROUND_END}) {
        action->Unregister(Bind(this, &BaseEffectGateWorldItemBehavior::OnGameAction));
    }
    DisposeCollider(mOtherSide);
    DisposeCollider(mMainSide);
    mOtherSide = nullptr;
    mMainSide = nullptr;
    BaseGateWorldItemBehavior::OnDispose();
}

// Gravity gate.

void GravityGateWorldItemBehavior::OnInitialize() {
    BaseEffectGateWorldItemBehavior::OnInitialize();
    if (mCatalogItem) {
        // These two are gravity numbers that hide the base's trigger boxes of the same names; the
        // base's methods go on using the boxes.
        mMainSide = mCatalogItem->GetPropertyAsNumber("gravMainSide");
        mOtherSide = mCatalogItem->GetPropertyAsNumber("gravOtherSide");
    }
}

void GravityGateWorldItemBehavior::SetGravity(double multiplier) {
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        robot->pGravityData.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_DEFAULT, multiplier);
    }
}

void GravityGateWorldItemBehavior::OnTouchMainSide() {
    SetGravity(mMainSide);
}

void GravityGateWorldItemBehavior::OnTouchOtherSide() {
    SetGravity(mOtherSide);
}

void GravityGateWorldItemBehavior::OnShouldReset() {
    // Death or the end of a round brings the multiplier back to 1, whichever side was touched
    // last.
    SetGravity(1);
}

}  // namespace tl

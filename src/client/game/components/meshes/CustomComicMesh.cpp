/*
 * Shows short comic-style effects as billboards that grow in and move in their own way.
 * `GetInstanceOf` takes an effect by name from a shared pool, and `Init` anchors it, starts its
 * growth and sets its remaining time. Each update then calls the effect's `Move` and counts the
 * time down, until `RemoveMe` takes it out of the render batch and returns it to the pool. As
 * instances are reused, state that changes during a run has to be reset in `Init` or `OnRelease`.
 */
#include "client/game/components/meshes/CustomComicMesh.h"

#include <stdexcept>
#include <utility>

#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/tween/PropertyTweens.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr std::string_view COMIC_SCALE_PROPERTY = "pPosW";
// Any negative lifetime turns the countdown in `OnUpdate` off, so such an effect stays until
// `RemoveMe` is called from elsewhere.
constexpr double COMIC_STAYS = -1;
constexpr double COMIC_BOOM_JITTER = 2;
constexpr double COMIC_SHAKE_JITTER = 3;
constexpr double COMIC_CENTRE = 0.5;

struct ComicKind {
    std::string_view name;
    ClassOf<Object> kind;
};

const std::vector<ComicKind>& ComicKinds() {
    static const auto* table = new std::vector<ComicKind>{
        {"boom", ClassOf<Object>::Of<CustomComicBoomEffect>()},
        {"splash", ClassOf<Object>::Of<CustomComicSplashEffect>()},
        {"bullet", ClassOf<Object>::Of<CustomComicBulletEffect>()},
        {"shake", ClassOf<Object>::Of<CustomComicShakeEffect>()},
        {"whoosh", ClassOf<Object>::Of<CustomComicWhooshEffect>()},
        {"sploosh", ClassOf<Object>::Of<CustomComicSplooshEffect>()},
    };
    return *table;
}

}  // namespace

// The holder is empty before the first `GetInstanceOf` and again after `DisposePool`; the next
// request then makes a new pool.
std::unique_ptr<GenericPoolCollection>& CustomComicMesh::Pool() {
    static auto* pool = new std::unique_ptr<GenericPoolCollection>();
    return *pool;
}

double CustomComicMesh::Random01() {
    return RandomCustom::Fraction();
}

Ref<CustomComicMesh> CustomComicMesh::GetInstanceOf(std::string_view name) {
    if (!Pool()) {
        Pool() = std::make_unique<GenericPoolCollection>();
    }
    // Names must match exactly, including case; an unknown one throws instead of returning null.
    for (const ComicKind& entry : ComicKinds()) {
        if (entry.name == name) {
            return As<CustomComicMesh>(Pool()->instantiate(entry.kind));
        }
    }
    throw std::invalid_argument(std::string(MISSING_DEFINITION) + std::string(name));
}

void CustomComicMesh::DisposePool() {
    // Moving the pool out empties the holder before disposal starts, so a `RemoveMe` that runs
    // meanwhile sees no pool and does not release into the one being torn down.
    if (std::unique_ptr<GenericPoolCollection> pool = std::move(Pool())) {
        pool->dispose();
    }
}

void CustomComicMesh::Init(int32_t x, int32_t y, int32_t z, const std::string& view) {
    mAnchorX = x;
    mAnchorY = y;
    mAnchorZ = z;
    Ref<GameScene> scene = GameScene::current();
    // Without a current scene there is no batch, and `RemoveMe` later skips the removal from it.
    mCollection = scene ? scene->meshAlphaRenderBatch() : nullptr;
    mViewId = view;
    pPosW = START_SCALE;
    if (Ref<TweenEntityMeshScale> tween = std::move(mTween)) {
        tween->Dispose();
    }
    mTween = TweenEntityMeshScale::Create();
    mTween->Tween(Ref<Object>(this), START_SCALE, mFullSize, mDefinition.growTime, mDefinition.easing);
    mTween->Start();
    mRemainingTime = mDefinition.lifetime;
}

void CustomComicMesh::OnUpdate(double time, double deltaTime) {
    BillboardMesh::OnUpdate(time, deltaTime);
    Move(deltaTime);
    if (mDefinition.lifetime < 0) {
        return;
    }
    // The effect ends on the first update that reaches zero: a lifetime of 750 at 16 per update
    // ends on the 47th, as 46 updates make only 736.
    mRemainingTime -= deltaTime;
    // This stays the last step, because after `RemoveMe` the instance may already belong to the
    // pool.
    if (mRemainingTime <= 0) {
        RemoveMe();
    }
}

void CustomComicMesh::RemoveMe() {
    // This reference keeps the effect alive while the batch lets go of it. The removal comes
    // before the release because `OnRelease` clears the batch and view that it needs.
    Ref<CustomComicMesh> self(this);
    if (mCollection && !mViewId.empty()) {
        mCollection->RemoveEntityMesh(self, mViewId);
    }
    if (Pool()) {
        Pool()->release(self, getClass());
    }
}

void CustomComicMesh::OnRelease() {
    if (Ref<TweenEntityMeshScale> tween = std::move(mTween)) {
        tween->Dispose();
    }
    mCollection = nullptr;
    mViewId.clear();
}

void CustomComicMesh::Dispose() {
    BillboardMesh::Dispose();
    release();
}

// Gives access by name to the scale alone; other names read as 0 and are refused by the setter.
double CustomComicMesh::getNumberProperty(std::string_view property) const {
    return property == COMIC_SCALE_PROPERTY ? pPosW : 0;
}

bool CustomComicMesh::setNumberProperty(std::string_view property, double value) {
    if (property != COMIC_SCALE_PROPERTY) {
        return false;
    }
    pPosW = value;
    return true;
}

CustomComicBoomEffect::CustomComicBoomEffect() : CustomComicMesh({5, 750, &EasingFunctionElastic::Out, 100}) {}

// Jumps on every update. Each place is measured from the anchor, not from the last place, so the
// effect does not wander off: a random 0.75 gives an offset of (0.75 - 0.5) * 2 = 0.5.
void CustomComicBoomEffect::Move(double /*deltaTime*/) {
    pPosX = mAnchorX + (Random01() - COMIC_CENTRE) * COMIC_BOOM_JITTER;
    pPosY = mAnchorY + (Random01() - COMIC_CENTRE) * COMIC_BOOM_JITTER;
    pPosZ = mAnchorZ + (Random01() - COMIC_CENTRE) * COMIC_BOOM_JITTER;
}

CustomComicSplashEffect::CustomComicSplashEffect() : CustomComicMesh({5, 300, &EasingFunctionBounce::Out, 700}) {}

CustomComicBulletEffect::CustomComicBulletEffect() : CustomComicMesh({1, 500, &EasingFunctionElastic::Out, 750}) {}

CustomComicShakeEffect::CustomComicShakeEffect()
    : CustomComicMesh({1, 500, &EasingFunctionElastic::Out, COMIC_STAYS}) {}

void CustomComicShakeEffect::Move(double deltaTime) {
    mElapsed += deltaTime;
    // Holds its place between jumps; time beyond the interval is dropped, not carried into the
    // next one.
    if (mElapsed > JUMP_INTERVAL) {
        mElapsed = 0;
        pPosX = mAnchorX + (Random01() - COMIC_CENTRE) * COMIC_SHAKE_JITTER;
        pPosY = mAnchorY + (Random01() - COMIC_CENTRE) * COMIC_SHAKE_JITTER;
        pPosZ = mAnchorZ + (Random01() - COMIC_CENTRE) * COMIC_SHAKE_JITTER;
    }
}

void CustomComicShakeEffect::OnRelease() {
    mElapsed = 0;
    CustomComicMesh::OnRelease();
}

CustomComicWhooshEffect::CustomComicWhooshEffect() : CustomComicMesh({1, 250, &EasingFunctionLinear::Lerp, 750}) {}

void CustomComicWhooshEffect::Init(int32_t x, int32_t y, int32_t z, const std::string& view) {
    CustomComicMesh::Init(x, y, z, view);
    // The direction is read once, so turning the camera later does not bend the path. Without a
    // camera the drift follows +x. The height part is left out, which keeps the drift level.
    Vec3 right(1, 0, 0);
    if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
        camera->getRight(right, false);
    }
    mRightX = right.x;
    mRightZ = right.z;
}

void CustomComicWhooshEffect::Move(double deltaTime) {
    pPosX += mRightX * deltaTime * DRIFT_SPEED;
    pPosZ += mRightZ * deltaTime * DRIFT_SPEED;
}

CustomComicSplooshEffect::CustomComicSplooshEffect()
    : CustomComicWhooshEffect({1, 350, &EasingFunctionLinear::Lerp, 750}) {}

void CustomComicSplooshEffect::Init(int32_t x, int32_t y, int32_t z, const std::string& view) {
    CustomComicWhooshEffect::Init(x, y, z, view);
    // `Move` changes this speed, so a reused instance needs it set anew.
    mVerticalSpeed = START_SPEED;
}

void CustomComicSplooshEffect::Move(double deltaTime) {
    // The speed changes before it is used: the first step after `Init` already moves with
    // START_SPEED - deltaTime * FALL.
    mVerticalSpeed -= deltaTime * FALL;
    CustomComicWhooshEffect::Move(deltaTime);
    pPosY += deltaTime * mVerticalSpeed;
}

}  // namespace tl

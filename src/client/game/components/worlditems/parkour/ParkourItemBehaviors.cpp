/*
 * Colours a parkour course's start and end items and shows a halo while the related item stands in
 * the arena. The base listens to the arena's object changes and lets NeedsHalo decide anew each
 * time, then passes the remembered colour to the disc and halo. The disc's filter appears only
 * once the model is ready, so colours set earlier are kept in mColor and applied then. The start
 * item switches its colour between waiting and running, and the end item turns its banner on each
 * update.
 */
#include "client/game/components/worlditems/parkour/ParkourItemBehaviors.h"

#include <utility>

#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

/// The node itself when it is a mesh, else its first mesh below it, depth first.
Ref<Mesh3D> FirstMeshOf(const Ref<Pivot3D>& node) {
    // Accepting null lets the result of modelChild be passed in unchecked.
    if (!node) {
        return nullptr;
    }
    if (const Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
        return mesh;
    }
    for (const Ref<Pivot3D>& child : node->children()) {
        if (Ref<Mesh3D> found = FirstMeshOf(child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The base.

void ParkourBaseItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    if (const Ref<Arena> arena = mArena.lock()) {
        arena->gameObjectsChanged()->add(Bind(this, &ParkourBaseItemBehavior::onWorldChanged));
        // Remembers that the handler was really added, so that OnDispose removes it only then.
        mListening = true;
    }
    // The partner may already be standing, in which case no change signal would announce it.
    AddOrRemoveHalo();
}

void ParkourBaseItemBehavior::OnReady(const Ref<GameObject>&) {
    takeDisc();
    // Applies the colour that was chosen before the disc's filter existed.
    SetColor(mColor);
}

Ref<Pivot3D> ParkourBaseItemBehavior::modelChild(const char* name) const {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    return model ? model->getChildByName(name) : nullptr;
}

void ParkourBaseItemBehavior::takeDisc() {
    // OnReady may find the filter already taken; the first one is kept.
    if (mDiscFilter) {
        return;
    }
    const Ref<Mesh3D> disc = FirstMeshOf(modelChild(DISC_NODE));
    if (!disc || disc->surfaces.empty() || !disc->surfaces[0]->material) {
        return;
    }
    const Ref<Shader3D> layered = As<Shader3D>(disc->surfaces[0]->material);
    // Without a layered shader there is nothing to tint: mDiscFilter stays null and SetColor
    // colours the halo alone.
    if (!layered) {
        return;
    }
    // A colour filter that the material already has is reused, so that two do not tint the same
    // disc.
    mDiscFilter = layered->filter<ColorFilter>();
    if (!mDiscFilter) {
        mDiscFilter = New<ColorFilter>();
        layered->addFilter(mDiscFilter);
    }
}

void ParkourBaseItemBehavior::onWorldChanged(const Ref<GameObject>& child) {
    const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(child);
    if (!placed || !mCatalogItem) {
        return;
    }
    // An item removed with its disposal has forgotten what it was: it may have been the related one.
    const Ref<BaseCatalogItemValueObject>& record = placed->baseCatalogItem();
    // The signal does not say whether the item came or went, so the arena is asked again instead
    // of switching the halo on or off directly.
    if (!record || record->Id == mCatalogItem->RelatesTo) {
        AddOrRemoveHalo();
    }
}

// An entry that relates to nothing, or an arena that is gone, means no halo.
bool ParkourBaseItemBehavior::NeedsHalo() const {
    const Ref<Arena> arena = mArena.lock();
    return arena && mCatalogItem && !mCatalogItem->RelatesTo.empty() &&
           arena->GetMeshByCatalogId(mCatalogItem->RelatesTo);
}

void ParkourBaseItemBehavior::AddOrRemoveHalo() {
    // Only a difference between need and presence changes anything, so repeated calls do not stack
    // halos in the renderer's list.
    const bool needed = NeedsHalo();
    if (needed && !mHalo) {
        mHalo = New<HaloMesh>(true);
        mHalo->Load(HALO_MODEL);
        KorvaneRendererAlphaList::GetInstance()->Add(mHalo);
        if (const Ref<VoxelMeshObject> placed = mesh()) {
            Vec3 at;
            // The position is copied once, when the halo is made; later calls do not move an
            // existing halo.
            placed->getPosition(at, false);
            mHalo->setPosition(at.x, at.y, at.z);
        }
    } else if (!needed && mHalo) {
        removeHalo();
    }
    // This must follow the change above, since the disc's colour depends on whether mHalo exists.
    SetColor(mColor);
}

void ParkourBaseItemBehavior::SetColor(uint32_t color) {
    // The wanted colour is stored even while the disc shows grey. A start item set to 0xFF3B30
    // without its partner shows 0x505050, and turns red as soon as the halo appears.
    mColor = color;
    if (mDiscFilter) {
        mDiscFilter->setColor(mHalo ? color : NO_PARTNER_COLOR);
    }
    if (mHalo) {
        mHalo->SetColor(color);
    }
}

void ParkourBaseItemBehavior::OnUpdate(double time, double deltaTime) {
    if (mHalo) {
        mHalo->Update(time, deltaTime);
    }
}

void ParkourBaseItemBehavior::removeHalo() {
    if (Ref<HaloMesh> halo = std::exchange(mHalo, nullptr)) {
        // The renderer's list must drop the halo before it is disposed, or it would keep a dead
        // mesh to draw.
        KorvaneRendererAlphaList::GetInstance()->Remove(halo);
        halo->Dispose();
    }
}

void ParkourBaseItemBehavior::OnDispose() {
    // The same object and method as in OnInitialize identify the handler; the arena may be gone
    // before the item.
    if (const Ref<Arena> arena = mArena.lock(); arena && mListening) {
        arena->gameObjectsChanged()->remove(Bind(this, &ParkourBaseItemBehavior::onWorldChanged));
    }
    mListening = false;
    removeHalo();
    mDiscFilter = nullptr;
    WorldItemBehavior::OnDispose();
}

// The start.

ParkourStartItemBehavior::ParkourStartItemBehavior()
    : ParkourBaseItemBehavior(BehaviorType::BEHAVIOR_WORLD_PARKOUR_START) {}

void ParkourStartItemBehavior::OnInitialize() {
    ParkourBaseItemBehavior::OnInitialize();
    // The base has already applied the initial colour 0, so the start's own colour has to come
    // after it.
    SetColor(WAITING_COLOR);
}

void ParkourStartItemBehavior::Reset() {
    SetColor(WAITING_COLOR);
}

void ParkourStartItemBehavior::Start() {
    SetColor(GO_COLOR);
    // The chime does not depend on the halo: it plays even if the disc stays grey.
    Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_CRYSTAL_ACTIVATE());
}

// The end.

ParkourEndItemBehavior::ParkourEndItemBehavior() : ParkourBaseItemBehavior(BehaviorType::BEHAVIOR_WORLD_PARKOUR_END) {}

void ParkourEndItemBehavior::OnInitialize() {
    ParkourBaseItemBehavior::OnInitialize();
    SetColor(ACTIVE_COLOR);
}

void ParkourEndItemBehavior::OnReady(const Ref<GameObject>& gameObject) {
    ParkourBaseItemBehavior::OnReady(gameObject);
    // Null when the model has no such node; OnUpdate then leaves the banner out.
    mBanner = modelChild(BANNER_NODE);
}

void ParkourEndItemBehavior::OnUpdate(double time, double deltaTime) {
    ParkourBaseItemBehavior::OnUpdate(time, deltaTime);
    if (mBanner) {
        // Scaled by the frame's length, so the speed does not depend on the frame rate: a frame of
        // 16 ms adds 0.208 degrees.
        mBannerTurn += deltaTime * FLAG_SPEED;
        mBanner->setRotation(0, mBannerTurn, 0);
    }
}

void ParkourEndItemBehavior::OnDispose() {
    mBanner = nullptr;
    ParkourBaseItemBehavior::OnDispose();
}

}  // namespace tl

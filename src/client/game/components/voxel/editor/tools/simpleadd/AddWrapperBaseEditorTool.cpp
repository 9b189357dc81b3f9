/*
 * Routes the work of adding to one of several sub-tools, chosen by the selected item and, in the
 * world editor, also by the easy or advanced mode. Entering unhooks the previous sub-tool, picks
 * the next through GetDefaultAddTool, enters it and hooks its three signals, so whoever listens to
 * the wrapper hears the steps, rejections and undo requests of the running sub-tool. Updates go to
 * that one alone, while hiding and disposal go through the whole subTools list. mCurrentTool is
 * the state they all share; it survives an exit and is cleared on disposal.
 */
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"

#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddLinkedMeshesEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddPetEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWayPortalEditorTool.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWorldItemEditorTool.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorTool.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

AddWrapperBaseEditorTool::AddWrapperBaseEditorTool(const Ref<EditorScene>& scene, bool useOffset)
    : BaseEditorTool(scene), mDefaultAddTool_Voxel(New<BaseAddVoxelEditorTool>(scene, useOffset)),
      mDefaultAddTool_Prefab(New<BaseAddPrefabEditorTool>(scene, useOffset)) {}

// Only the running sub-tool gets the new config at once. The others need no update here, because
// OnEnter hands mConfig to whichever tool it picks.
void AddWrapperBaseEditorTool::setConfig(const Ref<EditorToolConfig>& config) {
    BaseEditorTool::setConfig(config);
    if (mCurrentTool) {
        mCurrentTool->setConfig(config);
    }
}

Ref<BaseEditorTool> AddWrapperBaseEditorTool::GetDefaultAddTool(const Ref<Object>& item) const {
    if (As<UserPrefabValueObject>(item)) {
        return mDefaultAddTool_Prefab;
    }
    return mDefaultAddTool_Voxel;
}

std::vector<Ref<BaseEditorTool>> AddWrapperBaseEditorTool::subTools() const {
    return {mDefaultAddTool_Voxel, mDefaultAddTool_Prefab};
}

// Tells whether the running sub-tool suits the item. With the block tool running, a prefab gives
// false and a block gives true; items of neither kind are accepted whatever tool runs.
bool AddWrapperBaseEditorTool::isCompatible(const Ref<Object>& item) const {
    if (As<UserPrefabValueObject>(item)) {
        return mCurrentTool == mDefaultAddTool_Prefab;
    }
    if (As<BaseBlockCatalogItemValueObject>(item)) {
        return mCurrentTool == mDefaultAddTool_Voxel;
    }
    return true;
}

void AddWrapperBaseEditorTool::HideOnEnter() {
    Hide();
}

// The old sub-tool is unhooked before the choice because mCurrentTool is about to be overwritten,
// and because the same tool may be picked again: without this its handlers would be added a second
// time and each step reported twice.
void AddWrapperBaseEditorTool::OnEnter() {
    HideOnEnter();
    if (mCurrentTool) {
        hook(mCurrentTool, false);
    }
    mCurrentTool = GetDefaultAddTool(selectedItem());
    if (mCurrentTool) {
        // Hooked only after Enter, so what the sub-tool reports while entering is not passed on.
        mCurrentTool->Enter(mConfig);
        hook(mCurrentTool, true);
    }
}

// Leaves the running sub-tool before OnEnter chooses for the new selection. Going from a block to
// a prefab, for instance, exits the block tool and enters the prefab tool. If the choice is
// unchanged, the same tool is still exited and entered afresh.
void AddWrapperBaseEditorTool::OnReselect() {
    if (mCurrentTool) {
        mCurrentTool->Exit();
    }
    OnEnter();
}

// Keeps mCurrentTool and its hooks after the exit; the next OnEnter or OnDispose takes the hooks
// off.
void AddWrapperBaseEditorTool::OnExit() {
    if (mCurrentTool) {
        mCurrentTool->Exit();
    }
}

void AddWrapperBaseEditorTool::OnHide() {
    for (const Ref<BaseEditorTool>& tool : subTools()) {
        if (tool) {
            tool->Hide();
        }
    }
}

// Unhooks first, so nothing a sub-tool reports during its own disposal reaches the wrapper's
// listeners. The list comes from the virtual subTools, which lets a subclass have its extra tools
// disposed here too.
void AddWrapperBaseEditorTool::OnDispose() {
    if (mCurrentTool) {
        hook(mCurrentTool, false);
        mCurrentTool = nullptr;
    }
    for (const Ref<BaseEditorTool>& tool : subTools()) {
        if (tool) {
            tool->Dispose();
        }
    }
}

void AddWrapperBaseEditorTool::Update(double time, double deltaTime) {
    if (mCurrentTool) {
        mCurrentTool->Update(time, deltaTime);
    }
}

void AddWrapperBaseEditorTool::LateUpdate(double time, double deltaTime) {
    if (mCurrentTool) {
        mCurrentTool->LateUpdate(time, deltaTime);
    }
}

// Adds or removes the wrapper's three handlers on a sub-tool. Adding and removing name the same
// pairs of object and method, so the two branches must be changed together. The tool must not be
// null, which the callers check; one without pActionExecuted is left alone.
void AddWrapperBaseEditorTool::hook(const Ref<BaseEditorTool>& tool, bool listen) {
    if (!tool->pActionExecuted) {
        return;
    }
    if (listen) {
        tool->pActionExecuted->add(Bind(this, &AddWrapperBaseEditorTool::onExecuted));
        tool->pActionRejected->add(Bind(this, &AddWrapperBaseEditorTool::onRejected));
        tool->pActionUndo->add(Bind(this, &AddWrapperBaseEditorTool::onUndo));
    } else {
        tool->pActionExecuted->remove(Bind(this, &AddWrapperBaseEditorTool::onExecuted));
        tool->pActionRejected->remove(Bind(this, &AddWrapperBaseEditorTool::onRejected));
        tool->pActionUndo->remove(Bind(this, &AddWrapperBaseEditorTool::onUndo));
    }
}

// Passes the sub-tool's step on unchanged under the wrapper's own signal, so listeners need not
// follow changes of sub-tool.
void AddWrapperBaseEditorTool::onExecuted(const Ref<BaseEditorAction>& step) {
    if (pActionExecuted) {
        pActionExecuted->dispatch(step);
    }
}

void AddWrapperBaseEditorTool::onRejected(const Ref<EditorToolRejectionReason>& reason) {
    if (pActionRejected) {
        pActionRejected->dispatch(reason);
    }
}

void AddWrapperBaseEditorTool::onUndo() {
    if (pActionUndo) {
        pActionUndo->dispatch();
    }
}

// The world editor.

ArenaAddWrapperTool::ArenaAddWrapperTool(const Ref<Arena>& world, const Ref<EditorScene>& scene)
    : AddWrapperBaseEditorTool(scene, false),
      mDefaultEasyAddTool_Item(New<EasyArenaAddWorldItemEditorTool>(world, scene)),
      mDefaultEasyAddTool_Prefab(New<EasyAddPrefabEditorTool>(scene, false)),
      mDefaultEasyAddTool_Portal(New<EasyArenaAddLinkedMeshesEditorTool>(world, scene, PORTAL_MARKER)),
      mDefaultEasyAddTool_Laser(New<EasyArenaAddLinkedMeshesEditorTool>(world, scene, LASER_MARKER)),
      mDefaultEasyAddTool_Voxel(New<EasyAddVoxelEditorTool>(scene, false)),
      mDefaultEasyAddTool_Pet(New<EasyArenaAddPetEditorTool>(world, scene)),
      mDefaultEasyAddTool_Way_Portal(New<EasyAddWayPortalEditorTool>(world, scene, ONE_WAY_PORTAL_MARKER)),
      mDefaultAddTool_Item(New<ArenaAddWorldItemEditorTool>(world, scene)),
      mDefaultAddTool_Portal(New<ArenaAddLinkedMeshesEditorTool>(world, scene, PORTAL_MARKER)),
      mDefaultAddTool_Laser(New<ArenaAddLinkedMeshesEditorTool>(world, scene, LASER_MARKER)),
      mDefaultAddTool_Way_Portal(New<ArenaAddWayPortalEditorTool>(world, scene, ONE_WAY_PORTAL_MARKER)),
      mDefaultAddTool_Pet(New<ArenaAddPetEditorTool>(world, scene)) {}

void ArenaAddWrapperTool::HideOnEnter() {
    mDefaultAddTool_Prefab->Hide();
}

// Gives false when the scene is gone or is not an ArenaCreatorScene, which makes the advanced
// tools the fallback.
bool ArenaAddWrapperTool::IsOnEasyMode() const {
    const Ref<ArenaCreatorScene> scene = As<ArenaCreatorScene>(mEditorScene.lock());
    return scene && scene->IsOnEasyMode();
}

// The mode is read afresh at each call, so the same item can give another tool after a mode
// change: a portal gives mDefaultEasyAddTool_Portal in easy mode and mDefaultAddTool_Portal
// otherwise. World items without a case of their own share the item tool, and whatever is neither
// a world item nor a prefab falls to the block tool.
Ref<BaseEditorTool> ArenaAddWrapperTool::GetDefaultAddTool(const Ref<Object>& item) const {
    const bool easy = IsOnEasyMode();
    const auto pick = [easy](const Ref<BaseEditorTool>& easyTool, const Ref<BaseEditorTool>& advanced) {
        return easy ? easyTool : advanced;
    };
    if (const auto worldItem = As<WorldItemCatalogItemValueObject>(item)) {
        switch (worldItem->Type) {
        case WorldItemCatalogItemValueObject::TYPE_PORTAL:
            return pick(mDefaultEasyAddTool_Portal, mDefaultAddTool_Portal);
        case WorldItemCatalogItemValueObject::TYPE_LASER_EMITTER:
            return pick(mDefaultEasyAddTool_Laser, mDefaultAddTool_Laser);
        case WorldItemCatalogItemValueObject::TYPE_PLACEABLE_PET:
            return pick(mDefaultEasyAddTool_Pet, mDefaultAddTool_Pet);
        case WorldItemCatalogItemValueObject::TYPE_ONE_WAY_PORTAL:
            return pick(mDefaultEasyAddTool_Way_Portal, mDefaultAddTool_Way_Portal);
        default:
            return pick(mDefaultEasyAddTool_Item, mDefaultAddTool_Item);
        }
    }
    if (As<UserPrefabValueObject>(item)) {
        return pick(mDefaultEasyAddTool_Prefab, mDefaultAddTool_Prefab);
    }
    return pick(mDefaultEasyAddTool_Voxel, mDefaultAddTool_Voxel);
}

// Replaces the base list rather than extending it, so the two tools made by the base class are
// repeated here. A sub-tool added to the class must be listed too, or OnHide and OnDispose will
// pass it by.
std::vector<Ref<BaseEditorTool>> ArenaAddWrapperTool::subTools() const {
    return {mDefaultAddTool_Voxel,      mDefaultAddTool_Prefab,    mDefaultEasyAddTool_Item,
            mDefaultEasyAddTool_Portal, mDefaultEasyAddTool_Laser, mDefaultEasyAddTool_Prefab,
            mDefaultEasyAddTool_Voxel,  mDefaultEasyAddTool_Pet,   mDefaultEasyAddTool_Way_Portal,
            mDefaultAddTool_Item,       mDefaultAddTool_Portal,    mDefaultAddTool_Laser,
            mDefaultAddTool_Way_Portal, mDefaultAddTool_Pet};
}

bool ArenaAddWrapperTool::isCompatible(const Ref<Object>& item) const {
    if (const auto worldItem = As<WorldItemCatalogItemValueObject>(item)) {
        switch (worldItem->Type) {
        case WorldItemCatalogItemValueObject::TYPE_PORTAL:
            return mCurrentTool == mDefaultAddTool_Portal;
        case WorldItemCatalogItemValueObject::TYPE_LASER_EMITTER:
            return mCurrentTool == mDefaultAddTool_Laser;
        case WorldItemCatalogItemValueObject::TYPE_PLACEABLE_PET:
            return static_cast<bool>(As<ArenaAddPetEditorTool>(mCurrentTool));
        case WorldItemCatalogItemValueObject::TYPE_ONE_WAY_PORTAL:
            return static_cast<bool>(As<ArenaAddWayPortalEditorTool>(mCurrentTool));
        default:
            // The pair and pet tools are world item tools too, but they place only their own kind.
            return As<ArenaAddWorldItemEditorTool>(mCurrentTool) && !As<ArenaAddLinkedMeshesEditorTool>(mCurrentTool) &&
                   !As<ArenaAddPetEditorTool>(mCurrentTool);
        }
    }
    // A cast rather than a comparison with one member, so tools derived from
    // BaseAddPrefabEditorTool count as well.
    if (As<UserPrefabValueObject>(item)) {
        return static_cast<bool>(As<BaseAddPrefabEditorTool>(mCurrentTool));
    }
    if (As<BaseBlockCatalogItemValueObject>(item)) {
        return mCurrentTool == mDefaultAddTool_Voxel || mCurrentTool == mDefaultEasyAddTool_Voxel;
    }
    // The world's settings have tools of their own; kept, the block tool would take its block back on reselection.
    if (As<FakeFogCatalogItemValueObject>(item) || As<FakeWaterCatalogItemValueObject>(item) ||
        As<FakeFloorColorsCatalogItemValueObject>(item)) {
        return false;
    }
    return true;
}

// Being the same wrapper is not enough: the running sub-tool must also be the one that the present
// item and mode call for. If a block was entered in easy mode and the mode is now advanced,
// mCurrentTool is still the easy block tool while GetDefaultAddTool names the advanced one, and
// the answer is false.
bool ArenaAddWrapperTool::isEquals(const Ref<BaseEditorTool>& tool) const {
    return tool.get() == this && mCurrentTool == GetDefaultAddTool(selectedItem());
}

// The running sub-tool decides; before the first entry and after disposal there is none, and undo
// is not blocked.
bool ArenaAddWrapperTool::BlocksUndo() const {
    return mCurrentTool && mCurrentTool->BlocksUndo();
}

void ArenaAddWrapperTool::UnSelect() {
    if (mCurrentTool) {
        mCurrentTool->UnSelect();
    }
}

}  // namespace tl

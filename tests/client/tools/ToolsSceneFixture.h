#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/EditorToolTables.h"
#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"
#include "client/input/InputScheme.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"
#include "plovettecustom/display/Sprite.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// The world editor's editing state as far as the tools need it: the world editor's tool table, blocks added by
/// the block tool; it keeps the items it was given to process, in order.
class ToolsEditingState final : public BaseEditorState {
public:
    explicit ToolsEditingState(const Ref<EditorScene>& scene) : BaseEditorState(nullptr, scene, nullptr, nullptr) {}

    void OnConstructed() override {
        BaseEditorState::OnConstructed();
        Ref<BaseEditorState> self(this);
        pToolsInstancesPerUniqueId = EditorToolTables::ForWorld(mEditorScene.lock(), self);
        mDefaultAddTool = pToolsInstancesPerUniqueId[TOOL_ADD];
    }

    std::vector<Ref<Object>> pProcessed;

protected:
    void ProcessItem(const Ref<BaseItemSelectorItemData>& data) override { pProcessed.push_back(data->pData); }

    /// The keys of the desktop input scheme choose tools, as the editors' own states register them.
    void OnEnter() override {
        if (const Ref<EditorScene> scene = mEditorScene.lock(); scene && scene->pInputScheme) {
            scene->pInputScheme->SetHotKeyCallback(Bind(this, &BaseEditorState::OnHotKey));
        }
    }
};

/// An editor scene on a meadow with a real picker, an item bar without cells and the world editor's tools in an
/// editing state; the player owns the blocks. Taps and drags go through the picker from screen points of cells.
class ToolsSceneFixture : public EditorSceneFixture {
protected:
    static constexpr int32_t TOP = 32;
    static constexpr int32_t FRONT = 16;

    void SetUp() override {
        EditorSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        LoadToolCatalogue();
        GameModels::Create();
        GameModels::pUser->ActorId = 701;
        for (const int32_t tile : {STONE_BLOCK, GRASS_BLOCK, DIRT_BLOCK}) {
            if (const auto block = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)) {
                GameModels::pUser->Inventory->AddItem(block->Id);
            }
        }
        scene->setContext(New<ArenaCreatorSceneContext>(scene));
        bar = New<EditorBaseItemSelector>();
        bar->pItemClick = CustomSignal<const Ref<BaseItemSelectorItemRenderer>&>::getSignal();
        bar->pItemSelectedChanged = CustomSignal<>::getSignal();
        bar->pItemList = New<ItemList>(New<Sprite>(), ClassOf<Object>::Of<BaseItemSelectorItemRenderer>(), 0, 0, 0, 0,
                                       0, true, false, false);
        scene->pItemSelector = bar;
        scene->pChunkBaseEditor = New<ChunkBaseEditor>(bar);
        state = New<ToolsEditingState>(scene);
        scene->pStateManager->RegisterState(state, 0);
        scene->pStateManager->ChangeState(0);
        select(STONE_BLOCK);
        world.frames(2);
    }

    /// The editor tools' catalogue of the pack, read once.
    static void LoadToolCatalogue() {
        static bool loaded = false;
        if (loaded) {
            return;
        }
        loaded = true;
        std::ifstream in("content/catalogues/gameEditorTools.json");
        std::stringstream text;
        text << in.rdbuf();
        CatalogsModel::pGameEditorToolsCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    }

    void TearDown() override {
        KorvaneHolderGestureController::GetInstance()->pTapGestureByState->Reset();
        EditorSceneFixture::TearDown();
    }

    /// Puts a block into the bar and selects it, as a tap on its cell does.
    void select(int32_t tile, std::optional<std::vector<uint32_t>> colors = std::nullopt) {
        bar->AddOrSelect(New<BaseItemSelectorItemData>(CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile),
                                                       std::move(colors)));
    }

    /// Chooses a tool as the tools grid does, and lets the frame pass in which the state enters it.
    void choose(int32_t toolId) {
        state->OnToolFromPopup(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(toolId));
        world.frames(2);
        aimCamera();
    }

    /// The camera high above the meadow's front edge, looking down at its middle; it stays there, and a frame
    /// brings its matrices up to date.
    void aimCamera() {
        if (scene->pCameraController) {
            scene->pCameraController->RemoveAllBehaviors();
        }
        Vec3 middle;
        chunks().ToWorldPosition(16, 0, 16, &middle);
        scene->pCamera->setPosition(middle.x, middle.y + 420, middle.z - 440, false);
        scene->pCamera->lookAt(middle.x, middle.y, middle.z - 40);
        world.frame();
    }

    /// The screen point of the middle of a cell's face.
    Vec3 screenOf(int32_t x, int32_t y, int32_t z, int32_t face) {
        const double grid = chunks().pVoxelsConfig->pGridSize;
        Vec3 corner;
        chunks().ToWorldPosition(x, y, z, &corner);
        Vec3 point(corner.x + grid * 0.5, corner.y + grid * 0.5, corner.z + grid * 0.5);
        if (face == TOP) {
            point.y = corner.y + grid - 0.5;
        } else if (face == FRONT) {
            point.z = corner.z + 0.5;
        }
        Vec3 screen;
        scene->pCamera->project(point, screen);
        return screen;
    }

    void gesture(Gesture& g, const Vec3& at, const GestureState& s) {
        g.locationX = at.x;
        g.locationY = at.y;
        scene->pChunkBaseEditor->OnGestureStateChange(Ref<Gesture>(&g), s, GestureState::POSSIBLE);
    }
    Gesture& tapGesture() { return *KorvaneHolderGestureController::GetInstance()->pTapGestureByState->pGesture; }
    Gesture& dragGesture() {
        return *KorvaneHolderGestureController::GetInstance()->pTransformGestureThreeFingersByState->pGesture;
    }

    /// A tap on a cell's top face: the press, then the completed tap.
    void tap(int32_t x, int32_t y, int32_t z, int32_t face = TOP) {
        const Vec3 at = screenOf(x, y, z, face);
        gesture(tapGesture(), at, GestureState::BEGAN);
        gesture(tapGesture(), at, GestureState::RECOGNIZED);
    }

    /// A drag over the top faces of the cells, pressed on the first and let go on the last.
    void drag(const std::vector<std::array<int32_t, 3>>& cells) {
        gesture(tapGesture(), screenOf(cells.front()[0], cells.front()[1], cells.front()[2], TOP), GestureState::BEGAN);
        for (size_t index = 1; index < cells.size(); ++index) {
            gesture(dragGesture(), screenOf(cells[index][0], cells[index][1], cells[index][2], TOP),
                    GestureState::CHANGED);
        }
        gesture(dragGesture(), screenOf(cells.back()[0], cells.back()[1], cells.back()[2], TOP), GestureState::ENDED);
    }

    int32_t tile(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelInTile(x, y, z); }
    const Ref<EditorActionsQueue>& queue() { return scene->pActionsQueue; }

    /// Draws a frame and saves it as build/screens/tools-NAME.png.
    void picture(const std::string& name) {
        world.frames(3);
        SaveShownScreen("tools-" + name, *world.context()->drawToBitmap());
    }

    Ref<EditorBaseItemSelector> bar;
    Ref<ToolsEditingState> state;
};

}  // namespace tl::test

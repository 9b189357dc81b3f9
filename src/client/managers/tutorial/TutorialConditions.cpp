#include "client/managers/tutorial/TutorialConditions.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "base/Numbers.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/commonui/ui/socialitems/ZozozaVadmsBarDisplayer.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/frame/StageController.h"

namespace tl {

namespace {

constexpr int32_t EDITOR_SCENES[] = {SceneManager::SCENE_ID_ARENA_CREATOR, SceneManager::SCENE_ID_VEHICLE_CREATOR,
                                     SceneManager::SCENE_ID_PREFAB_CREATOR, SceneManager::SCENE_ID_HOME_EDITOR,
                                     SceneManager::SCENE_ID_PET_EDITOR};
constexpr int32_t BATTLE_SCENES[] = {SceneManager::SCENE_ID_BATTLE, SceneManager::SCENE_ID_BATTLE_TUTORIAL,
                                     SceneManager::SCENE_ID_HORDE_MODE};

template <size_t N>
bool CurrentSceneIsOneOf(const int32_t (&scenes)[N]) {
    const int32_t current = SceneManager::GetInstance()->currentScene();
    return std::find(std::begin(scenes), std::end(scenes), current) != std::end(scenes);
}

bool InAdvancedEditor() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    return scene && scene->sceneContext()->GetPlayerState() == BaseSceneContext::PLAYER_STATE_ADVANCED_EDITOR;
}

/// The undo queue of the running editor, or null outside the editors.
Ref<EditorActionsQueue> RunningEditorActions() {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor ? editor->pActionsQueue : nullptr;
}

/// The running editor's editing state, or null outside the editors and while it takes its pictures.
Ref<BaseEditorState> RunningEditingState() {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor && editor->pStateManager ? As<BaseEditorState>(editor->pStateManager->pCurrentState) : nullptr;
}

/// The editing state's instance of the tool of a catalogue id, or null when that editor has no such tool.
Ref<BaseEditorTool> EditingStateTool(const BaseEditorState& state, std::string_view toolId) {
    const Ref<EditorToolCatalogItemValueObject> entry = CatalogsModel::pGameEditorToolsCatalog->GetValueObject(toolId);
    const std::vector<Ref<BaseEditorTool>>& tools = state.pToolsInstancesPerUniqueId;
    if (!entry || entry->UniqueId < 0 || entry->UniqueId >= static_cast<int32_t>(tools.size())) {
        return nullptr;
    }
    return tools[static_cast<size_t>(entry->UniqueId)];
}

/// Whether an item bar's entry holds the item of an id (a catalogue item's id or a prefab's game content id); an
/// empty id matches every entry.
bool EntryMatches(const BaseItemSelectorItemData& entry, std::string_view itemId) {
    if (itemId.empty()) {
        return true;
    }
    if (const auto item = As<BaseCatalogItemValueObject>(entry.pData)) {
        return item->Id == itemId;
    }
    const auto prefab = As<UserPrefabValueObject>(entry.pData);
    return prefab && prefab->GameContentId == itemId;
}

/// The robot that the scene edits (in the robot editor), else the player's selected robot.
Ref<UserVehicleValueObject> RobotOfTheScene() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    if (scene && scene->sceneContext()) {
        if (const auto edited = As<UserVehicleValueObject>(scene->sceneContext()->GetCurrentValueObject())) {
            return edited;
        }
    }
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Session->Vehicle->selectedVehicle() : nullptr;
}

using TutorialConditionMaker = Ref<ConditionBase> (*)(std::optional<std::string_view> params);

template <class Condition>
Ref<ConditionBase> MakeTutorialCondition(std::optional<std::string_view> params) {
    return New<Condition>(params);
}

const std::unordered_map<std::string_view, TutorialConditionMaker>& TUTORIAL_CONDITION_KEYS() {
    static const std::unordered_map<std::string_view, TutorialConditionMaker> keys = {
        {"no_popups", &MakeTutorialCondition<TutorialConditionNoPopups>},
        {"non_empty_actions", &MakeTutorialCondition<TutorialConditionNonEmptyActions>},
        {"unsaved_actions", &MakeTutorialCondition<TutorialConditionUnsavedActions>},
        {"edit_mode", &MakeTutorialCondition<TutorialConditionEditMode>},
        {"non_empty_content", &MakeTutorialCondition<TutorialConditionNonEmptyContent>},
        {"erasable_content_on_view", &MakeTutorialCondition<TutorialConditionErasableContentOnView>},
        {"choice_overlay", &MakeTutorialCondition<TutorialConditionChoiceOverlay>},
        {"item_selected", &MakeTutorialCondition<TutorialConditionItemSelectorItemSelected>},
        {"item_non_selected", &MakeTutorialCondition<TutorialConditionItemSelectorItemNonSelected>},
        {"popup", &MakeTutorialCondition<TutorialConditionPopup>},
        {"any_editor", &MakeTutorialCondition<TutorialConditionAnyEditor>},
        {"simple_editor", &MakeTutorialCondition<TutorialConditionSimpleEditor>},
        {"advanced_editor", &MakeTutorialCondition<TutorialConditionAdvancedEditor>},
        {"current_tool", &MakeTutorialCondition<TutorialConditionCurrentTool>},
        {"change_tool", &MakeTutorialCondition<TutorialConditionChangeToolTarget>},
        {"browser", &MakeTutorialCondition<TutorialConditionBrowser>},
        {"can_buy", &MakeTutorialCondition<TutorialConditionCanBuy>},
        {"user_level", &MakeTutorialCondition<TutorialConditionUserLevel>},
        {"can_add_microchip", &MakeTutorialCondition<TutorialConditionCanAddPassiveSkill>},
        {"change_hud_visible", &MakeTutorialCondition<TutorialConditionChangeHudVisible>},
        {"tool_available", &MakeTutorialCondition<TutorialConditionToolAvailable>},
        {"game_connection_ready", &MakeTutorialCondition<TutorialConditionGameConnectionReady>},
        {"equipped_weapon", &MakeTutorialCondition<TutorialConditionEquippedWeapon>},
        {"battle_mode", &MakeTutorialCondition<TutorialConditionBattleMode>},
        {"not_specific_browser_tab", &MakeTutorialCondition<TutorialConditionNotSpecificBrowserTab>},
    };
    return keys;
}

/// Whether a cell holds something that the remove tool takes: a block, or a cell of a placed item.
bool IsErasableTile(int32_t tile) {
    return tile >= ChunkConstants::VOXEL_TYPE_NORMAL || tile == ChunkConstants::VOXEL_TYPE_MESH ||
           tile == ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
}

/// Whether the camera sees a cell above the row `lowestKept` that holds something erasable. Chunks out of view,
/// empty or wholly at or below that row are passed over whole.
bool ErasableCellInView(const ChunkManager& chunks, const Camera3D& camera, int32_t lowestKept) {
    const VoxelConfig& config = *chunks.pVoxelsConfig;
    const int32_t size = config.pChunkSize;
    const double grid = config.pGridSize;
    const double chunkRadius = size * grid * std::sqrt(3.0) / 2;
    const double cellRadius = grid * std::sqrt(3.0) / 2;
    Vec3 corner;
    for (const Ref<Chunk>& chunk : chunks.pChunks) {
        if (chunk->pVoxelsActiveCount <= 0 || chunk->pWorldGridY + size - 1 <= lowestKept) {
            continue;
        }
        chunks.ToWorldPosition(chunk->pWorldGridX, chunk->pWorldGridY, chunk->pWorldGridZ, &corner);
        const double half = size * grid / 2;
        if (!camera.isSphereInView(Vec3(corner.x + half, corner.y + half, corner.z + half), chunkRadius)) {
            continue;
        }
        for (int32_t y = std::max(chunk->pWorldGridY, lowestKept + 1); y < chunk->pWorldGridY + size; ++y) {
            for (int32_t z = chunk->pWorldGridZ; z < chunk->pWorldGridZ + size; ++z) {
                for (int32_t x = chunk->pWorldGridX; x < chunk->pWorldGridX + size; ++x) {
                    if (!IsErasableTile(chunks.GetVoxelInTile(x, y, z))) {
                        continue;
                    }
                    chunks.ToWorldPosition(x, y, z, &corner);
                    const Vec3 centre(corner.x + grid / 2, corner.y + grid / 2, corner.z + grid / 2);
                    if (camera.isSphereInView(centre, cellRadius)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

/// The content browser's change of its open tab.
const Ref<GameAction>* const BROWSER_TAB_ACTIONS[] = {&GameAction::BROWSER_TAB_CHANGED};

/// The social actions panel's own actions: it opens, closes, goes to a page or back to its buttons.
const Ref<GameAction>* const SOCIAL_PANEL_ACTIONS[] = {
    &GameAction::SOCIAL_ACTION_HUD_TOGGLED, &GameAction::SOCIAL_ACTION_HUD_OPTION, &GameAction::SOCIAL_ACTION_HUD_BACK};

/// Whether the running scene's social actions panel is open on its list of pets or of social items. Its buttons
/// alone, and its mining tools, which the mining training's hints point into, leave the scene's hints in place.
bool SocialPanelShowsAListPage() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<SocialActionsHud> panel = scene ? scene->zozozaVadmsHud() : nullptr;
    if (!panel || !panel->isOpen() || !panel->currentPage()) {
        return false;
    }
    const BaseContainerDisplayer* page = panel->currentPage().get();
    return page == panel->petsPage().get() || page == panel->socialItemsPage().get();
}

/// The running editor's small picker, which opens above an entry of its item bar; none outside an editor.
Ref<GenericPickerSmall> RunningEditorsPicker() {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor && editor->pHud ? editor->pHud->pColorPickerSmallDisplayer : nullptr;
}

}  // namespace

bool TutorialConditionBase::ValidateAndReport(const Report& /*report*/) {
    return Validate();
}

Ref<TutorialConditions> TutorialConditions::CreateFromObject(const std::optional<std::string>& text) {
    Ref<TutorialConditions> conditions = New<TutorialConditions>();
    if (text) {
        TutorialConditionFactory::GetInstance()->GetConditions(*text, conditions->mConditions);
    }
    return conditions;
}

bool TutorialConditions::ValidateAndReport(const TutorialConditionBase::Report& report) {
    for (const Ref<ConditionBase>& condition : mConditions) {
        const Ref<TutorialConditionBase> tutorialCondition = As<TutorialConditionBase>(condition);
        if (tutorialCondition && !tutorialCondition->ValidateAndReport(report)) {
            return false;
        }
    }
    return true;
}

void TutorialConditions::StopReport() {
    for (const Ref<ConditionBase>& condition : mConditions) {
        if (const Ref<TutorialConditionBase> tutorialCondition = As<TutorialConditionBase>(condition)) {
            tutorialCondition->StopReport();
        }
    }
}

const Ref<TutorialConditionFactory>& TutorialConditionFactory::GetInstance() {
    static const Ref<TutorialConditionFactory> instance = New<TutorialConditionFactory>();
    return instance;
}

Ref<ConditionBase> TutorialConditionFactory::GetConditionInstance(std::string_view key,
                                                                  std::optional<std::string_view> params) {
    const auto& keys = TUTORIAL_CONDITION_KEYS();
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : found->second(params);
}

bool TutorialConditionOnPopups::ValidateAndReport(const Report& report) {
    if (report && !(report == mReport)) {
        StopReport();
        mReport = report;
        PopupManager::GetInstance()->pPopupEnter->add(report);
        PopupManager::GetInstance()->pPopupExited->add(report);
    }
    return Validate();
}

void TutorialConditionOnPopups::StopReport() {
    if (!mReport) {
        return;
    }
    PopupManager::GetInstance()->pPopupEnter->remove(mReport);
    PopupManager::GetInstance()->pPopupExited->remove(mReport);
    mReport = nullptr;
}

bool TutorialConditionOnPopupsAndActions::ValidateAndReport(const Report& report) {
    // The popups' part stops every earlier report, this one's too, before it arms the new one.
    const bool holds = TutorialConditionOnPopups::ValidateAndReport(report);
    if (report && !(report == mActionReport)) {
        mActionReport = report;
        for (const Ref<GameAction>* action : watchedActions()) {
            (*action)->Register(Bind(this, &TutorialConditionOnPopupsAndActions::onAction));
        }
    }
    return holds;
}

void TutorialConditionOnPopupsAndActions::StopReport() {
    TutorialConditionOnPopups::StopReport();
    if (mActionReport) {
        for (const Ref<GameAction>* action : watchedActions()) {
            (*action)->Unregister(Bind(this, &TutorialConditionOnPopupsAndActions::onAction));
        }
        mActionReport = nullptr;
    }
}

void TutorialConditionOnPopupsAndActions::onAction() {
    if (const Report report = mActionReport) {
        report();
    }
}

bool TutorialConditionNoPopups::Validate(const Value* /*params*/) {
    const Ref<GenericPickerSmall> picker = RunningEditorsPicker();
    return PopupManager::GetInstance()->activePopups().empty() && !SocialPanelShowsAListPage() &&
           !(picker && picker->IsVisible());
}

bool TutorialConditionNoPopups::ValidateAndReport(const Report& report) {
    const bool holds = TutorialConditionOnPopupsAndActions::ValidateAndReport(report);
    const Ref<GenericPickerSmall> picker = RunningEditorsPicker();
    if (report && picker && (!(report == mPickerReport) || mWatchedPicker.lock() != picker)) {
        stopWatchingThePicker();
        mPickerReport = report;
        mWatchedPicker = picker;
        mPickerSignal = picker->pVisibilityChanged();
        mPickerSignal->add(report);
    }
    return holds;
}

void TutorialConditionNoPopups::StopReport() {
    TutorialConditionOnPopupsAndActions::StopReport();
    stopWatchingThePicker();
}

void TutorialConditionNoPopups::stopWatchingThePicker() {
    // The signal itself, as the picker gives it back to the pool when it is disposed and would take a new one.
    if (mPickerSignal && mPickerReport) {
        mPickerSignal->remove(mPickerReport);
    }
    mPickerSignal = nullptr;
    mWatchedPicker = nullptr;
    mPickerReport = nullptr;
}

std::span<const Ref<GameAction>* const> TutorialConditionNoPopups::watchedActions() const {
    return SOCIAL_PANEL_ACTIONS;
}

bool TutorialConditionPopup::Validate(const Value* /*params*/) {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    return current && current->popupName() == mParameter;
}

bool TutorialConditionUserLevel::Validate(const Value* /*params*/) {
    // A parameter that is not a number asks for level 0.
    const double wanted = catalog::ParseNumberText(mParameter);
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Progression->Level >= (std::isnan(wanted) ? 0 : ToInt32(wanted));
}

bool TutorialConditionCanBuy::Validate(const Value* /*params*/) {
    const Ref<BaseCatalogItemValueObject> item = CatalogsModel::GetGameContent(mParameter);
    if (!item) {
        return false;
    }
    const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
    return verdict && verdict->pType == ItemTransactionData::TYPE_AVAILABLE_TO_BUY &&
           verdict->pSubType == ItemTransactionData::SUB_TYPE_ENOUGH_MONEY;
}

bool TutorialConditionGameConnectionReady::Validate(const Value* /*params*/) {
    if (mParameter.empty()) {
        return isGameConnectionReady();
    }
    const double mode = catalog::ParseNumberText(mParameter);
    return !std::isnan(mode) && getGameConnection(ToInt32(mode))->IsConnectedToServer();
}

bool TutorialConditionBattleMode::Validate(const Value* /*params*/) {
    return CurrentSceneIsOneOf(BATTLE_SCENES);
}

bool TutorialConditionAnyEditor::Validate(const Value* /*params*/) {
    return CurrentSceneIsOneOf(EDITOR_SCENES);
}

bool TutorialConditionSimpleEditor::Validate(const Value* /*params*/) {
    return CurrentSceneIsOneOf(EDITOR_SCENES) && !InAdvancedEditor();
}

bool TutorialConditionAdvancedEditor::Validate(const Value* /*params*/) {
    return CurrentSceneIsOneOf(EDITOR_SCENES) && InAdvancedEditor();
}

bool TutorialConditionEquippedWeapon::Validate(const Value* /*params*/) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<WeaponBase> weapon = scene && scene->pMainUserRobot ? scene->pMainUserRobot->GetWeapon() : nullptr;
    return weapon && weapon->pVO && weapon->pVO->CatalogId == mParameter;
}

// The editors' conditions read the running editor and do not hold outside one.

// The robot uses fewer microchip slots than the player's level opens; false while the level is not known.
bool TutorialConditionCanAddPassiveSkill::Validate(const Value* /*params*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserVehicleValueObject> robot = RobotOfTheScene();
    return robot && user && user->Progression->CatalogItem &&
           robot->GetUsedPassiveSkillSlots() < user->Progression->CatalogItem->AvailablePassiveSkillSlots;
}

bool TutorialConditionNonEmptyActions::Validate(const Value* /*params*/) {
    const Ref<EditorActionsQueue> queue = RunningEditorActions();
    return queue && !queue->IsEmpty();
}

bool TutorialConditionUnsavedActions::Validate(const Value* /*params*/) {
    const Ref<EditorActionsQueue> queue = RunningEditorActions();
    return queue && !queue->IsContentUpdated();
}

bool TutorialConditionEditMode::Validate(const Value* /*params*/) {
    return static_cast<bool>(RunningEditingState());
}

bool TutorialConditionNonEmptyContent::Validate(const Value* /*params*/) {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor && !editor->IsContentEmpty();
}

bool TutorialConditionErasableContentOnView::Validate(const Value* /*params*/) {
    const Ref<EditorScene> editor = EditorScene::current();
    const Ref<ChunkManager> chunks = editor ? editor->chunkManager() : nullptr;
    if (!chunks || !chunks->pVoxelsConfig || !editor->pCamera) {
        return false;
    }
    return ErasableCellInView(*chunks, *editor->pCamera, editor->sceneContext()->GetMinimumHeightVoxel());
}

// The view moves with the camera's behaviours, which tell nobody: the answer is taken again every frame while a
// step waits on it, and a change is reported.
bool TutorialConditionErasableContentOnView::ValidateAndReport(const Report& report) {
    mLastAnswer = Validate(nullptr);
    if (report && !(report == mReport)) {
        StopReport();
        mReport = report;
        mOnFrame = Bind(this, &TutorialConditionErasableContentOnView::onFrame);
        StageController::getInstance()->enterFrame()->add(mOnFrame);
    }
    return mLastAnswer;
}

void TutorialConditionErasableContentOnView::onFrame(double /*elapsed*/) {
    const bool answer = Validate(nullptr);
    if (answer != mLastAnswer && mReport) {
        mLastAnswer = answer;
        const Report report = mReport;
        report();
    }
}

void TutorialConditionErasableContentOnView::StopReport() {
    if (mOnFrame) {
        StageController::getInstance()->enterFrame()->remove(mOnFrame);
        mOnFrame = nullptr;
    }
    mReport = nullptr;
}

// The item bar's selected entry; with a parameter, one whose item has that id.
bool TutorialConditionItemSelectorItemSelected::Validate(const Value* /*params*/) {
    const Ref<EditorScene> editor = EditorScene::current();
    const Ref<EditorBaseItemSelector> bar = editor ? editor->pItemSelector : nullptr;
    return bar && bar->selectedItem() && EntryMatches(*bar->selectedItem(), mParameter);
}

// An entry of the item bar other than the selected one; with a parameter, one whose item has that id.
bool TutorialConditionItemSelectorItemNonSelected::Validate(const Value* /*params*/) {
    const Ref<EditorScene> editor = EditorScene::current();
    const Ref<EditorBaseItemSelector> bar = editor ? editor->pItemSelector : nullptr;
    if (!bar) {
        return false;
    }
    const std::vector<Ref<BaseItemSelectorItemData>> entries = bar->entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Ref<BaseItemSelectorItemData>& entry) {
        return entry && entry != bar->selectedItem() && EntryMatches(*entry, mParameter);
    });
}

// The parameter is the tool's catalogue id, as "tool_add".
bool TutorialConditionCurrentTool::Validate(const Value* /*params*/) {
    const Ref<BaseEditorState> state = RunningEditingState();
    const Ref<BaseEditorTool> tool = state ? EditingStateTool(*state, mParameter) : nullptr;
    return tool && tool == state->currentTool();
}

// The parameter is the tool's catalogue id, as "tool_flip".
bool TutorialConditionChangeToolTarget::Validate(const Value* /*params*/) {
    const Ref<BaseEditorState> state = RunningEditingState();
    const Ref<BaseEditorTool> tool = state ? EditingStateTool(*state, mParameter) : nullptr;
    return tool && tool == state->lastChangeTarget();
}

bool TutorialConditionOnToolChanges::ValidateAndReport(const Report& report) {
    const Ref<BaseEditorState> state = RunningEditingState();
    if (report && (!(report == mReport) || mWatched.lock() != state)) {
        StopReport();
        if (state && state->pToolChanged) {
            mReport = report;
            mWatched = state;
            state->pToolChanged->add(report);
        }
    }
    return Validate(nullptr);
}

void TutorialConditionOnToolChanges::StopReport() {
    if (const Ref<BaseEditorState> state = mWatched.lock(); state && state->pToolChanged && mReport) {
        state->pToolChanged->remove(mReport);
    }
    mWatched = nullptr;
    mReport = nullptr;
}

// The row of change buttons that the editor shows over a picked block, item or area.
bool TutorialConditionChangeHudVisible::Validate(const Value* /*params*/) {
    const Ref<EditorScene> editor = EditorScene::current();
    const Ref<EditorChangeActionsDisplayer> buttons = editor && editor->pHud ? editor->pHud->pChangeDisplayer : nullptr;
    return buttons && buttons->visible();
}

// The parameter is the tool's catalogue id: the running editor has that tool and it can be used now.
bool TutorialConditionToolAvailable::Validate(const Value* /*params*/) {
    const Ref<BaseEditorState> state = RunningEditingState();
    const Ref<BaseEditorTool> tool = state ? EditingStateTool(*state, mParameter) : nullptr;
    return tool && tool->enabled();
}

// A choice overlay on top; with a parameter, the menu of that owner id or one that shows a tile of that id.
bool TutorialConditionChoiceOverlay::Validate(const Value* /*params*/) {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay || !overlay->configuration()) {
        return false;
    }
    if (mParameter.empty()) {
        return true;
    }
    return overlay->configuration()->categoryOwnerId() == mParameter ||
           static_cast<bool>(overlay->GetItemRendererOption(mParameter));
}

// A content browser on top; with a parameter, the browser of that owner id.
bool TutorialConditionBrowser::Validate(const Value* /*params*/) {
    const auto browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
    return browser && browser->configuration() &&
           (mParameter.empty() || browser->configuration()->pCategoryOwnerId == mParameter);
}

// A content browser on top whose open tab is not the category of the parameter's id.
bool TutorialConditionNotSpecificBrowserTab::Validate(const Value* /*params*/) {
    const auto browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
    return browser && !(browser->pLastCategory && browser->pLastCategory->Id == mParameter);
}

std::span<const Ref<GameAction>* const> TutorialConditionNotSpecificBrowserTab::watchedActions() const {
    return BROWSER_TAB_ACTIONS;
}

}  // namespace tl

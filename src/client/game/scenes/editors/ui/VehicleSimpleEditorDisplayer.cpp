/*
 * Lets the user build a robot by flipping through bodies and chassis, recolouring either with one
 * shared colour picker, or rolling a random mix. A flip moves an index, puts the part on the
 * robot, opens that part's colour row and dispatches a game action. The current colours are the
 * shared state: part changes write them, the rows show them and the picker's callbacks replace
 * them. OnConstructed has to run before the panel is used, InitWithData or FillWithInfo then
 * supplies the parts, and Dispose unhooks the buttons and gives back the preloaded resources.
 */
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"

#include "base/Log.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

/// The cells of a robot body that placed models take.
constexpr int32_t MODEL_CELLS_TILE = 1;

}  // namespace

VehicleSimpleEditorDisplayer::VehicleSimpleEditorDisplayer(const Ref<PlovetteJSONSprite>& layout,
                                                           const Ref<GenericPickerSmall>& picker,
                                                           const Ref<RobotAvatar>& robot, bool dockColorPickerToCenter)
    : mLayout(layout), mSmallColorPicker(picker), mRobot(robot) {
    // Without a screen the height counts as 0. On a stage 720 high with the picker at y 100,
    // docking to the centre gives 360, and otherwise the result is 260. PlaceColorPicker uses this
    // place each time the picker is shown.
    const double stageHeight = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageHeight : 0;
    if (mSmallColorPicker) {
        mSmallColorPickerX = mSmallColorPicker->x();
        mSmallColorPickerCenterY =
            static_cast<int32_t>(dockColorPickerToCenter ? stageHeight / 2 : stageHeight / 2 - mSmallColorPicker->y());
    }
}

void VehicleSimpleEditorDisplayer::OnConstructed() {
    IResourceListener::OnConstructed();
    if (mLayout) {
        pContainer = mLayout->GetComponentByName<Sprite>("editor_action_container");
    }
    if (pContainer) {
        pContainerX = pContainer->x();
    }
    mPrevChunkDataButton =
        Hook("editor_action_body_prev_button", Bind(this, &VehicleSimpleEditorDisplayer::OnPrevChunkData));
    mChunkDataButton = Hook("editor_action_body_button", Bind(this, &VehicleSimpleEditorDisplayer::OnChunkData));
    mNextChunkDataButton =
        Hook("editor_action_body_next_button", Bind(this, &VehicleSimpleEditorDisplayer::OnNextChunkData));
    mPrevChassisButton =
        Hook("editor_action_chassis_prev_button", Bind(this, &VehicleSimpleEditorDisplayer::OnPrevChassis));
    mChassisButton = Hook("editor_action_chassis_button", Bind(this, &VehicleSimpleEditorDisplayer::OnChassis));
    mNextChassisButton =
        Hook("editor_action_chassis_next_button", Bind(this, &VehicleSimpleEditorDisplayer::OnNextChassis));
    mRandomizeButton =
        Hook("editor_action_randomize_button", Bind(this, &VehicleSimpleEditorDisplayer::OnRandomButton));
    mHighlightController = New<UIEffectsController>(SHINE_PASSES);
    // Runs after the controller exists, so that the highlight is stopped as well as the container
    // hidden.
    Hide();
}

// Returns null for a button that the layout lacks, and the other methods check for that. The
// button and its handler are kept as a pair, because Dispose needs the same handler to remove it
// again.
Ref<BaseButton> VehicleSimpleEditorDisplayer::Hook(const std::string& name, const ButtonSlot& handler) {
    Ref<BaseButton> button = mLayout ? mLayout->GetComponentByName<BaseButton>(name) : nullptr;
    if (button) {
        button->triggeredSignal()->add(handler);
        mHooks.emplace_back(button, handler);
    }
    return button;
}

// Showing.

void VehicleSimpleEditorDisplayer::PlaceColorPicker() {
    if (mSmallColorPicker) {
        mSmallColorPicker->PlaceAt(mSmallColorPickerX, mSmallColorPickerCenterY);
    }
}

void VehicleSimpleEditorDisplayer::Show() {
    if (pContainer) {
        pContainer->setVisible(true);
    }
    if (mHighlightController) {
        mHighlightController->Start();
    }
}

void VehicleSimpleEditorDisplayer::Hide() {
    if (pContainer) {
        pContainer->setVisible(false);
    }
    if (mHighlightController) {
        mHighlightController->Stop();
    }
}

void VehicleSimpleEditorDisplayer::Shine() {
    RegisterShine();
    if (mHighlightController) {
        mHighlightController->Start();
    }
}

void VehicleSimpleEditorDisplayer::RegisterShine() {
    // The randomize button is not among the highlighted ones.
    for (const Ref<BaseButton>& button : {mPrevChunkDataButton, mChunkDataButton, mNextChunkDataButton,
                                          mPrevChassisButton, mChassisButton, mNextChassisButton}) {
        if (button && mHighlightController) {
            mHighlightController->Register(button);
        }
    }
}

void VehicleSimpleEditorDisplayer::Update(double time, double deltaTime) {
    if (mHighlightController) {
        mHighlightController->Update(time, deltaTime);
    }
}

// Filling.

void VehicleSimpleEditorDisplayer::InitWithData(const ChassisList& chassis, const BodyList& bodies) {
    mAvailableChassis = chassis;
    mAvailableChunkData = bodies;
    // This sets the panel's own state and leaves the robot as it is. The indexes stay 0 for empty
    // lists too, so code that uses them checks for an empty list first.
    mCurrentChassisIndex = 0;
    mCurrentChunkDataIndex = 0;
    mCurrentChassis = mAvailableChassis.empty() ? nullptr : mAvailableChassis.front();
    mCurrentVO = mAvailableChunkData.empty() ? nullptr : mAvailableChunkData.front();
    RefreshChassisPreloads();
}

void VehicleSimpleEditorDisplayer::FillWithInfo(const Ref<BodySkinCatalogItemValueObject>& chassis,
                                                const Colors& chassisColors, const Ref<UserVehicleValueObject>& body) {
    mCurrentChassis = chassis;
    mCurrentChassisColors = chassisColors;
    mCurrentSelectedChassisColors = chassisColors;
    const auto chassisAt = std::find(mAvailableChassis.begin(), mAvailableChassis.end(), chassis);
    // A chassis outside the list is not added and gets index -1. From there the next button leads
    // to the first chassis and the previous button to the last, and no preloads are held
    // meanwhile.
    mCurrentChassisIndex =
        chassisAt == mAvailableChassis.end() ? -1 : static_cast<int32_t>(chassisAt - mAvailableChassis.begin());
    if (body) {
        auto bodyAt = std::find(mAvailableChunkData.begin(), mAvailableChunkData.end(), body);
        if (bodyAt == mAvailableChunkData.end()) {
            mAvailableChunkData.push_back(body);
            // The iterator is taken anew, because push_back may move the elements and leave the
            // old one invalid.
            bodyAt = mAvailableChunkData.end() - 1;
        }
        mCurrentChunkDataIndex = static_cast<int32_t>(bodyAt - mAvailableChunkData.begin());
        mCurrentVO = body;
        // Emptied so that OnChunkData takes the new body's own colours when its row is opened.
        mCurrentChunkDataColors.clear();
    } else {
        mCurrentChunkDataIndex = -1;
        mCurrentVO = nullptr;
    }
    DeselectPartButtons();
    HidePicker();
    RefreshChassisPreloads();
}

// Puts a given chassis on the robot, adding it to the list if it isn't there yet, and opens its
// colour row. Unlike a flip, this doesn't dispatch the chassis game action.
void VehicleSimpleEditorDisplayer::AddOrSelectChassis(const Ref<BodySkinCatalogItemValueObject>& chassis) {
    if (!chassis) {
        return;
    }
    auto at = std::find(mAvailableChassis.begin(), mAvailableChassis.end(), chassis);
    if (at == mAvailableChassis.end()) {
        mAvailableChassis.push_back(chassis);
        at = mAvailableChassis.end() - 1;
    }
    mCurrentChassisIndex = static_cast<int32_t>(at - mAvailableChassis.begin());
    ChangeChassis(chassis);
    OnChassis();
    RefreshChassisPreloads();
}

// Flipping.

int32_t VehicleSimpleEditorDisplayer::Wrapped(int32_t index, size_t length) {
    const auto count = static_cast<int32_t>(length);
    // Running off one end leads to the other: with five entries, 5 becomes 0 and -1 becomes 4.
    // This is no modulo, so 7 also becomes 0. With no entries a negative index gives -1, which is
    // why the callers rule out an empty list beforehand.
    if (index >= count) {
        return 0;
    }
    return index < 0 ? count - 1 : index;
}

void VehicleSimpleEditorDisplayer::OnNextChassis() {
    if (mAvailableChassis.empty()) {
        return;
    }
    mCurrentChassisIndex = Wrapped(mCurrentChassisIndex + 1, mAvailableChassis.size());
    ChangeChassis(mAvailableChassis[static_cast<size_t>(mCurrentChassisIndex)]);
    // Opened after the change, so that the picker shows the colours already fitted to the new
    // chassis.
    OnChassis();
    RefreshChassisPreloads();
    GameAction::SIMPLE_EDITOR_CHASSIS_CHANGED->Dispatch();
}

void VehicleSimpleEditorDisplayer::OnPrevChassis() {
    if (mAvailableChassis.empty()) {
        return;
    }
    mCurrentChassisIndex = Wrapped(mCurrentChassisIndex - 1, mAvailableChassis.size());
    ChangeChassis(mAvailableChassis[static_cast<size_t>(mCurrentChassisIndex)]);
    OnChassis();
    RefreshChassisPreloads();
    GameAction::SIMPLE_EDITOR_CHASSIS_CHANGED->Dispatch();
}

void VehicleSimpleEditorDisplayer::OnNextChunkData() {
    if (mAvailableChunkData.empty()) {
        return;
    }
    mCurrentChunkDataIndex = Wrapped(mCurrentChunkDataIndex + 1, mAvailableChunkData.size());
    ChangeChunkData(mAvailableChunkData[static_cast<size_t>(mCurrentChunkDataIndex)]);
    // ChangeChunkData has put the new body's colours in place by now, and the row shows those.
    OnChunkData();
    GameAction::SIMPLE_EDITOR_BODY_CHANGED->Dispatch();
}

void VehicleSimpleEditorDisplayer::OnPrevChunkData() {
    if (mAvailableChunkData.empty()) {
        return;
    }
    mCurrentChunkDataIndex = Wrapped(mCurrentChunkDataIndex - 1, mAvailableChunkData.size());
    ChangeChunkData(mAvailableChunkData[static_cast<size_t>(mCurrentChunkDataIndex)]);
    OnChunkData();
    GameAction::SIMPLE_EDITOR_BODY_CHANGED->Dispatch();
}

// The colour picker of each row.

void VehicleSimpleEditorDisplayer::DeselectPartButtons() {
    for (const Ref<BaseButton>& button : {mChunkDataButton, mChassisButton}) {
        if (button) {
            button->setSelected(false);
        }
    }
}

void VehicleSimpleEditorDisplayer::HidePicker() {
    // The flag is cleared even when there is no picker to hide.
    pColorPickerInUse = false;
    if (mSmallColorPicker) {
        mSmallColorPicker->Hide();
    }
}

void VehicleSimpleEditorDisplayer::ShowPicker(const Colors& current, const Colors& defaults,
                                              const Callback<void(const Value&)>& onChange) {
    // Without a picker the flag keeps the false that both callers set beforehand.
    if (!mSmallColorPicker) {
        return;
    }
    // The values go in before the picker is shown, so it doesn't appear with the other row's
    // colours. Its changes come back through onChange as the same kind of number list that ToValue
    // makes.
    mSmallColorPicker->SetValues(ToValue(current), ToValue(defaults), onChange);
    PlaceColorPicker();
    mSmallColorPicker->Show();
    pColorPickerInUse = true;
}

void VehicleSimpleEditorDisplayer::OnChunkData() {
    DeselectPartButtons();
    if (mChunkDataButton) {
        mChunkDataButton->setSelected(true);
    }
    pColorPickerInUse = false;
    Colors defaults;
    if (mCurrentVO) {
        mCurrentVO->ParseColorData();
        if (mCurrentVO->ParsedColorData) {
            defaults = mCurrentVO->ParsedColorData->colors();
            // The body's own colours are used just when none are held yet, so reopening the row
            // keeps the colours chosen earlier.
            if (mCurrentChunkDataColors.empty()) {
                mCurrentChunkDataColors = defaults;
            }
        }
    }
    // A body without colours still has its button selected, but there is nothing for the picker to
    // show.
    if (mCurrentChunkDataColors.empty()) {
        HidePicker();
        return;
    }
    LogInfo("robot editor: the body's colours");
    ShowPicker(mCurrentChunkDataColors, defaults, Bind(this, &VehicleSimpleEditorDisplayer::ChangeChunkDataColors));
}

void VehicleSimpleEditorDisplayer::OnChassis() {
    DeselectPartButtons();
    if (mChassisButton) {
        mChassisButton->setSelected(true);
    }
    pColorPickerInUse = false;
    // The picker is closed here because it may still be open for the body.
    if (!mCurrentChassis || !mCurrentChassis->Colorizable) {
        HidePicker();
        return;
    }
    LogInfo("robot editor: the ride's colours");
    ShowPicker(mCurrentChassisColors, mCurrentChassis->DefaultColors().value_or(Colors()),
               Bind(this, &VehicleSimpleEditorDisplayer::ChangeChassisColors));
}

void VehicleSimpleEditorDisplayer::ChangeChunkDataColors(const Value& colors) {
    const Colors chosen = FromValue(colors);
    // The robot gets the chosen colours along with the parsed colour data of the current body.
    // Without a robot the choice is still kept and announced.
    if (mRobot) {
        mRobot->ChangeChunkDataColors(chosen, mCurrentVO ? mCurrentVO->ParsedColorData : nullptr);
    }
    mCurrentChunkDataColors = chosen;
    pActionExecutedSignal->dispatch();
}

void VehicleSimpleEditorDisplayer::ChangeChassisColors(const Value& colors) {
    mCurrentChassisColors = FromValue(colors);
    // The choice replaces the remembered list whole, so colours remembered from a chassis with
    // more of them are dropped here.
    mCurrentSelectedChassisColors = mCurrentChassisColors;
    if (mRobot) {
        mRobot->ChangeChassisColors(mCurrentChassisColors);
    }
    pActionExecutedSignal->dispatch();
}

// Changing parts.

void VehicleSimpleEditorDisplayer::fitChassisColors(const BodySkinCatalogItemValueObject& chassis) {
    const Colors defaults = chassis.DefaultColors().value_or(Colors());
    // Fits the current colours to the number that the chassis has. With A, B, C chosen, a chassis
    // of two colours gets A, B while C stays in the selected list; a following chassis of three
    // gets A, B, C again. On a chassis of four, the fourth colour is that chassis's default. With
    // no current colours, the defaults are taken as they are.
    if (mCurrentChassisColors.empty()) {
        mCurrentChassisColors = defaults;
    } else if (mCurrentChassisColors.size() > defaults.size()) {
        mCurrentChassisColors.resize(defaults.size());
    } else {
        for (size_t index = mCurrentChassisColors.size(); index < defaults.size(); ++index) {
            mCurrentChassisColors.push_back(
                index < mCurrentSelectedChassisColors.size() ? mCurrentSelectedChassisColors[index] : defaults[index]);
        }
    }
    // The result becomes the last chosen colours where it has them; a colour that a smaller chassis had no room
    // for stays chosen, so it comes back on a chassis with room for it.
    if (mCurrentSelectedChassisColors.size() < mCurrentChassisColors.size()) {
        mCurrentSelectedChassisColors.resize(mCurrentChassisColors.size());
    }
    std::copy(mCurrentChassisColors.begin(), mCurrentChassisColors.end(), mCurrentSelectedChassisColors.begin());
}

void VehicleSimpleEditorDisplayer::ChangeChassis(const Ref<BodySkinCatalogItemValueObject>& chassis) {
    if (!chassis || !mRobot) {
        return;
    }
    // Both have to match, because InitWithData and FillWithInfo set the current chassis without
    // putting it on the robot. When nothing has to change, pChassisLoadedSignal is still
    // dispatched once the robot is ready, so a waiting listener is answered.
    if (chassis == mCurrentChassis && mRobot->pChassisCatalogItem == chassis) {
        mRobot->WhenReady(Bind(this, &VehicleSimpleEditorDisplayer::OnRobotReady));
        return;
    }
    mCurrentChassis = chassis;
    fitChassisColors(*chassis);
    // A chassis change gives the robot the new chassis's default colours, so the panel's colours go on after it.
    mRobot->ChangeChassis(chassis);
    mRobot->ChangeChassisColors(mCurrentChassisColors);
    mRobot->WhenReady(Bind(this, &VehicleSimpleEditorDisplayer::OnRobotReady));
    pActionExecutedSignal->dispatch();
}

void VehicleSimpleEditorDisplayer::OnRobotReady() {
    OnChassisLoaded();
}

void VehicleSimpleEditorDisplayer::OnChassisLoaded() {
    pChassisLoadedSignal->dispatch();
}

// Puts a body on the robot while the robot keeps its content id, version, passive skills and
// chassis. Nothing happens without a robot that has both a record and a chunk manager, or when the
// record is already the current one.
void VehicleSimpleEditorDisplayer::ChangeChunkData(const Ref<UserVehicleValueObject>& record) {
    if (!record || !mRobot || !mRobot->pRobotVO || !mRobot->pChunkManager || record == mCurrentVO) {
        return;
    }
    // The robot gets a copy, because the fields overwritten below would otherwise change the
    // record in the list.
    Ref<UserVehicleValueObject> copy = As<UserVehicleValueObject>(record->Clone());
    if (!copy) {
        return;
    }
    mCurrentVO = copy;
    // This check has to come before the robot's own content id replaces the one that came with the
    // body.
    if (copy->ContentId == UserVehicleValueObject::UNSAVED_CONTENT_ID && !copy->ContentName.empty()) {
        pLastLayoutUsed = copy->ContentName;
    }
    const Ref<UserVehicleValueObject> previous = mRobot->pRobotVO;
    copy->ContentId = previous->ContentId;
    copy->ContentVersion = previous->ContentVersion;
    // The skills are copied into a new vector, so that a change to one record's skills doesn't
    // show up in the other's.
    copy->ParsedPassiveSkills = previous->ParsedPassiveSkills
                                    ? std::make_shared<std::vector<int32_t>>(*previous->ParsedPassiveSkills)
                                    : nullptr;
    // A robot without a chassis id takes the panel's chassis colours. Otherwise the chassis, its
    // skin and its colours come from the old record together, so that they still fit each other.
    if (previous->ChassisCatalogId.empty()) {
        copy->setChassisColors(mCurrentChassisColors);
    } else {
        copy->ChassisCatalogId = previous->ChassisCatalogId;
        copy->ChassisSkinUniqueId = previous->ChassisSkinUniqueId;
        copy->setChassisColors(previous->ChassisColors());
    }
    // The robot and the panel now share one record, so colour data parsed through mCurrentVO is
    // the robot's as well.
    mRobot->pRobotVO = copy;

    // The old body is cleared before the import, so that its voxels don't mix with the new ones. A
    // record without chunk data imports nothing.
    mRobot->pChunkManager->Clean();
    copy->CleanParsedColorData();
    if (record->ChunkData) {
        ChunkParser::Import(*mRobot->pChunkManager, record->ChunkDataVersion, *record->ChunkData);
    }
    // Done after the import, which may bring such cells in with the body.
    mRobot->pChunkManager->RemoveAllVoxels(MODEL_CELLS_TILE);
    copy->ParseColorData();
    // The new body comes with its own colours, and those chosen for the old one are not carried
    // over.
    mCurrentChunkDataColors = copy->ParsedColorData ? copy->ParsedColorData->colors() : Colors();
    OnChunkChanged();
    pActionExecutedSignal->dispatch();
}

// Random robots.

void VehicleSimpleEditorDisplayer::OnRandomButton() {
    Randomize(true);
}

void VehicleSimpleEditorDisplayer::Randomize(bool randomColors) {
    if (!mAvailableChunkData.empty()) {
        // The result serves as an index as it is, so it has to be below the list's size.
        mCurrentChunkDataIndex = RandomCustom::Integer(static_cast<int32_t>(mAvailableChunkData.size()));
        ChangeChunkData(mAvailableChunkData[static_cast<size_t>(mCurrentChunkDataIndex)]);
    }
    if (!mAvailableChassis.empty()) {
        mCurrentChassisIndex = RandomCustom::Integer(static_cast<int32_t>(mAvailableChassis.size()));
        ChangeChassis(mAvailableChassis[static_cast<size_t>(mCurrentChassisIndex)]);
    }
    // The colours are read again because ChangeChunkData may have returned early, leaving colours
    // chosen earlier in place.
    if (mCurrentVO) {
        mCurrentVO->ParseColorData();
        mCurrentChunkDataColors = mCurrentVO->ParsedColorData ? mCurrentVO->ParsedColorData->colors() : Colors();
    }
    if (randomColors && !mCurrentChunkDataColors.empty()) {
        // One random colour replaces the first body colour, and the rest stay the body's own: A,
        // B, C becomes R, B, C.
        mCurrentChunkDataColors.front() = CatalogsModel::pColorPickerCatalog->RandomColor();
        ChangeChunkDataColors(ToValue(mCurrentChunkDataColors));
    }
    if (mCurrentChassis) {
        mCurrentChassisColors = mCurrentChassis->DefaultColors().value_or(Colors());
        if (randomColors) {
            // A chassis colour with no body colour to match keeps the chassis's own.
            const size_t matched = std::min(mCurrentChassisColors.size(), mCurrentChunkDataColors.size());
            std::copy_n(mCurrentChunkDataColors.begin(), matched, mCurrentChassisColors.begin());
            ChangeChassisColors(ToValue(mCurrentChassisColors));
        }
    }
    OnRandomize();
    ReopenSelectedRow();
    RefreshChassisPreloads();
    // The calls above may already have dispatched this signal for single parts and colours. This
    // last one comes when the row and the preloads are up to date too.
    pActionExecutedSignal->dispatch();
}

void VehicleSimpleEditorDisplayer::ReopenSelectedRow() {
    // The row is opened again so that the picker shows the new colours. If neither row was
    // selected, the body's row opens.
    if (mChassisButton && mChassisButton->selected()) {
        OnChassis();
    } else {
        OnChunkData();
    }
}

// Preloads.

void VehicleSimpleEditorDisplayer::RefreshChassisPreloads() {
    releasePreloads();
    if (mCurrentChassisIndex < 0 || mAvailableChassis.empty()) {
        return;
    }
    // The current chassis and its two neighbours are held, so that the next flip either way finds
    // its resources requested. At index 0 of five these are 0, 4 and 1. In a list of one or two
    // the same chassis comes up more than once, and holdPreload skips the repeats.
    for (int32_t step : {0, -1, 1}) {
        const Ref<BodySkinCatalogItemValueObject>& chassis =
            mAvailableChassis[static_cast<size_t>(Wrapped(mCurrentChassisIndex + step, mAvailableChassis.size()))];
        if (!chassis) {
            continue;
        }
        holdPreload(chassis->Get3DPreviewViewId());
        holdPreload(std::string(SHADOW_PREFIX) + chassis->ShadowViewId);
    }
}

void VehicleSimpleEditorDisplayer::holdPreload(const std::string& id) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(id);
    // A resource is held once, so that the single Unload in releasePreloads balances the load made
    // here.
    if (!resource || std::find(mChassisPreloadedResources.begin(), mChassisPreloadedResources.end(), resource) !=
                         mChassisPreloadedResources.end()) {
        return;
    }
    resource->LoadAndPointee(Ref<IResourceListener>(this));
    mChassisPreloadedResources.push_back(resource);
}

void VehicleSimpleEditorDisplayer::releasePreloads() {
    // The list is moved out first, so the member is already empty should an Unload lead back into
    // this panel.
    std::vector<Ref<Resource>> held = std::move(mChassisPreloadedResources);
    mChassisPreloadedResources.clear();
    for (const Ref<Resource>& resource : held) {
        resource->Unload(Ref<IResourceListener>(this));
    }
}

// Values.

Value VehicleSimpleEditorDisplayer::ToValue(const Colors& colors) {
    Value::List list;
    for (uint32_t color : colors) {
        // A double holds each 32-bit value exactly, so a colour returns unchanged from FromValue;
        // 4294967295 is still 4294967295.
        list.emplace_back(static_cast<double>(color));
    }
    return Value(std::move(list));
}

VehicleSimpleEditorDisplayer::Colors VehicleSimpleEditorDisplayer::FromValue(const Value& colors) {
    Colors out;
    // A value that isn't a list gives no colours. The numbers have to lie between 0 and
    // 4294967295, since the cast below is not defined outside that range.
    if (colors.isList()) {
        for (const Value& color : colors.asList()) {
            out.push_back(static_cast<uint32_t>(color.asNumber()));
        }
    }
    return out;
}

void VehicleSimpleEditorDisplayer::Dispose() {
    // Runs first, while the robot, the picker and the lists are still in place.
    OnDispose();
    releasePreloads();
    for (const auto& [button, handler] : mHooks) {
        // The signal is touched just where the button still has one.
        if (button->hasTriggeredSignal()) {
            button->triggeredSignal()->remove(handler);
        }
    }
    mHooks.clear();
    if (mHighlightController) {
        mHighlightController->Dispose();
        mHighlightController = nullptr;
    }
    pChassisLoadedSignal->clean();
    pActionExecutedSignal->clean();
    // With the lists empty and the robot gone, a late flip or part change returns at its first
    // check.
    mAvailableChassis.clear();
    mAvailableChunkData.clear();
    mCurrentChassisColors.clear();
    mCurrentSelectedChassisColors.clear();
    mCurrentChunkDataColors.clear();
    pLastLayoutUsed.clear();
    mCurrentVO = nullptr;
    mCurrentChassis = nullptr;
    mRobot = nullptr;
    mSmallColorPicker = nullptr;
    mLayout = nullptr;
}

}  // namespace tl

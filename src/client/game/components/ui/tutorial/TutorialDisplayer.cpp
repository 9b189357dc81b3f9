#include "client/game/components/ui/tutorial/TutorialDisplayer.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {
namespace {

constexpr char TARGET_SEPARATOR = ':';
constexpr const char* MANUAL_POINTER = "tap";

/// The on-screen controls of the running play scene's mobile joystick scheme, or none.
Ref<InputSchemeViewBaseJoystickMobile> JoystickView() {
    const Ref<GameScene> scene = GameScene::current();
    const auto scheme = scene ? As<InputSchemeBaseJoystickMobile>(scene->pInputScheme) : nullptr;
    return scheme ? As<InputSchemeViewBaseJoystickMobile>(scheme->view()) : nullptr;
}

Ref<DisplayObject> CurrentPopup(std::string_view /*argument*/) {
    return PopupManager::GetInstance()->GetCurrent();
}

/// The tile of an option of the choice overlay on top; "any_blocks" is the robot shop's blocks, else the world shop's.
Ref<DisplayObject> ChoiceOverlayTile(std::string_view option) {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay) {
        return nullptr;
    }
    if (option == "any_blocks") {
        if (Ref<ChoiceOverlayItemRenderer> tile =
                overlay->GetItemRendererOption("choice_overlay_vehicle_shop_blocks")) {
            return tile;
        }
        return overlay->GetItemRendererOption("choice_overlay_world_shop_blocks");
    }
    return overlay->GetItemRendererOption(std::string(option));
}

Ref<DisplayObject> CurrentPopupComponent(std::string_view name) {
    const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
    return popup && !name.empty() ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
}

Ref<DisplayObject> JoystickCircle(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    return view && view->pJoystick ? view->pJoystick->pHitAreaOuterShadowCircle : nullptr;
}

Ref<DisplayObject> JumpButton(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    return view ? view->pJumpButton : nullptr;
}

Ref<DisplayObject> ShootButton(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    return view ? view->pShootButton : nullptr;
}

Ref<DisplayObject> ChatButton(std::string_view /*argument*/) {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->chatLog() ? scene->chatLog()->pChatButton : nullptr;
}

/// A target whose screen element belongs to a part of the game that is not written yet.
template <const char* Owner>
Ref<DisplayObject> Waiting(std::string_view /*argument*/) {
    NotBuiltYet(Owner);
    return nullptr;
}

constexpr char EDITOR_HUD[] = "the editors' HUD";
constexpr char EDITOR_TOOLS_POPUP[] = "the editor tools popup";
constexpr char CONTENT_BROWSER[] = "the content browser";
constexpr char SOCIAL_ACTIONS_HUD[] = "the social actions HUD";
constexpr char CAMERA_MODE_HUD[] = "the camera-mode HUD";
constexpr char MINING_TRAINING[] = "the mining training";
constexpr char PASSIVE_SKILLS_POPUPS[] = "the robot editor's passive-skill popups";
constexpr char COLOR_PICKER_POPUP[] = "the colour picker popup";

struct TargetRow {
    std::string_view head;
    Ref<DisplayObject> (*find)(std::string_view argument);
};

constexpr TargetRow TARGETS[] = {
    {TutorialDisplayer::TARGET_SOCIAL_CAMERA_BACK, &Waiting<CAMERA_MODE_HUD>},
    {TutorialDisplayer::TARGET_SOCIAL_HUD_BAG, &Waiting<SOCIAL_ACTIONS_HUD>},
    {TutorialDisplayer::TARGET_SOCIAL_MINING_CATEGORY, &Waiting<SOCIAL_ACTIONS_HUD>},
    {TutorialDisplayer::TARGET_SOCIAL_BACK, &Waiting<SOCIAL_ACTIONS_HUD>},
    {TutorialDisplayer::TARGET_SOCIAL_FIRST_MINING_ITEM, &Waiting<SOCIAL_ACTIONS_HUD>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_CHEST_LOOT, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_LASER_ITEM, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_PURCHASE, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_YAY, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADE_TAB, &Waiting<MINING_TRAINING>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_CLOSE, &Waiting<MINING_TRAINING>},
    {"editor.hud.joystick", &Waiting<EDITOR_HUD>},
    {"editor.hud.orb", &Waiting<EDITOR_HUD>},
    {"editor.hud.scroll_bar", &Waiting<EDITOR_HUD>},
    {"editor.hud.more_options", &Waiting<EDITOR_HUD>},
    {"editor.hud.selected_tool_button", &Waiting<EDITOR_HUD>},
    {"editor.hud.brush_button", &Waiting<EDITOR_HUD>},
    {"editor.hud.undo_button", &Waiting<EDITOR_HUD>},
    {"tool_in_popup", &Waiting<EDITOR_TOOLS_POPUP>},
    {"item_selector.color_picker", &Waiting<EDITOR_HUD>},
    {"choice_overlay", &ChoiceOverlayTile},
    {"item_selector.button", &Waiting<EDITOR_HUD>},
    {"current_popup", &CurrentPopup},
    {"content_browser_tab", &Waiting<CONTENT_BROWSER>},
    {"item_selector.block", &Waiting<EDITOR_HUD>},
    {"item_selector.colorizable_block", &Waiting<EDITOR_HUD>},
    {"item_selector.prefab", &Waiting<EDITOR_HUD>},
    {"item_selector.current", &Waiting<EDITOR_HUD>},
    {"popup", &CurrentPopupComponent},
    {"browser_first_purchasable_content", &Waiting<CONTENT_BROWSER>},
    {"available_skill_slot", &Waiting<PASSIVE_SKILLS_POPUPS>},
    {"available_passive_skill", &Waiting<PASSIVE_SKILLS_POPUPS>},
    {"unselect_color_picker_tab", &Waiting<COLOR_PICKER_POPUP>},
    {"unselect_color_picker_item", &Waiting<COLOR_PICKER_POPUP>},
    {"input_scheme_joystick", &JoystickCircle},
    {"lobby.hud.chat.chatbutton", &ChatButton},
    {"input_scheme_jump_button", &JumpButton},
    {"input_scheme_shoot_button", &ShootButton},
};

/// Any other head names a component of the editors' HUD.
Ref<DisplayObject> EditorHudComponent(std::string_view /*head*/) {
    NotBuiltYet(EDITOR_HUD);
    return nullptr;
}

Ref<Sprite> TutorialLayer() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pTutorialLayer : nullptr;
}

}  // namespace

TutorialDisplayer::TutorialDisplayer() : mBubble(New<TutorialTextBubble>()) {}

Ref<DisplayObject> TutorialDisplayer::GetTarget(const std::optional<std::string>& targetId) const {
    if (!targetId || targetId->empty()) {
        return nullptr;
    }
    const std::string_view id = *targetId;
    const size_t separator = id.find(TARGET_SEPARATOR);
    const std::string_view head = id.substr(0, separator);
    std::string_view argument;
    if (separator != std::string_view::npos) {
        argument = id.substr(separator + 1);
        argument = argument.substr(0, argument.find(TARGET_SEPARATOR));
    }
    for (const TargetRow& row : TARGETS) {
        if (row.head == head) {
            return row.find(argument);
        }
    }
    return EditorHudComponent(head);
}

void TutorialDisplayer::Show(const Ref<TutorialCatalogItemValueObject>& hint) {
    mHint = nullptr;
    mFollowsFrame = false;
    if (!hint) {
        return;
    }
    mHint = hint;
    showPointer(*hint);
    showBubble(hint);
}

void TutorialDisplayer::showPointer(const TutorialCatalogItemValueObject& hint) {
    mPointer = hint.PointerDisplayer;
    if (!mPointer) {
        return;
    }
    mPointer->setRotation(hint.PointerAngle);
    const Ref<DisplayObject> target = GetTarget(hint.PointerTarget);
    mPointer->pTarget = target;
    const Ref<TutorialPointerPlacement>& placement = hint.PointerPlacement;
    if (placement) {
        placement->Resolve(mPointer);
    }
    mFollowsFrame = placement && target && hint.PointerPlacementRaw == TutorialPointerPlacement::FOLLOW_FRAME;
    if (target || !placement || !placement->needsTarget()) {
        mPointer->Show();
        if (const Ref<Sprite> layer = TutorialLayer()) {
            layer->addChild(mPointer);
        }
    }
}

void TutorialDisplayer::showBubble(const Ref<TutorialCatalogItemValueObject>& hint) {
    mBubble->Hide();
    if (!hint->Text) {
        return;
    }
    const Ref<Sprite> layer = TutorialLayer();
    const Ref<Plovette>& plovette = Plovette::current();
    if (!layer || !plovette || !plovette->stage()) {
        return;
    }
    layer->addChild(mBubble);
    const double s = ApplicationStateHandler::ScreenMinScale();
    const double width = plovette->stage()->stageWidth;
    const double height = plovette->stage()->stageHeight;
    mBubble->setX(width / 2);
    const std::string placement = hint->TextPlacement.value_or(std::string());
    if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_BOTTOM) {
        mBubble->setY(height - BUBBLE_BOTTOM_MARGIN * s);
    } else if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_TOP) {
        const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
        mBubble->setY((root ? root->GetActivityBarOffset() : 0) + BUBBLE_TOP_MARGIN * s);
    } else if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_CENTER) {
        mBubble->setY(height / 2);
    }
    mBubble->ShowTutorial(hint);
}

void TutorialDisplayer::ShowManually(const std::string& text, const std::string& sender, const std::string& placement,
                                     const std::optional<std::string>& pointerTarget,
                                     const std::optional<std::string>& pointerPlacement,
                                     const std::optional<std::string>& pointerBehavior) {
    if (!mManualRecord) {
        mManualRecord = New<TutorialCatalogItemValueObject>();
    }
    TutorialCatalogItemValueObject& record = *mManualRecord;
    record.Text = text;
    record.Sender = sender;
    record.Thumbnail = TutorialCatalogItemValueObject::ThumbnailOf(record.Sender);
    record.TextPlacement = placement;
    if (pointerPlacement && (pointerTarget || pointerBehavior)) {
        const std::string behavior = pointerBehavior.value_or(MANUAL_POINTER);
        record.PointerTarget = pointerTarget;
        record.PointerPlacementRaw = pointerPlacement;
        record.PointerPlacement = TutorialPointerPlacement::GetPlacement(pointerPlacement);
        record.PointerBehavior = behavior;
        record.PointerDisplayer = TutorialPointerBase::GetInstanceFrom(behavior);
        record.PointerAngle = 0;
    } else {
        record.PointerTarget.reset();
        record.PointerPlacementRaw.reset();
        record.PointerPlacement = nullptr;
        record.PointerBehavior.reset();
        record.PointerDisplayer = nullptr;
    }
    Show(mManualRecord);
}

void TutorialDisplayer::Update(double time, double deltaTime) {
    if (!mHint) {
        return;
    }
    if (mPointer) {
        mPointer->Update(time, deltaTime);
        if (mFollowsFrame && mHint->PointerPlacement && mPointer->pTarget.lock()) {
            mHint->PointerPlacement->Resolve(mPointer);
        }
    }
    mBubble->Update(time, deltaTime);
}

void TutorialDisplayer::Hide() {
    mHint = nullptr;
    mFollowsFrame = false;
    if (Ref<TutorialPointerBase> pointer = std::exchange(mPointer, nullptr)) {
        pointer->Hide();
    }
    mBubble->Hide();
}

}  // namespace tl

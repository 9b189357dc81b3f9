/*
 * Shows a card that presents one character, with title, text, icon, colours and, for a robot, a
 * live preview. The static openers turn their arguments into plain values, and `Open` packs these
 * into a parameter map and queues the popup by class. `OnComponentsCreated` finds the preview and
 * the button, and `Enter` unpacks the map and fills the card. `OnExit` reports the character as
 * met and runs the waiting callback, while `OnInnerDispose` releases the preview robot and the
 * listeners. Keys and types written in `Open` must match those read in `Enter`.
 */
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"

#include <fmt/format.h>

#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/BindWeak.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Positions in the colour list, in the same order as `NPC_COLOURS`; callers of `OpenWith` must
// give their colours in this order.
constexpr size_t BAND = 0;
constexpr size_t FACE = 1;
constexpr size_t EDGE = 2;

std::string PlayerName() {
    return GameModels::pUser ? GameModels::pUser->UserName : std::string();
}

int32_t CharacterOf(const Ref<WorldItemCatalogItemValueObject>& item) {
    // The number read here picks the introduction text in `ShowForNPC` and is reported in
    // `OnExit`. Without an item it is `NO_CHARACTER`, which turns that report off.
    return item ? item->GetPropertyAsInt(CharacterCinematicIntroPopup::CHARACTER_PROPERTY)
                : CharacterCinematicIntroPopup::NO_CHARACTER;
}

std::string NameOf(const Ref<WorldItemCatalogItemValueObject>& item) {
    return item ? localize(item->Name) : std::string();
}

std::vector<uint32_t> NpcColours() {
    return {std::begin(CharacterCinematicIntroPopup::NPC_COLOURS), std::end(CharacterCinematicIntroPopup::NPC_COLOURS)};
}

}  // namespace

// Opening.

void CharacterCinematicIntroPopup::ShowForNPC(const Ref<RobotAvatar>& robot,
                                              const Ref<WorldItemCatalogItemValueObject>& item) {
    const int32_t character = CharacterOf(item);
    // The number is padded to two digits: character 7 gives `KT_LOBBY_NPC_07_INTRODUCTION`, and 12
    // stays 12.
    const std::string introduction = fmt::format("KT_LOBBY_NPC_{:02}_INTRODUCTION", character);
    // The empty title image makes `Enter` show the item's name as a text title instead.
    Open(robot, std::string(), NameOf(item), localizeWithUsername(introduction, PlayerName()), NPC_ICON, NpcColours(),
         character, nullptr);
}

void CharacterCinematicIntroPopup::ShowForQuest(const Ref<RobotAvatar>& robot,
                                                const Ref<WorldItemCatalogItemValueObject>& item,
                                                const Ref<QuestsCatalogItemValueObject>& quest) {
    const std::string text = quest ? localizeWithUsername(quest->Description, PlayerName()) : std::string();
    const std::string view = quest ? quest->ViewId() : std::string();
    // A quest without a view id, or no quest at all, falls back to the general icon, so `Enter`
    // has an icon to load.
    const std::string icon = view.empty() ? std::string(NPC_ICON) : view;
    Open(robot, std::string(), NameOf(item), text, icon, NpcColours(), CharacterOf(item), nullptr);
}

// The second character and the flag stand for what no caller uses: every card shows one character.
void CharacterCinematicIntroPopup::OpenWith(const Ref<GameObject>& character, const Ref<GameObject>& /*second*/,
                                            const std::string& titleImage, const std::string& textKey,
                                            const std::string& icon, const std::vector<uint32_t>& colours,
                                            bool /*flag*/, const Callback<void()>& done) {
    // No text title is passed, so the heading rests on `titleImage`. With `NO_CHARACTER`, closing
    // this card reports nobody as met and just runs `done`.
    Open(character, titleImage, std::string(), localize(textKey), icon, colours, NO_CHARACTER, done);
}

void CharacterCinematicIntroPopup::Open(const Ref<GameObject>& character, const std::string& titleImage,
                                        const std::string& title, const std::string& text, const std::string& icon,
                                        const std::vector<uint32_t>& colours, int32_t metCharacter,
                                        const Callback<void()>& done) {
    Value palette = Value::MakeList();
    for (uint32_t colour : colours) {
        // A double holds every 32-bit colour exactly, so the cast back in `Enter` returns the same
        // value.
        palette.push(Value(static_cast<double>(colour)));
    }
    Value params = Value::MakeMap();
    params.set(PARAM_CHARACTER, Value(Ref<Object>(character)));
    params.set(PARAM_TITLE_IMAGE, Value(titleImage));
    params.set(PARAM_TITLE, Value(title));
    params.set(PARAM_TEXT, Value(text));
    params.set(PARAM_ICON, Value(icon));
    params.set(PARAM_COLOURS, palette);
    params.set(PARAM_MET_CHARACTER, Value(metCharacter));
    // The callback is wrapped to travel inside a `Value`; `Enter` must unwrap it with the same
    // signature.
    params.set(PARAM_DONE, PopupCallbackHolder<void()>::Wrap(done));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<CharacterCinematicIntroPopup>(),
                                              ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>(),
                                              params, PopupManager::TOP_LAYER, PopupManager::DOCK_BOTTOM);
}

// Building and entering.

void CharacterCinematicIntroPopup::OnComponentsCreated() {
    mPreview = GetComponentByName<RenderToTextureHandler>("character_preview");
    mContinue = GetComponentByName<BaseButton>("continue_button");
    // The layout may lack the button or the preview, so later uses of both check for null.
    if (mContinue) {
        mContinue->triggeredSignal()->add(Bind(this, &CharacterCinematicIntroPopup::onContinue));
    }
}

void CharacterCinematicIntroPopup::Enter() {
    mDone = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_DONE));
    mMetCharacter = pParams.get(PARAM_MET_CHARACTER).asInt();
    const Value& colours = pParams.get(PARAM_COLOURS);
    const auto colour = [&colours](size_t index) {
        // Each missing colour is replaced on its own: with two colours given, band and face use
        // them and the edge takes 0x2F7FB0. The index must stay below 3, the length of the
        // fallback array.
        return index < colours.size() ? static_cast<uint32_t>(colours[index].asNumber()) : NPC_COLOURS[index];
    };
    tint("card_band", colour(BAND));
    tint("preview_background", colour(BAND));
    tint("card_background", colour(FACE));
    tint("card_edge", colour(EDGE));
    tint("icon_background", colour(EDGE));

    const std::string titleImage = pParams.get(PARAM_TITLE_IMAGE).asText();
    if (const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>("title_image")) {
        // Picture and text title exclude each other: a title image shows the picture and hides the
        // text, and an empty one does the reverse.
        picture->setVisible(!titleImage.empty());
        if (!titleImage.empty()) {
            picture->Load(titleImage);
        }
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(pParams.get(PARAM_TITLE).asText());
        title->setVisible(titleImage.empty());
    }
    if (const Ref<TextField> text = GetComponentByName<TextField>("description_text")) {
        text->setText(pParams.get(PARAM_TEXT).asText());
    }
    // Has to come before the icon is set, because its result decides which component receives the
    // icon.
    const bool turning = showCharacter(pParams.get(PARAM_CHARACTER).asObjectOf<GameObject>());
    showIcon(turning ? "icon" : "portrait_icon", pParams.get(PARAM_ICON).asText());
    // The small icon and its background go with a turning robot. Without one both are hidden, and
    // the icon appears in `portrait_icon` instead.
    for (const char* ring : {"icon", "icon_background"}) {
        if (const Ref<DisplayObject> part = GetComponentByName<DisplayObject>(ring)) {
            part->setVisible(turning);
        }
    }
}

void CharacterCinematicIntroPopup::showIcon(const char* component, const std::string& icon) {
    if (const Ref<DynamicImage> image = GetComponentByName<DynamicImage>(component)) {
        image->setVisible(true);
        image->Load(icon);
    }
}

void CharacterCinematicIntroPopup::tint(const char* component, uint32_t colour) {
    if (const Ref<DisplayObject> part = GetComponentByName<DisplayObject>(component)) {
        part->setColor(colour);
    }
}

// A robot turns in the picture as a copy of itself, so that the one in the world stays where it stands; any other
// character is framed by the scene that opens the card, and its icon takes the picture's place.
bool CharacterCinematicIntroPopup::showCharacter(const Ref<GameObject>& character) {
    const auto robot = As<RobotAvatar>(character);
    // The copy is built from the robot's value object, so a robot without one is treated like a
    // character that is not a robot.
    const bool shown = mPreview && robot && robot->pRobotVO;
    if (!mPreview) {
        return false;
    }
    // Also hides the preview when there is nothing to turn, leaving its place to the portrait
    // icon.
    mPreview->setVisible(shown);
    if (!shown) {
        return false;
    }
    mPreviewRobot = New<RobotAvatar>();
    mPreviewRobot->Init(robot->pRobotVO);
    mPreviewRobot->InitializeNow();
    // Kept in a member so that `OnInnerDispose` can remove this same callback. It is bound weakly
    // because the popup owns both the robot and the callback, and a strong binding would let the
    // popup keep itself alive.
    mOnPreviewReady = BindWeak(this, &CharacterCinematicIntroPopup::onPreviewReady);
    mPreviewRobot->readyToUse()->add(mOnPreviewReady);
    // The robot may have become ready during `InitializeNow`, before the listener was added, so
    // that case is handled by a direct call.
    if (mPreviewRobot->pIsReady) {
        onPreviewReady(mPreviewRobot);
    }
    mPreview->ShowContent(mPreviewRobot, Value(Ref<Object>(robot->pRobotVO)));
    return true;
}

// A robot built stands still until its body is ready to take the idle animation.
void CharacterCinematicIntroPopup::onPreviewReady(const Ref<GameObject>& /*robot*/) {
    // Can be reached both by the signal and by the direct call in `showCharacter`; the behavior
    // check keeps a second call from adding another animation. The other two checks cover a call
    // that comes after disposal.
    if (hasBeenDisposed || !mPreviewRobot ||
        mPreviewRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION)) {
        return;
    }
    mPreviewRobot->AddBehavior(New<RobotAvatarAnimationBehavior>());
}

void CharacterCinematicIntroPopup::OnUpdate(double time, double deltaTime) {
    // Without a preview robot the preview is hidden and has no content from this card, so it gets
    // no updates.
    if (mPreview && mPreviewRobot) {
        mPreview->Update(time, deltaTime);
    }
}

void CharacterCinematicIntroPopup::onContinue(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

// Closed by its button or by the framework, the card counts its character as met and lets the waiting step go on.
void CharacterCinematicIntroPopup::OnExit() {
    // Taking the number out resets the member, so a second exit reports nothing: a card for
    // character 7 dispatches 7 once and then holds -1.
    if (const int32_t met = std::exchange(mMetCharacter, NO_CHARACTER); met != NO_CHARACTER) {
        GameAction::INTERACT_WITH_ANCHOR_CHARACTER->DispatchWithParams(Value(met));
    }
    // Runs after the character is reported, so the waiting step starts with that done. The member
    // is emptied before the call, so an exit triggered from inside `done` cannot run it again.
    if (Callback<void()> done = std::exchange(mDone, nullptr)) {
        done();
    }
}

void CharacterCinematicIntroPopup::OnInnerDispose() {
    if (mContinue) {
        mContinue->triggeredSignal()->remove(Bind(this, &CharacterCinematicIntroPopup::onContinue));
    }
    // Cleaned before the robot is disposed of, since `ShowContent` gave the preview that very
    // robot.
    if (mPreview) {
        mPreview->Clean();
    }
    // The member is null before the robot's disposal starts, so an `onPreviewReady` call arriving
    // during it returns at its null check.
    if (Ref<RobotAvatar> robot = std::exchange(mPreviewRobot, nullptr)) {
        robot->readyToUse()->remove(mOnPreviewReady);
        robot->Dispose();
    }
    mPreview = nullptr;
    mContinue = nullptr;
}

}  // namespace tl

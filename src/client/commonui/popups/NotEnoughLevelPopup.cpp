/*
 * Explains a lock by building its texts first and queueing them in a parameter map, which the
 * popup reads back when it is entered. The openers end in LockParams and Request, so the map's
 * keys are what ties them to Enter: a key changed on one side must change on the other.
 * OnComponentsCreated connects the buttons and picks the button layout by scene, before Enter
 * fills in the picture and texts and removes the quests button where quests are not offered.
 */
#include "client/commonui/popups/NotEnoughLevelPopup.h"

#include <vector>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* LEVEL_LOCK_PICTURE = "level_lock_icon_medium";
constexpr const char* PET_LEVEL_LOCK_PICTURE = "pet_level_lock_icon_medium";
constexpr const char* QUESTS_PICTURE = "big_asset.tutorial_thumb_vuz";
// The editors (world, robot, prefab, pet) show the notice with one centred button.
constexpr int32_t EDITOR_SCENES[] = {1, 4, 6, 17};

// The quest flag decides whether the quests button stays. A null type leaves its key out of the
// map, and Enter then falls back to the picture of the player level lock.
Value LockParams(const std::string& level, const std::string& title, const std::string& message, bool quest,
                 const char* type) {
    Value params = Value::MakeMap();
    params.set(NotEnoughLevelPopup::PARAM_LEVEL, level);
    params.set(NotEnoughLevelPopup::PARAM_TITLE, title);
    params.set(NotEnoughLevelPopup::PARAM_MESSAGE, message);
    params.set(NotEnoughLevelPopup::PARAM_QUEST, quest);
    if (type) {
        params.set(NotEnoughLevelPopup::PARAM_TYPE, type);
    }
    return params;
}

}  // namespace

void NotEnoughLevelPopup::Request(const Value& params) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<NotEnoughLevelPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void NotEnoughLevelPopup::OpenWithUserLevelLock(int32_t userLevel) {
    const std::string level = std::to_string(userLevel);
    // For level 12 the lock label is "12" and the first {0} of the message becomes 12. The true
    // keeps the quests button.
    Request(LockParams(level, localize("KT_LOCKED_POPUP_TITLE"),
                       Text::ReplaceFirst(localize("KT_LOCKED_POPUP_TEXT"), "{0}", level), true, TYPE_NORMAL));
}

void NotEnoughLevelPopup::OpenWithPetLevelLock(int32_t petLevel) {
    const std::string level = std::to_string(petLevel);
    // Differs from the user level lock in its message, in hiding the quests button and in the type
    // that selects the pet picture.
    Request(LockParams(level, localize("KT_LOCKED_POPUP_TITLE"),
                       Text::ReplaceFirst(localize("KT_LOCKED_PET_FEATURE_TEXT"), "{0}", level), false, TYPE_PET));
}

void NotEnoughLevelPopup::OpenWithQuantityLock(const std::string& contentTypeLocale) {
    // A missing user or progression counts as level 0, so the notice still opens.
    const int32_t playerLevel =
        GameModels::pUser && GameModels::pUser->Progression ? GameModels::pUser->Progression->Level : 0;
    // The parameter is a localization key, so it is translated before it fills {0}; the player's
    // level then fills {1}.
    std::string message = Text::ReplaceFirst(localize("KT_MAX_UGC_POPUP_TEXT"), "{0}", localize(contentTypeLocale));
    message = Text::ReplaceFirst(message, "{1}", std::to_string(playerLevel));
    // The lock label stays empty because this notice names no level to reach.
    Request(LockParams("", localize("KT_MAX_UGC_POPUP_TITLE"), message, true, nullptr));
}

void NotEnoughLevelPopup::OpenWithMiningDepthLock(const Ref<BaseCatalogItemValueObject>& catalogObject) {
    if (!catalogObject) {
        return;
    }
    // The item's unlock level is read as a depth here. An item at 30 and a deepest mined level of
    // 12 give "You need to mine to level 30. You are currently on level 12"; without mining data
    // the second number is 0.
    const std::string depth = std::to_string(catalogObject->unlockLevel());
    const int32_t deepest =
        GameModels::pUser && GameModels::pUser->MiningData ? GameModels::pUser->MiningData->GetDeepestMined() : 0;
    Request(
        LockParams(depth, "[PH]Unlocks at depth",
                   "[PH]You need to mine to level " + depth + ". You are currently on level " + std::to_string(deepest),
                   false, nullptr));
}

void NotEnoughLevelPopup::OpenWithLevelLock(const Ref<BaseCatalogItemValueObject>& catalogObject) {
    if (!catalogObject) {
        return;
    }
    const int32_t level = catalogObject->unlockLevel();
    // The item carries a single unlock level, and this test decides whether that number is
    // presented as the player's or the pet's.
    if (catalogObject->HasUserLevelLocked()) {
        OpenWithUserLevelLock(level);
    } else {
        OpenWithPetLevelLock(level);
    }
}

bool NotEnoughLevelPopup::InEditor() {
    // The scene is compared by number with EDITOR_SCENES: scene 6 gives true, scene 3 gives false.
    const int32_t scene = SceneManager::GetInstance()->currentScene();
    for (int32_t editor : EDITOR_SCENES) {
        if (scene == editor) {
            return true;
        }
    }
    return false;
}

void NotEnoughLevelPopup::OnComponentsCreated() {
    // Both okay buttons are connected whatever the scene, since visibility is settled separately
    // below. A name that the layout lacks is skipped.
    for (const char* name : {"okay_button_center", "okay_button"}) {
        if (Ref<BaseButton> okay = GetComponentByName<BaseButton>(name)) {
            okay->triggeredSignal()->add(Bind(this, &NotEnoughLevelPopup::onOkay));
        }
    }
    if (Ref<BaseButton> quests = GetComponentByName<BaseButton>("quests_button")) {
        quests->triggeredSignal()->add(Bind(this, &NotEnoughLevelPopup::onQuests));
    }
    // The centred button and the button list get opposite visibility, so one way to confirm is
    // shown and not two.
    const bool inEditor = InEditor();
    if (Ref<DisplayObject> centred = GetComponentByName<DisplayObject>("okay_button_center")) {
        centred->setVisible(inEditor);
    }
    if (Ref<DisplayObject> buttons = GetComponentByName<DisplayObject>("buttons_list")) {
        buttons->setVisible(!inEditor);
    }
}

void NotEnoughLevelPopup::Enter() {
    if (Ref<DynamicImage> picture = GetComponentByName<DynamicImage>("locked_background")) {
        // Only TYPE_PET selects the pet picture; the quantity and mining notices carry no type and
        // get the other one.
        picture->Load(pParams.get(PARAM_TYPE).asText() == TYPE_PET ? PET_LEVEL_LOCK_PICTURE : LEVEL_LOCK_PICTURE);
        picture->setScale(LOCK_PICTURE_SCALE);
    }
    if (Ref<TextField> lock = GetComponentByName<TextField>("lock_label")) {
        lock->setText(pParams.get(PARAM_LEVEL).asText());
    }
    if (Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(pParams.get(PARAM_TITLE).asText());
    }
    if (Ref<TextField> message = GetComponentByName<TextField>("html_message_text")) {
        // The message is set as HTML, so markup in the localized text takes effect, while the
        // label and the title are set as plain text.
        message->setHtmlText(pParams.get(PARAM_MESSAGE).asText());
    }
    // With quests on offer the button row stays as it was laid out, and the rest of the method is
    // not needed.
    if (pParams.get(PARAM_QUEST).asBool()) {
        return;
    }
    if (Ref<DisplayObject> quests = GetComponentByName<DisplayObject>("quests_button")) {
        quests->setVisible(false);
    }
    Ref<DisplayObjectList> buttons = GetComponentByName<DisplayObjectList>("buttons_list");
    Ref<DisplayObject> background = GetComponentByName<DisplayObject>("content_background");
    if (buttons) {
        // The row is placed again after the quests button is hidden, and before its width is read
        // for centring. A background 400 wide and a row 160 wide give x = 200 - 80 = 120.
        buttons->PlaceItems();
        if (background) {
            buttons->setX(background->width() * 0.5 - buttons->width() * 0.5);
        }
    }
}

void NotEnoughLevelPopup::onOkay(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void NotEnoughLevelPopup::onQuests(const Ref<BaseButton>& /*button*/) {
    using Quests = QuestsCatalogItemValueObject;
    // The quests popup is requested before this notice closes itself.
    QuestsPopup::OpenWith(Quests::PATHS_ALL, QUESTS_PICTURE, "KT_QUESTS", Quests::MessageTexts(Quests::MESSAGES_VUZ),
                          true);
    CloseMe();
}

}  // namespace tl

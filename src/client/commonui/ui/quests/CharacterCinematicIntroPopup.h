#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class GameObject;
class QuestsCatalogItemValueObject;
class RenderToTextureHandler;
class RobotAvatar;
class WorldItemCatalogItemValueObject;

/// The scene in which a character presents itself or its quest: a card at the foot of the screen with the character
/// turning large in its picture, its title, its text and its icon, in the character's three colours; the player
/// goes on with its button. A character met for its quest counts as met when the card closes.
class CharacterCinematicIntroPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.quests.character_cinematic_intro_popup_json_sprite";
    static constexpr const char* PARAM_CHARACTER = "CHARACTER";
    static constexpr const char* PARAM_TITLE_IMAGE = "TITLE_IMAGE";
    static constexpr const char* PARAM_TITLE = "TITLE";
    static constexpr const char* PARAM_TEXT = "TEXT";
    static constexpr const char* PARAM_ICON = "ICON";
    static constexpr const char* PARAM_COLOURS = "COLOURS";
    static constexpr const char* PARAM_MET_CHARACTER = "MET_CHARACTER";
    static constexpr const char* PARAM_DONE = "DONE";
    /// The world item's property that names its character.
    static constexpr const char* CHARACTER_PROPERTY = "behavior";
    /// The icon of a character's own scene, and its colours as the callers give them: band, face and edge.
    static constexpr const char* NPC_ICON = "icon_quest_world";
    static constexpr uint32_t NPC_COLOURS[] = {0x4FB3E8, 0xD9F1FF, 0x2F7FB0};
    static constexpr int32_t NO_CHARACTER = -1;

    /// The character's own interaction quest: it introduces itself.
    static void ShowForNPC(const Ref<RobotAvatar>& robot, const Ref<WorldItemCatalogItemValueObject>& item);
    /// A quest of a season's path that names the character: it tells what the quest asks.
    static void ShowForQuest(const Ref<RobotAvatar>& robot, const Ref<WorldItemCatalogItemValueObject>& item,
                             const Ref<QuestsCatalogItemValueObject>& quest);
    /// A character's card: its title picture, its text, its icon and its three colours; `done` when it is closed.
    static void OpenWith(const Ref<GameObject>& character, const Ref<GameObject>& second, const std::string& titleImage,
                         const std::string& textKey, const std::string& icon, const std::vector<uint32_t>& colours,
                         bool flag, const Callback<void()>& done);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "CharacterCinematicIntroPopup"; }
    void Enter() override;
    /// The robot that turns in the card's picture; null for a character that is not a robot.
    const Ref<RobotAvatar>& previewRobot() const { return mPreviewRobot; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    static void Open(const Ref<GameObject>& character, const std::string& titleImage, const std::string& title,
                     const std::string& text, const std::string& icon, const std::vector<uint32_t>& colours,
                     int32_t metCharacter, const Callback<void()>& done);
    void tint(const char* component, uint32_t colour);
    /// Whether the character turns in the card's picture.
    bool showCharacter(const Ref<GameObject>& character);
    void showIcon(const char* component, const std::string& icon);
    void onPreviewReady(const Ref<GameObject>& robot);
    void onContinue(const Ref<BaseButton>& button);

    Ref<RenderToTextureHandler> mPreview;
    Ref<RobotAvatar> mPreviewRobot;
    Ref<BaseButton> mContinue;
    Callback<void()> mDone;
    Callback<void(Ref<GameObject>)> mOnPreviewReady;
    int32_t mMetCharacter = NO_CHARACTER;
};

}  // namespace tl

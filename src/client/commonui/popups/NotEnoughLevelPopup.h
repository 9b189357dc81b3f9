#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCatalogItemValueObject;

/// Tells that an item, feature or content kind is locked: by the player's level, by the pet's level, by the number
/// of creations the level allows, or by the mining depth; where quests lead on it offers them.
class NotEnoughLevelPopup final : public BasePopup {
public:
    static constexpr const char* PARAM_LEVEL = "Level";
    static constexpr const char* PARAM_TITLE = "Title";
    static constexpr const char* PARAM_MESSAGE = "Message";
    static constexpr const char* PARAM_QUEST = "Quest";
    static constexpr const char* PARAM_TYPE = "Type";
    static constexpr const char* TYPE_PET = "pet";
    static constexpr const char* TYPE_NORMAL = "normal";

    static void OpenWithUserLevelLock(int32_t userLevel);
    static void OpenWithPetLevelLock(int32_t petLevel);
    /// The number of creations of a kind that the level allows; the key names the kind's plural.
    static void OpenWithQuantityLock(const std::string& contentTypeLocale);
    static void OpenWithMiningDepthLock(const Ref<BaseCatalogItemValueObject>& catalogObject);
    /// The user level lock when the item has a user level rule, else the pet level lock.
    static void OpenWithLevelLock(const Ref<BaseCatalogItemValueObject>& catalogObject);

    std::optional<std::string> resourceId() const override { return "jsonsprite.not_enough_level_json_sprite"; }
    std::string popupName() const override { return "NotEnoughLevel"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;

private:
    static constexpr double LOCK_PICTURE_SCALE = 1.2;

    static void Request(const Value& params);
    static bool InEditor();
    void onOkay(const Ref<BaseButton>& button);
    void onQuests(const Ref<BaseButton>& button);
};

}  // namespace tl

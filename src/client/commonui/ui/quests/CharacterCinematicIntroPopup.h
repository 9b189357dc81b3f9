#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class GameObject;
class QuestsCatalogItemValueObject;
class RobotAvatar;
class WorldItemCatalogItemValueObject;

/// The scripted scene in which a character presents its quest.
class CharacterCinematicIntroPopup final {
public:
    /// The character's own interaction quest.
    static void ShowForNPC(const Ref<RobotAvatar>& robot, const Ref<WorldItemCatalogItemValueObject>& item);
    /// A quest of a season's path that names the character.
    static void ShowForQuest(const Ref<RobotAvatar>& robot, const Ref<WorldItemCatalogItemValueObject>& item,
                             const Ref<QuestsCatalogItemValueObject>& quest);
    /// A character's card: its title picture, its text, its icon and its three colours; `done` when it is closed.
    static void OpenWith(const Ref<GameObject>& character, const Ref<GameObject>& second, const std::string& titleImage,
                         const std::string& textKey, const std::string& icon, const std::vector<uint32_t>& colours,
                         bool flag, const Callback<void()>& done);
};

}  // namespace tl

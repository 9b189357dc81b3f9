#pragma once

#include "base/Ref.h"

namespace tl {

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
};

}  // namespace tl

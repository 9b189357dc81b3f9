#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CharacterCinematicIntroPopup::ShowForNPC(const Ref<RobotAvatar>&, const Ref<WorldItemCatalogItemValueObject>&) {
    NotBuiltYet("the characters' quest scenes");
}

void CharacterCinematicIntroPopup::ShowForQuest(const Ref<RobotAvatar>&, const Ref<WorldItemCatalogItemValueObject>&,
                                                const Ref<QuestsCatalogItemValueObject>&) {
    NotBuiltYet("the characters' quest scenes");
}

}  // namespace tl

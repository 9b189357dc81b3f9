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

void CharacterCinematicIntroPopup::OpenWith(const Ref<GameObject>&, const Ref<GameObject>&, const std::string&,
                                            const std::string&, const std::string&, const std::vector<uint32_t>&, bool,
                                            const Callback<void()>& done) {
    NotBuiltYet("the characters' quest scenes");
    // Without the card there is nothing to close: whoever waits for it goes on.
    if (done) {
        done();
    }
}

}  // namespace tl

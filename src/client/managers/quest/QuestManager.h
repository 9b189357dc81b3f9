#pragma once

#include "base/Ref.h"

namespace tl {

class WireObject;

/// The player's quests: the active ones with their progress, the daily quest and its reset.
class QuestManager final : public virtual Object {
public:
    static const Ref<QuestManager>& GetInstance();

    /// Drops every active quest, the skipped flag of the daily quest and the next daily reset.
    void Clean();
    /// Adds the quests of "que" ({"uni", "pro", "new"}) and takes the skipped flag "qsf".
    void LoadFromSfsObject(const WireObject& reply);
};

}  // namespace tl

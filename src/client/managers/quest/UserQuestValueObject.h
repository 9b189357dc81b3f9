#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class QuestsCatalogItemValueObject;

/// One active quest of the player: which quest, how far, and whether it is new, claimed or waiting for a reply.
class UserQuestValueObject final : public virtual Object {
public:
    using ChangeSignal = CustomSignal<const Ref<UserQuestValueObject>&, int32_t>;

    static constexpr int32_t ACTION_CATALOG_CHANGE = 0;
    static constexpr int32_t ACTION_PROGRESS_CHANGE = 1;
    static constexpr int32_t NO_QUEST = -1;

    /// Complete when the quest is known and the progress has reached its target.
    bool IsComplete();
    int32_t progress() const { return mProgress; }
    void AddProgress(int32_t amount);
    void SetProgress(int32_t value);

    /// The quest's catalogue item, looked up by `pUniqueId` until one is found.
    const Ref<QuestsCatalogItemValueObject>& catalogItem();
    /// A different item makes the record new again: progress 0, not claimed, not processed.
    void setCatalogItem(const Ref<QuestsCatalogItemValueObject>& item);
    /// Turns the record into another quest, whose item is looked up on the next access.
    void SetAs(int32_t uniqueId);

    /// Dispatched with (this quest, reason) while it has listeners.
    const Ref<ChangeSignal>& changeSignal();
    bool hasChangeSignal() const { return static_cast<bool>(mChangeSignal); }
    void Dispose();

    int32_t pUniqueId = NO_QUEST;
    bool pIsNew = false;
    bool pClaimed = false;
    bool pBeingProcessed = false;

private:
    void signalChange(int32_t reason);

    int32_t mProgress = NO_QUEST;
    Ref<QuestsCatalogItemValueObject> mCatalogItem;
    Ref<ChangeSignal> mChangeSignal;
};

/// The answer to a claim or a skip: accepted (1) or refused (0), and the path's next quest or -1.
struct QuestResult {
    static constexpr int32_t CODE_REFUSED = 0;
    static constexpr int32_t CODE_ACCEPTED = 1;

    Ref<UserQuestValueObject> pQuest;
    int32_t pCode = CODE_REFUSED;
    int32_t pNextQuestId = UserQuestValueObject::NO_QUEST;
};

}  // namespace tl

#pragma once

#include <cstdint>

#include "base/GenericPool.h"

namespace tl {

class BaseProgressBar;
class PlovetteJSONSprite;
class TextField;

/// A pet's level in a popup's layout: the level's number, a bar of the way its experience has come from the level's
/// start towards the next, and that way as numbers ("into/span", "-/-" at the last level).
class PetSimpleLevelDisplayer final : public IDisposable {
public:
    static constexpr const char* LEVEL_TEXT = "KT_PETS_BAR_LEVEL";
    static constexpr const char* XP_TEXT = "KT_PET_XP_PROGRESS";

    PetSimpleLevelDisplayer(const Ref<PlovetteJSONSprite>& sprite, int32_t level, double xp);
    void OnConstructed() override;

    /// Shows a level and an experience total; `animate` lets the bar grow to its new length.
    void UpdateData(int32_t level, double xp, bool animate);
    /// Steps the bar's growth.
    void Update(double time, double deltaTime);
    void Dispose() override;

    int32_t level() const { return mLevel; }

private:
    Ref<TextField> mLevelText;
    Ref<TextField> mXpText;
    Ref<BaseProgressBar> mBar;
    int32_t mLevel = 0;
    double mXp = 0;
    bool mDisposed = false;
};

}  // namespace tl

#pragma once

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// The corner notice of a new level.
class LevelUpStatusDisplayer final : public DynamicSprite {
public:
    void Show();
    void Hide(bool force);

protected:
    bool autoInit() const override { return false; }
};

/// The counters of the player's currencies.
class CurrencyDisplayer final : public DynamicSprite {
protected:
    bool autoInit() const override { return false; }
};

}  // namespace tl

#pragma once

#include "base/Ref.h"

namespace tl {

class PlovetteJSONSprite;
class TextField;
class UserArenaValueObject;

/// A world's clear rate for its related game mode, shown in the layout's clear-rate text.
class GameClearRateDisplayer final : public virtual Object {
public:
    explicit GameClearRateDisplayer(const PlovetteJSONSprite& layout);
    void Calculate(const Ref<UserArenaValueObject>& arena);

private:
    Ref<TextField> mRate;
};

}  // namespace tl

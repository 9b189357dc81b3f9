#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class PlovetteJSONSprite;
class TextField;
class UserArenaValueObject;

/// A world's clear rate for its related game mode, shown in the layout's clear-rate text and, where the layout has
/// one, the container round it; only a mode that keeps clear rates shows one.
class GameClearRateDisplayer final : public virtual Object {
public:
    static constexpr const char* RATE_TEXT = "clear_rate_text";
    static constexpr const char* RATE_CONTAINER = "clear_rate_container";

    explicit GameClearRateDisplayer(const PlovetteJSONSprite& layout);
    void Calculate(const Ref<UserArenaValueObject>& arena);
    /// Shows no rate until the next `Calculate`.
    void Clean();
    void Dispose();

private:
    void show(bool visible);

    Ref<TextField> mRate;
    Ref<DisplayObject> mContainer;
};

}  // namespace tl

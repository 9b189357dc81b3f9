#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class PlovetteJSONSprite;

/// The loading screen's default area: the game's logo, which bobs gently while it shows.
class LoadingScreenLogoDisplayer final : public virtual Object {
public:
    static constexpr double BOB_PERIOD = 2400;
    static constexpr double BOB_HEIGHT = 6;

    explicit LoadingScreenLogoDisplayer(const PlovetteJSONSprite& layout);
    void Show();
    void Update(double time, double deltaTime);
    void Reset();

private:
    Ref<DisplayObject> mContainer;
    Ref<DisplayObject> mLogo;
    double mHomeY = 0;
    double mShownFor = 0;
};

}  // namespace tl

#pragma once

#include "base/GenericPool.h"

namespace tl {

class BaseCatalogItemValueObject;
class DisplayObject;
class DynamicImage;
class PlovetteJSONSprite;
class TextField;
class UserPetValueObject;

/// The bubble over a pet's preview in its popup that says what the pet needs now, with the need's picture; it
/// bobs gently while it shows, and is hidden while the pet needs nothing.
class PetNeedsTooltipDisplayer final : public IDisposable {
public:
    /// How far the bubble rises and sinks, in pixels, and how long one bob takes.
    static constexpr double BOB_HEIGHT = 4;
    static constexpr double BOB_MS = 1200;

    PetNeedsTooltipDisplayer(const Ref<PlovetteJSONSprite>& sprite, const Ref<UserPetValueObject>& pet);

    void ShowNeed(const Ref<BaseCatalogItemValueObject>& need);
    void HideNeed();
    void OnInnerUpdate(double time, double deltaTime);
    void Dispose() override;

    bool shown() const;

private:
    Ref<UserPetValueObject> mPet;
    Ref<DisplayObject> mBubble;
    Ref<DynamicImage> mIcon;
    Ref<TextField> mText;
    double mRestY = 0;
    double mElapsed = 0;
    bool mDisposed = false;
};

}  // namespace tl

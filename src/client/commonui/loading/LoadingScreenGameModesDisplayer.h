#pragma once

#include <cstdint>
#include <map>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class GameClearRateDisplayer;
class LazyUserContentImage;
class LoadingScreenGameModeDisplayer;
class PlovetteJSONSprite;
class TextField;
class UserArenaValueObject;

/// The loading screen's area while a game room is joined: the mode's title, the world's picture, name and clear
/// rate, and the mode's own information part.
class LoadingScreenGameModesDisplayer final : public virtual Object {
public:
    static constexpr int32_t HOME_MODE = 10;

    explicit LoadingScreenGameModesDisplayer(const PlovetteJSONSprite& layout);
    void Show(const Ref<UserArenaValueObject>& arena, int32_t gameMode);
    void Reset();
    void Update(double time, double deltaTime);
    /// The world's picture; null when the layout has none.
    const Ref<LazyUserContentImage>& itemImage() const { return mItemImage; }

private:
    Ref<DisplayObject> mContainer;
    Ref<TextField> mTitle;
    Ref<LazyUserContentImage> mItemImage;
    Ref<TextField> mArenaName;
    Ref<DisplayObject> mExtraDataBackground;
    Ref<GameClearRateDisplayer> mClearRate;
    std::map<int32_t, Ref<LoadingScreenGameModeDisplayer>> mInformation;
};

}  // namespace tl

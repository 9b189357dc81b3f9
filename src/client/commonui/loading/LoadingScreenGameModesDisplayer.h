#pragma once

#include <cstdint>
#include <map>
#include <string>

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
/// rate, and the mode's own information part, which says in a line what the mode is about.
class LoadingScreenGameModesDisplayer final : public virtual Object {
public:
    static constexpr int32_t HOME_MODE = 10;
    static constexpr const char* DESCRIPTION = "game_mode_description";

    explicit LoadingScreenGameModesDisplayer(const PlovetteJSONSprite& layout);
    void Show(const Ref<UserArenaValueObject>& arena, int32_t gameMode);
    void Reset();
    void Update(double time, double deltaTime);
    /// The world's picture; null when the layout has none.
    const Ref<LazyUserContentImage>& itemImage() const { return mItemImage; }

private:
    /// The information part's line; hidden when empty.
    void showDescription(const std::string& text);

    Ref<DisplayObject> mContainer;
    Ref<TextField> mTitle;
    Ref<LazyUserContentImage> mItemImage;
    Ref<TextField> mArenaName;
    Ref<DisplayObject> mExtraDataBackground;
    Ref<TextField> mDescription;
    Ref<GameClearRateDisplayer> mClearRate;
    std::map<int32_t, Ref<LoadingScreenGameModeDisplayer>> mInformation;
};

}  // namespace tl

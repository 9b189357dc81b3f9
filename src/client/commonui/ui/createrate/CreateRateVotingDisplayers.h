#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class BaseButton;
class DisplayObject;
class LazyUserContentImage;
class PlovetteJSONSprite;
class TextField;
class UserContentValueObject;

/// One side of the voting screen: a creation's picture and name on a card, the button that picks it, and the mark
/// that tells whether the pick agreed with the other players. Its components end in the side's suffix.
class CreateRateVotingItemDisplayer final : public virtual Object {
public:
    CreateRateVotingItemDisplayer(const Ref<PlovetteJSONSprite>& popup, const std::string& suffix, bool left);

    /// Shows a creation, its card ready to be picked.
    void Show(const Ref<UserContentValueObject>& content);
    void ShowResult(bool right);
    void setEnabled(bool value);
    void Dispose();

    const bool pLeft;
    Ref<BaseButton> pButton;

private:
    Ref<LazyUserContentImage> mPicture;
    Ref<TextField> mName;
    Ref<DisplayObject> mRight;
    Ref<DisplayObject> mWrong;
};

/// The share of the votes that one side's creation has had, shown after the pick.
class CreateRateVotingResultDisplayer final : public virtual Object {
public:
    CreateRateVotingResultDisplayer(const Ref<PlovetteJSONSprite>& popup, const std::string& suffix);

    void Show(int32_t percent);
    void Hide();

private:
    Ref<DisplayObject> mContainer;
    Ref<TextField> mPercent;
};

/// The comparisons of the round so far, one star each, and the round's number.
class CreateRateVotingProgressDisplayer final : public virtual Object {
public:
    static constexpr int32_t STARS = 5;

    explicit CreateRateVotingProgressDisplayer(const Ref<PlovetteJSONSprite>& popup);

    void Show(int32_t comparisonsDone);
    void Dispose();

private:
    Ref<DisplayObject> mStars[STARS];
};

}  // namespace tl

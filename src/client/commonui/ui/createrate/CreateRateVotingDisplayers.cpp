/*
 * Wraps the voting layout's components in small displayers that the popup creates and the voting
 * game drives. Each one looks its parts up by name at construction and afterwards only changes
 * their visibility, text, alpha or touchability. They hold no voting state: the game tells them
 * what to show and when a card may be picked. A part that came back null is skipped, so an
 * incomplete layout still works.
 */
#include "client/commonui/ui/createrate/CreateRateVotingDisplayers.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr double UNLIT_STAR_ALPHA = 0.25;

void ShowVotingPart(const Ref<DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

}  // namespace

// The suffix completes each component name, so "_left" finds "pick_button_left". The popup must
// not be null. Both marks start hidden, since no pick has been made.
CreateRateVotingItemDisplayer::CreateRateVotingItemDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                             const std::string& suffix, bool left)
    : pLeft(left) {
    pButton = popup->GetComponentByName<BaseButton>("pick_button" + suffix);
    mPicture = popup->GetComponentByName<LazyUserContentImage>("item_picture" + suffix);
    mName = popup->GetComponentByName<TextField>("item_name" + suffix);
    mRight = popup->GetComponentByName<DisplayObject>("item_right" + suffix);
    mWrong = popup->GetComponentByName<DisplayObject>("item_wrong" + suffix);
    ShowVotingPart(mRight, false);
    ShowVotingPart(mWrong, false);
}

// Clears the marks of the previous pick first, or they would stay on the new pair. It leaves the
// button alone; enabling it is a separate setEnabled call. Null content blanks the name.
void CreateRateVotingItemDisplayer::Show(const Ref<UserContentValueObject>& content) {
    ShowVotingPart(mRight, false);
    ShowVotingPart(mWrong, false);
    if (mPicture) {
        mPicture->LoadContent(content);
    }
    if (mName) {
        mName->setText(content ? content->ContentName : std::string());
    }
}

// Sets both marks, so exactly one of them is visible afterwards.
void CreateRateVotingItemDisplayer::ShowResult(bool right) {
    ShowVotingPart(mRight, right);
    ShowVotingPart(mWrong, !right);
}

void CreateRateVotingItemDisplayer::setEnabled(bool value) {
    if (pButton) {
        pButton->touchable = value;
    }
}

// Drops the references to the layout's components. The methods check for null, so a later call
// does nothing.
void CreateRateVotingItemDisplayer::Dispose() {
    pButton = nullptr;
    mPicture = nullptr;
    mName = nullptr;
    mRight = nullptr;
    mWrong = nullptr;
}

CreateRateVotingResultDisplayer::CreateRateVotingResultDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                 const std::string& suffix) {
    mContainer = popup->GetComponentByName<DisplayObject>("result_container" + suffix);
    mPercent = popup->GetComponentByName<TextField>("result_percent_text" + suffix);
    Hide();
}

void CreateRateVotingResultDisplayer::Show(int32_t percent) {
    if (mPercent) {
        mPercent->setText(std::to_string(percent) + "%");
    }
    // The text is set before the container appears, so an old percentage is not revealed.
    ShowVotingPart(mContainer, true);
}

void CreateRateVotingResultDisplayer::Hide() {
    ShowVotingPart(mContainer, false);
}

CreateRateVotingProgressDisplayer::CreateRateVotingProgressDisplayer(const Ref<PlovetteJSONSprite>& popup) {
    // Stars are named from 0, so the layout's names run from progress_star_0 to progress_star_4.
    for (int32_t index = 0; index < STARS; ++index) {
        mStars[index] = popup->GetComponentByName<DisplayObject>("progress_star_" + std::to_string(index));
    }
}

void CreateRateVotingProgressDisplayer::Show(int32_t comparisonsDone) {
    for (int32_t index = 0; index < STARS; ++index) {
        if (mStars[index]) {
            // With 2 comparisons done, stars 0 and 1 are fully opaque and stars 2 to 4 are dimmed.
            // A value of 5 or more lights them all.
            mStars[index]->setAlpha(index < comparisonsDone ? 1 : UNLIT_STAR_ALPHA);
        }
    }
}

void CreateRateVotingProgressDisplayer::Dispose() {
    // Iterates by reference, because a copy would leave the array's own references in place.
    for (Ref<DisplayObject>& star : mStars) {
        star = nullptr;
    }
}

}  // namespace tl

#pragma once

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class ContentLoadingDisplay;
class ITweenable;

/// A downloaded picture in a fixed box of a layout: a spinner box fills the place while it loads and the picture
/// fades in when it arrives. Players' and pets' pictures build on it; what they load and how they frame it is theirs.
class BoxedSnapshotImage : public DynamicImage, public IUpdateable {
public:
    static constexpr double FADE_MS = 250;

    /// A band of a body picture, in texture pixels up from its bottom edge; `whole` shows the whole picture.
    struct FaceBand {
        double bottom = 0;
        double top = 0;
        double offset = 0;
        bool whole = false;
    };
    /// Shows only the band of `image`'s texture, at the image's height, no wider than `boxWidth`. A picture that
    /// ends below the band is left whole.
    static void CutBand(DynamicImage& image, const FaceBand& band, double boxWidth);

    BoxedSnapshotImage(double boxX, double boxY, double boxWidth, double boxHeight);
    void OnConstructed() override;

    void Update(double time, double deltaTime) override;
    const Ref<ContentLoadingDisplay>& loadingDisplay() const { return mLoadingDisplay; }

protected:
    /// Called once a picture has faded in.
    virtual void OnFadedIn() {}
    void fadeIn();
    void showSpinner();
    void hideSpinner();
    /// Puts the image back at the box's corner, opaque, unsized and with the whole texture, and hides the spinner.
    void resetFrame();
    /// Shows the whole texture again.
    void resetTexCoords();
    /// Frees the spinner and the fade; for the subclasses' `OnDispose`.
    void disposeBox();

    double mBoxX;
    double mBoxY;
    double mBoxWidth;
    double mBoxHeight;

private:
    Ref<ContentLoadingDisplay> mLoadingDisplay;
    Ref<ITweenable> mFade;
};

}  // namespace tl

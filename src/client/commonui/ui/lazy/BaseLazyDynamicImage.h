#pragma once

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class ContentLoadingDisplay;

/// A layout image that shows a spinner box in its place while its picture loads.
class BaseLazyDynamicImage : public DynamicImage, public IUpdateable {
public:
    /// Measure the box again each time the spinner is shown (the layout key "resizeSpinner").
    bool pResizeSpinnerOnLoad = false;

    /// Creates the spinner box over the image's forced size or fit rectangle, or re-measures it.
    virtual void CreateLoadingDisplay();
    void ShowSpinner();
    void HideSpinner();
    void Update(double time, double deltaTime) override;
    void Clean() override;

    const Ref<ContentLoadingDisplay>& loadingDisplay() const { return mLoadingDisplay; }

protected:
    void OnDispose() override;

    Ref<ContentLoadingDisplay> mLoadingDisplay;
};

}  // namespace tl

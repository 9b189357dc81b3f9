#pragma once

#include <string_view>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class PlovetteJSONSprite;
class Sprite;

/// A sub-panel of a bigger layout: bound to one named container of it, filled the first time it is shown, and shown
/// and hidden with that container. Made in the parent's `OnComponentsCreated`, when the parent's components exist.
class BaseContainerDisplayer : public virtual Object {
public:
    BaseContainerDisplayer(std::string_view containerName, const Ref<PlovetteJSONSprite>& parentLayout);

    /// Fills on the first call only; shows every time.
    virtual void Show();
    /// Refills with the data on every call, and shows.
    virtual void ShowWithData(const Value& data);
    virtual void Hide();
    /// The owning screen calls it every frame for its current displayer only.
    virtual void Update(double time, double deltaTime);
    /// Runs `OnDispose` once.
    void Dispose();

    const Ref<Sprite>& mainContainer() const { return mMainContainer; }

protected:
    virtual void FillData() {}
    virtual void FillWithData(const Value& /*data*/) {}
    virtual void OnDispose() {}
    bool isDisposed() const { return mDisposed; }

private:
    void setContainerVisible(bool value);

    Ref<Sprite> mMainContainer;  // null when the layout has no component of that name
    bool mShownOnce = false;
    bool mDisposed = false;
};

}  // namespace tl

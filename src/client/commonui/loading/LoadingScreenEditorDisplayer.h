#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class PlovetteJSONSprite;
class TextField;
class UserContentValueObject;

/// The loading screen's area while an editor opens: the creation being opened by name, or the mine's view.
class LoadingScreenEditorDisplayer final : public virtual Object {
public:
    explicit LoadingScreenEditorDisplayer(const PlovetteJSONSprite& layout);
    void Show(const Ref<UserContentValueObject>& content);
    void ShowForMining();
    void Update(double time, double deltaTime);
    void Reset();

private:
    Ref<DisplayObject> mContainer;
    Ref<TextField> mTitle;
    Ref<TextField> mContentName;
    Ref<DisplayObject> mMineView;
};

}  // namespace tl

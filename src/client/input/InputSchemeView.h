#pragma once

#include <cstdint>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// The 2D layer of a scheme's on-screen controls. It is shown only when every reason that hid it has been lifted. It
/// names no layout of its own; the views of the schemes with controls name theirs.
class InputSchemeView : public DynamicSprite {
public:
    static constexpr int32_t VISIBLE_DEFAULT = 0;
    static constexpr int32_t VISIBLE_BY_STATE = 2;
    static constexpr int32_t VISIBLE_BY_POPUP = 4;
    /// Hides or shows without touching the reasons.
    static constexpr int32_t VISIBLE_IGNORE_LOCK = -1;

    void Hide(int32_t reason);
    void Show(int32_t reason);
    virtual void DisableUI();
    virtual void EnableUI();

    int32_t lockState() const { return mLockState; }

protected:
    int32_t mLockState = 0;
};

}  // namespace tl

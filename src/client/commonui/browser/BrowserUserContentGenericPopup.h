#pragma once

#include "base/Ref.h"
#include <cstdint>

namespace tl {

class BrowserConfiguration;
class PopupQueueHandler;
class UserContentValueObject;

/// The detail popup of one creation: likes, comments, share, report, edit, clone.
class BrowserUserContentGenericPopup final : public virtual Object {
public:
    static void OpenWith(const Ref<UserContentValueObject>& content, int32_t tab,
                         const Ref<BrowserConfiguration>& browser);
    /// The same popup on layer 0, appended to a queue of popups.
    static void OpenWithQueue(const Ref<UserContentValueObject>& content, const Ref<PopupQueueHandler>& queue);
};

}  // namespace tl

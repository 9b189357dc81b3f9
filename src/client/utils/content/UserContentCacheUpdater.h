#pragma once

#include "base/CustomSignal.h"

namespace tl {

class UserContentValueObject;

/// Keeps the player's cached robots and photos in step with copies that arrive or change, keeps the created-
/// content counts right after a deletion, and tells open browsers and displays through two signals.
class UserContentCacheUpdater final {
public:
    using ContentSignal = CustomSignal<const Ref<UserContentValueObject>&>;

    /// Dispatched with the record to show: the cached copy when there is one, else the record given.
    static const Ref<ContentSignal> ContentChanged;
    /// Dispatched with the deleted record.
    static const Ref<ContentSignal> ContentDeleted;

    /// A copy of a creation arrived or changed.
    static void UpdateUserContentValueObject(const Ref<UserContentValueObject>& content);
    /// A creation was deleted on the server.
    static void DeleteUserContentValueObject(const Ref<UserContentValueObject>& content);
};

}  // namespace tl

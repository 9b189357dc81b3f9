#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

/// What a row adds after its title, such as the number of friends it lists.
class BrowserTitleAppender : public virtual Object {
public:
    /// The text to show after the row's title, given the row's items count; empty for nothing.
    virtual std::string AppendTo(int32_t count) const = 0;
};

/// The online and offline rows of friends show how many friends are in them.
class BrowserFriendsTitleAppender final : public BrowserTitleAppender {
public:
    explicit BrowserFriendsTitleAppender(bool online) : mOnline(online) {}

    std::string AppendTo(int32_t count) const override;
    bool online() const { return mOnline; }

private:
    bool mOnline;
};

}  // namespace tl

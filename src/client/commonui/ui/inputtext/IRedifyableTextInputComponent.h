#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

namespace tl {

/// A text input that moderation can lock while it checks the text and mark red when the text is refused.
class IRedifyableTextInputComponent : public virtual Object {
public:
    virtual bool isEnabled() const = 0;
    virtual void disableUserInput() = 0;
    virtual void enableUserInput() = 0;
    virtual void redify() = 0;
    virtual void removeRedified() = 0;
    virtual std::optional<std::string> text() const = 0;
};

}  // namespace tl

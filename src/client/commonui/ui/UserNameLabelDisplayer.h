#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class DynamicImage;
class TextField;

/// A player's name as a label shows it: the name as plain text and, for a VIP member, the tier's badge before it.
class UserNameLabelDisplayer final : public virtual Object {
public:
    /// Either part may be missing from the layout.
    UserNameLabelDisplayer(const Ref<DynamicImage>& vipIcon, const Ref<TextField>& nameText);

    /// The name; the badge shows only for a valid VIP tier.
    void SetInfo(const std::string& name, const std::optional<std::string>& tier);
    void Dispose();

private:
    Ref<DynamicImage> mVipIcon;
    Ref<TextField> mNameText;
};

}  // namespace tl

#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class PlovetteJSONSprite;
class TextField;

/// Whether a person is online, in the layout of the screen that shows them: a green or grey dot and its word.
/// The screen sets the border type to say whose profile it is: anyone's, the player's own or a VIP's.
class OnlineStatusDisplayer final : public virtual Object {
public:
    static constexpr int32_t BORDER_ANYONE = 0;
    static constexpr int32_t BORDER_OWN = 1;
    static constexpr int32_t BORDER_VIP = 2;

    /// Finds "online_status_online_icon", "online_status_offline_icon" and "online_status_text" in the host.
    explicit OnlineStatusDisplayer(PlovetteJSONSprite& host);

    int32_t borderType = BORDER_ANYONE;

    /// Shows the state of the profile as the social model knows it; the own profile is always online.
    void ShowFor(const std::string& profileId, const std::string& country);
    bool showsOnline() const { return mOnline; }
    void Clean();
    void Dispose();

private:
    Ref<DisplayObject> mOnlineIcon;
    Ref<DisplayObject> mOfflineIcon;
    Ref<TextField> mText;
    bool mOnline = false;
};

}  // namespace tl

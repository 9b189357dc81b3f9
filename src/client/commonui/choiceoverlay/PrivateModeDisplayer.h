#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class DisplayObjectContainer;
class TextField;

/// The play menus' switch between public play (rooms with anyone) and private play (rooms with friends only). It
/// writes the session's public-mode flag, which quick play reads.
class PrivateModeDisplayer final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "jsonsprite.game.private_mode_hud_json_sprite";
    static constexpr const char* TEXT_PUBLIC = "KT_PLAY_PUBLIC";
    static constexpr const char* TEXT_PRIVATE = "KT_PLAY_PRIVATE";

    /// Goes into the host's "private_mode_container", or onto the host itself without one.
    explicit PrivateModeDisplayer(const Ref<DisplayObjectContainer>& host);
    void OnConstructed() override;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows the switch or hides it, set to the flag.
    void Init(bool show, bool publicMode);
    bool publicMode() const { return mPublicMode; }
    /// Switches to the other mode and writes the session's flag.
    void Toggle();

protected:
    void OnComponentsCreated() override;

private:
    void refresh();
    void onTapped(const Ref<BaseButton>& button);

    Weak<DisplayObjectContainer> mHost;
    Ref<BaseButton> mPublicButton;
    Ref<BaseButton> mPrivateButton;
    Ref<TextField> mText;
    bool mShow = false;
    bool mPublicMode = true;
};

}  // namespace tl

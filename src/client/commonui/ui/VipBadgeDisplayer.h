#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"

namespace tl {

class BaseCatalogItemValueObject;
class DynamicImage;
class IFriend;

/// The badge of a player's VIP tier, or of a catalogue item that only VIP members may buy. Told a profile, it asks
/// the platform for that profile's membership and shows only for a VIP member. Hidden whenever there is nothing
/// to show.
class VipBadgeDisplayer final : public DynamicScale9Button {
public:
    static constexpr const char* BACKGROUND = "empty_background";
    static constexpr double PRESSED_SCALE = 0.9;

    VipBadgeDisplayer(std::shared_ptr<Rectangle> grid, const Ref<DynamicImage>& image);
    void OnConstructed() override;

    /// The badge picture of a membership tier; any name outside the four shows the regular badge.
    static std::string GetVipButtonForTier(const std::string& tier);

    bool clickeable = true;

    void ShowTier(const std::optional<std::string>& tier);
    void ShowItem(BaseCatalogItemValueObject& item);
    void ShowProfileId(const std::string& profileId);
    void ShowProfile(const Ref<IFriend>& profile);
    void Clean();
    const Ref<DynamicImage>& image() const { return mImage; }
    /// Dispatched with the profile once its badge shows.
    const Ref<CustomSignal<const Ref<IFriend>&>>& changedSignal();

protected:
    void OnDispose() override;

private:
    void onImageLoaded();
    void onMembershipLoaded(const Ref<IFriend>& profile);

    Ref<DynamicImage> mImage;
    Ref<IFriend> mProfile;
    Ref<CustomSignal<const Ref<IFriend>&>> mChanged;
};

}  // namespace tl

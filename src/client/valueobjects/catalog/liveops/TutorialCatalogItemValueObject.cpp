/*
 * Loads the steps of the tutorial and prepares what showing them needs. Loading resolves names
 * into usable values at once: scene names into ids, the pointer's texts into objects, the sender
 * into a picture. The conditions stay as text until they are first asked for. The edition test is
 * static and takes only the platform text, so a step can be judged without being loaded.
 */
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"

#include <numbers>

#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

struct SenderPicture {
    std::string_view sender;
    std::string_view picture;
};
constexpr SenderPicture SENDER_TO_IMAGE_MAP[] = {
    {"Vuz ZeVid", "big_asset.tutorial_thumb_vuz"},        {"Vired Derivaz", "big_asset.tutorial_thumb_zuded"},
    {"Vuve Didido", "big_asset.tutorial_thumb_vuve"},     {"Harvald", "big_asset.tutorial_thumb_vald"},
    {"Vidor Quarnbel", "big_asset.tutorial_thumb_vidor"}, {"Vivero Vududiza", "big_asset.tutorial_thumb_vivero"},
};

}  // namespace

// Defined here, where the includes complete the condition and pointer types that the class's
// header only declares for its Ref members.
TutorialCatalogItemValueObject::TutorialCatalogItemValueObject() = default;
TutorialCatalogItemValueObject::~TutorialCatalogItemValueObject() = default;

// The name must match a table entry exactly, including case; a sender outside the table has no
// picture.
std::optional<std::string> TutorialCatalogItemValueObject::ThumbnailOf(const std::optional<std::string>& sender) {
    if (!sender) {
        return std::nullopt;
    }
    for (const SenderPicture& entry : SENDER_TO_IMAGE_MAP) {
        if (entry.sender == *sender) {
            return std::string(entry.picture);
        }
    }
    return std::nullopt;
}

// A missing platform is refused, while "Both" passes without asking which edition runs. Mobile is
// tested before web, so if both tests were true, "Mobile" would pass and "Desktop" would not. An
// edition that is neither accepts only "Both".
bool TutorialCatalogItemValueObject::IsForThisEdition(const std::optional<std::string>& platform) {
    if (!platform) {
        return false;
    }
    if (*platform == PLATFORM_BOTH) {
        return true;
    }
    if (OSConfig::IsMobile()) {
        return *platform == PLATFORM_MOBILE;
    }
    return OSConfig::IsWeb() && *platform == PLATFORM_DESKTOP;
}

void TutorialCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    Active = ReadBool(object, "Active");
    Platform = ReadText(object, PLATFORM);
    Next = ReadText(object, "Next");
    // No key supplies the previous step, so a reload drops the old link, which may no longer fit
    // the new "Next".
    Prev.reset();
    WaitTime = ReadInt(object, "WaitTime");
    CompletionActionId = ReadText(object, "CompletionActionId");
    ToNextActionId = ReadText(object, "ToNextActionId");
    ConditionsText = ReadText(object, "Conditions");
    // Emptied first because the loop appends; without this a second load would keep the old
    // scenes. Names that the scene manager does not know are skipped, so the list can end up
    // shorter than the text or empty.
    Scenes.clear();
    for (const std::string& name : ReadWordList(object, "Scenes").value_or(std::vector<std::string>())) {
        const int32_t scene = SceneManager::SceneIdOfName(name);
        if (scene != SceneManager::NO_SCENE) {
            Scenes.push_back(scene);
        }
    }
    PointerPlacementRaw = ReadText(object, "PointerPlacement");
    PointerPlacement = TutorialPointerPlacement::GetPlacement(PointerPlacementRaw);
    PointerBehavior = ReadText(object, "PointerBehavior");
    PointerDisplayer = PointerBehavior ? TutorialPointerBase::GetInstanceFrom(*PointerBehavior) : nullptr;
    // The catalogue gives degrees: 90 is stored as about 1.571, and a missing angle as 0.
    PointerAngle = ReadNumber(object, "PointerAngle", 0) * RADIANS_PER_DEGREE;
    PointerTarget = ReadText(object, "PointerTarget");
    Text = ReadText(object, "Text");
    TextPlacement = ReadText(object, "TextPlacement");
    Manual = ReadBool(object, "Manual");
    Sender = ReadText(object, "Sender");
    // Derived from the sender read just above, so it has to follow that line.
    Thumbnail = ThumbnailOf(Sender);
}

// A null result is not remembered as an answer: the next call would parse the text again.
const Ref<TutorialConditions>& TutorialCatalogItemValueObject::Conditions() {
    if (!mConditions) {
        mConditions = TutorialConditions::CreateFromObject(ConditionsText);
    }
    return mConditions;
}

}  // namespace tl

/*
 * Declares seven menus that tell their choices apart by string ids: the id of the chosen entry
 * arrives in ExecuteChoice(), and categoryOwnerId() gives the id of the menu itself. Five of them
 * build on the plain overlay configuration; the shop and the build menu build on the quest
 * giver's, so they also supply quest paths and quest messages. The parents and the layer go
 * straight through the constructors to the base class, and the menus declared here add no state of
 * their own, apart from the explore menu with its tab and title key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

/// The lobby's main menu: quests, collects, events, settings, safety, the leaderboard and logging out.
class ChoiceOverlayConfigurationLobby final : public ChoiceOverlayConfiguration {
public:
    // The static constant lets code name this menu without having an object, while
    // categoryOwnerId() gives the same text through a base class reference. Keep the two tied
    // together, as they are here, rather than repeating the literal.
    static constexpr const char* CATEGORY_OWNER = "choice_lobby";
    static constexpr const char* CHOICE_HIGHSCORES = "choice_overlay_lobby_highscores";
    static constexpr const char* CHOICE_QUESTS = "choice_overlay_lobby_quests";
    static constexpr const char* CHOICE_SHOP = "choice_overlay_lobby_shop";
    static constexpr const char* CHOICE_COLLECTS = "choice_overlay_lobby_collects";
    static constexpr const char* CHOICE_SETTINGS = "choice_overlay_lobby_settings";
    static constexpr const char* CHOICE_LOGOUT = "choice_overlay_lobby_logout";
    // This id lacks the "choice_overlay_lobby_" prefix that most of its neighbours carry, and
    // CHOICE_SAFETY lacks it too. Code that picked out the lobby's choices by prefix would miss
    // both, so compare whole ids.
    static constexpr const char* CHOICE_CRAFT = "choice_overlay_collect_craft";
    static constexpr const char* CHOICE_EVENTS = "choice_overlay_lobby_events";
    static constexpr const char* CHOICE_SAFETY = "choice_overlay_safety";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    // The base signature allows an empty answer, but this override returns a filled optional: the
    // literal is copied into a new std::string on each call.
    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    // The id comes as a std::string, so comparing it with a CHOICE_ constant compares the
    // characters. Two of the constants compared with each other would compare addresses instead,
    // as both are plain const char pointers.
    void ExecuteChoice(const std::string& choice) override;
};

/// Exploring the players' creations: one browser a kind of creation.
class ChoiceOverlayConfigurationExplore final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_explore";
    static constexpr const char* TITLE = "KT_EXPLORE";
    /// The title of the menu opened to choose a creation for a social item.
    static constexpr const char* TITLE_CHOOSE_CONTENT = "SOCIAL_ITEM_CHOOSE_CONTENT_TYPE";
    // The tab used when the creator of the menu names none. It is a default argument of the
    // constructor, so a change here reaches the callers that leave the tab out once they are
    // recompiled.
    static constexpr int32_t DEFAULT_TAB = 1;
    /// The tab of the player's own creations.
    static constexpr int32_t OWN_TAB = 3;
    static constexpr const char* CHOICE_ROBOTS = "choice_overlay_explore_robots";
    static constexpr const char* CHOICE_WORLDS = "choice_overlay_explore_worlds";
    static constexpr const char* CHOICE_HOMES = "choice_overlay_explore_homes";
    static constexpr const char* CHOICE_ROBOT_PARTS = "choice_overlay_explore_robot_parts";
    static constexpr const char* CHOICE_PREFABS = "choice_overlay_explore_prefabs";
    static constexpr const char* CHOICE_PHOTOS = "choice_overlay_explore_photos";
    static constexpr const char* CHOICE_MODERATOR = "choice_overlay_explore_moderator";

    // Default arguments fill in from the right, so a caller that wants another title must also
    // spell out the extra data and the tab. With three arguments the menu gets no extra data, tab
    // 1 and the key "KT_EXPLORE"; with nullptr, OWN_TAB and TITLE_CHOOSE_CONTENT added it gets tab
    // 3 and the title for choosing content. The title key becomes a std::string, so a null pointer
    // must not be passed for it.
    ChoiceOverlayConfigurationExplore(Ref<BrowserConfiguration> browserParent,
                                      Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                      Ref<Object> extraData = nullptr, int32_t initialTab = DEFAULT_TAB,
                                      std::string titleKey = TITLE)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer, std::move(extraData)),
          pInitialTab(initialTab), pTitleKey(std::move(titleKey)) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;

    // Fixed for the life of the object, as is the title key: opening the menu on another tab takes
    // a new configuration. The const members also mean that one configuration can't be assigned to
    // another.
    const int32_t pInitialTab;
    // A copy owned by the menu, so the text passed to the constructor need not outlive the call.
    // It holds the key of the title, not the text to show.
    const std::string pTitleKey;
};

/// The shop: one browser a kind of catalogue item, and the pet shop.
class ChoiceOverlayConfigurationShop final : public ChoiceOverlayQuestGiverConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_shop";
    static constexpr const char* TITLE = "KT_SHOP";
    static constexpr int32_t BROWSER_TAB = 1;
    static constexpr const char* CHOICE_BLOCKS = "choice_overlay_shop_blocks";
    static constexpr const char* CHOICE_WEAPONS = "choice_overlay_shop_weapons";
    static constexpr const char* CHOICE_CHASSIS = "choice_overlay_shop_chassis";
    static constexpr const char* CHOICE_WORLD_SPECIALS = "choice_overlay_shop_world_specials";
    static constexpr const char* CHOICE_WORLD_LANDSCAPES = "choice_overlay_shop_world_landscapes";
    static constexpr const char* CHOICE_WORLD_SKYDOMES = "choice_overlay_shop_world_skydomes";
    static constexpr const char* CHOICE_WORLD_MUSIC = "choice_overlay_shop_world_music";
    // The pet shop menu has a constant of the same name with a different id,
    // "choice_overlay_pet_shop_pets". Qualify the name with its class when using it from outside,
    // or the comparison will fail without any compile error.
    static constexpr const char* CHOICE_PETS = "choice_overlay_shop_pets";

    // The braces hold three strings for the quest giver: two picture ids, then a text key. Their
    // order carries the meaning, and as they are all string literals the compiler won't notice a
    // swap. Unlike the explore menu's constructor, this one has no parameter for extra data.
    ChoiceOverlayConfigurationShop(Ref<BrowserConfiguration> browserParent,
                                   Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayQuestGiverConfiguration(
              {"big_asset.quest_icon_zuded", "big_asset.tutorial_thumb_zuded", "KT_QUESTS_ZUDED"},
              std::move(browserParent), std::move(overlayParent), layer) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    // Paths and messages must speak of the same character as the strings given to the base class
    // in the constructor, since the three together make up one quest giver.
    std::vector<int32_t> questsPaths() const override;
    std::vector<std::string> questMessages() const override;
    void ExecuteChoice(const std::string& choice) override;
};

/// The build menu: the four new creations, the robot to edit, the player's worlds and, from level 4, a pet.
class ChoiceOverlayConfigurationBuild final : public ChoiceOverlayQuestGiverConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_build";
    static constexpr const char* TITLE = "KT_BUILD";
    static constexpr const char* CHOICE_NEW_WORLD = "choice_overlay_build_new_world";
    static constexpr const char* CHOICE_NEW_ROBOT = "choice_overlay_build_new_robot";
    static constexpr const char* CHOICE_NEW_PREFAB = "choice_overlay_build_new_prefab";
    static constexpr const char* CHOICE_NEW_ROBOT_PART = "choice_overlay_build_new_robot_part";
    static constexpr const char* CHOICE_EDIT_ROBOT = "choice_overlay_build_edit_robot";
    static constexpr const char* CHOICE_MY_WORLDS = "choice_overlay_build_my_worlds";
    static constexpr const char* CHOICE_PET = "choice_overlay_build_pet";
    /// The worlds browser's tab of the player's own worlds.
    static constexpr int32_t OWN_TAB = 3;

    // Built the same way as the shop's constructor, with another character's pictures and text
    // key. Changing the character means changing these three strings and the two quest methods
    // below together.
    ChoiceOverlayConfigurationBuild(Ref<BrowserConfiguration> browserParent,
                                    Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayQuestGiverConfiguration(
              {"big_asset.quest_icon_harvald", "big_asset.tutorial_thumb_harvald", "KT_QUESTS_HARVALD"},
              std::move(browserParent), std::move(overlayParent), layer) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    std::vector<int32_t> questsPaths() const override;
    std::vector<std::string> questMessages() const override;
    void ExecuteChoice(const std::string& choice) override;
};

/// Safety: the game's rules, help, what parents should know, privacy, and the players the player has blocked.
class ChoiceOverlayConfigurationSafety final : public ChoiceOverlayConfiguration {
public:
    // An id, not a text for the screen: the title has its own key in TITLE. Renaming the class or
    // the constant is harmless, but changing the characters changes what categoryOwnerId()
    // answers.
    static constexpr const char* CATEGORY_OWNER = "choice_safety";
    static constexpr const char* TITLE = "KT_SAFETY";
    static constexpr const char* CHOICE_RULES = "choice_overlay_safety_rules";
    static constexpr const char* CHOICE_HELP = "choice_overlay_safety_help";
    static constexpr const char* CHOICE_PARENTS = "choice_overlay_safety_parents";
    static constexpr const char* CHOICE_PRIVACY = "choice_overlay_safety_privacy";
    static constexpr const char* CHOICE_BLOCKED = "choice_overlay_safety_blocked";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;
};

/// The pet shop: pets, their accessories and the player's own pets.
class ChoiceOverlayConfigurationPetShopSelection final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_pet_shop";
    static constexpr const char* TITLE = "KT_PET_SHOP";
    static constexpr const char* CHOICE_PETS = "choice_overlay_pet_shop_pets";
    static constexpr const char* CHOICE_ACCESSORIES = "choice_overlay_pet_shop_accessories";
    static constexpr const char* CHOICE_MY_PETS = "choice_overlay_pet_shop_my_pets";
    // Has the same name and value as the shop's constant but is independent of it, so changing one
    // leaves the other menu's tab as it is.
    static constexpr int32_t BROWSER_TAB = 1;

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;
};

/// The VIP corner: the VIP lobby and the VIP shop.
class ChoiceOverlayConfigurationVip final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_vip";
    static constexpr const char* TITLE = "KT_VIP";
    static constexpr const char* CHOICE_LOBBY = "choice_overlay_vip_lobby";
    // Leads to the VIP shop and differs from the lobby's constant of the same name, whose id is
    // "choice_overlay_lobby_shop".
    static constexpr const char* CHOICE_SHOP = "choice_overlay_vip_shop";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;
};

}  // namespace tl

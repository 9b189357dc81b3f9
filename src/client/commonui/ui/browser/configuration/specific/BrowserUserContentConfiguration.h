#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

/// A browser of players' creations of one content group: every row that the configuration does not name asks the
/// server for creations of that group with the row's id as key, and a search row searches that group.
class BrowserUserContentConfiguration : public BrowserConfiguration {
public:
    static constexpr const char* LAYOUT = "browser_user_content_popup_json_sprite";
    static constexpr const char* ITEM_LAYOUT = "browser_user_content_item_renderer_json_sprite";
    static constexpr const char* EMPTY_MINE_TAB = "KT_EMPTY_MINE_TAB";
    static constexpr const char* TAG_MINE = "mine";
    static constexpr int32_t DEFAULT_TAB = 1;

    BrowserUserContentConfiguration(Ref<ChoiceOverlayConfiguration> parent, std::string categoryOwner,
                                    Ref<ContentGroup> contentGroup, int32_t initialCategoryIndex = DEFAULT_TAB);

    Ref<ContentGroup> contentGroup() const override { return mContentGroup; }
    bool showCurrency() const override { return false; }
    std::optional<std::string> GetShortcutTooltipText(const std::string& tabCategory) const override;
    /// Checks the group's create limits, then opens its editor on a new creation.
    void ExecuteCreateContentShortcut() final;

protected:
    virtual void OnExecuteCreateContentShortcut() {}
    /// Whether the parent overlay fills a social item, whose choice the lobby must not reopen.
    bool parentCarriesSocialItem() const;

    Ref<ContentGroup> mContentGroup;
};

/// The robots of the players: the house's, the best, the friends', the player's own, and search.
class BrowserRobotsConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_robots";

    explicit BrowserRobotsConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                        int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
    std::optional<std::string> shortcutTitle() const override;

protected:
    void OnExecuteCreateContentShortcut() override;
};

/// The world prefabs of the players; in the world editor's shop the player's own are followed by the built-in ones.
class BrowserPrefabsConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_prefabs";
    static constexpr const char* MINE_ROW = "browser_prefabs_mine_latest";

    explicit BrowserPrefabsConfiguration(Ref<ChoiceOverlayConfiguration> parent, bool includeGameContent = false,
                                         int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
    std::optional<std::string> shortcutTitle() const override;
    void changeShortcut(bool value) { mShowShortcut = value; }
    bool includeGameContent() const { return mIncludeGameContent; }

protected:
    void RegisterCustomProviders() override;
    void OnExecuteCreateContentShortcut() override;

private:
    bool mIncludeGameContent;
    bool mShowShortcut = true;
};

/// The players' worlds.
class BrowserArenasConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_worlds";

    explicit BrowserArenasConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                        int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
    std::optional<std::string> shortcutTitle() const override;

protected:
    void OnExecuteCreateContentShortcut() override;
};

/// The players' homes: one each, visited from their detail popups.
class BrowserHomesConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_homes";

    explicit BrowserHomesConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                       int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
};

/// The players' photos.
class BrowserPhotosConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_photos";

    explicit BrowserPhotosConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                        int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
};

/// The players' robot parts.
class BrowserRobotPartsConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_robot_parts";

    explicit BrowserRobotPartsConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                            int32_t initialCategoryIndex = DEFAULT_TAB);

    bool canBeStored() const override { return !parentCarriesSocialItem(); }
    std::optional<std::string> feature() const override { return "explore"; }
    std::optional<std::string> shortcutTitle() const override;
    /// Shows or hides the create-part shortcut; the robot editor's shop hides it.
    void changeShortcut(bool value) { mShowShortcut = value; }

protected:
    void OnExecuteCreateContentShortcut() override;

private:
    bool mShowShortcut = true;
};

}  // namespace tl

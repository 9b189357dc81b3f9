#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class GameModeUserData;
class WeaponSkinCatalogItemValueObject;

/// The side toasts of the battle that name a blaster, the weapon and the blasted player: what they share.
class BattleNotificationBlast : public GameNotificationResizable {
public:
    /// `user` blasted `target` with `weapon`.
    static Value CreateMessageOf(int32_t type, const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                                 const Ref<WeaponSkinCatalogItemValueObject>& weapon);

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

/// The side toast of a blast: who blasted whom, with which weapon.
class BattleNotificationKill final : public BattleNotificationBlast {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_kill_json_sprite";

    static Value CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                               const Ref<WeaponSkinCatalogItemValueObject>& weapon);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The side toast of a revenge: a player blasted the one who had dominated them.
class BattleNotificationRevenge final : public BattleNotificationBlast {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_revenge_json_sprite";

    static Value CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                               const Ref<WeaponSkinCatalogItemValueObject>& weapon);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The side toast of a domination: the nemesis icon pops in after the names, and the toast holds less long.
class BattleNotificationNemesis final : public BattleNotificationBlast {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_nemesis_json_sprite";
    static constexpr double ICON_POP_MS = 300;
    static constexpr double ICON_POP_DELAY_MS = 100;
    static constexpr double ICON_POP_SCALE = 1.1;
    static constexpr double NEMESIS_HOLD_MS = 1500;

    static Value CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                               const Ref<WeaponSkinCatalogItemValueObject>& weapon);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnComponentsCreated() override;
    void OnShow() override;
    void OnEnded() override;

private:
    Ref<DisplayObject> mIcon;
};

/// The side toast of a player who blasted themselves.
class BattleNotificationKillHimself final : public GameNotificationResizable {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_kill_himself_json_sprite";

    static Value CreateMessage(const Ref<GameModeUserData>& user);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

/// The bottom toast of the points that the own player just scored, and why.
class BattleNotificationScoreChanged final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_score_changed_json_sprite";
    static constexpr const char* KT_SCORE_BLAST = "KT_SCORE_BLAST";
    static constexpr const char* KT_SCORE_SUICIDE = "KT_SCORE_SUICIDE";
    static constexpr const char* KT_SCORE_ASSIST = "KT_SCORE_ASSIST";
    static constexpr const char* KT_SCORE_FIRST_BLAST = "KT_SCORE_FIRST_BLAST";
    static constexpr const char* KT_SCORE_DOMINATION = "KT_SCORE_DOMINATION";
    static constexpr const char* KT_SCORE_REVENGE = "KT_SCORE_REVENGE";
    static constexpr const char* KT_SCORE_BLAST_SPREE = "KT_SCORE_BLAST_SPREE";
    /// The chains of two to five blasts, by their length less two.
    static constexpr const char* KT_SCORE_BLAST_CHAINS[] = {"KT_SCORE_BLAST_1", "KT_SCORE_BLAST_2", "KT_SCORE_BLAST_3",
                                                            "KT_SCORE_BLAST_4"};

    /// `reason`: a localisation key; `points`: what it gave.
    static Value CreateMessage(const std::string& reason, int32_t points);
    /// The key's text, a blank, and the points with a plus sign when they are above 0.
    static std::string ScoreText(const std::string& reason, int32_t points);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

}  // namespace tl

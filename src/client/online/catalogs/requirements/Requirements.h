#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/requirements/ConditionBase.h"

namespace tl {

/// A comparison of one value of the player's or the platform's state with a needed value, by an operator.
class BaseRequirement : public ConditionBase {
public:
    static constexpr std::string_view OPERATOR_LESS_THAN = "<";
    static constexpr std::string_view OPERATOR_GREATER_EQUAL_TO = ">=";
    static constexpr std::string_view OPERATOR_EQUAL_GREATER_TO = "=>";
    static constexpr std::string_view OPERATOR_LESS_EQUAL_THAN = "<=";
    static constexpr std::string_view OPERATOR_EQUAL_LESS_THAN = "=<";
    static constexpr std::string_view OPERATOR_EQUAL_EQUAL_TO = "==";
    static constexpr std::string_view OPERATOR_EQUAL_TO = "=";
    static constexpr std::string_view OPERATOR_NOT_EQUAL = "!=";
    static constexpr std::string_view OPERATOR_EQUAL_NOT = "=!";

    std::string pOperator = std::string(OPERATOR_EQUAL_TO);

    /// The present value, compared as a number (true counts 1).
    virtual double GetCurrentValue() const;
    virtual double NeededValue() const;
    /// Sets the needed value from the value text of a rule; kinds that take no value ignore it.
    virtual void SetNeededValue(std::string_view text);
    /// Compares current and needed value by `pOperator`; an operator outside the table passes.
    bool Validate(const Value* params = nullptr) override;
    virtual std::string toString() const;

    /// The operator table on two numbers.
    static bool Compare(double current, std::string_view operatorText, double needed);
};

/// Needs a player level: "level".
class RequirementUserLevel final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Needs the player to be VIP now: "vip". Whatever value is written, the needed state stays true.
class RequirementUserVip final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return 1; }
    void SetNeededValue(std::string_view /*text*/) override {}
    std::string toString() const override { return "Vip"; }
};

/// Needs the player not to be VIP; built in code only.
class RequirementUserNonVip final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return 0; }
    void SetNeededValue(std::string_view /*text*/) override {}
    std::string toString() const override { return "NonVip"; }
};

/// Needs a moderator: "moderator".
class RequirementUserModerator final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return 1; }
    void SetNeededValue(std::string_view /*text*/) override {}
    std::string toString() const override { return "Moderator"; }
};

/// Needs a pet level: "petLevel", the pet open in the pet editor, else the selected pet.
class RequirementPetLevel final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Needs a depth reached in the mine: "depth".
class RequirementMiningDepth final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Compares the calendar year (device time zone) in which the player joined; built in code only.
class RequirementMemberYear final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Needs at least a game version: "minVersion". The operator is not used.
class RequirementGameVersionMin final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    bool Validate(const Value* params = nullptr) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Needs at most a game version: "maxVersion". The operator is not used.
class RequirementGameVersionMax final : public BaseRequirement {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override { return mNeeded; }
    void SetNeededValue(std::string_view text) override;
    bool Validate(const Value* params = nullptr) override;
    std::string toString() const override;

private:
    int32_t mNeeded = 0;
};

/// Keeps the creation of new content open while the player has made fewer than the level allows. The kinds
/// read both values from the player at every test and take no value from the rule text.
class RequirementContentQuantity : public BaseRequirement {
public:
    RequirementContentQuantity() { pOperator = std::string(OPERATOR_LESS_THAN); }
    double GetCurrentValue() const override { return -1; }
    double NeededValue() const override { return -1; }
    void SetNeededValue(std::string_view /*text*/) override {}
    std::string toString() const override;
};

/// Worlds created against the level's limit: "arenaQuantity".
class RequirementArenaQuantity final : public RequirementContentQuantity {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override;
};

/// Robots in the player's list against the level's limit: "vehicleQuantity".
class RequirementVehicleQuantity final : public RequirementContentQuantity {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override;
};

/// Robot parts created against the level's limit: "robotPartQuantity".
class RequirementRobotPartQuantity final : public RequirementContentQuantity {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override;
};

/// World prefabs created against the level's limit: "prefabQuantity".
class RequirementPrefabQuantity final : public RequirementContentQuantity {
public:
    double GetCurrentValue() const override;
    double NeededValue() const override;
};

/// Passes when the list is empty or holds the player's country code exactly; built in code only.
class RequirementUserInCountries final : public BaseRequirement {
public:
    explicit RequirementUserInCountries(std::vector<std::string> countries) : mCountries(std::move(countries)) {}
    bool Validate(const Value* params = nullptr) override;
    std::string toString() const override { return "Countries"; }

private:
    std::vector<std::string> mCountries;
};

/// Passes on the editions that a platform word names; built in code only.
class RequirementPlatform final : public BaseRequirement {
public:
    explicit RequirementPlatform(std::optional<std::string> platform) : mPlatform(std::move(platform)) {}
    bool Validate(const Value* params = nullptr) override;
    std::string toString() const override { return "Platform " + mPlatform.value_or(""); }

private:
    std::optional<std::string> mPlatform;
};

/// Passes everywhere but in the browser edition: "noWeb".
class RequirementNoWeb final : public ConditionBase {
public:
    bool Validate(const Value* params = nullptr) override;
};

}  // namespace tl

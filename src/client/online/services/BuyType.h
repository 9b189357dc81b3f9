/*
 * Defines a fixed set of purchase categories, each pairing a text with a number. The constructor
 * is private and copying is deleted, so outside code can only refer to the constants declared here
 * and may compare them by address. Their definitions are inline, which gives the whole program one
 * object for each.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

/// A purchase category: the kind of thing that a purchase request buys, sent with it.
class BuyType final {
public:
    // The constants are only declared here, because the class is still incomplete inside its own
    // body; the constexpr definitions follow it.
    static const BuyType BLOCK;
    static const BuyType WORLD_PREFAB;
    static const BuyType WORLD_ITEM;
    static const BuyType WORLD_LANDSCAPE;
    static const BuyType WORLD_SKYDOME;
    static const BuyType WORLD_AMBIENT_COLOR;
    static const BuyType VEHICLE_WEAPON;
    static const BuyType VEHICLE_BODY;
    static const BuyType VEHICLE_WEAPON_SKIN;
    static const BuyType VEHICLE_BODY_SKIN;
    static const BuyType BUNDLE;
    static const BuyType SOCIAL_ITEM;
    static const BuyType COLLECTABLE;
    static const BuyType CRAFTING_RECIPE;
    static const BuyType CRAFTING_MATERIAL;
    static const BuyType PETS;
    static const BuyType EXTRA_PHOTOS;
    static const BuyType MINING_UPGRADES;
    static const BuyType PET_ACCESSORY;
    static const BuyType WHEEL_PRIZES;
    static const BuyType WHEEL_TICKETS;
    static const BuyType WORLD_MUSIC;

    // A view that owns no text. It stays valid because the definitions below pass string literals,
    // which live as long as the program.
    const std::string_view type;
    const int32_t value;

    BuyType(const BuyType&) = delete;
    BuyType& operator=(const BuyType&) = delete;

private:
    constexpr BuyType(std::string_view typeText, int32_t typeValue) : type(typeText), value(typeValue) {}
};

// The numbers have gaps, for example from 1 to 10 and from 14 to 20, so they cannot serve as array
// indexes.
inline constexpr BuyType BuyType::BLOCK{"block", 1};
inline constexpr BuyType BuyType::WORLD_PREFAB{"prefab", 10};
inline constexpr BuyType BuyType::WORLD_ITEM{"world_item", 11};
inline constexpr BuyType BuyType::WORLD_LANDSCAPE{"landscape", 12};
inline constexpr BuyType BuyType::WORLD_SKYDOME{"skydome", 13};
inline constexpr BuyType BuyType::WORLD_AMBIENT_COLOR{"ambient_color", 14};
inline constexpr BuyType BuyType::VEHICLE_WEAPON{"weapon", 20};
// The text can differ from the constant's name, as with "chassis" here, so read it from the type
// field.
inline constexpr BuyType BuyType::VEHICLE_BODY{"chassis", 21};
inline constexpr BuyType BuyType::VEHICLE_WEAPON_SKIN{"weapon_skin", 22};
inline constexpr BuyType BuyType::VEHICLE_BODY_SKIN{"chassis_skin", 23};
inline constexpr BuyType BuyType::BUNDLE{"bundle", 24};
inline constexpr BuyType BuyType::SOCIAL_ITEM{"social_item", 25};
inline constexpr BuyType BuyType::COLLECTABLE{"collectable", 26};
inline constexpr BuyType BuyType::CRAFTING_RECIPE{"crafting_recipe", 27};
inline constexpr BuyType BuyType::CRAFTING_MATERIAL{"crafting_material", 28};
inline constexpr BuyType BuyType::PETS{"pets", 30};
inline constexpr BuyType BuyType::EXTRA_PHOTOS{"extra_photos", 31};
inline constexpr BuyType BuyType::MINING_UPGRADES{"mining_upgrades", 32};
inline constexpr BuyType BuyType::PET_ACCESSORY{"pets_accessory", 33};
inline constexpr BuyType BuyType::WHEEL_PRIZES{"wheel_prize", 34};
inline constexpr BuyType BuyType::WHEEL_TICKETS{"wheel_ticket", 35};
inline constexpr BuyType BuyType::WORLD_MUSIC{"world_music", 37};

}  // namespace tl

/*
 * Turns a moderation request into a map of JSON keys, with `Text` in every record and the optional
 * fields only where they hold a value.
 */
#include "client/social/userbehavior/IModerationService.h"

#include "base/Value.h"

namespace tl {

Value FilterTextInput::toObject() const {
    Value object = Value::MakeMap({{"Text", Value(Text)}});
    const std::pair<const char*, const std::optional<std::string>*> optional[] = {
        {"ActorDisplayName", &ActorDisplayName},
        {"Location", &Location},
        {"RecipientActorDisplayName", &RecipientActorDisplayName},
        {"ContentId", &ContentId},
        {"ParentContentId", &ParentContentId},
        {"RecipientProfileId", &RecipientProfileId},
    };
    // An unset field leaves no key at all, while a set but empty string is still written.
    for (const auto& [key, field] : optional) {
        if (*field) {
            object.set(key, Value(**field));
        }
    }
    return object;
}

}  // namespace tl

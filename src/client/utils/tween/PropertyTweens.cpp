/*
 * Hands each tweened value to the target's number property by name, so one tween class serves any
 * object that implements `IPropertyTarget`.
 */
#include "client/utils/tween/PropertyTweens.h"

#include "base/IPropertyTarget.h"
#include "base/Log.h"

namespace tl {

void PropertyTween::Transform(Object& target, double value) {
    auto* properties = dynamic_cast<IPropertyTarget*>(&target);
    if (properties && properties->setNumberProperty(mProperty, value)) {
        return;
    }
    // `Transform` runs for each new value and target, so the flag limits the log to one line per
    // tween object.
    if (!mReportedMissingProperty) {
        mReportedMissingProperty = true;
        LogError("{}: a {} has no number property \"{}\"", className(), target.className(), mProperty);
    }
}

Ref<TweenProperty> TweenProperty::SetProperty(std::string_view propertyName) {
    mProperty = propertyName;
    return Ref<TweenProperty>(this);
}

}  // namespace tl

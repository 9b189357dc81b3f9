#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"
#include "client/online/catalogs/CatalogBundle.h"

namespace tl {

class EventOverrideCatalogItemEntry;
class EventOverridesCatalogItemValueObject;

/// One patch applied to a catalogue's data: the target member (or the whole flat catalogue) gets the entry's
/// columns, each value converted to the kind of the value that it replaces.
class EventOverrideBackups final : public virtual Object {
public:
    static constexpr int32_t KIND_MEMBER = 0;
    static constexpr int32_t KIND_FLAT_CATALOG = 1;
    static constexpr int32_t KIND_BUNDLE_MEMBER = 2;

    EventOverrideBackups(Value& target, const Ref<EventOverrideCatalogItemEntry>& entry, int32_t kind);

    /// Sets the columns; a column without a value, or a member that the target lacks, is left alone.
    void ApplyAndBackup();

    /// The entry's target in a catalogue's data and its kind; null when the catalogue lacks the member.
    static Value* FindTarget(Value& catalogData, const EventOverrideCatalogItemEntry& entry, int32_t& kind);
    /// A value text as the kind of the value it replaces: a number, a flag, a list, or text.
    static Value Converted(const std::string& text, const Value& replaced);

private:
    Value& mTarget;
    Ref<EventOverrideCatalogItemEntry> mEntry;
    int32_t mKind;
};

/// The catalogue patches of one running event. Applying asks the catalogue service for the records of the
/// catalogues that the patches name as the server sent them; the event manager then rebuilds each of them from that
/// untouched copy with the patches of every event that runs, so that events that overlap keep each other's patches and
/// an end gives back what was there.
class EventOverrideChange final : public virtual Object {
public:
    explicit EventOverrideChange(const std::string& eventId);

    /// Asks for the records of the catalogues that the patches name; without patches nothing happens.
    void ApplyChanges();
    /// Ends the change: records still on their way apply nothing.
    void RevertChanges();

    /// Whether the records have arrived and the patches take part in the rebuilds.
    bool isApplied() const { return mApplied && !mReverted; }
    /// The distinct catalogues that the patches name, in entry order.
    const std::vector<std::string>& catalogNames() const { return mCatalogNames; }
    /// Applies the patches of one catalogue to its data.
    void ApplyTo(const std::string& catalogName, Value& catalogData) const;

private:
    void OnCatalogsRetrieved(const CatalogRecordMap& records);

    Ref<EventOverridesCatalogItemValueObject> mOverrides;
    std::vector<std::string> mCatalogNames;
    bool mApplied = false;
    bool mReverted = false;
};

}  // namespace tl

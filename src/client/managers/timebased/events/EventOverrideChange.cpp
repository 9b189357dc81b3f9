/*
 * Turns the override entries of one event into edits of catalogue data. ApplyChanges requests the
 * records by name; their arrival stores the untouched data in EventManager and triggers a rebuild,
 * which calls ApplyTo for each applied change. ApplyTo finds the Value that an entry aims at and
 * overwrites members that it already has. No old value is saved: to undo, RevertChanges sets a
 * flag and the manager rebuilds without this change, so a change serves one run of its event.
 */
#include "client/managers/timebased/events/EventOverrideChange.h"

#include <algorithm>
#include <cmath>

#include "client/managers/timebased/events/EventManager.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"

namespace tl {

EventOverrideBackups::EventOverrideBackups(Value& target, const Ref<EventOverrideCatalogItemEntry>& entry, int32_t kind)
    : mTarget(target), mEntry(entry), mKind(kind) {}

void EventOverrideBackups::ApplyAndBackup() {
    if (!mTarget.isMap()) {
        return;
    }
    Value::Map& members = mTarget.mutableMap();
    for (const EventOverrideCatalogItemEntry::Column& column : mEntry->Columns) {
        Value* replaced = members.find(column.name);
        if (!column.value || !replaced) {
            continue;
        }
        *replaced = Converted(*column.value, *replaced);
    }
}

Value* EventOverrideBackups::FindTarget(Value& catalogData, const EventOverrideCatalogItemEntry& entry, int32_t& kind) {
    if (!catalogData.isMap()) {
        return nullptr;
    }
    Value::Map& members = catalogData.mutableMap();
    // A bundle id takes precedence over the item id, and one that is not found gives null without
    // trying the other.
    if (entry.BundleIdValue && !entry.BundleIdValue->empty()) {
        kind = KIND_BUNDLE_MEMBER;
        return members.find(*entry.BundleIdValue);
    }
    Value* member = entry.IdValue ? members.find(*entry.IdValue) : nullptr;
    // With the id "speed", {"speed": "5"} yields the whole map, so the columns name its members,
    // while {"speed": {"max": 5}} yields the inner map.
    if (member && member->isText()) {
        // A flat catalogue, such as the game parameters: its members are the values themselves.
        kind = KIND_FLAT_CATALOG;
        return &catalogData;
    }
    kind = KIND_MEMBER;
    return member;
}

Value EventOverrideBackups::Converted(const std::string& text, const Value& replaced) {
    if (replaced.isNumber()) {
        const double number = catalog::ParseNumberText(text);
        // Over the number 5, "12" becomes the number 12; a text that does not parse (NaN) is
        // stored as text.
        return std::isnan(number) ? Value(text) : Value(number);
    }
    if (replaced.isBool()) {
        return Value(catalog::ToBool(Value(text)));
    }
    if (replaced.isList()) {
        Value list = Value::MakeList();
        // The text is wrapped in a one-member map because the word list reader takes a member by
        // name; no result gives an empty list.
        for (const std::string& word :
             catalog::ReadWordList(Value::MakeMap({{"v", Value(text)}}), "v").value_or(std::vector<std::string>())) {
            list.push(Value(word));
        }
        return list;
    }
    return Value(text);
}

EventOverrideChange::EventOverrideChange(const std::string& eventId)
    : mOverrides(CatalogsModel::pEventsOverrides->GetValueObject(eventId)) {
    if (!mOverrides) {
        return;
    }
    for (const Ref<EventOverrideCatalogItemEntry>& entry : mOverrides->pEntries) {
        if (entry->CatalogName && !entry->CatalogName->empty() &&
            std::find(mCatalogNames.begin(), mCatalogNames.end(), *entry->CatalogName) == mCatalogNames.end()) {
            mCatalogNames.push_back(*entry->CatalogName);
        }
    }
}

void EventOverrideChange::ApplyChanges() {
    if (mCatalogNames.empty() || !ServiceManager::pCatalogService) {
        return;
    }
    // The captured reference keeps this change alive until the reply, even if its event has ended
    // and the manager has dropped it.
    Ref<EventOverrideChange> self(this);
    ServiceManager::pCatalogService->RetrieveCatalogsByName(
        mCatalogNames, [self](const CatalogRecordMap& records) { self->OnCatalogsRetrieved(records); });
}

void EventOverrideChange::RevertChanges() {
    mReverted = true;
}

void EventOverrideChange::ApplyTo(const std::string& catalogName, Value& catalogData) const {
    if (!mOverrides) {
        return;
    }
    for (const Ref<EventOverrideCatalogItemEntry>& entry : mOverrides->pEntries) {
        // An entry without a catalogue name equals no name and is skipped.
        if (entry->CatalogName != catalogName) {
            continue;
        }
        int32_t kind = EventOverrideBackups::KIND_MEMBER;
        if (Value* target = EventOverrideBackups::FindTarget(catalogData, *entry, kind)) {
            New<EventOverrideBackups>(*target, entry, kind)->ApplyAndBackup();
        }
    }
}

void EventOverrideChange::OnCatalogsRetrieved(const CatalogRecordMap& records) {
    if (mReverted) {
        return;
    }
    const Ref<EventManager>& manager = EventManager::GetInstance();
    for (const std::string& name : mCatalogNames) {
        const auto record = records.find(name);
        if (record == records.end()) {
            continue;
        }
        Result<Value> data = record->second->Decode();
        // A record that fails to decode leaves any earlier copy in place.
        if (data) {
            manager->RememberPristine(name, std::move(data).value(), record->second->updateTime);
        }
    }
    // Must be set before the rebuild, which skips changes whose isApplied is false and would leave
    // out these patches.
    mApplied = true;
    manager->RebuildCatalogs(mCatalogNames);
}

}  // namespace tl

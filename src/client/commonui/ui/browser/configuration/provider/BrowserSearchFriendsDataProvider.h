#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"

namespace tl {

class IFriend;

/// The search row of the friends browser: the platform's profile search for the text, paged on the client. A
/// failed search gives an empty row.
class BrowserSearchFriendsDataProvider final : public BrowserBaseProvider {
public:
    void clean() override;
    void Dispose() override;

protected:
    void OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                         const Value& extraParams) override;

private:
    void onFound(int32_t generation, const std::optional<std::vector<Ref<IFriend>>>& found);
    void deliver();

    Value::List mFound;
    Value::List mPage;
    std::string mText;
    PageCallback mCallback;
    int32_t mSkip = 0;
    int32_t mItemsPerPage = 0;
    int32_t mGeneration = 0;
    bool mSearching = false;
};

}  // namespace tl

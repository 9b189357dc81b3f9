/*
 * Checks how numeric codes and failed platform logins are turned into error objects. The named
 * errors are shared instances, so most comparisons are by reference, and details such as a content
 * group or login data go into clones. Login failures arrive as a bare number, a text or a response
 * object, whose data may wrap a further error with a JSON body. The last test covers the lookup of
 * content groups by number.
 */
#include <gtest/gtest.h>

#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/ErrorResponse.h"
#include "client/social/RestError.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

TEST(ServerErrorTest, CodesLookUpTheirNamedErrors) {
    EXPECT_EQ(ServerError::FromServerValue(7), ServerError::UserNotConnected);
    EXPECT_EQ(ServerError::FromServerValue(7)->locale, "KT_GENERAL_ERROR");
    EXPECT_EQ(ServerError::FromServerValue(40), ServerError::NonExistingVmrUser);
    EXPECT_EQ(ServerError::NonExistingVmrUser->locale, "");
    EXPECT_EQ(ServerError::FromServerValue(50000)->locale, "QT_YOU_ARE_NOT_ALLOWED_TOCHAT");
    // Codes without a named error, zero and negative ones included, share the one Unknown instance
    // instead of giving null.
    for (int32_t code : {0, -1, 40003, 25, 99999}) {
        EXPECT_EQ(ServerError::FromServerValue(code), ServerError::Unknown) << code;
    }
}

TEST(ServerErrorTest, CopiesNeverReplaceTheNamedErrors) {
    auto copy = ServerError::ContentNotFound->CloneWithContentGroup(ContentGroup::CONTENT_GROUP_LEVEL);
    EXPECT_NE(copy, ServerError::ContentNotFound);
    EXPECT_EQ(copy->value, 8);
    // The clone has the same code 8, yet the lookup must still find the original with its own
    // text.
    EXPECT_EQ(ServerError::FromServerValue(8), ServerError::ContentNotFound);
    EXPECT_EQ(ServerError::FromServerValue(8)->locale, "KT_FAIL_CONTENT_DELETED");

    auto withData = ServerError::LoginFailed->CloneWithData(Value("body"));
    EXPECT_EQ(withData->data, Value("body"));
    // Data put on the clone must not show up on the shared error, or one login's details would
    // leak into the next.
    EXPECT_TRUE(ServerError::FromServerValue(10000)->data.isNull());
}

TEST(ServerErrorTest, ContentGroupNameFillsTheFirstPlaceholderOnly) {
    auto error = New<ServerError>(24, "Not for {0} or {0}", "KT_ERROR_POPUP_TITLE");
    auto copy = error->CloneWithContentGroup(ContentGroup::CONTENT_GROUP_VEHICLE);
    // Without a loaded locale a key localises to itself.
    EXPECT_EQ(copy->locale, "Not for KT_ROBOT or {0}");
    EXPECT_EQ(copy->title, "KT_ERROR_POPUP_TITLE");
    // Without a group the placeholders stay as they are.
    EXPECT_EQ(error->CloneWithContentGroup(nullptr)->locale, "Not for {0} or {0}");
}

TEST(ServerErrorTest, PlatformLoginFailures) {
    EXPECT_EQ(ServerError::FromRestError(-10), ServerError::NonAllowedName);
    // The platform's code and the error's own value are separate numbers: -10 leads to the error
    // with value 40002.
    EXPECT_EQ(ServerError::FromRestError(-10)->value, 40002);
    EXPECT_EQ(ServerError::FromRestError(-104), ServerError::ReCaptchaRequired);
    EXPECT_EQ(ServerError::FromRestError(-999), ServerError::Unknown);
    EXPECT_EQ(ServerError::FromRestError("text"), ServerError::Unknown);

    // Builds a locked-login response unless another type is given; the next helper makes the
    // nested error whose body is the JSON text to be parsed.
    const auto response = [](Value data, std::string type = "LOGIN_LOCKED") {
        return Value(New<ErrorResponse>(1, std::move(type), std::move(data)));
    };
    const auto rest = [](Value body) {
        return Value(New<RestError>(-999, "failed", nullptr, std::move(body)));
    };
    EXPECT_EQ(ServerError::FromRestError(response({}, "LOGIN_INVALID_CREDENTIALS")),
              ServerError::WrongUserNameOrPassword);

    auto sanctioned = ServerError::FromRestError(response(rest(R"({"Code": -4, "Reason": 3})")));
    EXPECT_EQ(sanctioned->value, 10000);
    EXPECT_TRUE(sanctioned->data.asObjectOf<TovrinCategorisationModel>());

    // An empty JSON object gives an empty map as data and no model, while a body that does not
    // parse leaves the data null. The error keeps value 10000 in both cases.
    auto emptyObject = ServerError::FromRestError(response(rest("{}")));
    EXPECT_EQ(emptyObject->value, 10000);
    EXPECT_EQ(emptyObject->data, Value::MakeMap());
    for (const char* body : {"", "not json"}) {
        auto failed = ServerError::FromRestError(response(rest(body)));
        EXPECT_EQ(failed->value, 10000) << body;
        EXPECT_TRUE(failed->data.isNull()) << body;
    }
    auto model = New<TovrinCategorisationModel>();
    // A model that is already built is passed on as the same object, without parsing.
    EXPECT_EQ(ServerError::FromRestError(response(Value(model)))->data.asObject(), model);
    EXPECT_EQ(ServerError::FromRestError(response(Value(7))), ServerError::Unknown);
    // After all these failures the shared error still has no data, so the details went into
    // clones.
    EXPECT_TRUE(ServerError::LoginFailed->data.isNull());
}

TEST(ServerErrorTest, ContentGroupsByValue) {
    EXPECT_EQ(ContentGroup::GetByValue(0), ContentGroup::CONTENT_GROUP_ANY);
    EXPECT_EQ(ContentGroup::GetByValue(3)->pluralName, "KT_ARENAS");
    EXPECT_EQ(ContentGroup::GetByValue(8), ContentGroup::CONTENT_GROUP_BLOCK_PAINTING);
    // Numbers just outside the range 0 to 8 give null, and there is no fallback group here.
    EXPECT_EQ(ContentGroup::GetByValue(9), nullptr);
    EXPECT_EQ(ContentGroup::GetByValue(-1), nullptr);
}

}  // namespace
}  // namespace tl

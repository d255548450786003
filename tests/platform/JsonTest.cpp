#include <gmock/gmock.h>

#include "platform/json/Json.h"

namespace platform {
namespace {

struct Dish {
    int id = 7;
    float seconds = 0;
    void Fields(auto& field) {
        field("id", id);
        field("seconds", seconds);
    }
};

struct Menu {
    std::optional<std::string> name;
    std::vector<Dish> dishes;
    void Fields(auto& field) {
        field("name", name);
        field("dishes", dishes);
    }
};

TEST(Json, RecordsKeepDefaultsAndFieldOrder) {
    const auto menu = FromJsonText<Menu>(R"({"extra":1,"dishes":[{"seconds":0.1},{"id":2.0}]})");
    EXPECT_EQ(ToJsonText(menu), R"({"name":null,"dishes":[{"id":7,"seconds":0.1},{"id":2,"seconds":0.0}]})");
}

TEST(Json, ErrorsNameTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"dishes":[{},{"id":"x"}]})", "dishes[1].id: expected a whole number"},
        {R"({"dishes":[{"id":3000000000}]})", "dishes[0].id: expected -2147483648 to 2147483647"},
        {R"({"dishes":{}})", "dishes: expected a list"},
        {"{", "not JSON: [json.exception.parse_error"},
        {std::string(5000, '['), "nested too deeply"},
        // The first problem in the text is the one reported.
        {"\x93" + std::string(5000, '['), "not JSON"},
        {"[1, 2,, " + std::string(5000, '{'), "not JSON"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { FromJsonText<Menu>(test.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace platform

#include <fmt/format.h>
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

/// An object of `count` members "k0", "k1"... whose values are their numbers, written as JSON.
std::string Members(int count) {
    std::string text = "{";
    for (int at = 0; at < count; ++at) text += fmt::format("{}\"k{}\":{}", at == 0 ? "" : ",", at, at);
    return text + "}";
}

// Objects on both sides of the size from which they carry an index behave alike.
TEST(Json, ObjectsKeepTheirOrderAndFindEveryMemberAtEverySize) {
    for (const int count : {3, 15, 16, 17, 1000}) {
        const std::string text = Members(count);
        Json object = ParseJson(text);
        ASSERT_EQ(object.size(), count);
        EXPECT_EQ(DumpJson(object), text);
        for (int at = 0; at < count; ++at) ASSERT_EQ(object.at(fmt::format("k{}", at)), at) << count;
        EXPECT_FALSE(object.contains("k-1"));

        // A member taken out leaves the others in order and findable; one put back goes last.
        object.erase(fmt::format("k{}", count / 2));
        const Json copy = object;
        ASSERT_EQ(copy.size(), count - 1);
        for (int at = 0; at < count; ++at) {
            EXPECT_EQ(copy.contains(fmt::format("k{}", at)), at != count / 2) << count << " " << at;
        }
        object[fmt::format("k{}", count / 2)] = -1;
        EXPECT_EQ(object.items().begin().key(), count / 2 == 0 ? "k1" : "k0");
        EXPECT_EQ(std::prev(object.end()).key(), fmt::format("k{}", count / 2));
        EXPECT_EQ(object.at(fmt::format("k{}", count / 2)), -1);
        EXPECT_NE(object, copy);
        object.erase(fmt::format("k{}", count / 2));
        EXPECT_EQ(object, copy);
    }
}

// A name given twice keeps the place of the first and the value of the last, at every size.
TEST(Json, ARepeatedNameKeepsItsFirstPlaceAndItsLastValue) {
    for (const int count : {3, 40}) {
        std::string text = Members(count);
        text.insert(text.size() - 1, R"(,"k0":"again","k1":"again")");
        const Json object = ParseJson(text);
        ASSERT_EQ(object.size(), count);
        EXPECT_EQ(object.begin().key(), "k0");
        EXPECT_EQ(object.at("k0"), "again");
        EXPECT_EQ(object.at("k1"), "again");
        EXPECT_EQ(object.at("k2"), 2);
    }
}

/// A name that counts how often it is compared with another.
struct CountedName {
    static inline std::size_t comparisons = 0;

    static inline std::size_t readings = 0;

    CountedName(std::string_view text) : text(text) {}  // As a map's key, it is made from any text.
    /// Hashing a member's name reads it through here.
    operator std::string_view() const {
        ++readings;
        return text;
    }
    friend bool operator==(const CountedName& name, std::string_view other) {
        ++comparisons;
        return name.text == other;
    }

    std::string text;
};

// Searching a large object member by member would compare names some 100 million times here.
TEST(Json, AddingAndFindingMembersComparesFewNames) {
    constexpr int kMembers = 20'000;
    MemberMap<CountedName, int> members;
    CountedName::comparisons = 0;
    for (int at = 0; at < kMembers; ++at) members[fmt::format("k{}", at)] = at;
    for (int at = 0; at < kMembers; ++at) {
        ASSERT_EQ(members.at(fmt::format("k{}", at)), at);
        ASSERT_EQ(members.count(fmt::format("absent{}", at)), 0);
    }
    EXPECT_LT(CountedName::comparisons, 3 * kMembers);
    ASSERT_EQ(members.size(), kMembers);
    EXPECT_EQ(members.begin()->first.text, "k0");
}

// Rebuilding the index at every erase hashed every name again: 6 million times here. The members that stay keep
// their order and are found, wherever the erased ones were and whatever is added between.
TEST(Json, ErasingMembersHashesNoNameAgainAndKeepsTheRestFindable) {
    constexpr int kMembers = 4'000;
    MemberMap<CountedName, int> members;
    std::vector<std::pair<std::string, int>> kept;
    for (int at = 0; at < kMembers; ++at) {
        kept.emplace_back(fmt::format("k{}", at), at);
        members[kept.back().first] = at;
    }
    std::vector<std::string> erased;
    CountedName::readings = 0;
    for (int round = 0; round < kMembers / 2; ++round) {
        // From the middle, the front and the back in turn, with an add now and then that may take an erased place.
        const std::size_t at = round % 3 == 0 ? kept.size() / 2 : round % 3 == 1 ? 0 : kept.size() - 1;
        ASSERT_EQ(members.erase(kept[at].first), 1);
        erased.push_back(kept[at].first);
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(at));
        if (round % 7 == 0) {
            kept.emplace_back(fmt::format("new{}", round), kMembers + round);
            members[kept.back().first] = kept.back().second;
        }
    }
    EXPECT_LT(CountedName::readings, std::size_t{kMembers});
    ASSERT_EQ(members.size(), kept.size());
    std::size_t position = 0;
    for (const auto& [name, value] : members) ASSERT_EQ(value, kept[position++].second);
    for (const auto& [name, value] : kept) ASSERT_EQ(members.at(name), value) << name;
    for (const std::string& name : erased) ASSERT_EQ(members.count(name), 0) << name;
}

}  // namespace
}  // namespace platform

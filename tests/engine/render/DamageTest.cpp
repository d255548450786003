#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Damage.h"
#include "engine/render/PixelRects.h"

namespace engine {
namespace {

using platform::PixelRect;

/// Whether `part` lies wholly within the damage.
bool Covers(std::span<const PixelRect> parts, const PixelRect& part) {
    double inside = 0;
    for (const PixelRect& damaged : parts) {
        const PixelRect both = Intersect(damaged, part);
        if (both.width > 0 && both.height > 0) inside += AreaOf(both);
    }
    return inside == AreaOf(part);
}

bool Overlap(std::span<const PixelRect> parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const PixelRect both = Intersect(parts[i], parts[j]);
            if (both.width > 0 && both.height > 0) return true;
        }
    }
    return false;
}

/// A frame in which each part costs the same batches. It counts how often it is asked, and past a limit answers that
/// the damage fits, so that merging that would never end stops and fails the test instead of hanging it.
struct EvenCost {
    size_t perPart = 60;
    int asked = 0;
    size_t operator()(std::span<const PixelRect> parts) { return ++asked > kMostAsked ? 0 : perPart * parts.size(); }
    static constexpr int kMostAsked = 1000;
};

// Merging two parts gives a union that crosses a third; cut again around it, the union falls back into the same two
// pieces. A union takes in what it crosses instead, so merging goes on to an end.
TEST(Damage, AUnionThatCrossesAnotherPartTakesItIn) {
    const std::vector<PixelRect> changes{{26, 53, 18, 4}, {18, 53, 8, 1}, {18, 44, 16, 9}};
    Damage damage;
    for (const PixelRect& change : changes) damage.Add(change);
    ASSERT_EQ(damage.Parts().size(), 3u);
    EvenCost cost;
    damage.Merge(std::ref(cost), 120);
    EXPECT_LT(cost.asked, 10) << "merging did not end";
    EXPECT_LE(cost.perPart * damage.Parts().size(), 120u);
    EXPECT_FALSE(Overlap(damage.Parts()));
    for (const PixelRect& change : changes) EXPECT_TRUE(Covers(damage.Parts(), change));
}

// Scattered and overlapping changes of every size, in many frames: merging ends below the budget, in a few asks, and
// the damage still takes in every change without drawing any pixel twice.
TEST(Damage, MergingEndsWithinTheBudgetAndKeepsEveryChange) {
    RandomStream random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<PixelRect> changes;
        const int count = random.Range(2, 2000);
        const int spread = random.Range(40, 1900);
        changes.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            changes.push_back(
                {random.Range(0, spread), random.Range(0, spread / 2), random.Range(1, 90), random.Range(1, 90)});
        }
        Damage damage;
        for (const PixelRect& change : changes) damage.Add(change);
        ASSERT_LE(damage.Parts().size(), Damage::kMostParts);
        EvenCost cost{.perPart = static_cast<size_t>(random.Range(1, 130))};
        damage.Merge(std::ref(cost), 120);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << count << " changes");
        ASSERT_LE(cost.asked, 12) << "merging asked too often, or did not end";
        EXPECT_TRUE(damage.Parts().size() == 1 || cost.perPart * damage.Parts().size() <= 120);
        EXPECT_FALSE(Overlap(damage.Parts()));
        for (const PixelRect& change : changes) ASSERT_TRUE(Covers(damage.Parts(), change));
    }
}

// However many changes come and however they cross, the damage holds no more parts than its bound: past it, or past
// the area that may be drawn again, it is the one part around all that was added, which still takes in every change.
TEST(Damage, PastItsBoundTheDamageIsOnePartAroundAllThatWasAdded) {
    struct Case {
        const char* name;
        std::vector<PixelRect> changes;
        double mostArea;
        bool bounded;
    };
    RandomStream random(11);
    const auto squares = [&](int count) {
        std::vector<PixelRect> changes;
        changes.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) changes.push_back({random.Range(0, 1900), random.Range(0, 1060), 13, 12});
        return changes;
    };
    // Each bar down is cut into a piece between each two bars across.
    std::vector<PixelRect> bars;
    bars.reserve(320);
    for (int i = 0; i < 160; ++i) bars.push_back({0, 3 + i * 6, 1920, 3});
    for (int i = 0; i < 160; ++i) bars.push_back({5 + i * 12, 0, 3, 1080});
    constexpr double kAll = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"100 scattered squares", squares(100), kAll, false},
        {"100 scattered squares, more than the area allowed", squares(100), 5000, true},
        {"2,000 scattered squares", squares(2000), kAll, true},
        {"160 bars across crossing 160 down", bars, kAll, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Damage damage;
        damage.Add(test.changes, test.mostArea);
        PixelRect around = test.changes.front();
        for (const PixelRect& change : test.changes) around = Union(around, change);
        EXPECT_LE(damage.Parts().size(), Damage::kMostParts);
        EXPECT_EQ(damage.IsBounded(), test.bounded);
        if (test.bounded) {
            ASSERT_EQ(damage.Parts().size(), 1u);
            EXPECT_EQ(damage.Parts().front(), around);
        }
        EXPECT_DOUBLE_EQ(damage.Area(), [&] {
            double pixels = 0;
            for (const PixelRect& part : damage.Parts()) pixels += AreaOf(part);
            return pixels;
        }());
        EXPECT_FALSE(Overlap(damage.Parts()));
        for (const PixelRect& change : test.changes) ASSERT_TRUE(Covers(damage.Parts(), change));
        damage.Clear();
        EXPECT_FALSE(damage.IsBounded());
        EXPECT_TRUE(damage.Parts().empty());
    }
}

}  // namespace
}  // namespace engine

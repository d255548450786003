#pragma once

#include <vector>

namespace levels {

/// What is decided by hand about one restaurant's levels. A pair runs from its first level to its last.
struct Plan {
    int restaurant = 1;
    /// The taps a second that the orders of a first play call for.
    std::vector<float> pace;
    /// What each later state adds to that.
    float paceStep = 0.3f;
    std::vector<float> seconds;
    /// The patience of customers in a first play.
    std::vector<float> patience = {32, 27};
    // The first levels that may have a time limit, ask for hearts, and have a condition.
    int timeFrom = 2;
    int heartsFrom = 2;
    int conditionsFrom = 4;

    void Fields(auto& field) {
        field("restaurant", restaurant);
        field("pace", pace);
        field("paceStep", paceStep);
        field("seconds", seconds);
        field("patience", patience);
        field("timeFrom", timeFrom);
        field("heartsFrom", heartsFrom);
        field("conditionsFrom", conditionsFrom);
    }
};

}  // namespace levels

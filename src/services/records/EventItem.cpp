#include "services/records/EventItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"

namespace ORV {

Parameter::Parameter(std::string name, double number) : Parameter(std::move(name), fmt::format("{:.15G}", number)) {
    std::replace(value.begin(), value.end(), '.', engine::Platform().Device().Info().decimalSeparator);
}

void EventItem::AddParameter(Parameter parameter) {
    const auto earlier = std::ranges::find(parameters, parameter.name, &Parameter::name);
    if (earlier != parameters.end()) parameters.erase(earlier);
    parameters.push_back(std::move(parameter));
}

}  // namespace ORV

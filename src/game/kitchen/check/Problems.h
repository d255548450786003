#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game {

/// What is wrong with the content, a line each, as "file: field: problem".
using Problems = std::vector<std::string>;

/// Notes the problems of one file.
class FileCheck {
public:
    FileCheck(std::string file, Problems& problems) : file(std::move(file)), problems(problems) {}

    /// Returns `holds`, so that checks that depend on this one can be skipped.
    template <class... Args>
    bool Expect(bool holds, std::string_view field, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds)
            problems.push_back(
                fmt::format("{}: {}: {}", file, field, fmt::format(problem, std::forward<Args>(args)...)));
        return holds;
    }

private:
    std::string file;
    Problems& problems;
};

}  // namespace game

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// A clock reading. A local reading is the UTC one moved by the zone's offset, so both split into dates alike.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

/// Ticks are 100 ns units since 0001-01-01 00:00, the form in which saves and the back end carry instants.
std::int64_t ToTicks(Instant instant);
Instant FromTicks(std::int64_t ticks);

/// The date and time of day. Unlike game time and real time, it can jump.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual Instant UtcNow() const = 0;
    /// How far the local zone is ahead of UTC now.
    virtual std::chrono::seconds LocalOffset() const = 0;

    Instant LocalNow() const { return UtcNow() + LocalOffset(); }
};

/// The machine's clock and time zone.
class SystemClock final : public WallClock {
public:
    Instant UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;
};

/// A clock that moves only when told to, for tests and tools. It starts at 2027-03-02 10:00 UTC.
class SimulatedClock final : public WallClock {
public:
    Instant UtcNow() const override { return now; }
    std::chrono::seconds LocalOffset() const override { return offset; }

    void Set(Instant utc) { now = utc; }
    void SetLocalOffset(std::chrono::seconds localOffset) { offset = localOffset; }
    /// Sets time and zone from a text like "2027-03-02T10:00:00+01:00" or "...Z"; false if it is not one.
    bool Set(std::string_view text);
    void Advance(double seconds);

private:
    Instant now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 2) + std::chrono::hours(10);
    std::chrono::seconds offset{};
};

}  // namespace platform

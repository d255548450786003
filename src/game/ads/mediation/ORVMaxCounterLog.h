#pragma once

#include <set>
#include <string>

namespace game {

/// Tells the back end how many seconds into a run each step of the ad mediation first happened.
class ORVMaxCounterLog {
public:
    /// Only the first call of a run with each name is reported.
    static void CounterLog(const std::string& parameterName);

    static void CounterStartInit() { CounterLog("00.Start_Init"); }
    static void CounterInitSuccess() { CounterLog("01.Init_Success"); }
    static void CounterFirstRewardedLoad() { CounterLog("02.First_Rewarded_Load"); }
    static void CounterFirstRewardedLoadSuccess() { CounterLog("03.First_Rewarded_Load_Success"); }
    static void CounterFirstRewardedShow() { CounterLog("04.First_Rewarded_Show"); }
    static void CounterFirstRewardedShowSuccess() { CounterLog("04_01.First_Rewarded_Show_Success"); }
    static void CounterFirstInterLoad() { CounterLog("05.First_Inter_Load"); }
    static void CounterFirstInterLoadSuccess() { CounterLog("06.First_Inter_LoadSuccess"); }
    static void CounterFirstInterShow() { CounterLog("07.First_Inter_Show"); }
    static void CounterFirstInterShowSuccess() { CounterLog("07_01.First_Inter_Show_Success"); }

private:
    std::set<std::string> reported;
};

}  // namespace game

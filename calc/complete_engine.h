#pragma once

// The work of the complete search for one gear table, reused across pitches
// (the chart asks for many pitches with the same gears).

#include "calc/result_list.h"

#include <array>
#include <cstdint>
#include <vector>

namespace calc {

// A train as gear identities: gears of equal tooth count share one id, and id
// 0 stands for no gear (tooth count 0). Equal ids mean equal tooth counts, so
// the reduction and the matches of trains work on ids alone.
struct TrainIds {
    std::uint8_t A, B, C, D;
};

// A train of the complete list before ordering.
struct KeptTrain {
    TrainIds ids; // after ReduceTrain
    double Accuracy;
    double RealTpi;
    std::uint32_t order; // position in search order
};

class CompleteEngine {
public:
    explicit CompleteEngine(const GearTable& gears);

    // Steps 1 to 4 of the complete search: the trains left, in search order.
    // Throws RunError at the first fault of the band, the search or the fit tests.
    void findKeptTrains(double LeadPitchInch, double TargetTpi, std::vector<KeptTrain>& kept);

    // The kept train as a result slot (tooth counts from the ids).
    ResultSlot slotOf(const KeptTrain& train) const;

private:
    struct AcceptedTrain {
        std::array<std::int8_t, 4> slots; // gear table slots of A, B, C, D
        double Accuracy;
        double RealTpi;
        std::uint32_t order;
    };

    void acceptEveryTrain(double LeadPitchInch, double TargetTpi, double LowBound,
                          double HighBound);
    void keepMountable(std::vector<KeptTrain>& kept);

    GearTable gears_;
    std::array<std::uint8_t, 32> idOfSlot_{};
    std::array<double, 33> toothOfId_{};
    int idCount_ = 1;
    std::vector<AcceptedTrain> accepted_;
};

// Search order positions: family 1, then family 2, then family 3, each in loop order.
inline constexpr std::uint32_t ComboOrder(int reversed, int a, int pair, int d) {
    return static_cast<std::uint32_t>(((reversed * 24 + a) * 4 + pair) * 24 + d);
}
inline constexpr std::uint32_t SingleOrder(int a, int b, int c, int d) {
    return static_cast<std::uint32_t>(2 * 24 * 4 * 24 + ((a * 24 + b) * 24 + c) * 24 + d);
}

} // namespace calc

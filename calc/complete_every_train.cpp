#include "calc/complete_engine.h"

#include "calc/train_evaluation.h"

namespace calc {

void CompleteEngine::acceptEveryTrain(const Band& band) {
    const auto tryTrain = [&](int a, int b, int c, int d, std::uint32_t order) {
        const double realTpi =
            RealTpiOfTrain(gears_[a], gears_[b], gears_[c], gears_[d], band.LeadPitchInch);
        if (realTpi > band.LowBound && realTpi < band.HighBound) {
            accepted_.push_back(
                AcceptedTrain{{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                               static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)},
                              order,
                              checkedDiv(realTpi, band.TargetTpi),
                              realTpi});
        }
    };
    // A zero gear skips every train it is in.
    for (const int reversed : {0, 1}) {
        for (int a = 0; a < SingleGearCount; ++a) {
            if (gears_[a] == 0) {
                continue;
            }
            for (int pair = 0; pair < 4; ++pair) {
                const int b = FirstComboSlot + 2 * pair + reversed;
                const int c = FirstComboSlot + 2 * pair + 1 - reversed;
                if (gears_[b] == 0 || gears_[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && gears_[d] != 0) {
                        tryTrain(a, b, c, d, ComboOrder(reversed, a, pair, d));
                    }
                }
            }
        }
    }
    for (int a = 0; a < SingleGearCount; ++a) {
        if (gears_[a] == 0) {
            continue;
        }
        for (int b = 0; b < SingleGearCount; ++b) {
            if (b == a || gears_[b] == 0) {
                continue;
            }
            for (int c = 0; c < SingleGearCount; ++c) {
                if (c == a || c == b || gears_[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && d != b && d != c && gears_[d] != 0) {
                        tryTrain(a, b, c, d, SingleOrder(a, b, c, d));
                    }
                }
            }
        }
    }
}

} // namespace calc

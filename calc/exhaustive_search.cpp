#include "calc/exhaustive_search.h"

#include "calc/train_evaluation.h"
#include "calc/train_store.h"

namespace calc {

int SearchEveryTrain(ResultList& list, const GearTable& gears, const SearchValues& values) {
    TrainStore store(list, values);
    const auto tryTrain = [&](int a, int b, int c, int d) {
        const double realTpi =
            RealTpiOfTrain(gears[a], gears[b], gears[c], gears[d], values.LeadPitchInch);
        store.offer(gears[a], gears[b], gears[c], gears[d], realTpi);
    };

    // Combo pair as the B-C pair: first forward (B the pair's first gear),
    // then reversed (B its second gear). A zero gear skips every train it is in.
    for (const int reversed : {0, 1}) {
        for (int a = 0; a < SingleGearCount; ++a) {
            if (gears[a] == 0) {
                continue;
            }
            for (int pair = FirstComboSlot; pair < 32; pair += 2) {
                const int b = pair + reversed;
                const int c = pair + 1 - reversed;
                if (gears[b] == 0 || gears[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && gears[d] != 0) {
                        tryTrain(a, b, c, d);
                    }
                }
            }
        }
    }

    // Four single gears.
    for (int a = 0; a < SingleGearCount; ++a) {
        if (gears[a] == 0) {
            continue;
        }
        for (int b = 0; b < SingleGearCount; ++b) {
            if (b == a || gears[b] == 0) {
                continue;
            }
            for (int c = 0; c < SingleGearCount; ++c) {
                if (c == a || c == b || gears[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && d != b && d != c && gears[d] != 0) {
                        tryTrain(a, b, c, d);
                    }
                }
            }
        }
    }
    return store.count();
}

} // namespace calc

#include "calc/ratio_band_search.h"

#include "calc/train_evaluation.h"
#include "calc/train_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace calc {
namespace {

// Quotient num / den of two single gears, the ratio of one mesh.
struct MeshQuotient {
    double value;
    std::int8_t num;
    std::int8_t den;
};

using QuotientTable = std::array<std::array<double, SingleGearCount>, 32>;

class BandSearch {
public:
    BandSearch(ResultList& list, const GearTable& gears, const SearchValues& values,
               const RatioBand& accepted)
        : gears_(gears), values_(values), accepted_(accepted), store_(list, values) {}

    int run() {
        // Without faults, working a quotient out here gives the double that the
        // train's own checked division gives.
        for (int num = 0; num < 32; ++num) {
            for (int den = 0; den < SingleGearCount; ++den) {
                quotient_[num][den] = gears_[den] != 0 ? gears_[num] / gears_[den] : 0.0;
            }
        }
        searchComboPairs(0);
        searchComboPairs(1);
        searchSingleGears();
        return store_.count();
    }

private:
    void offer(int a, int b, int c, int d) {
        const double realTpi =
            RealTpiOfTrain(gears_[a], gears_[b], gears_[c], gears_[d], values_.LeadPitchInch);
        store_.offer(gears_[a], gears_[b], gears_[c], gears_[d], realTpi);
    }

    // A and D single gears, B and C one combo pair (B its second gear when reversed).
    void searchComboPairs(int reversed) {
        for (int a = 0; a < SingleGearCount && !store_.full(); ++a) {
            if (gears_[a] == 0) {
                continue;
            }
            for (int pair = FirstComboSlot; pair < 32; pair += 2) {
                const int b = pair + reversed;
                const int c = pair + 1 - reversed;
                if (gears_[b] == 0 || gears_[c] == 0) {
                    continue;
                }
                const double firstMesh = gears_[a] / gears_[b];
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d == a || gears_[d] == 0) {
                        continue;
                    }
                    if (accepted_.contains(quotient_[c][d] * firstMesh)) {
                        offer(a, b, c, d);
                        if (store_.full()) {
                            return;
                        }
                    }
                }
            }
        }
    }

    // Four single gears. For each first mesh A/B, the second meshes C/D whose
    // product with it is accepted form one run of the quotients sorted by
    // value (the product rounds monotonically in C/D); they are then offered
    // in loop order, C first, then D.
    void searchSingleGears() {
        if (store_.full()) {
            return;
        }
        int count = 0;
        for (int num = 0; num < SingleGearCount; ++num) {
            for (int den = 0; den < SingleGearCount; ++den) {
                if (num != den && gears_[num] != 0 && gears_[den] != 0) {
                    meshes_[count++] = {quotient_[num][den], static_cast<std::int8_t>(num),
                                        static_cast<std::int8_t>(den)};
                }
            }
        }
        const auto begin = meshes_.begin();
        const auto end = begin + count;
        std::sort(begin, end,
                  [](const MeshQuotient& x, const MeshQuotient& y) { return x.value < y.value; });

        for (int a = 0; a < SingleGearCount; ++a) {
            if (gears_[a] == 0) {
                continue;
            }
            for (int b = 0; b < SingleGearCount; ++b) {
                if (b == a || gears_[b] == 0) {
                    continue;
                }
                const double firstMesh = quotient_[a][b];
                const auto [first, last] = acceptedRun(begin, end, firstMesh);
                std::uint32_t rows = 0;
                std::array<std::uint32_t, SingleGearCount> columns;
                const std::uint32_t taken = (1u << a) | (1u << b);
                for (auto mesh = first; mesh != last; ++mesh) {
                    const std::uint32_t c = 1u << mesh->num;
                    const std::uint32_t d = 1u << mesh->den;
                    if ((c | d) & taken) {
                        continue;
                    }
                    if (!(rows & c)) {
                        rows |= c;
                        columns[mesh->num] = 0;
                    }
                    columns[mesh->num] |= d;
                }
                for (; rows != 0; rows &= rows - 1) {
                    const int c = std::countr_zero(rows);
                    for (std::uint32_t ds = columns[c]; ds != 0; ds &= ds - 1) {
                        offer(a, b, c, std::countr_zero(ds));
                        if (store_.full()) {
                            return;
                        }
                    }
                }
            }
        }
    }

    using MeshIterator = std::array<MeshQuotient, SingleGearCount*(SingleGearCount - 1)>::iterator;

    // The run of sorted second meshes y whose ratio y * firstMesh is accepted.
    std::pair<MeshIterator, MeshIterator> acceptedRun(MeshIterator begin, MeshIterator end,
                                                      double firstMesh) const {
        const double low = accepted_.low;
        const double high = accepted_.high;
        if (firstMesh > 0) {
            const auto first = std::partition_point(
                begin, end, [&](const MeshQuotient& y) { return y.value * firstMesh < low; });
            const auto last = std::partition_point(
                first, end, [&](const MeshQuotient& y) { return y.value * firstMesh <= high; });
            return {first, last};
        }
        const auto first = std::partition_point(
            begin, end, [&](const MeshQuotient& y) { return y.value * firstMesh > high; });
        const auto last = std::partition_point(
            first, end, [&](const MeshQuotient& y) { return y.value * firstMesh >= low; });
        return {first, last};
    }

    const GearTable& gears_;
    const SearchValues& values_;
    const RatioBand& accepted_;
    TrainStore store_;
    QuotientTable quotient_;
    std::array<MeshQuotient, SingleGearCount*(SingleGearCount - 1)> meshes_;
};

} // namespace

int SearchByRatioBand(ResultList& list, const GearTable& gears, const SearchValues& values,
                      const RatioBand& accepted) {
    return BandSearch(list, gears, values, accepted).run();
}

} // namespace calc

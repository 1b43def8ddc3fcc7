// The search through the band of accepted ratios, and the steps that keep or
// drop each accepted train (also those of the train-by-train search).

#include "calc/complete_engine.h"

#include "calc/checked_arithmetic.h"
#include "calc/fit_filter.h"
#include "calc/simplification.h"

#include <algorithm>
#include <bit>

namespace calc {
namespace {

// Ids are 0 to 32: six bits each.
std::uint32_t keyOf(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return (A << 18) | (B << 12) | (C << 6) | D;
}

} // namespace

// The steps of one accepted train, here beside the loop that meets most of them.

CompleteEngine::Reduced CompleteEngine::reduce(int a, int b, int c, int d) const {
    TrainIds t{idOfSlot_[a], idOfSlot_[b], idOfSlot_[c], idOfSlot_[d]};
    ReduceTrain(t);
    const std::uint32_t key = keyOf(t.A, t.B, t.C, t.D);
    const std::uint32_t classKey =
        keyOf(std::min(t.A, t.C), std::max(t.A, t.C), std::min(t.B, t.D), std::max(t.B, t.D));
    const bool matched =
        seen_.holdsAny(classKey, key, keyOf(t.C, t.D, t.A, t.B), keyOf(t.A, t.D, t.C, t.B));
    return Reduced{t, key, classKey, matched};
}

bool CompleteEngine::fits(const TrainIds& ids) const {
    return PassesEveryFitTest(ResultSlot{toothOfId_[ids.A], toothOfId_[ids.B], toothOfId_[ids.C],
                                         toothOfId_[ids.D], 0, 0});
}

void CompleteEngine::keep(const Reduced& train, std::uint32_t order, double Accuracy,
                          double RealTpi) {
    seen_.add(train.classKey, train.key);
    kept_.push_back(KeptTrain{train.ids, order, Accuracy, RealTpi});
}

void CompleteEngine::keepIfMountable(const Band& band, int a, int b, int c, int d, double ratio,
                                     std::uint32_t order) {
    // Nothing can fault here, so a matched or unfitting train is dropped
    // before its RealTpi is worked out.
    const Reduced train = reduce(a, b, c, d);
    if (train.matched || !fits(train.ids)) {
        return;
    }
    const double travel = checkedMul(ratio, band.LeadPitchInch);
    const double realTpi = checkedDiv(1.0, travel);
    keep(train, order, checkedDiv(realTpi, band.TargetTpi), realTpi);
}

void CompleteEngine::keepIfMountable(const AcceptedTrain& accepted) {
    const Reduced train =
        reduce(accepted.slots[0], accepted.slots[1], accepted.slots[2], accepted.slots[3]);
    if (fits(train.ids) && !train.matched) {
        keep(train, accepted.order, accepted.Accuracy, accepted.RealTpi);
    }
}

void CompleteEngine::findAcceptedRuns(const RatioBand& accepted) {
    const auto begin = singleMeshes_.begin();
    const auto end = singleMeshes_.end();
    const auto store = [&](const MeshQuotient& mesh, auto first, auto last) {
        runBegin_[mesh.num][mesh.den] = static_cast<std::uint16_t>(first - begin);
        runEnd_[mesh.num][mesh.den] = static_cast<std::uint16_t>(last - begin);
    };
    if (allPositive_) {
        // As the first mesh f falls, every product y * f of a positive y falls
        // with it, so both ends of the run only move up: one walk finds all runs.
        auto first = begin;
        auto last = begin;
        for (auto mesh = end; mesh != begin;) {
            --mesh;
            const double f = mesh->value;
            while (first != end && first->value * f < accepted.low) {
                ++first;
            }
            last = std::max(last, first);
            while (last != end && last->value * f <= accepted.high) {
                ++last;
            }
            store(*mesh, first, last);
        }
        return;
    }
    for (const MeshQuotient& mesh : singleMeshes_) {
        const double f = mesh.value;
        if (f > 0) {
            const auto first = std::partition_point(
                begin, end, [&](const MeshQuotient& y) { return y.value * f < accepted.low; });
            const auto last = std::partition_point(
                first, end, [&](const MeshQuotient& y) { return y.value * f <= accepted.high; });
            store(mesh, first, last);
        } else {
            const auto first = std::partition_point(
                begin, end, [&](const MeshQuotient& y) { return y.value * f > accepted.high; });
            const auto last = std::partition_point(
                first, end, [&](const MeshQuotient& y) { return y.value * f >= accepted.low; });
            store(mesh, first, last);
        }
    }
}

void CompleteEngine::acceptByRatioBand(const Band& band, const RatioBand& accepted) {
    // Room for the kept trains, fewer than the trains of the accepted runs
    // (a train and its twins share a class, and many trains do not fit); the
    // index and the list grow as needed.
    findAcceptedRuns(accepted);
    std::size_t mostTrains = 0;
    for (const MeshQuotient& mesh : singleMeshes_) {
        mostTrains += runEnd_[mesh.num][mesh.den] - runBegin_[mesh.num][mesh.den];
    }
    seen_.reset(mostTrains / 4);
    kept_.reserve(mostTrains / 2);

    // Without faults, a quotient of the table is the double that the train's
    // own checked division gives, and the ratio is (C / D) * (A / B) as there.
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
                const double firstMesh = quotient_[a][b];
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d == a || gears_[d] == 0) {
                        continue;
                    }
                    const double ratio = quotient_[c][d] * firstMesh;
                    if (accepted.contains(ratio)) {
                        keepIfMountable(band, a, b, c, d, ratio, ComboOrder(reversed, a, pair, d));
                    }
                }
            }
        }
    }

    // Four single gears. For each first mesh A / B the second meshes C / D
    // whose product with it is accepted are one run of the meshes sorted by
    // value (the product rounds monotonically); they are taken in loop order,
    // C first, then D, through bit sets of the slots.
    for (int a = 0; a < SingleGearCount; ++a) {
        if (gears_[a] == 0) {
            continue;
        }
        for (int b = 0; b < SingleGearCount; ++b) {
            if (b == a || gears_[b] == 0) {
                continue;
            }
            const double firstMesh = quotient_[a][b];
            const auto first = singleMeshes_.begin() + runBegin_[a][b];
            const auto last = singleMeshes_.begin() + runEnd_[a][b];
            const std::uint32_t taken = (1u << a) | (1u << b);
            std::uint32_t rows = 0;
            std::array<std::uint32_t, SingleGearCount> columns;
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
                    const int d = std::countr_zero(ds);
                    keepIfMountable(band, a, b, c, d, quotient_[c][d] * firstMesh,
                                    SingleOrder(a, b, c, d));
                }
            }
        }
    }
}

} // namespace calc

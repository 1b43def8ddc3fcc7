// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/complete_engine.h"

#include "calc/checked_arithmetic.h"
#include "calc/fault_bound.h"
#include "calc/fit_filter.h"
#include "calc/simplification.h"
#include "calc/train_enumeration.h"
#include "calc/train_evaluation.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Tooth counts up to 2^255 keep every fit test's sums and products of four finite.
constexpr double LargestBoundedTooth = 0x1p255;

// Ids are 0 to 32: six bits each.
std::uint32_t keyOf(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return (A << 18) | (B << 12) | (C << 6) | D;
}

// Room that the kept trains of one pitch usually need, and the classes of the
// trains that the index holds when the single gears are all of different
// sizes (only combo pair trains); the index and the list grow as needed.
constexpr std::size_t UsualKeptTrains = 1024;
constexpr std::size_t UsualComboClasses = 64;

} // namespace

OrderKeys OrderKeysOf(const ResultSlot& train) {
    return OrderKeys{
        std::fabs(checkedSub(1.0, train.Accuracy)),
        checkedAdd(checkedAdd(checkedAdd(train.A, train.B), train.C), train.D),
    };
}

CompleteEngine::CompleteEngine(const GearMeshes& meshes, const BanjoGeometry& geometry)
    : meshes_(meshes), bounds_(FitBoundsOf(geometry)), fiveFitTests_(geometry == DefaultGeometry),
      plainFitTests_(fiveFitTests_ && meshes.smallWholeTeeth()) {
    // Equal tooth counts (==) share the id of the first slot with that count.
    const GearTable& gears = meshes.gears();
    gearsBounded_ = true;
    for (int slot = 0; slot < 32; ++slot) {
        if (gears[slot] == 0) {
            continue;
        }
        gearsBounded_ = gearsBounded_ && std::fabs(gears[slot]) <= LargestBoundedTooth;
        int id = 0;
        for (int known = 1; known < idCount_; ++known) {
            if (toothOfId_[known] == gears[slot]) {
                id = known;
                break;
            }
        }
        if (id == 0) {
            id = idCount_++;
            toothOfId_[id] = gears[slot];
        }
        idOfSlot_[slot] = static_cast<std::uint8_t>(id);
    }
    singlesDistinct_ = true;
    for (int slot = 0; slot < SingleGearCount; ++slot) {
        for (int other = 0; other < slot; ++other) {
            singlesDistinct_ =
                singlesDistinct_ && !(gears[slot] != 0 && gears[slot] == gears[other]);
        }
    }
}

bool CompleteEngine::fastPathAllowed(double LeadPitchInch) const {
    // No train's search arithmetic, fit test or ordering key can fault: the
    // trains outside the band need not be worked out.
    return gearsBounded_ && SearchCannotFault(meshes_.gears(), LeadPitchInch);
}

std::span<const KeptTrain> CompleteEngine::findKeptTrains(double LeadPitchInch, double TargetTpi) {
    const SearchValues values = SearchValuesOf(LeadPitchInch, TargetTpi);
    keptCount_ = 0;
    if (!fastPathAllowed(LeadPitchInch) ||
        (values.LowBound < values.HighBound && values.LowBound < 0)) {
        // Every train in search order, then the fit tests of the accepted ones:
        // a fault of the search comes before any fault of a fit test.
        accepted_.clear();
        acceptEveryTrain(values);
        seen_.reset(accepted_.size());
        keptRoom(accepted_.size());
        for (const AcceptedTrain& train : accepted_) {
            keepIfMountable(train);
        }
        // Then the ordering keys, in search order.
        for (std::size_t k = 0; k < keptCount_; ++k) {
            kept_[k].keys = OrderKeysOf(slotOf(kept_[k]));
        }
    } else if (values.LowBound < values.HighBound) {
        if (const auto accepted =
                AcceptedRatios(LeadPitchInch, values.LowBound, values.HighBound)) {
            acceptByRatioBand(values, *accepted);
        }
    }
    return {kept_.get(), keptCount_};
}

bool CompleteEngine::holdsTrainWithin(double LeadPitchInch, double TargetTpi, double deviation,
                                      const std::function<bool(const ResultSlot&)>& accept) {
    const SearchValues values = SearchValuesOf(LeadPitchInch, TargetTpi);
    // The ratio that cuts TargetTpi exactly, when it is a normal double.
    const double exact = 1.0 / (TargetTpi * LeadPitchInch);
    const bool narrow = fastPathAllowed(LeadPitchInch) && values.LowBound >= 0 &&
                        values.LowBound < values.HighBound && std::isnormal(exact) &&
                        std::isnormal(TargetTpi * LeadPitchInch);
    if (!narrow) {
        bool holds = false;
        for (const KeptTrain& train : findKeptTrains(LeadPitchInch, TargetTpi)) {
            const bool close = train.keys.deviation <= deviation;
            holds = (close && accept(slotOf(train))) || holds;
        }
        return holds;
    }
    const auto accepted = AcceptedRatios(LeadPitchInch, values.LowBound, values.HighBound);
    if (!accepted) {
        return false;
    }
    // Every ratio whose train comes within `deviation`, with room for rounding.
    const double margin = 2 * deviation + 1e-12;
    const double one = exact * (1 - margin);
    const double other = exact * (1 + margin);
    const RatioBand close{std::max(accepted->low, std::min(one, other)),
                          std::min(accepted->high, std::max(one, other))};
    keptCount_ = 0;
    if (close.low <= close.high) {
        acceptByRatioBand(values, close);
    }
    for (const KeptTrain& train : std::span(kept_.get(), keptCount_)) {
        if (std::fabs(1 - train.Accuracy) <= deviation && accept(slotOf(train))) {
            return true;
        }
    }
    return false;
}

void CompleteEngine::acceptEveryTrain(const SearchValues& values) {
    const GearTable& gears = meshes_.gears();
    ForEachTrain(gears, [&](int a, int b, int c, int d, std::uint32_t order) {
        const double realTpi =
            RealTpiOfTrain(gears[a], gears[b], gears[c], gears[d], values.LeadPitchInch);
        if (realTpi > values.LowBound && realTpi < values.HighBound) {
            accepted_.push_back(
                AcceptedTrain{{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                               static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)},
                              order,
                              checkedDiv(realTpi, values.TargetTpi),
                              realTpi});
        }
    });
}

void CompleteEngine::acceptByRatioBand(const SearchValues& values, const RatioBand& accepted) {
    seen_.reset(singlesDistinct_ ? UsualComboClasses : std::max(keptCapacity_, UsualKeptTrains));
    keptRoom(UsualKeptTrains);
    if (!singlesDistinct_) {
        ForEachTrainInBand(
            meshes_, accepted,
            [&](int a, int b, int c, int d, double ratio, std::uint32_t order) {
                keepIfMountable(values, a, b, c, d, ratio, order);
                return true;
            },
            BandVisit::ToTheEnd);
        return;
    }
    if (meshes_.smallWholeTeeth()) {
        // The combo pair trains come first in search order.
        ForEachComboTrainInBand(meshes_, accepted,
                                [&](int a, int b, int c, int d, double ratio, std::uint32_t order) {
                                    keepIfMountable(values, a, b, c, d, ratio, order);
                                    return true;
                                });
        ForEachTwinGroupInBand(meshes_, accepted, [&](int a, int b, int c, int d) {
            keepWholeTwinGroup(values, accepted, a, b, c, d);
        });
        return;
    }
    ForEachTrainInBand(
        meshes_, accepted,
        [&](int a, int b, int c, int d, double ratio, std::uint32_t order) {
            if (order < SingleOrder(0, 0, 0, 0)) {
                keepIfMountable(values, a, b, c, d, ratio, order);
            } else {
                keepTwinGroup(values, accepted, a, b, c, d, ratio);
            }
            return true;
        },
        BandVisit::ToTheEnd, SingleTrains::FirstOfPairsTwins);
}

void CompleteEngine::keepTwinGroup(const SearchValues& values, const RatioBand& accepted, int a,
                                   int b, int c, int d, double ratio) {
    // The group: X = a-b-c-d, its pairs twin P = c-d-a-b (the same ratio),
    // their driven twins Dr = a-d-c-b and PD = c-b-a-d (another ratio, the
    // same for both). Twins in a ring: X-P, P-PD, PD-Dr, Dr-X. The group is
    // taken at its first train in the band, X or Dr (A slot a, below c).
    const double drivenRatio = meshes_.quotient(c, b) * meshes_.quotient(a, d);
    const bool drivenAccepted = accepted.contains(drivenRatio);
    if (d < b && drivenAccepted) {
        return; // taken at Dr, which comes first
    }
    const std::uint32_t iA = idOfSlot_[a];
    const std::uint32_t iB = idOfSlot_[b];
    const std::uint32_t iC = idOfSlot_[c];
    const std::uint32_t iD = idOfSlot_[d];
    // Kept combo pair trains of the same class, the only earlier trains that can match.
    const KeptTrainIndex::Class* earlier =
        seen_.find(keyOf(std::min(iA, iC), std::max(iA, iC), std::min(iB, iD), std::max(iB, iD)));
    // Keeps A-B-C-D unless a kept twin of the group precedes it, an earlier
    // kept train matches it or it does not fit.
    const auto consider = [&](std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D,
                              double trainRatio, bool twinKept) {
        const TrainIds t{std::uint8_t(A), std::uint8_t(B), std::uint8_t(C), std::uint8_t(D)};
        if (twinKept ||
            (earlier != nullptr &&
             earlier->holdsAny(keyOf(A, B, C, D), keyOf(C, D, A, B), keyOf(A, D, C, B))) ||
            !fits(t)) {
            return false;
        }
        const double travel = checkedMul(trainRatio, values.LeadPitchInch);
        const double realTpi = checkedDiv(1.0, travel);
        const int slotA = A == iA ? a : c;
        const int slotB = B == iB ? b : d;
        const double Accuracy = checkedDiv(realTpi, values.TargetTpi);
        append(KeptTrain{t, SingleOrder(slotA, slotB, slotA == a ? c : a, slotB == b ? d : b),
                         Accuracy, realTpi, keysOf(t, Accuracy)});
        return true;
    };
    if (!drivenAccepted) {
        // X comes before P.
        const bool x = consider(iA, iB, iC, iD, ratio, false);
        consider(iC, iD, iA, iB, ratio, x);
        return;
    }
    // Here b < d: X, Dr, PD, P in search order.
    const bool x = consider(iA, iB, iC, iD, ratio, false);
    const bool dr = consider(iA, iD, iC, iB, drivenRatio, x);
    const bool pd = consider(iC, iB, iA, iD, drivenRatio, dr);
    consider(iC, iD, iA, iB, ratio, x || pd);
}

void CompleteEngine::keepWholeTwinGroup(const SearchValues& values, const RatioBand& accepted,
                                        int a, int b, int c, int d) {
    // Here a < c and b < d. The group in search order: X = a-b-c-d, its driven
    // twin Dr = a-d-c-b, their common twin PD = c-b-a-d and the pairs twin
    // P = c-d-a-b; X and P have one ratio, Dr and PD another double, the same
    // value in exact arithmetic. Twins in a ring: X-P, P-PD, PD-Dr, Dr-X.
    // Worked out without branches where the outcome is hard to foresee.
    const double pairsRatio = meshes_.quotient(c, d) * meshes_.quotient(a, b);
    const double drivenRatio = meshes_.quotient(c, b) * meshes_.quotient(a, d);
    const bool pairsAccepted = accepted.contains(pairsRatio);
    const bool drivenAccepted = accepted.contains(drivenRatio);
    const TrainIds x{idOfSlot_[a], idOfSlot_[b], idOfSlot_[c], idOfSlot_[d]};
    const TrainIds dr{x.A, x.D, x.C, x.B};
    const TrainIds pd{x.C, x.B, x.A, x.D};
    const TrainIds p{x.C, x.D, x.A, x.B};
    bool fitX, fitDr, fitPD, fitP;
    if (plainFitTests_) {
        // The five tests with the sums shared.
        const double tA = toothOfId_[x.A];
        const double tB = toothOfId_[x.B];
        const double tC = toothOfId_[x.C];
        const double tD = toothOfId_[x.D];
        const double ab = tA + tB;
        const double cd = tC + tD;
        const double ad = tA + tD;
        const double cb = tC + tB;
        const bool roomX = (ab + cd >= 140) & (ab >= 69) & (cd >= 69);
        const bool roomDr = (ab + cd >= 140) & (ad >= 69) & (cb >= 69);
        fitX = roomX & (cd >= tB + 18) & (ab >= tC + 18);
        fitP = roomX & (ab >= tD + 18) & (cd >= tA + 18);
        fitDr = roomDr & (cb >= tD + 18) & (ad >= tC + 18);
        fitPD = roomDr & (ad >= tB + 18) & (cb >= tA + 18);
    } else {
        fitX = fits(x);
        fitDr = fits(dr);
        fitPD = fits(pd);
        fitP = fits(p);
    }
    // Kept combo pair trains of the same class, the only earlier trains that can match.
    const KeptTrainIndex::Class* earlier = seen_.find(
        keyOf(std::min(x.A, x.C), std::max(x.A, x.C), std::min(x.B, x.D), std::max(x.B, x.D)));
    if (earlier != nullptr) {
        const auto matched = [&](const TrainIds& t) {
            return earlier->holdsAny(keyOf(t.A, t.B, t.C, t.D), keyOf(t.C, t.D, t.A, t.B),
                                     keyOf(t.A, t.D, t.C, t.B));
        };
        fitX = fitX && !matched(x);
        fitDr = fitDr && !matched(dr);
        fitPD = fitPD && !matched(pd);
        fitP = fitP && !matched(p);
    }
    // A train is kept when it is accepted, fits, is matched by no earlier
    // kept train and no twin of it in the group was kept before it.
    const bool keptX = pairsAccepted & fitX;
    const bool keptDr = drivenAccepted & fitDr & !keptX;
    const bool keptPD = drivenAccepted & fitPD & !keptDr;
    const bool keptP = pairsAccepted & fitP & !(keptX | keptPD);
    // At most two are kept, X or Dr first and PD or P second: twins are never both kept.
    const auto train = [&](const TrainIds& ids, int A, int B, int C, int D, double ratio) {
        const double travel = ratio * values.LeadPitchInch;
        const double realTpi = 1.0 / travel;
        const double Accuracy = realTpi / values.TargetTpi;
        return KeptTrain{ids, SingleOrder(A, B, C, D), Accuracy, realTpi, keysOf(ids, Accuracy)};
    };
    KeptTrain* room = keptRoom(2);
    room[0] = keptX ? train(x, a, b, c, d, pairsRatio) : train(dr, a, d, c, b, drivenRatio);
    const std::size_t first = keptX | keptDr;
    room[first] = keptPD ? train(pd, c, b, a, d, drivenRatio) : train(p, c, d, a, b, pairsRatio);
    keptCount_ += first + (keptPD | keptP);
}

void CompleteEngine::growKept(std::size_t least) {
    const std::size_t capacity = std::max(least, 2 * keptCapacity_);
    auto grown = std::make_unique_for_overwrite<KeptTrain[]>(capacity);
    std::copy(kept_.get(), kept_.get() + keptCount_, grown.get());
    kept_ = std::move(grown);
    keptCapacity_ = capacity;
}

// The steps of one accepted train.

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
    if (plainFitTests_) {
        const double A = toothOfId_[ids.A];
        const double B = toothOfId_[ids.B];
        const double C = toothOfId_[ids.C];
        const double D = toothOfId_[ids.D];
        const double firstMesh = A + B;
        const double secondMesh = C + D;
        const bool firstPresent = A != 0 && B != 0;
        const bool secondPresent = C != 0 && D != 0;
        return (secondMesh >= B + 18) & (firstMesh >= C + 18) &
               (!(firstPresent && secondPresent) || firstMesh + secondMesh >= 140) &
               (!firstPresent || firstMesh >= 69) & (!secondPresent || secondMesh >= 69);
    }
    const ResultSlot train{
        toothOfId_[ids.A], toothOfId_[ids.B], toothOfId_[ids.C], toothOfId_[ids.D], 0, 0};
    // The default banjo's bounds are 18, 140 and 69: the same tests, bit for bit.
    return fiveFitTests_ ? PassesEveryFitTest(train) : PassesEveryBanjoTest(train, bounds_);
}

OrderKeys CompleteEngine::keysOf(const TrainIds& ids, double Accuracy) const {
    return OrderKeys{std::fabs(1.0 - Accuracy),
                     toothOfId_[ids.A] + toothOfId_[ids.B] + toothOfId_[ids.C] + toothOfId_[ids.D]};
}

void CompleteEngine::keep(const Reduced& train, std::uint32_t order, double Accuracy,
                          double RealTpi) {
    seen_.add(train.classKey, train.key);
    append(KeptTrain{train.ids, order, Accuracy, RealTpi, keysOf(train.ids, Accuracy)});
}

void CompleteEngine::keepIfMountable(const SearchValues& values, int a, int b, int c, int d,
                                     double ratio, std::uint32_t order) {
    // Nothing can fault here, so a matched or unfitting train is dropped
    // before its RealTpi is worked out.
    const Reduced train = reduce(a, b, c, d);
    if (train.matched || !fits(train.ids)) {
        return;
    }
    const double travel = checkedMul(ratio, values.LeadPitchInch);
    const double realTpi = checkedDiv(1.0, travel);
    keep(train, order, checkedDiv(realTpi, values.TargetTpi), realTpi);
}

void CompleteEngine::keepIfMountable(const AcceptedTrain& accepted) {
    const Reduced train =
        reduce(accepted.slots[0], accepted.slots[1], accepted.slots[2], accepted.slots[3]);
    if (fits(train.ids) && !train.matched) {
        keep(train, accepted.order, accepted.Accuracy, accepted.RealTpi);
    }
}

} // namespace calc

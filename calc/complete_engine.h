// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The work of the complete search for one gear table, reused across pitches
// (the chart asks for many pitches with the same gears).

#include "calc/accepted_ratios.h"
#include "calc/banjo_geometry.h"
#include "calc/gear_meshes.h"
#include "calc/kept_train_index.h"
#include "calc/result_list.h"
#include "calc/search_values.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace calc {

// A train as gear identities: gears of equal tooth count share one id, and id
// 0 stands for no gear (tooth count 0). Equal ids mean equal tooth counts, so
// the reduction and the matches of trains work on ids alone.
struct TrainIds {
    std::uint8_t A, B, C, D;
};

// The two ordering keys of a kept train, checked: |1 - Accuracy| and A + B + C + D.
struct OrderKeys {
    double deviation;
    double toothSum;
};
OrderKeys OrderKeysOf(const ResultSlot& train);

// A train of the complete list before ordering.
struct KeptTrain {
    TrainIds ids;        // after ReduceTrain
    std::uint32_t order; // position in search order
    double Accuracy;
    double RealTpi;
    OrderKeys keys; // OrderKeysOf the train
};

// True when x goes before y: smaller deviation, then larger tooth sum, then
// earlier in search order.
inline bool GoesBefore(const OrderKeys& x, std::uint32_t xOrder, const OrderKeys& y,
                       std::uint32_t yOrder) {
    if (x.deviation != y.deviation) {
        return x.deviation < y.deviation;
    }
    if (x.toothSum != y.toothSum) {
        return x.toothSum > y.toothSum;
    }
    return xOrder < yOrder;
}

class CompleteEngine {
public:
    // The meshes are shared, not copied: they must outlive the engine. Engines
    // on one GearMeshes may run on different threads, one engine per thread.
    // The trains are judged on the banjo of `geometry` (one that
    // FaultyGeometryField accepts): by default the five fit tests.
    explicit CompleteEngine(const GearMeshes& meshes,
                            const BanjoGeometry& geometry = DefaultGeometry);

    // Steps 1 to 4 of the complete search: the trains left, each with its
    // place in search order and its ordering keys (in search order where a
    // fault is possible), valid until the next call. Throws RunError at the
    // first fault of the band, the search, the fit tests or the ordering keys.
    std::span<const KeptTrain> findKeptTrains(double LeadPitchInch, double TargetTpi);

    // Whether the complete list holds a train with |1 - Accuracy| <= deviation
    // (0 to 1e-6) for which `accept` is true. When no fault is possible, only the trains whose
    // ratio comes that close are worked out: a train, its repeats and its twins have one ratio in
    // exact arithmetic, so their deviations differ by rounding only, and which of them are kept
    // does not depend on the trains farther off. Throws RunError as findKeptTrains.
    bool holdsTrainWithin(double LeadPitchInch, double TargetTpi, double deviation,
                          const std::function<bool(const ResultSlot&)>& accept);

    // The kept train as a result slot (tooth counts from the ids).
    ResultSlot slotOf(const KeptTrain& train) const {
        return ResultSlot{toothOfId_[train.ids.A], toothOfId_[train.ids.B], toothOfId_[train.ids.C],
                          toothOfId_[train.ids.D], train.Accuracy,          train.RealTpi};
    }

private:
    struct AcceptedTrain {
        std::array<std::int8_t, 4> slots; // gear table slots of A, B, C, D
        std::uint32_t order;
        double Accuracy;
        double RealTpi;
    };

    // An accepted train reduced, as ids, with its key, the key of its class
    // (see KeptTrainIndex), and whether an earlier kept train matches it.
    struct Reduced {
        TrainIds ids;
        std::uint32_t key;
        std::uint32_t classKey;
        bool matched;
    };

    bool fastPathAllowed(double LeadPitchInch) const;
    // Every train worked out in search order with checked arithmetic.
    void acceptEveryTrain(const SearchValues& values);
    // Only the trains whose ratio lies in `accepted` (which is exactly the
    // trains whose RealTpi lies in the band), each passed on at once; for
    // gears and a lead whose arithmetic cannot fault anywhere.
    void acceptByRatioBand(const SearchValues& values, const RatioBand& accepted);
    // Steps 2 to 4 for a train of acceptByRatioBand: its RealTpi and Accuracy
    // are worked out only when it fits and no earlier kept train matches it.
    void keepIfMountable(const SearchValues& values, int a, int b, int c, int d, double ratio,
                         std::uint32_t order);
    // Steps 2 to 4 for a train of acceptEveryTrain: its fit tests are worked
    // out even when a match drops it, for their faults.
    void keepIfMountable(const AcceptedTrain& train);
    Reduced reduce(int a, int b, int c, int d) const;
    // The banjo's tests on the tooth counts of the ids, checked.
    bool fits(const TrainIds& ids) const;
    // The ordering keys of a train whose arithmetic cannot fault.
    OrderKeys keysOf(const TrainIds& ids, double Accuracy) const;
    void keep(const Reduced& train, std::uint32_t order, double Accuracy, double RealTpi);
    // Steps 2 to 4 for the trains of four single gears a-b-c-d (a below c)
    // and its three twins, taken together when the single gears are all of
    // different sizes: no train of them is then reduced, and no train but
    // these four is in their class, apart from combo pair trains, which come
    // before them all.
    void keepTwinGroup(const SearchValues& values, const RatioBand& accepted, int a, int b, int c,
                       int d, double ratio);
    // The same for gears with small whole tooth counts, taking the group once,
    // at a-b-c-d with a below c and b below d (ForEachTwinGroupInBand).
    void keepWholeTwinGroup(const SearchValues& values, const RatioBand& accepted, int a, int b,
                            int c, int d);

    const GearMeshes& meshes_;
    FitBounds bounds_;  // of the geometry, in tooth units
    bool fiveFitTests_; // the default geometry: the fit filter's own tests
    // The five tests on small whole tooth counts: no sum can round or
    // overflow and no product of gears present is 0, so plain arithmetic
    // decides them as the checked tests do.
    bool plainFitTests_;
    std::array<std::uint8_t, 32> idOfSlot_{};
    std::array<double, 33> toothOfId_{};
    int idCount_ = 1;
    bool gearsBounded_ = false;           // every tooth count finite and within +-2^255
    bool singlesDistinct_ = false;        // no two filled single gears of equal tooth count
    std::vector<AcceptedTrain> accepted_; // the train-by-train search's, before steps 2 to 4
    KeptTrainIndex seen_;                 // the kept trains
    // The kept trains: keptCount_ of keptCapacity_ filled.
    std::unique_ptr<KeptTrain[]> kept_;
    std::size_t keptCapacity_ = 0;
    std::size_t keptCount_ = 0;
    // Room for `more` trains after the kept ones, without filling it.
    KeptTrain* keptRoom(std::size_t more) {
        if (keptCount_ + more > keptCapacity_) {
            growKept(keptCount_ + more);
        }
        return kept_.get() + keptCount_;
    }
    void growKept(std::size_t least);
    void append(const KeptTrain& train) {
        *keptRoom(1) = train;
        ++keptCount_;
    }
};

} // namespace calc

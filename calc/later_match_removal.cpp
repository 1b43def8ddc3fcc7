// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/later_match_removal.h"

#include "calc/simplification.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {
namespace {

constexpr int None = -1;

bool matches(const ResultSlot& later, const ResultSlot& earlier, LaterMatch match) {
    switch (match) {
    case LaterMatch::Repeat:
        return SameTrain(later, earlier);
    case LaterMatch::PairsTwin:
        return IsTwin(later, earlier, Twin::PairsExchanged);
    case LaterMatch::DrivenTwin:
        return IsTwin(later, earlier, Twin::DrivenExchanged);
    }
    return false;
}

// The slot-by-slot sweep, for any list.
bool sweepEverySlot(ResultList& list, LaterMatch match) {
    bool removed = false;
    for (int i = 0; i < LastResultSlot; ++i) {
        for (int k = i + 1; k < ResultSlotCount; ++k) {
            if (matches(list[k], list[i], match)) {
                RemoveSlot(list, k);
                removed = true;
            }
        }
    }
    return removed;
}

// The filled slots 0 to n - 1 of a packed list grouped by equal tooth counts
// (compared with ==, as the scan compares them): a group is named by its
// first slot. Open addressing over the normalised bits of the four counts.
class TrainGroups {
public:
    TrainGroups(const ResultList& list, int n) : list_(list) {
        table_.fill(None);
        for (int slot = 0; slot < n; ++slot) {
            const ResultSlot& s = list[slot];
            group_[slot] = static_cast<std::int8_t>(slot);
            if (hasNaN(s.A, s.B, s.C, s.D)) {
                continue; // equal to no train, itself included
            }
            std::size_t i = hash(s.A, s.B, s.C, s.D);
            for (; table_[i] != None; i = (i + 1) % TableSize) {
                if (SameTrain(list[table_[i]], s)) {
                    group_[slot] = table_[i];
                    break;
                }
            }
            if (table_[i] == None) {
                table_[i] = static_cast<std::int8_t>(slot);
            }
        }
    }

    int groupOf(int slot) const { return group_[slot]; }

    // The group of the train A, B, C, D, or None.
    int find(double A, double B, double C, double D) const {
        if (hasNaN(A, B, C, D)) {
            return None;
        }
        const ResultSlot wanted{A, B, C, D, 0, 0};
        for (std::size_t i = hash(A, B, C, D); table_[i] != None; i = (i + 1) % TableSize) {
            if (SameTrain(list_[table_[i]], wanted)) {
                return table_[i];
            }
        }
        return None;
    }

private:
    static constexpr std::size_t TableSize = 256;

    static bool hasNaN(double A, double B, double C, double D) {
        return std::isnan(A) || std::isnan(B) || std::isnan(C) || std::isnan(D);
    }
    // Equal doubles give equal bits once -0 is made +0 (x + 0.0).
    static std::size_t hash(double A, double B, double C, double D) {
        const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x + 0.0); };
        const std::uint64_t h =
            bits(A) ^ std::rotl(bits(B), 13) ^ std::rotl(bits(C), 29) ^ std::rotl(bits(D), 43);
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15u) >> 56);
    }

    const ResultList& list_;
    std::array<std::int8_t, TableSize> table_;
    std::array<std::int8_t, ResultSlotCount> group_;
};

// The sweeps over the filled slots 0 to n - 1 of a packed list, as a chain.
class MatchSweeps {
public:
    MatchSweeps(ResultList& list, int n) : list_(list), n_(n), groups_(list, n) {
        first_.fill(None);
        std::array<std::int8_t, ResultSlotCount> last;
        for (int slot = 0; slot < n; ++slot) {
            next_[slot] = static_cast<std::int8_t>(slot + 1);
            previous_[slot] = static_cast<std::int8_t>(slot - 1);
            const int group = groups_.groupOf(slot);
            group_[slot] = static_cast<std::int8_t>(group);
            nextMember_[slot] = None;
            if (first_[group] == None) {
                first_[group] = static_cast<std::int8_t>(slot);
            } else {
                nextMember_[last[group]] = static_cast<std::int8_t>(slot);
            }
            last[group] = static_cast<std::int8_t>(slot);
        }
        head_ = 0;
    }

    // The matches that the following sweeps remove.
    void matchBy(LaterMatch match) {
        for (int slot = head_; slot != n_; slot = next_[slot]) {
            const ResultSlot& s = list_[slot];
            switch (match) {
            case LaterMatch::Repeat:
                matching_[slot] = group_[slot];
                break;
            case LaterMatch::PairsTwin:
                matching_[slot] = static_cast<std::int8_t>(groups_.find(s.C, s.D, s.A, s.B));
                break;
            case LaterMatch::DrivenTwin:
                matching_[slot] = static_cast<std::int8_t>(groups_.find(s.A, s.D, s.C, s.B));
                break;
            }
        }
    }

    // One sweep. The slots keep their order, so a slot's number orders it
    // against any other. Scanning the later slots of slot i, a removed slot's
    // successor in the chain is passed over: it has moved into the place just
    // scanned.
    bool sweep() {
        bool removed = false;
        for (int i = head_; i != n_; i = next_[i]) {
            const int group = matching_[i];
            if (group == None) {
                continue;
            }
            int before = None;
            int member = first_[group];
            if (group_[i] == group) {
                before = i;
                member = nextMember_[i];
            }
            int passedOver = None;
            while (member != None) {
                const int following = nextMember_[member];
                if (member <= i || member == passedOver) {
                    before = member;
                } else {
                    passedOver = next_[member];
                    unlink(member, before);
                    removed = true;
                }
                member = following;
            }
        }
        return removed;
    }

    // Writes the slots left from slot 0 in their order; the rest are cleared.
    void closeUp() {
        int place = 0;
        for (int slot = head_; slot != n_; slot = next_[slot]) {
            list_[place++] = list_[slot];
        }
        for (; place < n_; ++place) {
            list_[place] = ClearedSlot;
        }
    }

private:
    void unlink(int slot, int memberBefore) {
        const int after = next_[slot];
        const int before = previous_[slot];
        if (before == None) {
            head_ = after;
        } else {
            next_[before] = static_cast<std::int8_t>(after);
        }
        if (after != n_) {
            previous_[after] = static_cast<std::int8_t>(before);
        }
        const int group = group_[slot];
        if (memberBefore == None) {
            first_[group] = nextMember_[slot];
        } else {
            nextMember_[memberBefore] = nextMember_[slot];
        }
    }

    ResultList& list_;
    int n_;
    TrainGroups groups_;
    int head_;
    std::array<std::int8_t, ResultSlotCount> next_;     // n_ ends the chain
    std::array<std::int8_t, ResultSlotCount> previous_; // None begins it
    std::array<std::int8_t, ResultSlotCount> group_;    // the slot's group
    std::array<std::int8_t, ResultSlotCount> matching_; // the group of the slot's matches, or None
    std::array<std::int8_t, ResultSlotCount> first_;    // by group: its first slot left
    std::array<std::int8_t, ResultSlotCount> nextMember_;
};

} // namespace

int RemoveLaterMatches(ResultList& list, std::initializer_list<LaterMatch> matches, int sweeps) {
    int removing = 0;
    const int filled = PackedFilledCount(list);
    if (filled < 0) {
        for (const LaterMatch match : matches) {
            for (int sweep = 0; sweep < sweeps && sweepEverySlot(list, match); ++sweep) {
                ++removing;
            }
        }
        return removing;
    }
    MatchSweeps chain(list, filled);
    for (const LaterMatch match : matches) {
        chain.matchBy(match);
        for (int sweep = 0; sweep < sweeps && chain.sweep(); ++sweep) {
            ++removing;
        }
    }
    if (removing > 0) {
        chain.closeUp();
    }
    return removing;
}

} // namespace calc

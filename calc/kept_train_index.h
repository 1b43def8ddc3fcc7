// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace calc {

// The kept trains by class, to find the earlier kept train that a new train
// repeats or twins. A train A, B, C, D, its pairs-exchanged twin C, D, A, B and
// its driven-exchanged twin A, D, C, B share the unordered driving gears {A, C}
// and the unordered driven gears {B, D}: that pair of pairs is the class. A
// class holds at most four trains, X = A, B, C, D, its two twins, and their
// common twin C, B, A, D, in a ring in which each is the twin of its two
// neighbours. Kept trains are never twins of each other, so a class keeps at
// most two: X with C, B, A, D, or the two twins of X. Trains and classes are
// given as 32-bit keys (any value but 0xFFFFFFFF). Open addressing with linear
// probing, at most half full.
class KeptTrainIndex {
public:
    struct Class {
        std::uint32_t key;
        std::array<std::uint32_t, 2> trains; // the kept ones first, then Empty

        bool holdsAny(std::uint32_t x, std::uint32_t y, std::uint32_t z) const {
            bool holds = false;
            for (const std::uint32_t train : trains) {
                holds |= (train == x) | (train == y) | (train == z);
            }
            return holds;
        }
        void add(std::uint32_t train) {
            for (std::uint32_t& place : trains) {
                if (place == Empty) {
                    place = train;
                    return;
                }
            }
        }
    };

    // Empties the index and makes room for `expected` classes without growing.
    void reset(std::size_t expected) {
        const std::size_t size = std::bit_ceil(2 * expected + 64);
        slots_.assign(size, EmptyClass);
        mask_ = size - 1;
        used_ = 0;
    }

    // True when the class with this key holds one of the trains x, y, z.
    bool holdsAny(std::uint32_t classKey, std::uint32_t x, std::uint32_t y, std::uint32_t z) const {
        const Class* found = find(classKey);
        return found != nullptr && found->holdsAny(x, y, z);
    }

    // The class with this key, or nullptr when it holds no kept train.
    const Class* find(std::uint32_t classKey) const {
        for (std::size_t i = hash(classKey);; i = (i + 1) & mask_) {
            if (slots_[i].key == classKey) {
                return &slots_[i];
            }
            if (slots_[i].key == Empty) {
                return nullptr;
            }
        }
    }

    // Adds a kept train to its class.
    void add(std::uint32_t classKey, std::uint32_t train) {
        if (2 * (used_ + 1) > slots_.size()) {
            grow();
        }
        std::size_t i = hash(classKey);
        while (slots_[i].key != classKey) {
            if (slots_[i].key == Empty) {
                slots_[i].key = classKey;
                ++used_;
                break;
            }
            i = (i + 1) & mask_;
        }
        slots_[i].add(train);
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;
    static constexpr Class EmptyClass{Empty, {Empty, Empty}};

    std::size_t hash(std::uint32_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B1u) >> 8) & mask_;
    }

    void grow() {
        std::vector<Class> old(2 * slots_.size(), EmptyClass);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Class& entry : old) {
            if (entry.key != Empty) {
                std::size_t i = hash(entry.key);
                while (slots_[i].key != Empty) {
                    i = (i + 1) & mask_;
                }
                slots_[i] = entry;
            }
        }
    }

    std::vector<Class> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};

} // namespace calc

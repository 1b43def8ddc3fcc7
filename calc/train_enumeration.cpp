// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/train_enumeration.h"

namespace calc {

std::uint32_t SecondMeshFinder::secondGears(int c, double f, std::uint32_t candidates) const {
    if (!meshes_.allPositive()) {
        std::uint32_t found = 0;
        for (std::uint32_t ds = candidates; ds != 0; ds &= ds - 1) {
            const int d = std::countr_zero(ds);
            if (accepted_.contains(meshes_.quotient(c, d) * f)) {
                found |= 1u << d;
            }
        }
        return found;
    }
    // Along the gears by size the ratio (C / D) * f never rises, so the
    // accepted D are one stretch of them.
    const auto bySize = meshes_.singlesBySize();
    const auto ratio = [&](std::int8_t d) { return meshes_.quotient(c, d) * f; };
    const auto first = std::partition_point(
        bySize.begin(), bySize.end(), [&](std::int8_t d) { return ratio(d) > accepted_.high; });
    const auto last = std::partition_point(
        first, bySize.end(), [&](std::int8_t d) { return ratio(d) >= accepted_.low; });
    return meshes_.smallestSingles(int(last - bySize.begin())) &
           ~meshes_.smallestSingles(int(first - bySize.begin())) & candidates;
}

std::uint32_t SecondMeshFinder::secondMeshes(int a, int b, double f, std::uint32_t unwantedC,
                                             std::array<std::uint32_t, SingleGearCount>& columns) {
    const std::uint32_t taken = (1u << a) | (1u << b);
    if (meshes_.allPositive() && walks_ < walksBeforeRuns_) {
        return walkBySize(f, taken, taken | unwantedC, columns);
    }
    if (!runsFound_) {
        findAllRuns();
        runsFound_ = true;
    }
    const std::span<const MeshQuotient> sorted = sorted_;
    std::uint32_t rows = 0;
    for (int k = runBegin_[a][b]; k < runEnd_[a][b]; ++k) {
        const MeshQuotient& mesh = sorted[k];
        const std::uint32_t c = 1u << mesh.num;
        const std::uint32_t d = 1u << mesh.den;
        if ((c & (taken | unwantedC)) || (d & taken)) {
            continue;
        }
        if (!(rows & c)) {
            rows |= c;
            columns[mesh.num] = 0;
        }
        columns[mesh.num] |= d;
    }
    return rows;
}

std::uint32_t SecondMeshFinder::walkBySize(double f, std::uint32_t taken, std::uint32_t noC,
                                           std::array<std::uint32_t, SingleGearCount>& columns) {
    // With positive gears the ratio (C / D) * f rises with C and falls with D:
    // the accepted D of each C are one stretch of the gears by size, and both
    // ends of the stretch only move up as C grows.
    const auto bySize = meshes_.singlesBySize();
    const int n = int(bySize.size());
    if (n < 2) {
        return 0;
    }
    const double low = accepted_.low;
    const double high = accepted_.high;
    const auto ratio = [&](int c, int d) { return meshes_.quotient(c, d) * f; };
    if (ratio(bySize[0], bySize[n - 1]) > high || ratio(bySize[n - 1], bySize[0]) < low) {
        return 0; // even the extreme ratios miss the band
    }
    ++walks_;
    std::uint32_t rows = 0;
    int first = 0;
    int last = 0;
    for (int k = 0; k < n; ++k) {
        const int c = bySize[k];
        while (first < n && ratio(c, bySize[first]) > high) {
            ++first;
        }
        if (first == n) {
            break; // every larger C gives larger ratios still
        }
        last = std::max(last, first);
        while (last < n && ratio(c, bySize[last]) >= low) {
            ++last;
        }
        const std::uint32_t ds =
            meshes_.smallestSingles(last) & ~meshes_.smallestSingles(first) & ~taken & ~(1u << c);
        if (ds != 0 && !(noC & (1u << c))) {
            columns[c] = ds;
            rows |= 1u << c;
        }
    }
    return rows;
}

void SecondMeshFinder::findAllRuns() {
    sorted_ = meshes_.singleMeshes();
    const std::span<const MeshQuotient> sorted = sorted_;
    const auto begin = sorted.begin();
    const auto end = sorted.end();
    const auto store = [&](const MeshQuotient& mesh, auto first, auto last) {
        runBegin_[mesh.num][mesh.den] = static_cast<std::uint16_t>(first - begin);
        runEnd_[mesh.num][mesh.den] = static_cast<std::uint16_t>(last - begin);
    };
    if (meshes_.allPositive()) {
        // As the first mesh f falls, every product y * f of a positive y falls
        // with it, so both ends of the run only move up: one walk finds all runs.
        auto first = begin;
        auto last = begin;
        for (auto mesh = end; mesh != begin;) {
            --mesh;
            const double f = mesh->value;
            while (first != end && first->value * f < accepted_.low) {
                ++first;
            }
            last = std::max(last, first);
            while (last != end && last->value * f <= accepted_.high) {
                ++last;
            }
            store(*mesh, first, last);
        }
        return;
    }
    for (const MeshQuotient& mesh : sorted) {
        const double f = mesh.value;
        if (f > 0) {
            const auto first = std::partition_point(
                begin, end, [&](const MeshQuotient& y) { return y.value * f < accepted_.low; });
            const auto last = std::partition_point(
                first, end, [&](const MeshQuotient& y) { return y.value * f <= accepted_.high; });
            store(mesh, first, last);
        } else {
            const auto first = std::partition_point(
                begin, end, [&](const MeshQuotient& y) { return y.value * f > accepted_.high; });
            const auto last = std::partition_point(
                first, end, [&](const MeshQuotient& y) { return y.value * f >= accepted_.low; });
            store(mesh, first, last);
        }
    }
}

} // namespace calc

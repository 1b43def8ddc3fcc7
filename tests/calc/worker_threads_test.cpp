// SPDX-License-Identifier: GPL-3.0-or-later
// Work items on the shared pool: results in item order, progress on the
// calling thread in order, a run stopped by its progress, runs side by side.

#include "calc/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(WorkerThreads, EveryItemOnceInItsPlaceWithProgressInOrder) {
    for (const int count : {0, 1, 7, 500}) {
        SCOPED_TRACE(count);
        std::vector<long> results(static_cast<std::size_t>(count), -1);
        std::vector<std::pair<int, int>> calls;
        const std::thread::id caller = std::this_thread::get_id();
        bool progressOnCaller = true;
        const bool completed = calc::RunOnWorkers(
            count, [] { return 1000L; },
            [&](long& base, int item, const std::function<bool()>&) {
                results[static_cast<std::size_t>(item)] = base + item * item;
            },
            [&](int done, int total) {
                progressOnCaller = progressOnCaller && std::this_thread::get_id() == caller;
                calls.emplace_back(done, total);
                return true;
            });
        EXPECT_TRUE(completed);
        EXPECT_TRUE(progressOnCaller);
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(results[static_cast<std::size_t>(k)], 1000L + k * k);
            EXPECT_EQ(calls[static_cast<std::size_t>(k)], (std::pair<int, int>{k + 1, count}));
        }
    }
}

TEST(WorkerThreads, EachThreadMakesItsOwnStateOnce) {
    std::atomic<int> states{0};
    std::mutex mutex;
    std::set<const void*> seen;
    calc::RunOnWorkers(
        200,
        [&] {
            ++states;
            return std::vector<int>(1);
        },
        [&](std::vector<int>& state, int, const std::function<bool()>&) {
            ++state[0];
            const std::lock_guard<std::mutex> lock(mutex);
            seen.insert(&state);
        });
    EXPECT_GE(states.load(), 1);
    EXPECT_LE(states.load(), static_cast<int>(std::thread::hardware_concurrency()));
    EXPECT_EQ(static_cast<int>(seen.size()), states.load());
}

TEST(WorkerThreads, AProgressThatSaysStopEndsTheRun) {
    // Items finished by other threads before the stop are not reported.
    int calls = 0;
    const bool completed = calc::RunOnWorkers(
        100000, [] { return 0; }, [](int&, int, const std::function<bool()>&) {},
        [&](int, int) { return ++calls < 3; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(calls, 3);
}

TEST(WorkerThreads, RunsFromSeveralThreadsShareThePool) {
    std::vector<std::vector<int>> results(4, std::vector<int>(300, 0));
    std::vector<std::thread> callers;
    for (std::size_t c = 0; c < results.size(); ++c) {
        callers.emplace_back([&results, c] {
            calc::RunOnWorkers(
                300, [] { return 0; },
                [&](int&, int item, const std::function<bool()>&) {
                    results[c][static_cast<std::size_t>(item)] = static_cast<int>(c) + item;
                });
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (std::size_t c = 0; c < results.size(); ++c) {
        for (int item = 0; item < 300; ++item) {
            EXPECT_EQ(results[c][static_cast<std::size_t>(item)], static_cast<int>(c) + item);
        }
    }
}

} // namespace

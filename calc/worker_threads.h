// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work items spread over the machine's cores. One pool of threads, made at
// the first run, helps every run; the calling thread works too, reports the
// progress and may stop its run.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace calc {

class WorkerPool {
public:
    // The program's pool: one thread fewer than the machine has cores.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls own() on the calling thread and help() on the pool's threads as
    // they come free, while own() runs; returns when own() and every help()
    // begun have returned. Several runs may share the pool at once.
    void Run(const std::function<void()>& help, const std::function<void()>& own);

private:
    struct Job {
        const std::function<void()>* help;
        int helpers = 0; // help() calls under way
    };
    void serve();
    // Takes a run off the list of runs to help, if it is still there.
    void forget(Job* job);

    std::mutex mutex_;
    std::condition_variable jobArrived_;
    std::condition_variable helperLeft_;
    std::deque<Job*> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Calls work(state, item) once for every item 0 .. count-1, on the calling
// thread and the shared pool's threads; each thread taking part makes its own
// state with makeState() before its first item. Each item writes only its
// own result, so results stay in item order. The calling thread calls
// progress(done, count) as items finish, in order of done (1, 2, ...,
// count); when it returns false no further item is started and no further
// progress is reported. Returns false when stopped that way. work must not
// throw.
template <typename MakeState, typename Work>
bool RunOnWorkers(int count, MakeState makeState, Work work,
                  const std::function<bool(int, int)>& progress = {}) {
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable itemFinished;
    int finished = 0;

    // Takes items until none is left; true when it finished at least one.
    const auto takeItems = [&](const std::function<void()>& afterEach) {
        std::optional<decltype(makeState())> state;
        for (int item = next++; item < count && !stop.load(); item = next++) {
            if (!state) {
                state.emplace(makeState());
            }
            work(*state, item);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++finished;
            }
            itemFinished.notify_one();
            afterEach();
        }
    };

    int reported = 0;
    bool completed = true;
    // Reports what has finished; stops the run when progress says so.
    const auto report = [&](int done) {
        for (; reported < done && completed; ++reported) {
            completed = !progress || progress(reported + 1, count);
        }
        if (!completed) {
            stop = true;
        }
    };
    const auto finishedNow = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return finished;
    };
    const std::function<void()> help = [&] { takeItems([] {}); };
    const std::function<void()> own = [&] {
        takeItems([&] { report(finishedNow()); });
        // The last items may still be under way on other threads.
        std::unique_lock<std::mutex> lock(mutex);
        while (completed && reported < count) {
            itemFinished.wait(lock, [&] { return finished > reported; });
            const int done = finished;
            lock.unlock();
            report(done);
            lock.lock();
        }
    };
    if (count > 0) {
        WorkerPool::Shared().Run(help, own);
    }
    return completed;
}

} // namespace calc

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

// Calls work(state, item, keepGoing) once for every item 0 .. count-1, on the
// calling thread and the shared pool's threads; each thread taking part makes
// its own state with makeState() before its first item. Each item writes only
// its own result, so results stay in item order. The calling thread calls
// progress(done, count) as items finish, in order of done (1, 2, ..., count);
// when it returns false no further item is started and no further progress is
// reported. A long item calls keepGoing() between its steps: on the calling
// thread that reports progress; false means the run has stopped and the item
// may end at once. Returns false when stopped. work must not throw.
template <typename MakeState, typename Work>
bool RunOnWorkers(int count, MakeState makeState, Work work,
                  const std::function<bool(int, int)>& progress = {}) {
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable lastFinished;

    const auto takeItems = [&](const std::function<bool()>& keepGoing) {
        std::optional<decltype(makeState())> state;
        for (int item = next++; item < count && !stop.load(); item = next++) {
            if (!state) {
                state.emplace(makeState());
            }
            work(*state, item, keepGoing);
            if (++finished == count) {
                const std::lock_guard<std::mutex> lock(mutex);
                lastFinished.notify_all();
            }
            keepGoing();
        }
    };

    int reported = 0;
    bool completed = true;
    // Reports what has finished; stops the run when progress says so.
    const std::function<bool()> report = [&] {
        for (const int done = finished.load(); reported < done && completed;) {
            ++reported;
            completed = !progress || progress(reported, count);
        }
        if (!completed) {
            stop = true;
        }
        return completed;
    };
    const std::function<bool()> notStopped = [&] { return !stop.load(); };
    const std::function<void()> help = [&] { takeItems(notStopped); };
    const std::function<void()> own = [&] {
        takeItems(report);
        if (completed) {
            // The last items may still be under way on other threads.
            std::unique_lock<std::mutex> lock(mutex);
            lastFinished.wait(lock, [&] { return finished.load() == count; });
            lock.unlock();
            report();
        }
    };
    if (count > 0) {
        WorkerPool::Shared().Run(help, own);
    }
    return completed;
}

} // namespace calc

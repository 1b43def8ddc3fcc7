// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/worker_threads.h"

#include <algorithm>

namespace calc {

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::max(static_cast<int>(std::thread::hardware_concurrency()), 1) - 1);
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int k = 0; k < threads; ++k) {
        threads_.emplace_back([this] { serve(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobArrived_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::Run(const std::function<void()>& help, const std::function<void()>& own) {
    Job job{&help};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(&job);
    }
    jobArrived_.notify_all();
    own();
    std::unique_lock<std::mutex> lock(mutex_);
    forget(&job);
    helperLeft_.wait(lock, [&] { return job.helpers == 0; });
}

void WorkerPool::forget(Job* job) {
    const auto found = std::find(jobs_.begin(), jobs_.end(), job);
    if (found != jobs_.end()) {
        jobs_.erase(found);
    }
}

void WorkerPool::serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        jobArrived_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        // Free threads go round the runs under way.
        Job* job = jobs_.front();
        jobs_.pop_front();
        jobs_.push_back(job);
        ++job->helpers;
        lock.unlock();
        (*job->help)();
        lock.lock();
        forget(job); // help() has found no item left
        --job->helpers;
        if (job->helpers == 0) {
            helperLeft_.notify_all();
        }
    }
}

} // namespace calc

/*
 * Workers claim indices from a shared counter and run the matching tasks, while the calling thread
 * waits for the results in index order and delivers them itself.
 */
#include "bot/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace orvalin::bot {

void RunInOrder(int count, int threads, const std::function<std::string(int index)>& job,
                const std::function<void(int index, const std::string& result)>& deliver) {
    std::vector<std::packaged_task<std::string()>> tasks;
    std::vector<std::future<std::string>> results;
    results.reserve(count);
    for (int index = 0; index < count; ++index) {
        results.push_back(tasks.emplace_back([&job, index] { return job(index); }).get_future());
    }

    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (int thread = 0; thread < std::min(threads, count); ++thread) {
        workers.emplace_back([&] {
            for (int index = next++; index < count; index = next++) tasks[index]();
        });
    }
    try {
        for (int index = 0; index < count; ++index) deliver(index, results[index].get());
    } catch (...) {
        // The next claim of each worker now fails. Unwinding then joins the workers, which were
        // declared last, before the counter and the tasks they use are destroyed.
        next = count;
        throw;
    }
}

}  // namespace orvalin::bot

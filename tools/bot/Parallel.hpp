#pragma once

#include <functional>
#include <string>

namespace orvalin::bot {

/// Runs `job(0)` to `job(count - 1)` on up to `threads` threads, and hands their results to `deliver` in that order,
/// one at a time. What a job throws is thrown here in its turn, and then no more are started.
void RunInOrder(int count, int threads, const std::function<std::string(int index)>& job,
                const std::function<void(int index, const std::string& result)>& deliver);

}  // namespace orvalin::bot

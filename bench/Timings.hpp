#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace orvalin::bench {

/// The microseconds that the work takes; by default of this thread's processor time, which other programs disturb
/// least.
template <class Work>
double TimeOf(Work&& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Many measurements of one thing. Ask it nothing while it is empty.
class Timings {
public:
    void Add(double microseconds) { _samples.push_back(microseconds); }

    double Mean() const {
        return std::accumulate(_samples.begin(), _samples.end(), 0.0) / static_cast<double>(_samples.size());
    }

    double Percentile(std::size_t percent) {
        std::sort(_samples.begin(), _samples.end());
        return _samples[(_samples.size() - 1) * percent / 100];
    }
    double Median() { return Percentile(50); }
    double Worst() { return Percentile(100); }

private:
    std::vector<double> _samples;
};

}  // namespace orvalin::bench

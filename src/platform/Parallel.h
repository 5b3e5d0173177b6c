#pragma once
#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace Parallel {

// How many slices forSlices() cuts `count` items into.
inline size_t slices(size_t count, size_t least = 4096)
{
    return count < least ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// work(slice, from, to) over [0, count) in slices(count, least) slices at once, each on a
// thread of its own (the first on the caller's). Threads of their own rather than the shared
// pool's: on the pool (QtConcurrent) the picture list's read took a third longer.
template<typename Work>
void forNumberedSlices(size_t count, const Work &work, size_t least = 4096)
{
    const size_t threads = slices(count, least);
    const size_t slice = (count + threads - 1) / threads;
    const auto sliceWork = [&](size_t t) { work(t, std::min(count, t * slice), std::min(count, (t + 1) * slice)); };
    std::vector<std::thread> helpers;
    try {
        for (size_t t = 1; t < threads; ++t)
            helpers.emplace_back(sliceWork, t);
    } catch (const std::system_error &) {
        // Fewer threads than asked: the slices without one are done here.
        for (size_t t = helpers.size() + 1; t < threads; ++t)
            sliceWork(t);
    }
    sliceWork(0);
    for (std::thread &h : helpers)
        h.join();
}

// work(from, to) the same way.
template<typename Work>
void forSlices(size_t count, const Work &work, size_t least = 4096)
{
    forNumberedSlices(count, [&work](size_t, size_t from, size_t to) { work(from, to); }, least);
}

}  // namespace Parallel

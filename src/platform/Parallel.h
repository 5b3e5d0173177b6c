#pragma once
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <thread>
#include <vector>

namespace Parallel {

// How many slices forSlices() cuts `count` items into.
inline size_t slices(size_t count, size_t least = 4096)
{
    return count < least ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// work(slice, from, to) over [0, count) in slices(count, least) slices at once on the
// shared thread pool; the caller works on slices too and returns when all are done.
template<typename Work>
void forNumberedSlices(size_t count, const Work &work, size_t least = 4096)
{
    const size_t threads = slices(count, least);
    const size_t slice = (count + threads - 1) / threads;
    const auto sliceWork = [&](size_t t) { work(t, std::min(count, t * slice), std::min(count, (t + 1) * slice)); };
    if (threads == 1) {
        sliceWork(0);
        return;
    }
    std::vector<size_t> numbers(threads);
    std::iota(numbers.begin(), numbers.end(), size_t(0));
    QtConcurrent::blockingMap(numbers, sliceWork);
}

// work(from, to) the same way.
template<typename Work>
void forSlices(size_t count, const Work &work, size_t least = 4096)
{
    forNumberedSlices(count, [&work](size_t, size_t from, size_t to) { work(from, to); }, least);
}

}  // namespace Parallel

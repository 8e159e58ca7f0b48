/*
 * Loads the numbered atlas files on worker threads: the first worker reads them in order, then
 * joins the others in decoding. One mutex guards the shared state, and one condition variable
 * wakes the waiting threads when the files are read, a strip is done or taken, or the object is
 * being destroyed. `Count` waits for the reading and `Take` for one strip, and both rethrow to the
 * caller what a worker caught.
 */
#include "engine/scene/AtlasStrips.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"

namespace orvalin {
namespace {

/// Strips decoded at the same time.
constexpr std::size_t kMaxDecoders = 4;

std::string StripName(std::size_t index) {
    return fmt::format("Art/atlas{}.png", index);
}

}  // namespace

AtlasStrips::AtlasStrips(ResourceReader reader, Decoder decode, std::size_t readAhead, const ThreadStarter& start)
    : _decode(std::move(decode)), _readAhead(std::max<std::size_t>(readAhead, 1)) {
    const std::size_t decoders = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxDecoders);
    // A started thread that can't be kept would end the program.
    _workers.reserve(decoders);
    _workers.push_back(start([this, reader = std::move(reader)] {
        Read(reader);
        DecodeStrips();
    }));
    // If the exception left the constructor, the destructor would not run, and destroying the
    // first thread unjoined would end the program.
    try {
        while (_workers.size() < decoders) _workers.push_back(start([this] { DecodeStrips(); }));
    } catch (const std::system_error& failure) {
        Log::Warning("The atlas is decoded by {} threads of {}: {}", _workers.size(), decoders, failure.what());
    }
}

AtlasStrips::~AtlasStrips() {
    {
        const std::scoped_lock lock(_lock);
        _isStopping = true;
    }
    _changed.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

std::size_t AtlasStrips::Count() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return _isRead; });
    if (_readFailure) std::rethrow_exception(_readFailure);
    return _strips.size();
}

Bitmap AtlasStrips::Take(std::size_t index) {
    if (index >= Count()) throw std::out_of_range(fmt::format("There is no atlas strip {}", index));
    std::unique_lock lock(_lock);
    _changed.wait(lock, [&] { return _strips[index].IsDone; });
    Strip& strip = _strips[index];
    if (strip.Failure) std::rethrow_exception(strip.Failure);
    if (!strip.Pixels) throw std::logic_error(fmt::format("The atlas strip {} was taken already", index));
    // Makes room in the read-ahead limit, so a waiting worker may claim the next strip.
    ++_taken;
    _changed.notify_all();
    return *std::exchange(strip.Pixels, std::nullopt);
}

bool AtlasStrips::IsStopping() {
    const std::scoped_lock lock(_lock);
    return _isStopping;
}

void AtlasStrips::Read(const ResourceReader& reader) {
    std::vector<Bytes> files;
    std::exception_ptr failure;
    try {
        while (!IsStopping()) {
            std::optional<Bytes> file = reader.Read(StripName(files.size()));
            if (!file) break;
            files.push_back(std::move(*file));
        }
        if (files.empty()) throw FileError(fmt::format("The packaged resource '{}' is missing", StripName(0)));
    } catch (...) {
        failure = std::current_exception();
    }
    // Published on failure too, or `Count` would wait forever.
    const std::scoped_lock lock(_lock);
    _files = std::move(files);
    _strips.resize(_files.size());
    _readFailure = failure;
    _isRead = true;
    _changed.notify_all();
}

void AtlasStrips::DecodeStrips() {
    std::unique_lock lock(_lock);
    // With `_readAhead` 4, strips 0 to 3 are claimed and then 4 - 0 < 4 fails; the first `Take`
    // makes it 4 - 1, and strip 4 is due. The difference can't wrap, as only claimed strips are
    // taken.
    const auto isDue = [this] { return _isStopping || (_isRead && _next - _taken < _readAhead); };
    for (_changed.wait(lock, isDue); !_isStopping && _next < _files.size(); _changed.wait(lock, isDue)) {
        const std::size_t index = _next++;
        // No other thread touches this file or this strip until it is done.
        lock.unlock();
        // Filled without the lock and stored whole, already marked done even after a failure, so
        // that `Take` wakes either way.
        Strip strip{.IsDone = true};
        try {
            strip.Pixels = _decode(_files[index], kMaxSide);
            if (!strip.Pixels) throw FileError(fmt::format("The packaged resource '{}' is damaged", StripName(index)));
        } catch (...) {
            strip.Failure = std::current_exception();
        }
        lock.lock();
        _files[index] = Bytes();
        _strips[index] = std::move(strip);
        _changed.notify_all();
    }
}

}  // namespace orvalin

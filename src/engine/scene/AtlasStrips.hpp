#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/io/Graphics.hpp"
#include "engine/scene/ResourceReader.hpp"

namespace orvalin {

/// The pictures of the atlas, which come in strips of one size from "Art/atlas0.png" on. From the moment it is made,
/// worker threads read them and decode a few at a time, so that the caller can do other work meanwhile.
class AtlasStrips {
public:
    /// As `Graphics::Decode`; called from the workers.
    using Decoder = std::function<std::optional<Bitmap>(ByteView file, int maxSide)>;
    /// Starts a worker; as `std::thread`, it throws `std::system_error` when it can't.
    using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kNoLimit = SIZE_MAX;

    /// At most `readAhead` strips are decoded or decoding before they are taken, so that no more of them are in
    /// memory at once. When a worker other than the first can't start, those that did do its work; when the first
    /// can't, this throws.
    AtlasStrips(ResourceReader reader, Decoder decode, std::size_t readAhead = kNoLimit,
                const ThreadStarter& start = StartThread);
    /// Waits for the workers, which decode no further strip.
    ~AtlasStrips();
    AtlasStrips(const AtlasStrips&) = delete;
    AtlasStrips& operator=(const AtlasStrips&) = delete;

    /// Waits until the strips are read. Throws `FileError` when there is not even the first.
    std::size_t Count();

    /// Waits for the strip and hands it over; each is taken once. Throws `FileError` when it is damaged.
    Bitmap Take(std::size_t index);

private:
    struct Strip {
        bool IsDone = false;
        std::optional<Bitmap> Pixels;
        std::exception_ptr Failure;
    };

    static std::thread StartThread(std::function<void()> work) { return std::thread(std::move(work)); }

    bool IsStopping();
    void Read(const ResourceReader& reader);
    void DecodeStrips();

    Decoder _decode;
    const std::size_t _readAhead;
    std::mutex _lock;
    std::condition_variable _changed;
    bool _isRead = false;
    bool _isStopping = false;
    std::exception_ptr _readFailure;
    /// The files; each is let go once decoded.
    std::vector<Bytes> _files;
    std::vector<Strip> _strips;
    std::size_t _next = 0;
    std::size_t _taken = 0;
    std::vector<std::thread> _workers;
};

}  // namespace orvalin

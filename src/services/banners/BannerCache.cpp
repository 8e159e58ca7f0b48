#include "services/banners/BannerCache.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Files.hpp"

namespace orvalin::services::BannerCache {
namespace {

/// The largest picture that is downloaded, and more than the reply of a banner server.
constexpr std::size_t kLimit = 4 << 20;

/// What the step gives, or that type's default when the file system refuses.
template <class Step>
auto Quietly(Step step) {
    try {
        return step(Files::Instance());
    } catch (const FileError& failure) {
        Log::Warning("The banner cache is not used: {}", failure.what());
        return decltype(step(Files::Instance()))();
    }
}

}  // namespace

std::string PathOf(std::string_view name) {
    return Environment::Instance().CacheFolder + '/' + std::string(name);
}

std::string Read(const std::string& path) {
    return Quietly([&](Files& files) { return std::string(AsText(files.Read(path, kLimit).value_or(Bytes()))); });
}

bool Has(const std::string& path) {
    return Quietly([&](Files& files) { return files.Exists(path); });
}

void Write(const std::string& path, std::string_view content) {
    Quietly([&](Files& files) { files.Write(path, AsBytes(content)); });
}

void Remove(const std::string& path) {
    Quietly([&](Files& files) { files.Remove(path); });
}

}  // namespace orvalin::services::BannerCache

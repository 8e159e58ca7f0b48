/*
 * Reads the damaged file before looking for a name, then writes it under the first free one and
 * stops.
 */
#include "engine/io/BrokenCopy.hpp"

#include "engine/core/Log.hpp"

namespace orvalin {
namespace {

constexpr int kMostCopies = 5;

std::string CopyName(const std::string& path, int number) {
    // The first copy has no number: "a.dat" gives "a.datbroken", then "a.datbroken2".
    return path + "broken" + (number == 1 ? "" : std::to_string(number));
}

}  // namespace

void CopyBrokenAside(Files& files, const std::string& path, std::size_t limit) {
    const std::optional<Bytes> content = files.ReadOwn(path, limit);
    // A file that does not exist leaves nothing to keep, which is no error.
    if (!content) return;
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::string copy = CopyName(path, number);
        if (files.Exists(copy)) continue;
        files.Write(copy, *content);
        Log::Warning("The damaged '{}' is kept as '{}'", path, copy);
        return;
    }
    Log::Error("The damaged '{}' is not kept: '{}' to '{}' hold earlier damage, and are kept instead", path,
               CopyName(path, 1), CopyName(path, kMostCopies));
}

}  // namespace orvalin

/*
 * Judges an address by its text alone, cutting it into scheme, authority and host before it checks
 * each part.
 */
#include "engine/io/Device.hpp"

#include "engine/core/LetterCase.hpp"

namespace orvalin {

bool Device::IsWebAddress(std::string_view url) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t schemeLength = url.find(kSeparator);
    if (schemeLength == std::string_view::npos) return false;

    const std::string scheme = ToLower(std::string(url.substr(0, schemeLength)));
    const std::string_view rest = url.substr(schemeLength + kSeparator.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    const auto isVisible = [](unsigned char byte) { return byte > ' ' && byte != 0x7F; };
    return (scheme == "http" || scheme == "https") && !host.empty() && !host.starts_with(':') &&
           std::all_of(rest.begin(), rest.end(), isVisible);
}

}  // namespace orvalin

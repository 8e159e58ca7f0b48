/*
 * Builds the requests that the other services send, and offers an awaitable fetch that yields just
 * the text. JsonPost and FormPost differ in body and content type and share Post; FormPost passes
 * names and values through UrlEncode so that they can't break up the form. WithPort works on the
 * address text alone and contacts nothing.
 */
#include "services/web/Requests.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace orvalin::services {
namespace {

// The characters that RFC 3986 leaves unencoded. Spelling out the ranges keeps the result
// independent of the locale.
bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '_' || letter == '.' || letter == '~';
}

WebRequest Post(std::string url, std::string body, std::string contentType) {
    return {.Url = std::move(url),
            .Method = "POST",
            .Headers = {{"Content-Type", std::move(contentType)}},
            .Body = std::move(body)};
}

}  // namespace

// Replaces the port or adds one, keeping the scheme and path: "host:80/a" with port 8080 becomes
// "host:8080/a", and "host/a" gives the same.
std::string WithPort(const std::string& address, int port) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t scheme = address.find(kSchemeEnd);
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    // Without a slash, find returns npos, which min turns into the end of the address.
    const std::size_t end = std::min(address.find('/', start), address.size());
    const std::string_view authority = std::string_view(address).substr(start, end - start);

    // A colon inside the brackets of an IPv6 address, or before the "@" of a user's name, starts no port.
    const std::size_t mark = authority.find_last_of(":]@");
    // In "[::1]" the last mark is the bracket, so there is no port; in "[::1]:80" it is the colon.
    const bool hasPort = mark != std::string_view::npos && authority[mark] == ':';
    return fmt::format("{}:{}{}", address.substr(0, hasPort ? start + mark : end), port, address.substr(end));
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            encoded += letter;
        } else {
            // The cast matters where char is signed: the byte C3 would otherwise be negative and
            // print with a minus sign. A space becomes "%20", not "+".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

WebRequest JsonPost(std::string url, std::string body) {
    return Post(std::move(url), std::move(body), "application/json");
}

WebRequest FormPost(std::string url, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Tests the body and not an index, so the first pair gets no leading "&".
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

Routine GetTextAsync(WebRequest request, std::string& text) {
    WebReply reply;
    co_await Fetch(std::move(request), reply);
    // Throws into the awaiting routine and leaves `text` untouched, so a caller that must go on
    // after a failure should await Fetch itself. `text` must outlive this routine.
    if (reply.IsFailure()) throw std::runtime_error(reply.ErrorText());
    text = std::move(reply.Body);
}

}  // namespace orvalin::services

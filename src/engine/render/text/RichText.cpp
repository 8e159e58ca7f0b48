/*
 * Splits marked text in one pass, consuming the input link by link, so that the spans in the plain
 * text and the addresses share their indices.
 */
#include "engine/render/text/RichText.hpp"

namespace orvalin {

RichText RichText::Parse(std::string_view marked) {
    constexpr std::string_view kOpen = "<link=\"";
    constexpr std::string_view kAddressEnd = "\">";
    constexpr std::string_view kClose = "</link>";

    RichText text;
    while (true) {
        const std::size_t open = marked.find(kOpen);
        const std::size_t addressEnd = open == marked.npos ? open : marked.find(kAddressEnd, open + kOpen.size());
        // A search that starts at npos finds nothing, so a missing opening or address end also
        // ends the loop below.
        const std::size_t close = marked.find(kClose, addressEnd);
        if (close == marked.npos) break;

        const std::size_t address = open + kOpen.size();
        const std::size_t words = addressEnd + kAddressEnd.size();
        text.Plain += marked.substr(0, open);
        // Offsets are bytes of the plain text, so this must run before the words are appended.
        text.Links.push_back({text.Plain.size(), text.Plain.size() + close - words});
        text.Plain += marked.substr(words, close - words);
        text.Addresses.emplace_back(marked.substr(address, addressEnd - address));
        marked.remove_prefix(close + kClose.size());
    }
    text.Plain += marked;
    return text;
}

}  // namespace orvalin

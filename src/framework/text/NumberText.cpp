/*
 * Groups the digits of whole numbers by thousands, with the separator chosen by language. The
 * shorter forms build on the two-argument one.
 */
#include "framework/text/NumberText.hpp"

#include "framework/text/LocalizationSource.hpp"

namespace orvalin::framework {
namespace {

char ThousandsSeparator(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Dutch:
        case SystemLanguage::Spanish:
        case SystemLanguage::Italian:
        case SystemLanguage::Portuguese:
        case SystemLanguage::Indonesian:
        case SystemLanguage::Vietnamese: return '.';
        // A plain space, which the digit glyphs include; these labels never wrap.
        case SystemLanguage::French:
        case SystemLanguage::Russian: return ' ';
        default: return ',';
    }
}

}  // namespace

std::string NumberText(std::int64_t value, SystemLanguage language) {
    std::string text = std::to_string(value);
    const std::ptrdiff_t firstDigit = value < 0 ? 1 : 0;
    const char separator = ThousandsSeparator(language);
    // Goes from right to left, so an insertion never shifts the places still to come: 1234567 is
    // cut at 4 and then at 1. The sign is no digit: for -123 the first place is 1, which is not
    // past `firstDigit`, so it stays whole.
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(text.begin() + place, separator);
    return text;
}

std::string NumberText(std::int64_t value) {
    const LocalizationSource* source = LocalizationSource::Current();
    return NumberText(value, source ? source->PlayerLanguage() : SystemLanguage::English);
}

std::string CountText(std::int64_t count) {
    return "x" + NumberText(count);
}

}  // namespace orvalin::framework

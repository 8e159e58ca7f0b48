/*
 * Makes pictures from two sources: a text file in which a title line is followed by rows of
 * letters, and numbers put together from a built-in set of digits. Both end as a Sketch drawn
 * through Stamp, paired with a description.
 */
#include "stagegen/Pictures.hpp"

#include <fmt/format.h>

#include <sstream>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"

namespace orvalin::stagegen {
namespace {

// Stamp looks up the symbols among these with value(), so each one added here must be known to it.
constexpr std::string_view kLetters = ".123456789bdpq^oS*";

/// Ten digits of three by five cells.
constexpr std::string_view kDigits[] = {
    "d3b d3. 33b 33b 3.3 333 d33 333 d3b d3b", "3.3 .3. ..3 ..3 3.3 3.. 3.. ..3 3.3 3.3",
    "3.3 .3. d3p .33 q33 33b 33b .dp 333 q33", "3.3 .3. 3.. ..3 ..3 ..3 3.3 .3. 3.3 ..3",
    "q3p 333 333 33p ..3 33p q3p .3. q3p 33p",
};
// Three columns and a blank: digit 7 starts at column 28 of each string.
constexpr int kDigitPitch = 4;

}  // namespace

std::vector<Picture> ReadPictures(const std::filesystem::path& file) {
    std::vector<Picture> pictures;
    std::istringstream lines(content::ReadText(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("> ")) {
            pictures.push_back({line.substr(2), Sketch(0)});
        } else if (!pictures.empty() && line.size() == content::kColumns &&
                   line.find_first_not_of(kLetters) == line.npos) {
            // Rows are read from the top down, so each new one goes in at the bottom and pushes
            // the earlier ones up.
            pictures.back().Drawing.AddRowsBelow(1);
            pictures.back().Drawing.Stamp(0, 0, {line}, 3);
        } else {
            throw content::ContentError(file, number, fmt::format("expected \"> TITLE\" or 11 of \"{}\"", kLetters));
        }
    }
    return pictures;
}

Picture DrawNumber(int number, Dice& dice) {
    Sketch sketch(9);
    int x = 0;
    // Stage 50 reads "050", and 1050 would too, though the description keeps the full number. The
    // digits start at columns 0, 4 and 8 and fill rows 2 to 6, leaving rows 1 and 7 blank.
    for (const char digit : fmt::format("{:03}", number % 1000)) {
        std::vector<std::string_view> rows;
        for (const std::string_view row : kDigits) rows.push_back(row.substr((digit - '0') * kDigitPitch, 3));
        sketch.Stamp(x, 2, rows, 3);
        x += kDigitPitch;
    }
    sketch.Stamp(0, sketch.Top(), {dice.Pick({"^.^.^.^.^.^", "q555555555p", ".o.o.o.o.o.", "55.55555.55"})}, 5);
    sketch.Stamp(0, 0, {dice.Pick({".o.o.o.o.o.", "..q11111p..", "^.^.....^.^", "11p.....q11"})}, 1);
    return {fmt::format("A milestone: {}.", number), sketch};
}

}  // namespace orvalin::stagegen

#include "content/maps/MapReader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <sstream>

#include "content/common/ContentError.hpp"

namespace orvalin::content {
namespace {

using Words = std::vector<std::string>;

// Bounds how far a row number can make the map grow.
constexpr int kHighestRow = 999;

class Reader {
public:
    Reader(const std::string& file, MapUse use) : _map{.File = file, .Use = use} {
        // A stage whose text starts at a lower row still gets the screen's full height, with the
        // upper rows empty. An endless block has only the rows that its text calls for.
        if (use == MapUse::Stage) _map.Rows.resize(kTopRow + 1);
    }

    Map Read(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++_line;
            std::istringstream stream(line);
            // Splitting at white space ignores indentation and the carriage return of a Windows
            // line ending. Blank lines are skipped but have been counted, so the line numbers stay
            // right.
            const Words words(std::istream_iterator<std::string>(stream), {});
            if (words.empty()) continue;
            if (words[0].starts_with('#')) {
                // Taken from the line instead of the words, to keep the note's spacing.
                _map.Notes.push_back(line.substr(line.find('#') + 1));
            } else if (words.size() > 1 && words[1] == "|") {
                // The bar must be a word of its own: "12|" would be read as a setting and refused.
                ReadRow(words);
            } else {
                ReadSetting(words);
            }
        }
        // Moves the map out, so a Reader serves for one text only.
        return std::move(_map);
    }

private:
    void ReadSetting(const Words& words) {
        const bool stage = _map.Use == MapUse::Stage;
        const std::string& key = words[0];
        if (!_settings.insert(key).second) Refuse(fmt::format("\"{}\" is given twice", key));

        // The number of words is part of each match, so a setting with too few or too many ends at
        // the message that shows the expected forms.
        if (stage && key == "balls" && words.size() == 2) {
            _map.Balls = {Number(words[1]), 0, _line};
        } else if (stage && key == "stars" && words.size() == 3) {
            _map.Stars = {Number(words[1]), Number(words[2]), _line};
        } else if (stage && key == "coin" && words.size() == 2 && (words[1] == "yes" || words[1] == "no")) {
            _map.Coin = words[1] == "yes";
        } else if (!stage && key == "turns" && words.size() == 3) {
            _map.Turns = {Number(words[1]), Number(words[2]), _line};
        } else {
            Refuse(stage ? R"(expected "balls N", "stars TWO THREE", "coin yes", "coin no" or "ROW | CELLS")"
                         : R"(expected "turns FIRST LAST" or "ROW | CELLS")");
        }
    }

    void ReadRow(const Words& words) {
        const int row = Number(words[0]);
        if (row < 0 || row > kHighestRow) Refuse(fmt::format("rows are numbered from 0 to {}", kHighestRow));
        // After row 12 only row 11 may follow, which rules out gaps and repeats. The text may stop
        // before row 0; the rows below then stay empty.
        if (_lastRow && row != *_lastRow - 1) Refuse(fmt::format("row {} cannot follow row {}", row, *_lastRow));
        _lastRow = row;

        const std::span cells = std::span(words).subspan(2);
        if (cells.size() != kColumns) Refuse(fmt::format("the row is {} columns wide, not {}", cells.size(), kColumns));
        // Only the first row read can enlarge the map, as later ones are lower. The maximum keeps
        // a stage from shrinking below the screen.
        _map.Rows.resize(std::max(_map.Height(), row + 1));
        _map.Rows[row].Line = _line;
        for (int column = 0; column < kColumns; ++column) _map.At(column, row) = ReadCell(cells[column]);
    }

    /// A cell is a symbol, then hit points, then "@" and an object index.
    Cell ReadCell(std::string_view word) const {
        Cell cell;
        // The index is cut off first, or its digits would be taken for the hit points.
        if (const std::size_t at = word.find('@'); at != word.npos) {
            cell.ObjectIndex = Number(word.substr(at + 1));
            word = word.substr(0, at);
        }

        // Finds where the digits at the end begin. If "s" is a symbol, "s15" splits into "s" and
        // 15. For a word of digits alone npos + 1 wraps to 0, which leaves an empty symbol.
        const std::size_t digits = word.find_last_not_of("0123456789") + 1;
        const std::optional<Kind> kind = KindOfSymbol(word.substr(0, digits));
        const bool numbered = digits < word.size();
        // Empty and covered cells take no hit points.
        if (!kind || (numbered && !IsPlaced(*kind))) Refuse(fmt::format("unknown brick \"{}\"", word));
        if (!numbered && IsObjective(*kind)) Refuse(fmt::format("\"{}\" needs its hit points", word));
        cell.What = *kind;
        if (numbered) cell.HitPoints = Number(word.substr(digits));
        return cell;
    }

    int Number(std::string_view word) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12x" is refused, as are an empty word and a value
        // too large for int. A minus sign is accepted, which leaves ranges to the callers and to
        // CheckMap.
        if (error != std::errc() || end != word.data() + word.size())
            Refuse(fmt::format("\"{}\" is not a number", word));
        return value;
    }

    [[noreturn]] void Refuse(const std::string& reason) const { throw ContentError(_map.File, _line, reason); }

    Map _map;
    int _line = 0;
    std::optional<int> _lastRow;
    std::set<std::string> _settings;
};

}  // namespace

Map ParseMap(std::string_view text, const std::string& file, MapUse use) {
    return Reader(file, use).Read(text);
}

}  // namespace orvalin::content

/*
 * Reads the brick and colour tables from TOML into the collections that the game data uses. Four
 * readers go over the same brick rows, each taking its own part: the behaviour, the map symbol,
 * the help entry or the look. Only ReadBricks checks which keys a row may have, so the others lean
 * on it having run over the same file. Bad input ends in a refusal that names the key at fault.
 */
#include "content/tables/BrickTable.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "content/tables/TableRows.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Scoring.hpp"
#include "data/tables/BrickBehaviour.hpp"
#include "engine/core/Color.hpp"

namespace orvalin::content {

namespace {

/// The value of the behaviour that the key names.
template <typename Behaviour, std::size_t kCount>
int ReadBehaviour(const TomlTable& source, std::string_view key,
                  const data::BehaviourWord<Behaviour> (&words)[kCount]) {
    // The names keep the order of the words, so the index that Choice returns also picks the
    // matching behaviour.
    std::array<std::string_view, kCount> names;
    std::ranges::transform(words, names.begin(), &data::BehaviourWord<Behaviour>::Word);
    return static_cast<int>(words[source.Choice(key, names)].What);
}

// Packs the size into one number, columns in the tens and rows in the units: "2x3" gives 23. Sides
// run from 1 to 9, so each fits one digit. ReadBrickLooks takes the number apart again, so
// kSingleCell has to follow the same form.
int ReadFootprint(const TomlTable& source) {
    if (!source.Has("size")) return data::BlockData::kSingleCell;
    const std::string size = source.String("size");
    const auto isSide = [](char digit) { return digit >= '1' && digit <= '9'; };
    if (size.size() != 3 || !isSide(size[0]) || size[1] != 'x' || !isSide(size[2])) {
        source.Refuse("size", "'size' must be columns by rows, as in \"2x3\"");
    }
    return (size[0] - '0') * 10 + (size[2] - '0');
}

// Gives 0 for a brick that is no item, which includes one with an action. An action is stored in a
// field of its own by ReadBricks.
int ReadItemType(const TomlTable& source) {
    // Each Has counts as 0 or 1, so a sum above 1 means that two of the keys are present.
    if (source.Has("item") + source.Has("extra_balls") + source.Has("action") > 1) {
        source.Refuse("id", "a brick has only one of 'item', 'extra_balls' and 'action'");
    }
    if (source.Has("item")) return ReadBehaviour(source, "item", data::kBrickItemWords);
    if (!source.Has("extra_balls")) return 0;
    // The ball counts map onto consecutive constants: 3 balls give more = 2 and so
    // BrickItemTypeExtraBall1 + 2. The constants from ExtraBall1 to ExtraBall5 must stay without
    // gaps.
    const int more = source.Int("extra_balls", 1) - 1;
    if (more > Constant::BrickItemTypeExtraBall5 - Constant::BrickItemTypeExtraBall1) {
        source.Refuse("extra_balls", "a brick gives at most five balls");
    }
    return Constant::BrickItemTypeExtraBall1 + more;
}

data::PackedColor ParseColor(const TomlTable& source, const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The number must end exactly at the end of the text. Otherwise "#12A9ZZ" would pass as 12A9,
    // since from_chars stops quietly at the first letter that is no hex digit.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        source.Refuse("levels", fmt::format("\"{}\" is not a colour like \"#12A98C\"", text));
    }
    // The shift binds tighter than the mask. "#12A98C" gives 0x12, 0xA9 and 0x8C, each divided by
    // 255 to lie from 0 to 1.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

}  // namespace

data::BlockDataCollection ReadBricks(const std::filesystem::path& file) {
    data::BlockDataCollection table;
    for (const TomlTable& source : LoadRows(file, "brick")) {
        // "symbol", "help" and "look" are not used here but by the other readers of this file. A
        // new brick key has to be added to this list, whichever reader wants it.
        source.AllowOnly({"id", "size", "tinted", "action", "item", "extra_balls", "symbol", "help", "look"});
        data::BlockData& brick = AppendRow(table, source);
        brick.IsEnable = true;
        brick.ResourcePath = "Bricks/" + brick.ID;
        brick.PreviewPath = "BrickPreviews/" + brick.ID;
        brick.IsColorize = source.Has("tinted") && source.Bool("tinted");
        brick.BigTypeInt = ReadFootprint(source);
        brick.ItemTypeInt = ReadItemType(source);
        brick.ActionTypeInt = source.Has("action") ? ReadBehaviour(source, "action", data::kBrickActionWords) : 0;
        // Stays below the assignments because it judges the finished row. ReadBrickSymbols also
        // takes the first row for the plain brick, so the two must agree.
        if (brick.DataIndex == 0 && (brick.IsBig() || brick.IsItem() || brick.ActionTypeInt != 0)) {
            source.Refuse("id", "the first row must be the plain brick");
        }
    }
    return table;
}

std::vector<BrickSymbol> ReadBrickSymbols(const std::filesystem::path& file) {
    std::vector<BrickSymbol> symbols;
    // Kept in a variable because the loop recognises the plain brick by comparing addresses with
    // the first row.
    const std::vector<TomlTable> rows = LoadRows(file, "brick");
    for (const TomlTable& source : rows) {
        const bool isPlain = &source == &rows.front();
        if (isPlain && source.Has("symbol")) source.Refuse("symbol", "the plain brick is written as its hit points");
        // A kind without a symbol cannot be placed in a map, so it is left out and its ID need not
        // have the form checked below.
        if (!isPlain && !source.Has("symbol")) continue;
        const std::string id = source.String("id");
        int number = 0;
        const char* end = id.data() + id.size();
        // Parses what follows "BLK" as a decimal number, so "BLK013" gives 13. The whole tail must
        // be used up, which refuses "BLK01x".
        if (id.size() != 6 || !id.starts_with("BLK") || std::from_chars(id.data() + 3, end, number).ptr != end) {
            source.Refuse("id", "a brick in a map needs an ID like \"BLK013\"");
        }
        std::string symbol = isPlain ? "" : source.String("symbol");
        // A map cell is one word: the symbol, the digits of its hit points, then "@" and an object index.
        const auto isWordLetter = [](char letter) { return letter > ' ' && letter <= '~' && letter != '@'; };
        // Hit points follow the symbol directly. With a symbol "A1", a brick of 20 points would be
        // written "A120" and could not be told from "A" with 120. Digits before the last letter do
        // no harm. The cast is needed because isdigit is undefined for negative char values.
        const bool endsInDigit = !symbol.empty() && std::isdigit(static_cast<unsigned char>(symbol.back()));
        if (!std::ranges::all_of(symbol, isWordLetter) || endsInDigit || symbol == "." || symbol == "=") {
            source.Refuse("symbol", fmt::format("\"{}\" cannot stand in a map", symbol));
        }
        if (std::ranges::find(symbols, symbol, &BrickSymbol::Symbol) != symbols.end()) {
            source.Refuse("symbol", fmt::format("the symbol \"{}\" is used twice", symbol));
        }
        symbols.push_back({number, std::move(symbol)});
    }
    return symbols;
}

// Works in two passes: it gathers the rows that have a help, then sorts them by list and place and
// appends them. The indices that AppendRow hands out thus follow the order of display, not that of
// the file.
data::BrickHelpDataCollection ReadBrickHelp(const std::filesystem::path& file) {
    constexpr std::string_view kLists[] = {"solid", "items"};
    struct Line {
        int List, Place;
        // Points into `rows`, which must therefore outlive the lines and stay unchanged.
        const TomlTable* Source;
    };
    const std::vector<TomlTable> rows = LoadRows(file, "brick");
    std::vector<Line> lines;
    for (const TomlTable& source : rows) {
        if (!source.Has("help")) continue;
        const TomlTable help = source.Table("help");
        help.AllowOnly({"list", "place"});
        const Line line{help.Choice("list", kLists), help.Int("place", 1), &source};
        // No two lines may share a list and a place, so the sort below has no ties. Gaps are fine:
        // places 1 and 5 simply come one after the other.
        if (std::ranges::any_of(
                lines, [&](const Line& other) { return other.List == line.List && other.Place == line.Place; })) {
            source.Refuse("help",
                          fmt::format("another kind has place {} in the list '{}'", line.Place, kLists[line.List]));
        }
        lines.push_back(line);
    }
    std::ranges::sort(lines, {}, [](const Line& line) { return std::pair(line.List, line.Place); });

    data::BrickHelpDataCollection table;
    // ListInt is the index in kLists: 0 for "solid", 1 for "items".
    for (const Line& line : lines) AppendRow(table, *line.Source).ListInt = line.List;
    return table;
}

data::BrickLookDataCollection ReadBrickLooks(const std::filesystem::path& file) {
    using Look = data::BrickLookData;
    // In the order of BrickLookData::Form and BrickLookData::Motion.
    constexpr std::string_view kForms[] = {"square", "corner", "diamond", "round", "big",         "anchor",
                                           "steel",  "bomb",   "holder",  "item",  "extra-balls", "collectible"};
    // Stops the build when a form is added without its name. It compares only the count, so names
    // in the wrong order would go unnoticed.
    static_assert(std::size(kForms) == Look::Collectible + 1);
    constexpr std::string_view kMotions[] = {"still", "swirl"};
    // Checks that the colour can be parsed but keeps it as text, unlike ParseColor, which stores
    // the channels.
    const auto readColor = [](const TomlTable& look, std::string_view key) {
        std::string text = look.String(key);
        if (!Color::Parse(text)) look.Refuse(key, fmt::format("\"{}\" is not a colour like \"#12A98C\"", text));
        return text;
    };

    data::BrickLookDataCollection table;
    for (const TomlTable& source : LoadRows(file, "brick")) {
        const TomlTable look = source.Table("look");
        look.AllowOnly({"form", "tint", "number_tint", "picture", "font_size", "shield", "motion"});
        Look& row = AppendRow(table, source);
        // Must be set before the first call of `needs`, which reads it through the reference to
        // the row.
        row.FormInt = look.Choice("form", kForms);
        // Each form draws only what it needs, and needs all of that.
        const auto needs = [&](std::string_view key, std::initializer_list<int> forms) {
            const bool isNeeded = std::ranges::find(forms, row.FormInt) != forms.end();
            // Refuses both ways: a 'big' look without "font_size" and a 'steel' look with "tint".
            // A missing key cannot be pointed at, so that refusal names "form" instead. The result
            // tells the caller whether to read the key.
            if (isNeeded != look.Has(key)) {
                look.Refuse(isNeeded ? "form" : key, fmt::format("a look of form '{}' {} '{}'", kForms[row.FormInt],
                                                                 isNeeded ? "needs" : "has no", key));
            }
            return isNeeded;
        };
        if (needs("tint", {Look::Square, Look::Holder, Look::Collectible})) row.Tint = readColor(look, "tint");
        // Not tied to a form: any look may set it, and the number is white otherwise.
        row.NumberTint = look.Has("number_tint") ? readColor(look, "number_tint") : "#FFFFFF";
        if (needs("picture", {Look::Corner, Look::Bomb, Look::Holder, Look::Item, Look::Collectible})) {
            row.Picture = look.String("picture");
        }
        if (needs("font_size", {Look::Big})) row.FontSize = static_cast<float>(look.Int("font_size", 1));
        row.HasShield = look.Has("shield") && look.Bool("shield");
        row.MotionInt = look.Has("motion") ? look.Choice("motion", kMotions) : Look::Still;
        // The size belongs to the brick, not to its look, so it is read from the outer row. 23
        // splits into 2 columns and 3 rows.
        const int footprint = ReadFootprint(source);
        row.Columns = footprint / 10;
        row.Rows = footprint % 10;
        if (row.FormInt == Look::ExtraBalls) {
            if (!source.Has("extra_balls")) look.Refuse("form", "a look of form 'extra-balls' needs 'extra_balls'");
            // "extra_balls" of 3 gives the caption "+3".
            row.Caption = fmt::format("+{}", source.Int("extra_balls", 1));
        }
    }
    return table;
}

data::BlockColorDataCollection ReadBrickColors(const std::filesystem::path& file) {
    const std::vector<TomlTable> groups = LoadRows(file, "group");
    data::BlockColorDataCollection table;
    // One row per group and one column per level; the loops below fill every cell.
    table.IndicesByGroupIdx = {static_cast<int>(groups.size()), Constant::GroupColorElementCount};
    for (int group = 0; group < std::ssize(groups); ++group) {
        const TomlTable& source = groups[group];
        source.AllowOnly({"id", "levels"});
        // The reference points into GroupIDs and is good only until the next group is added, so it
        // is used within this pass alone.
        const std::string& groupID = table.GroupIDs.emplace_back(source.String("id"));
        if (!table.GroupDataDict.try_emplace(groupID).second)
            source.Refuse("id", "the ID " + groupID + " is used twice");

        const std::vector<std::string> levels = source.Strings("levels");
        // Checked before the inner loop, which indexes `levels` by the constant and not by its
        // size.
        if (levels.size() != Constant::GroupColorElementCount) source.Refuse("levels", "a group has five colours");
        for (int level = 0; level < Constant::GroupColorElementCount; ++level) {
            // Runs on across the groups. With five levels, group 1, level 2 gets index 7 and the
            // ID "BKC008", as the IDs count from 1.
            const int index = static_cast<int>(table.DataArray.size());
            const data::PackedColor color = ParseColor(source, levels[level]);
            table.DataArray.push_back({index, level, fmt::format("BKC{:03}", index + 1), groupID, color, color});
            table.IndicesByGroupIdx(group, level) = index;
        }
    }
    return table;
}

}  // namespace orvalin::content

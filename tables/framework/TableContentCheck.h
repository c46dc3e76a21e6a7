#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace NuroGame {

// One thing wrong with the table sources. `row` counts from 1 in the source file (0: the table as a
// whole); `key` and `field` are empty where the problem is not about one row or one field.
struct TableProblem {
    std::string table;
    int row = 0;
    std::string key;
    std::string field;
    std::string message;

    // "Table row 3 (key 12), field Name: message"
    std::string Text() const;
};

// The cross-table rules that keep the authored tables sound, over a folder of table sources
// (<Table>.json, as tablepack reads them): every registered table has a source, every row reads as its
// row class, no key is used twice, and the ids that rows name exist where the game follows them (drop
// groups in both drop-group tables, pools and their entries, maps, rooms, themes, titles, transitions,
// scrolls and their default materials, room layouts whose doors agree, no pool that reaches itself).
// The rows are the game's data; later content extends these rules.
class TableContentCheck {
public:
    // Every problem found, in a stable order (tables by name, then the rules in turn); empty when sound.
    static std::vector<TableProblem> Check(const std::filesystem::path &sources);

    // The shipped game's rule on top of Check: a table that a feature of play reads has rows, since an empty
    // one leaves that feature built and inert. The tables that nothing in play looks up may stay empty
    // (UnreadTables). Each empty read table is one problem; a source that is missing or not a list of rows is
    // Check's to report.
    static std::vector<TableProblem> Unfilled(const std::filesystem::path &sources);
    // The tables that nothing in play looks up: the tables kept only for their row shape, and the weapon-box
    // tiers, which only a reward box without its prepared reward list would draw (every box placed has one).
    static const std::vector<std::string> &UnreadTables();
};

} // namespace NuroGame

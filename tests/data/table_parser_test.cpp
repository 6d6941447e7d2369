// The table text format: line layout, column matching, cell conversion by
// field type, failures with their place, list cells and the raw grid.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/table_parser.h"
#include "data/table_util.h"
#include "tables_fixture.h"

namespace qv::game::test {
namespace {

// Feeds short table texts to the parser and compares the resulting rows, errors and log lines.
// Probe has a field for each kind of cell under test, and Tint with its member list stands for
// enum columns. oneCell wraps a single cell into a full table for the conversion and rejection
// cases, while the layout tests write out their own texts. ParseValue either returns rows, returns
// nothing when the text is no table, or throws TableError for a bad cell; the last tests cover the
// untyped grid and the bar-separated lists.
enum class Tint : int { Red = 0, Green = 1, Blue = 7 };
// The values leave gaps on purpose of the cases below: 3 has no name here, yet a numeric cell of 3
// is accepted.
constexpr std::array<EnumMember, 3> kTints = {{{"Red", 0}, {"Green", 1}, {"Blue", 7}}};
// The argument only selects this overload for the enum type; its value is not read. The info is
// static because a reference to it is returned.
const EnumInfo& tableEnumInfo(Tint) {
    static const EnumInfo info{"Tint", kTints};
    return info;
}

struct Probe {
    int Count = 0;
    std::uint8_t Small = 0;
    float Ratio = 0;
    double Exact = 0;
    std::string Label;
    Tint Colour = Tint::Red;
    // Even the cell "1" is refused for this field, with "flag" as the wanted type.
    bool Flag = false;
    int Keep = 42;  // a constructor default that empty cells must leave alone

    static const TableFields<Probe>& Fields() {
        static const auto fields = TableFields<Probe>()
                                       .field("Count", &Probe::Count)
                                       .field("Small", &Probe::Small)
                                       .field("Ratio", &Probe::Ratio)
                                       .field("Exact", &Probe::Exact)
                                       .field("Label", &Probe::Label)
                                       .field("Colour", &Probe::Colour)
                                       .field("Flag", &Probe::Flag)
                                       .field("Keep", &Probe::Keep);
        return fields;
    }
};

// One row of one column.
std::string oneCell(const std::string& field, const std::string& cell) {
    // The cell always lands in row 3, column 1, since the caption and name lines are rows 1 and 2.
    return "captions\n" + field + "\n" + cell + "\n";
}

TEST(TableParser, ConvertsEachCellByItsFieldType) {
    struct Case {
        const char* field;
        const char* cell;
        std::function<bool(const Probe&)> holds;
    };
    // An int cell may be written as a decimal if it is whole or very nearly so: 3.0000001 gives 3,
    // while 2.5 is rejected in the next test. Closed outer quotes are removed and doubled ones
    // become one, so "a""b" gives a"b. A cell of just two quotes gives one quote character, not
    // empty text, and an unclosed quote stays as written.
    const Case cases[] = {
        {"Count", "-7", [](const Probe& p) { return p.Count == -7; }},
        {"Count", " 12 ", [](const Probe& p) { return p.Count == 12; }},
        {"Count", "3.0", [](const Probe& p) { return p.Count == 3; }},
        {"Count", "1e3", [](const Probe& p) { return p.Count == 1000; }},
        {"Count", "3.0000001", [](const Probe& p) { return p.Count == 3; }},
        {"Small", "255", [](const Probe& p) { return p.Small == 255; }},
        {"Ratio", "0.5", [](const Probe& p) { return p.Ratio == 0.5f; }},
        {"Ratio", "-2e-3", [](const Probe& p) { return p.Ratio == -2e-3f; }},
        {"Exact", "2.25", [](const Probe& p) { return p.Exact == 2.25; }},
        {"Label", "plain text", [](const Probe& p) { return p.Label == "plain text"; }},
        {"Label", "\"a\"\"b\"", [](const Probe& p) { return p.Label == "a\"b"; }},
        {"Label", "\"\"", [](const Probe& p) { return p.Label == "\""; }},
        {"Label", "\"x\"", [](const Probe& p) { return p.Label == "x"; }},
        {"Label", "\"open", [](const Probe& p) { return p.Label == "\"open"; }},
        {"Colour", "Blue", [](const Probe& p) { return p.Colour == Tint::Blue; }},
        {"Colour", "1", [](const Probe& p) { return p.Colour == Tint::Green; }},
        {"Colour", "3", [](const Probe& p) { return static_cast<int>(p.Colour) == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.cell);
        const auto rows = TableParser::ParseValue<Probe>(oneCell(c.field, c.cell));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_TRUE(c.holds(rows->front()));
        // No case has a Keep column, so the constructor's value must survive the parse.
        EXPECT_EQ(rows->front().Keep, 42);
    }
}

TEST(TableParser, RejectsCellsThatDoNotFitWithTheFieldsType) {
    LogLines log;
    struct Case {
        const char* field;
        const char* cell;
        const char* want;
    };
    // The numbers sit just outside or well past a limit: 3000000000 exceeds the int maximum of
    // 2147483647, and 256 and -1 lie on either side of uint8. Enum names are case-sensitive, so
    // "blue" does not match "Blue".
    const Case cases[] = {
        {"Count", "2.5", "int"},    {"Count", "abc", "int"},  {"Count", "3000000000", "int"},
        {"Small", "256", "uint8"},  {"Small", "-1", "uint8"}, {"Ratio", "1,5", "float"},
        {"Colour", "blue", "Tint"}, {"Flag", "1", "flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.cell);
        try {
            TableParser::ParseValue<Probe>(oneCell(c.field, c.cell));
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            EXPECT_EQ(error.info().row, 3);
            EXPECT_EQ(error.info().column, 1);
            EXPECT_EQ(error.info().field, c.field);
            EXPECT_EQ(error.info().want, c.want);
            EXPECT_EQ(error.info().got, c.cell);
        }
    }
}

TEST(TableParser, MatchesColumnsByNameAndLeavesMissingCellsAtTheirDefaults) {
    // An empty name (two tabs) is dropped before the columns are numbered; an
    // unknown column is ignored whatever it holds; short lines keep defaults,
    // extra cells are ignored.
    const auto rows = TableParser::ParseValue<Probe>(
        "captions\n"
        "Count\t\tUnknown\tLabel\tKeep\n"
        "1\tnot a number\tfirst\t5\n"
        "2\n"
        "3\t\t\t\t9\textra\tcells\n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].Count, 1);
    // Once the empty name is dropped, Label is column 3, so it takes the third cell of the line.
    EXPECT_EQ((*rows)[0].Label, "first");
    EXPECT_EQ((*rows)[0].Keep, 5);
    EXPECT_EQ((*rows)[1].Count, 2);
    EXPECT_EQ((*rows)[1].Label, "");
    // This line has one cell, so the columns after it are left untouched.
    EXPECT_EQ((*rows)[1].Keep, 42);
    EXPECT_EQ((*rows)[2].Count, 3);
    // Unlike names, empty row cells hold their place: the 9 is the fifth cell, beyond the last
    // column, and does not slide into Keep.
    EXPECT_EQ((*rows)[2].Keep, 42);  // column 4 is "Keep"; its cell here is empty
}

TEST(TableParser, SkipsBlankLinesAndCountsRowsWithoutThem) {
    LogLines log;
    const std::string text = "captions\r\n\r\nCount\r\n1\r\n\n\n2.5\r\n3\r\n";
    try {
        TableParser::ParseValue<Probe>(text);
        FAIL() << "no error";
    } catch (const TableError& error) {
        EXPECT_EQ(error.info().row, 4);   // blank lines are not counted...
        EXPECT_EQ(error.info().line, 7);  // ...but the file's own line is kept for people
        EXPECT_EQ(error.info().field, "Count");
    }
    EXPECT_TRUE(log.has("ParseError: Row=4 Column=1 Name=Count Want=int Get=2.5"));
    EXPECT_TRUE(log.has("表格文件行数错误："));

    // Nearly the same layout with a valid last cell, showing that the blank lines themselves are
    // no error.
    const auto rows = TableParser::ParseValue<Probe>("captions\r\n\r\nCount\r\n1\r\n\n\n2\r\n");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
}

TEST(TableParser, GivesNothingForTextsThatAreNoTable) {
    LogLines log;
    EXPECT_FALSE(TableParser::ParseValue<Probe>(""));
    EXPECT_TRUE(log.has("数据为空"));
    // Captions and names without a row are an error, not an empty table.
    EXPECT_FALSE(TableParser::ParseValue<Probe>("captions\nCount\n\n"));
    EXPECT_TRUE(log.has("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值："));
}

TEST(TableParser, ParseLineDropsEmptyCells) {
    // The trailing tab adds no cell either.
    EXPECT_EQ(TableParser::ParseLine("a\t\tb\t"), (std::vector<std::string>{"a", "b"}));
}

TEST(TableParser, GridKeepsRawCellsAndRejectsOverlongLines) {
    const auto grid = TableParser::ParseGrid(
        "captions\nkey\tEnglish\nhello\t\t\"\"Hi\"\"\nbye\tBye\n", "Localization");
    ASSERT_TRUE(grid);
    // Both counts exceed the filled area: the header has two names and there are two rows below
    // it.
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(grid->rows(), 4);
    // The arguments are column, then row, both from 0, and row 0 is the name line; the caption
    // line is not in the grid.
    EXPECT_EQ(grid->at(0, 0), "key");
    EXPECT_EQ(grid->at(0, 1), "hello");
    EXPECT_EQ(grid->at(1, 1), "\"Hi\"");  // the empty cell is dropped, so the text moves left
    EXPECT_EQ(grid->at(1, 2), "Bye");
    EXPECT_EQ(grid->at(0, 3), "");

    LogLines log;
    // Names without a row give nothing, whereas a row with three cells under a single name throws.
    EXPECT_FALSE(TableParser::ParseGrid("captions\nkey\n", "Short"));
    EXPECT_THROW(TableParser::ParseGrid("captions\nkey\na\tb\tc\n", "Wide"), TableError);
}

TEST(TableUtil, ListCellsKeepOneEntryPerBar) {
    // List cells do not throw on bad entries. An empty cell still yields one entry, and an empty,
    // unreadable or out-of-range number becomes 0, so later entries keep their positions: "1||x"
    // gives 1, 0, 0.
    EXPECT_EQ(TableUtil::IntArray(""), (std::vector<int>{0}));
    EXPECT_EQ(TableUtil::IntArray("1||x"), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(TableUtil::IntArray("7|-2|99999999999"), (std::vector<int>{7, -2, 0}));
    EXPECT_EQ(TableUtil::StringArray("a||b"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace qv::game::test

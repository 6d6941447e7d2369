#pragma once
// How a table row type shows its fields to the table parser: a list of the
// row's public fields by name, each with the converter of its type. A row
// type T declares
//     static const TableFields<T>& Fields();
// and builds the list once:
//     static const auto fields = TableFields<WeaponData>()
//         .field("Id", &WeaponData::Id)
//         .field("Name", &WeaponData::Name);
//
// Cell conversion by field type (the cell is never empty here: an empty cell
// leaves the field at its constructor value):
//   int        a whole number, or a decimal number within a millionth of its
//              whole part ("3.0" and "1e3" fit, "2.5" does not)
//   uint8      a whole number 0..255
//   float,     a decimal number, '.' as the decimal point, exponent allowed
//   double
//   text       every pair of double quotes becomes one; then a result longer
//              than 2 characters that starts and ends with a double quote
//              loses those two
//   enum       a member name in exact case, or an integer value
//   flag       (bool) and any field declared with unfilled(): only an empty cell
// Numbers ignore the locale and surrounding blanks.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv::game {

struct EnumMember {
    std::string_view name;
    int value;
};

// An enumeration used as a table field declares, in its own namespace,
//     const EnumInfo& tableEnumInfo(E);
// which the parser finds by argument lookup.
struct EnumInfo {
    std::string_view typeName;
    std::span<const EnumMember> members;
};

// The converters behind the fields. Each returns nullptr when the cell fits,
// else the reason it does not (a static text).
namespace table_cell {
const char* toInt(std::string_view cell, int& out);
const char* toByte(std::string_view cell, std::uint8_t& out);
const char* toFloat(std::string_view cell, float& out);
const char* toDouble(std::string_view cell, double& out);
void toText(std::string_view cell, std::string& out);
const char* toEnum(std::string_view cell, const EnumInfo& info, int& out);
}  // namespace table_cell

template <class T>
class TableFields {
  public:
    // Converts one non-empty cell into the row; nullptr when it fits, else why not.
    using Setter = std::function<const char*(T&, std::string_view)>;
    struct Field {
        std::string name;      // the column name that sets it, exact case
        std::string typeName;  // reported as "want" when a cell does not fit
        Setter set;
    };

    TableFields& field(std::string_view name, int T::*member) {
        return add(name, "int", [member](T& row, std::string_view cell) -> const char* {
            return table_cell::toInt(cell, row.*member);
        });
    }
    TableFields& field(std::string_view name, std::uint8_t T::*member) {
        return add(name, "uint8", [member](T& row, std::string_view cell) -> const char* {
            return table_cell::toByte(cell, row.*member);
        });
    }
    TableFields& field(std::string_view name, float T::*member) {
        return add(name, "float", [member](T& row, std::string_view cell) -> const char* {
            return table_cell::toFloat(cell, row.*member);
        });
    }
    TableFields& field(std::string_view name, double T::*member) {
        return add(name, "double", [member](T& row, std::string_view cell) -> const char* {
            return table_cell::toDouble(cell, row.*member);
        });
    }
    TableFields& field(std::string_view name, std::string T::*member) {
        return add(name, "text", [member](T& row, std::string_view cell) -> const char* {
            table_cell::toText(cell, row.*member);
            return nullptr;
        });
    }
    // A flag has no cell form: its column must stay empty.
    TableFields& field(std::string_view name, bool T::*) { return unfilled(name, "flag"); }
    template <class E>
    requires std::is_enum_v<E> TableFields& field(std::string_view name, E T::*member) {
        const EnumInfo& info = tableEnumInfo(E{});
        return add(name, std::string(info.typeName),
                   [member, &info](T& row, std::string_view cell) -> const char* {
                       int value = 0;
                       if (const char* why = table_cell::toEnum(cell, info, value)) return why;
                       row.*member = static_cast<E>(value);
                       return nullptr;
                   });
    }
    // A field of a type that no cell can fill (a list, an object): a column
    // may name it, but only with empty cells.
    TableFields& unfilled(std::string_view name, std::string_view typeName) {
        return add(name, typeName, [](T&, std::string_view) -> const char* {
            return "only an empty cell fits this field";
        });
    }

    // The field of that exact name, or null.
    const Field* find(std::string_view name) const {
        for (const Field& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<Field>& all() const { return fields_; }

  private:
    TableFields& add(std::string_view name, std::string_view typeName, Setter set) {
        fields_.push_back({std::string(name), std::string(typeName), std::move(set)});
        return *this;
    }

    std::vector<Field> fields_;
};

}  // namespace qv::game

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/values/Xbool.h"
#include "core/values/Xfloat.h"
#include "core/values/Xint.h"

namespace NuroGame {

enum class TableKeyKind { Int, Text, Float };
// What a field holds; the key field is Key whatever its type.
enum class TableFieldKind { Key, Text, Xint, Xfloat, Xbool, Enum };

// A value the override layer puts into a field (nothing clears it).
using TableFieldValue = std::variant<std::monostate, Xint, Xfloat, Xbool, std::string>;

struct TableFieldInfo {
    std::string name;
    TableFieldKind kind = TableFieldKind::Text;
    bool array = false;
};

// What the game knows about one registered table without knowing its row type: the override layer,
// the content check and the tools go through this.
struct TableInfo {
    std::string name;
    TableKeyKind keyKind = TableKeyKind::Int;
    std::vector<TableFieldInfo> fields;
    std::function<int()> count;
    // Int-keyed tables only: the row as GetData answers it (null when missing, after the miss message).
    std::function<std::shared_ptr<const void>(int)> getByInt;
    std::function<std::shared_ptr<void>(const void*)> copyRow;
    // Set field i of a row (an empty value clears it); setElement replaces one element of an array field
    // and throws std::out_of_range outside the array.
    std::function<void(void*, size_t, const TableFieldValue&)> setField;
    std::function<void(void*, size_t, int, const TableFieldValue&)> setElement;

    int FindField(std::string_view field) const;
};

class TableRegistry {
public:
    static bool Add(TableInfo info);
    static const TableInfo* Find(std::string_view name);
    // Every registered table, by name.
    static std::vector<const TableInfo*> All();
};

} // namespace NuroGame

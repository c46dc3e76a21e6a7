#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host::reflect {
class RecordInfo;
}

namespace NuroGame {

enum class TableKeyKind { Int, Text, Float };
// What a field holds; the key field is Key whatever its type.
enum class TableFieldKind { Key, Text, Xint, Xfloat, Xbool, Enum };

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
    // The row class's reflected field list, which the stream mapping, the overrides and the tools share.
    const host::reflect::RecordInfo *record = nullptr;
    std::function<int()> count;
    // Int-keyed tables only: the row as GetData answers it (null when missing, after the miss message).
    std::function<std::shared_ptr<const void>(int)> getByInt;
    // The row class's ReadAhead: reads the table now if it is not read yet and its asset is there and sound;
    // anything wrong is left for its first use to report, as if nothing had been read ahead.
    void (*readAhead)() = nullptr;
    // The packed asset of rows made by record->Create(), in this order (the row class's Encode).
    std::function<std::string(const std::vector<std::shared_ptr<void>> &)> encode;

    int FindField(std::string_view field) const;
    // "int", "text" or "float".
    std::string_view KeyTypeName() const;
};

class TableRegistry {
public:
    static bool Add(TableInfo info);
    static const TableInfo *Find(std::string_view name);
    // Every registered table, by name.
    static std::vector<const TableInfo *> All();
    // Every table is read in the quiet frames that follow, a few a frame, before the modes that read them on
    // their first frames (a fight reads some thirty) need them.
    static void ReadAllAhead();
};

} // namespace NuroGame

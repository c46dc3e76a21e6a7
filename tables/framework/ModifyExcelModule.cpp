/*
 * Applies overrides to table cells without touching the loaded rows. SetModifyList reads the named
 * override rows, copies each target row on its first patch and writes the parsed value into the
 * copy through reflection. GetModifyedData then answers those copies, and null where no override
 * stands. SetModifyList itself depends on that lookup, so old copies must be gone before the first
 * new patch is made.
 */
#include "tables/framework/ModifyExcelModule.h"

#include "base/registry/RootModule.h"
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"
#include "host/log/Log.h"
#include "host/reflect/RecordInfo.h"
#include "host/scene/World.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/framework/TableRegistry.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace NuroGame {

namespace {

// The casts to unsigned char are needed because std::isspace is undefined for negative char
// values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The whole text must be one number: " +12 " gives 12, while "12a", an empty text, or "3.5" for an
// int are refused. std::from_chars accepts neither blanks in front nor a plus sign, so both are
// removed first. It may already have written to out when this returns false.
template <class T> bool ParseNumber(std::string_view text, T &out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Case and outer blanks do not matter, but numbers do not count: " TRUE " is true and "1" is
// refused. Only the text is lowered, so the words compared must be in lower case.
bool ParseBool(std::string_view text, bool &out) {
    text = Trim(text);
    auto same = [&](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (same("true"))
        return out = true, true;
    if (same("false"))
        return out = false, true;
    return false;
}

[[noreturn]] void Fail(const std::string &message) {
    host::Log::Error(message);
    throw std::runtime_error(message);
}

} // namespace

ModifyExcelModule *ModifyExcelModule::Instance() {
    // Tools and benchmarks read tables without a world: there is no registry, so there are no overrides.
    if (!host::World::Current())
        return nullptr;
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ModifyExcelModule>() : nullptr;
}

void ModifyExcelModule::Init() {
    ModifyExcelData::GetKeys();
}

std::shared_ptr<const void> ModifyExcelModule::GetModifyedData(std::string_view table, int key) const {
    // Spares the building of a string key on each lookup as long as no override was ever set.
    if (exceldict.empty())
        return nullptr;
    auto it = exceldict.find(std::string(table));
    if (it == exceldict.end())
        return nullptr;
    auto row = it->second.find(key);
    // The caller shares ownership of the copy, so a row it still holds outlives the next
    // SetModifyList.
    return row == it->second.end() ? nullptr : row->second;
}

void ModifyExcelModule::SetModifyList(const std::vector<int> &ids) {
    // Cleared before any patch, because the row lookup below would otherwise answer an old patched
    // copy. The table entries themselves stay, with no rows in them.
    for (auto &[table, rows] : exceldict)
        rows.clear();
    for (int id : ids) {
        auto modify = ModifyExcelData::GetData(id);
        if (!modify)
            Fail("ModifyExcelData 没有 " + std::to_string(id));
        const std::string &tableName = modify->Data;
        const int key = modify->Key.Value();
        auto &copies = exceldict[tableName];
        const TableInfo *table = TableRegistry::Find(tableName);
        if (!table || !table->getByInt)
            Fail("ModifyExcelData " + std::to_string(id) + ": 没有整数主键的表格 " + tableName);
        // Overrides of the same row share one copy and add up: two patches of row 10 that name
        // different fields both show in it, and for the same cell the later one in the list wins.
        auto copy = copies.find(key);
        if (copy == copies.end()) {
            // No copy of this row yet, so the lookup answers the loaded row: every patch starts from it.
            auto loaded = table->getByInt(key);
            if (!loaded)
                Fail("ModifyExcelData " + std::to_string(id) + ": " + tableName + " 没有 " + std::to_string(key));
            copy = copies.emplace(key, table->record->Copy(loaded.get())).first;
        }
        const int fieldIndex = table->FindField(modify->Name);
        if (fieldIndex < 0)
            Fail("ModifyExcelData " + std::to_string(id) + ": " + tableName + " 没有字段 " + modify->Name);
        const TableFieldInfo &field = table->fields[fieldIndex];
        // One index serves both lists, so the table's fields and the record's reflected fields
        // must stand in the same order.
        const host::reflect::FieldInfo *reflected = table->record->Fields()[fieldIndex];
        const std::string &text = modify->Value;
        // The new value in the field's own C++ type (the element's, for arrays); empty clears the field.
        std::any value;
        // Fail does not return, so the code after a call of bad only sees a parsed value.
        auto bad = [&] {
            Fail("ModifyExcelData " + std::to_string(id) + ": " + tableName + "." + field.name + " 的值不对: " + text);
        };
        switch (field.kind) {
        case TableFieldKind::Xfloat: {
            float v = 0;
            if (!ParseNumber(text, v))
                bad();
            value = Xfloat(v);
            break;
        }
        case TableFieldKind::Xint: {
            int v = 0;
            if (!ParseNumber(text, v))
                bad();
            value = Xint(v);
            break;
        }
        case TableFieldKind::Xbool: {
            bool v = false;
            if (!ParseBool(text, v))
                bad();
            value = Xbool(v);
            break;
        }
        case TableFieldKind::Text:
            // An empty text is still a value here: it sets the field to "" and does not take the
            // clearing path. For the number and bool kinds it is an error.
            value = text;
            break;
        default:
            // The key and the enumeration cannot take a text: the field is cleared instead.
            host::Log::Error(tableName + "." + field.name + "不支持的类型");
            break;
        }
        void *row = copy->second.get();
        if (field.array) {
            const int index = modify->ArrayIndex.Value();
            const size_t count = reflected->Count(row);
            // An override can replace an element but not add one: an array of three takes indexes
            // 0 to 2. The negative test comes first, as the cast would turn -1 into a huge number.
            // For fields that are no arrays, ArrayIndex is not looked at.
            if (index < 0 || static_cast<size_t>(index) >= count)
                Fail("ModifyExcelData " + std::to_string(id) + ": " + tableName + "." + field.name +
                     " has no element " + std::to_string(index));
            reflected->SetElement(row, static_cast<size_t>(index), value);
        } else if (!value.has_value()) {
            // Clearing means taking the value that a newly created row has in this field. The
            // temporary row lives until the end of the statement, long enough for Set.
            reflected->Set(row, reflected->Get(table->record->Create().get()));
        } else {
            reflected->Set(row, value);
        }
    }
}

} // namespace NuroGame

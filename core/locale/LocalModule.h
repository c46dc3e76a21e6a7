#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <string>
#include <unordered_map>

namespace NuroGame {

// Turns a localisation key into the text for the device's language, from the language table. The language
// is read once per module life; a later change takes effect when the module is made again.
class LocalModule : public host::Component, public BaseModule {
public:
    enum class Column { English, Chinese, TraditionalChinese };

    static LocalModule *Instance();
    void Init() override;

    // The key's text in the chosen language, stored as it is (an empty text too); the key itself when the
    // table lacks it.
    std::string GetValue(const std::string &key) const;
    // As above, but the caller's fallback when the table lacks the key.
    std::string GetValue(const std::string &key, const std::string &fallback) const;
    // GetValue of the live module; the key or the fallback when no module can be had (no world, teardown).
    static std::string Local(const std::string &key);
    static std::string Local(const std::string &key, const std::string &fallback);

    // "Chinese" and "ChineseSimplified" read the simplified column, "ChineseTraditional" the traditional one,
    // every other language the English one.
    static Column ColumnFor(const std::string &systemLanguage);
    Column ChosenColumn() const { return column_; }

    std::unordered_map<std::string, std::string> dic;

private:
    Column column_ = Column::English;
};

} // namespace NuroGame

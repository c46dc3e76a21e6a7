#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

// Every picture, sound clip, sound key and armature that the game's content names: table rows, templates,
// scenes, armature data and maps. The art generator draws from this list and the content check verifies it, so both
// read the content the same way.
struct ContentRef {
    // SoundKey: a key a control plays through the sound table ("button_down"), not a clip.
    enum class Kind { Picture, Clip, Armature, SoundKey };
    Kind kind = Kind::Picture;
    std::string path;     // resource path without extension ("Image/Item/gold", "Armatures/weapon_Data"); a key
    std::string armature; // Armature: the armature named in the file (empty: any)
    std::string where;    // "CreatureData row 3 (6001) Icon", "Prefabs/ControlFrame.json", ...
    std::string table;    // the table the name came from, empty elsewhere
    std::string field;
    nlohmann::json row;        // the table row, for rules that draw from it
    int width = 0, height = 0; // map pieces: the rectangle's size in pixels
};

struct Content {
    std::vector<ContentRef> refs;
    std::vector<std::string> errors; // files that could not be read
    // Table rows by table name, as read (the generator derives looks from them).
    std::map<std::string, nlohmann::json> tables;

    std::vector<const ContentRef *> Of(ContentRef::Kind kind) const;
    const nlohmann::json &Rows(const std::string &table) const;
};

// assets: the folder holding tables/ and resources/.
Content ScanContent(const std::filesystem::path &assets);

// The data file path the game loads for an armature file as content names it ("Armatures/x" -> "Armatures/x_Data").
std::string ArmatureDataPath(const std::string &named);

} // namespace art

/*
 * Walks the content folder and collects every reference it recognises by prefix, field name or
 * component type into one flat list of refs. ScanContent runs four scans over the same Content:
 * tables, templates and scenes, armature data, then maps. The table scan also keeps the rows, and
 * the map scan joins them to learn which themes dress which map, so tables must come first. Files
 * that fail to load add a line to the shared errors list and the scan goes on. File lists are
 * sorted before reading, so the order of refs does not depend on the file system.
 */
#include "ContentRefs.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace art {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool StartsWith(const std::string &s, const char *prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is never searched.
    return s.rfind(prefix, 0) == 0;
}
bool EndsWith(const std::string &s, const std::string &suffix) {
    // The size test must come first: with a suffix longer than the string the unsigned subtraction
    // would wrap round.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReadJson(const fs::path &file, json &out, std::vector<std::string> &errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    // The parser throws on malformed text. Catching it here turns one bad file into an error line,
    // and the callers move on to the next file.
    try {
        out = json::parse(in);
        return true;
    } catch (const std::exception &e) {
        errors.push_back(file.string() + ": " + e.what());
        return false;
    }
}

// The row's key as people read it: its id or key field (the reader sorts fields, so "the first" is no guide).
std::string KeyOf(const json &row) {
    if (!row.is_object() || row.empty())
        return "";
    // Items come in sorted key order, so with several matching fields the first by name wins. The
    // test is on lower-case names: "mapID" becomes "mapid" and matches by its ending. Numbers are
    // written out with dump, so 6001 becomes "6001".
    for (auto &[k, v] : row.items()) {
        std::string low;
        for (char c : k)
            low += char(std::tolower(static_cast<unsigned char>(c)));
        if ((low == "key" || EndsWith(low, "id")) && (v.is_string() || v.is_number()))
            return v.is_string() ? v.get<std::string>() : v.dump();
    }
    // No key-like field was found, so the first field in sorted order stands in. The empty check
    // above makes begin() valid here.
    const json &first = row.begin().value();
    return first.is_string() ? first.get<std::string>() : first.dump();
}

// The field that names the armature inside a file named by fileField ("ArmatureFile" -> "ArmatureName").
std::string ArmatureNameIn(const json &row, const std::string &fileField, const std::string &file) {
    // Strips a trailing "File" and tries neighbours of what is left: "ArmatureFile" gives
    // "Armature", then the fields "ArmatureName", "Armaturename" and "Armature" are looked up in
    // that order.
    std::string base = fileField;
    for (const char *suffix : {"File", "file"})
        if (EndsWith(base, suffix)) {
            base.resize(base.size() - std::string(suffix).size());
            break;
        }
    for (const std::string &candidate : {base + "Name", base + "name", base}) {
        // Without a suffix to strip, the bare base is the file field itself, which holds the path
        // and not an armature name.
        if (candidate == fileField)
            continue;
        auto it = row.find(candidate);
        if (it != row.end() && it->is_string())
            return it->get<std::string>();
    }
    // Here the armature is called after the file: "Armatures/x" gives "x". Without a slash, npos +
    // 1 wraps to 0 and the whole string is kept.
    if (fileField == "PathName")
        return file.substr(file.find_last_of('/') + 1);
    // An empty name means that any armature in the file will do.
    return "";
}

// Sorts a string by its prefix into picture or clip. The caller fills in where it was found; this
// sets kind and path on its own copy. Any other string, plain text for example, is dropped without
// an error.
void AddString(Content &c, const std::string &s, ContentRef base) {
    if (StartsWith(s, "Image/") || StartsWith(s, "Images/")) {
        base.kind = ContentRef::Kind::Picture;
        base.path = s;
        c.refs.push_back(std::move(base));
    } else if (StartsWith(s, "Sounds/")) {
        base.kind = ContentRef::Kind::Clip;
        base.path = s;
        c.refs.push_back(std::move(base));
    }
}

void ScanTables(Content &c, const fs::path &dir) {
    // A missing folder counts as no content, not as an error.
    if (!fs::is_directory(dir))
        return;
    std::vector<fs::path> files;
    for (auto &e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
        json rows;
        if (!ReadJson(file, rows, c.errors) || !rows.is_array())
            continue;
        std::string table = file.stem().string();
        // Stored under the file name without its extension, which is the name Rows looks up later.
        // This happens before the rows are looked at, so a table without any references is still
        // available to ScanMaps.
        c.tables[table] = rows;
        for (size_t i = 0; i < rows.size(); ++i) {
            const json &row = rows[i];
            if (!row.is_object())
                continue;
            // Rows are counted from 1 for the reader: index 2 with key 6001 in CreatureData reads
            // "CreatureData row 3 (6001)".
            std::string where = table + " row " + std::to_string(i + 1) + " (" + KeyOf(row) + ")";
            for (auto &[field, value] : row.items()) {
                // A theme's folder is where its pictures live, not a picture itself.
                if (table == "ZZZ_ThemeData" && field == "Fold")
                    continue;
                ContentRef base;
                base.where = where + " " + field;
                base.table = table;
                base.field = field;
                base.row = row;
                // A field may hold one string or an array of them, and both go through the same
                // loop below. Numbers, nested objects and non-string array entries yield nothing.
                std::vector<std::string> texts;
                if (value.is_string())
                    texts.push_back(value.get<std::string>());
                else if (value.is_array())
                    for (auto &v : value)
                        if (v.is_string())
                            texts.push_back(v.get<std::string>());
                for (const std::string &s : texts) {
                    // Armatures are handled here and not in AddString because the armature's name
                    // sits in another field of the same row.
                    if (StartsWith(s, "Armatures/")) {
                        ContentRef a = base;
                        a.kind = ContentRef::Kind::Armature;
                        a.path = ArmatureDataPath(s);
                        a.armature = ArmatureNameIn(row, field, s);
                        c.refs.push_back(std::move(a));
                    } else {
                        AddString(c, s, base);
                    }
                }
            }
            // Bullets name their armature by its bare name.
            if (table == "BulletData" && row.contains("Armature") && row["Armature"].is_string() &&
                !row["Armature"].get<std::string>().empty()) {
                // The bare name serves twice: "x" gives the path "Armatures/x_Data" and the
                // armature "x". The loop above would not catch it, as a bare name lacks the
                // "Armatures/" prefix. The contains test has to precede the lookups, since row is
                // const and indexing a missing key is not allowed.
                ContentRef a;
                a.kind = ContentRef::Kind::Armature;
                a.path = "Armatures/" + row["Armature"].get<std::string>() + "_Data";
                a.armature = row["Armature"].get<std::string>();
                a.where = where + " Armature";
                a.table = table;
                a.field = "Armature";
                a.row = row;
                c.refs.push_back(std::move(a));
            }
        }
    }
}

// Walks the tree depth first. The nearest name found on the way down is passed on as owner, so a
// reference deep inside an unnamed node is still reported under the object around it.
void ScanTemplateNode(Content &c, const json &node, const std::string &where, const std::string &owner = "") {
    if (node.is_object()) {
        // Components carry no name: they speak for the object that holds them.
        const std::string name =
            node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : owner;
        // This pass picks out what a prefix cannot reveal: sound keys and armature data. The
        // general walk below visits the same components again for their picture and clip strings.
        if (node.contains("components") && node["components"].is_array())
            for (const json &comp : node["components"]) {
                if (!comp.is_object())
                    continue;
                std::string type = comp.value("type", "");
                if (type == "ButtonSound")
                    for (const char *field : {"PressDownEventKey", "PressUpEventKey"})
                        if (comp.contains(field) && comp[field].is_string() &&
                            !comp[field].get<std::string>().empty()) {
                            // The value is a key such as "button_down", so it is kept as a
                            // SoundKey and not as a clip path.
                            ContentRef k;
                            k.kind = ContentRef::Kind::SoundKey;
                            k.path = comp[field].get<std::string>();
                            k.where = where + " " + name + " ButtonSound " + field;
                            c.refs.push_back(std::move(k));
                        }
                if (type == "Armature" && comp.contains("data") && comp["data"].is_string()) {
                    ContentRef a;
                    a.kind = ContentRef::Kind::Armature;
                    a.path = ArmatureDataPath(comp["data"].get<std::string>());
                    // A component without this field leaves the name empty, which accepts any
                    // armature in the file.
                    a.armature = comp.value("armature", "");
                    a.where = where + " " + name + " Armature";
                    c.refs.push_back(std::move(a));
                }
            }
        for (auto &[k, v] : node.items()) {
            if (v.is_string()) {
                ContentRef base;
                base.where = where + " " + name + " " + k;
                AddString(c, v.get<std::string>(), base);
            } else {
                // Numbers and other plain values end the recursion at once, as the function acts
                // on objects and arrays alone.
                ScanTemplateNode(c, v, where, name);
            }
        }
    } else if (node.is_array()) {
        for (const json &v : node)
            ScanTemplateNode(c, v, where, owner);
    }
}

// Window and object templates (in Prefabs, and a few beside it), and the scenes, which are written the same way.
void ScanTemplates(Content &c, const fs::path &resources) {
    // The top folder is listed without descending, because the two subfolders are walked
    // separately below. A recursive walk here would read their files twice and take in the
    // armature data as well.
    std::vector<fs::path> files;
    if (fs::is_directory(resources))
        for (auto &e : fs::directory_iterator(resources))
            if (e.is_regular_file() && e.path().extension() == ".json")
                files.push_back(e.path());
    for (const char *folder : {"Prefabs", "scenes"}) {
        fs::path dir = resources / folder;
        if (!fs::is_directory(dir))
            continue;
        for (auto &e : fs::recursive_directory_iterator(dir))
            if (e.path().extension() == ".json")
                files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
        json j;
        // The path is reported relative to resources with forward slashes, so the text is the same
        // on every platform.
        if (ReadJson(file, j, c.errors))
            ScanTemplateNode(c, j, fs::relative(file, resources).generic_string());
    }
}

void ScanArmatures(Content &c, const fs::path &resources) {
    fs::path dir = resources / "Armatures";
    if (!fs::is_directory(dir))
        return;
    std::vector<fs::path> files;
    for (auto &e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
        json j;
        // Data without an "images" object is skipped quietly, since it has no pictures to offer.
        if (!ReadJson(file, j, c.errors) || !j.is_object() || !j.contains("images") || !j["images"].is_object())
            continue;
        std::string rel = fs::relative(file, resources).generic_string();
        for (auto &[name, img] : j["images"].items()) {
            ContentRef r;
            r.kind = ContentRef::Kind::Picture;
            // An image's key doubles as its path when no "path" is given.
            r.path = img.is_object() ? img.value("path", name) : name;
            r.where = rel + " image " + name;
            if (img.is_object()) {
                // Sizes are read as doubles because the data may hold fractions, then cut to whole
                // pixels: 63.5 becomes 63. A missing size counts as 20, while an entry that is not
                // an object keeps 0.
                r.width = int(img.value("width", 20.0));
                r.height = int(img.value("height", 20.0));
            }
            c.refs.push_back(std::move(r));
        }
    }
}

// Map pieces take their picture from the folder of each theme the map is dressed in.
void ScanMaps(Content &c, const fs::path &resources) {
    fs::path dir = resources / "Maps";
    if (!fs::is_directory(dir))
        return;
    // The tables are joined in steps: a room gives a map ID and a theme ID, the map ID leads to
    // one or more map paths, and the theme ID to a folder. The result is a set of theme folders
    // for each map path.
    std::map<long long, std::string> mapPath; // mapID -> "Maps/x"
    for (const json &r : c.Rows("ZZZ_MapData"))
        if (r.is_object() && r.contains("mapID") && r.contains("Template"))
            mapPath[r["mapID"].get<long long>()] = r["Template"].get<std::string>();
    // A random map ID stands for a list of real ones. Entries of zero or below are left out.
    std::map<long long, std::vector<long long>> pools;
    for (const json &r : c.Rows("ZZZ_RandomMapID"))
        if (r.is_object() && r.contains("randomMapID") && r.contains("mapIDArray"))
            for (const json &id : r["mapIDArray"])
                if (id.is_number() && id.get<long long>() > 0)
                    pools[r["randomMapID"].get<long long>()].push_back(id.get<long long>());
    std::map<long long, std::string> themeFold;
    for (const json &r : c.Rows("ZZZ_ThemeData"))
        if (r.is_object() && r.contains("ThemeID") && r.contains("Fold"))
            themeFold[r["ThemeID"].get<long long>()] = r["Fold"].get<std::string>();
    std::map<std::string, std::set<std::string>> folds; // map path -> theme folders
    for (const json &r : c.Rows("ZZZ_RoomData")) {
        if (!r.is_object())
            continue;
        long long map = r.value("MapID", 0LL), theme = r.value("ThemeID", 0LL);
        // If 900 is a pool of 3 and 7, a room with MapID 900 lends its theme to both maps. An ID
        // that is no pool stands for itself. A pool wins over a map with the same ID.
        std::vector<long long> maps = pools.count(map) ? pools[map] : std::vector<long long>{map};
        // IDs missing from either table are passed over, so the two lookups below cannot add empty
        // entries.
        for (long long m : maps)
            if (mapPath.count(m) && themeFold.count(theme))
                folds[mapPath[m]].insert(themeFold[theme]);
    }
    std::vector<fs::path> files;
    for (auto &e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".tmx")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
        // Written as "Maps/x", without the extension, because it has to equal the Template text
        // used as the key of folds.
        std::string rel = fs::relative(file, resources).replace_extension().generic_string();
        pugi::xml_document doc;
        if (!doc.load_file(file.string().c_str())) {
            c.errors.push_back(file.string() + ": not a readable map");
            continue;
        }
        std::set<std::string> themes = folds[rel];
        if (themes.empty()) // a map no room uses yet may be dressed in any theme
            for (auto &[id, fold] : themeFold)
                themes.insert(fold);
        for (pugi::xml_node group : doc.child("map").children("objectgroup")) {
            std::string g = group.attribute("name").as_string();
            // Objects in other groups do not become picture references.
            if (g != "m_floor" && g != "m_ground" && g != "m_shadow" && g != "m_item")
                continue;
            for (pugi::xml_node o : group.children("object")) {
                std::string name = o.attribute("name").as_string();
                if (name.empty())
                    continue;
                // One reference per theme: "rock" in a map dressed in folders A and B gives
                // "A/rock" and "B/rock", so each theme needs its own picture.
                for (const std::string &fold : themes) {
                    ContentRef r;
                    r.kind = ContentRef::Kind::Picture;
                    r.path = fold + "/" + name;
                    r.where = rel + ".tmx " + g + " " + name;
                    // The group name goes into field although table stays empty, so users of the
                    // list can tell floor pieces from items.
                    r.field = g;
                    r.width = o.attribute("width").as_int();
                    r.height = o.attribute("height").as_int();
                    c.refs.push_back(std::move(r));
                }
            }
        }
        for (pugi::xml_node layer : doc.child("map").children("imagelayer"))
            if (pugi::xml_node image = layer.child("image")) {
                std::string src = image.attribute("source").as_string();
                fs::path p = fs::path(src).replace_extension();
                ContentRef r;
                r.kind = ContentRef::Kind::Picture;
                // The source is relative to the map file, so it is resolved from there and
                // rewritten relative to resources: "../Image/bg.png" in "Maps/a.tmx" becomes
                // "Image/bg". Themes play no part here.
                r.path = fs::relative(file.parent_path() / p, resources).lexically_normal().generic_string();
                r.where = rel + ".tmx image layer";
                c.refs.push_back(std::move(r));
            }
    }
}

} // namespace

std::string ArmatureDataPath(const std::string &named) {
    // Applying this twice changes nothing: "Armatures/x_Data" comes back as it is.
    return EndsWith(named, "_Data") ? named : named + "_Data";
}

// The pointers lead into refs, so they hold only while this Content lives and refs is not added to
// or reordered.
std::vector<const ContentRef *> Content::Of(ContentRef::Kind kind) const {
    std::vector<const ContentRef *> out;
    for (const ContentRef &r : refs)
        if (r.kind == kind)
            out.push_back(&r);
    return out;
}

const json &Content::Rows(const std::string &table) const {
    // A lasting empty array lets the function return a reference for an unknown table too, and
    // callers can loop over it without a check.
    static const json empty = json::array();
    auto it = tables.find(table);
    return it == tables.end() ? empty : it->second;
}

Content ScanContent(const fs::path &assets) {
    Content c;
    fs::path resources = assets / "resources";
    // Must run before ScanMaps, which would otherwise find no rooms or themes and list no map
    // pieces.
    ScanTables(c, assets / "tables");
    ScanTemplates(c, resources);
    ScanArmatures(c, resources);
    ScanMaps(c, resources);
    return c;
}

} // namespace art

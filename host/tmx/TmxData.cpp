/*
 * Turns TMX text into a TmxData, giving the whole map or nothing. Load fetches the bytes and hands
 * them to Parse, which runs Read inside a try block. Read checks the text, then walks the children
 * of the map element in file order, leaving tile data to ReadData and object layers to ReadGroup.
 * A value a helper refuses is thrown as TmxError, which drops the half-built map on the way out to
 * Parse.
 */
#include "host/tmx/TmxData.h"

#include "host/codec/Base64.h"
#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <pugixml.hpp>
#include <utf8.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace host {
namespace {

// Errors travel as exceptions inside the reader only; Parse turns them into one log line.
struct TmxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds map and layer sides alike, so a layer holds at most 4096 * 4096 = 16777216 cells, or 64
// MiB of gids, before ReadData reserves room for them.
constexpr int MaxTiles = 4096;          // a side in tiles
constexpr float MaxCoordinate = 1.0e7f; // pixels

std::string Where(const pugi::xml_node &n) {
    return "<" + std::string(n.name()) + ">";
}

// A missing attribute gives the fallback, which is not checked against lo and hi. One that is
// present must be a whole number from end to end: "12px" stops at the p and throws, and so do an
// empty value, a leading space and a plus sign.
int IntAttr(const pugi::xml_node &n, const char *name, int fallback, int lo, int hi) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        return fallback;
    std::string s = a.as_string();
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi)
        throw TmxError(Where(n) + " " + name + " \"" + s + "\" is not a whole number from " + std::to_string(lo) +
                       " to " + std::to_string(hi));
    return v;
}

float FloatAttr(const pugi::xml_node &n, const char *name, float fallback) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        return fallback;
    std::string s = a.as_string();
    char *end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // The empty test is needed because strtof reads "" as 0 with end on the terminator. "1e8"
    // parses but throws, being above MaxCoordinate.
    if (s.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || std::fabs(v) > MaxCoordinate)
        throw TmxError(Where(n) + " " + name + " \"" + s + "\" is not a number");
    return v;
}

// Without a properties element the loop runs zero times and the map is empty, since pugixml lets a
// null node be walked. When a name repeats, the later value wins.
std::map<std::string, std::string> Properties(const pugi::xml_node &n) {
    std::map<std::string, std::string> out;
    for (pugi::xml_node p : n.child("properties").children("property")) {
        std::string name = p.attribute("name").as_string();
        if (name.empty())
            throw TmxError("<property> without a name");
        // Multi-line text properties keep their text in the element.
        out[name] = p.attribute("value") ? p.attribute("value").as_string() : p.text().as_string();
    }
    return out;
}

// Returns exactly expected gids or throws, so callers can index row by row without checking the
// size again.
std::vector<uint32_t> ReadData(const pugi::xml_node &data, size_t expected) {
    std::string encoding = data.attribute("encoding").as_string();
    std::string compression = data.attribute("compression").as_string();
    // Tested before the encoding, so compressed base64 is reported as compression and not as a
    // wrong tile count.
    if (!compression.empty())
        throw TmxError("<data> compression \"" + compression + "\" is not supported; save as CSV");
    std::vector<uint32_t> out;
    out.reserve(expected);
    if (encoding == "csv") {
        std::string text = data.text().as_string();
        const char *p = text.data();
        const char *end = p + text.size();
        while (p < end) {
            // Commas count as blanks, so line ends and a trailing comma do no harm: "1,2,\n3,0,"
            // gives 1, 2, 3, 0. An empty field adds no tile, so "1,,2" is two tiles and the count
            // check at the end decides.
            while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ','))
                ++p;
            if (p == end)
                break;
            uint32_t v = 0;
            auto r = std::from_chars(p, end, v);
            if (r.ec != std::errc())
                throw TmxError("<data> holds something that is not a tile number");
            out.push_back(v);
            // One tile too many is enough to fail the count check, so the rest of an oversized
            // list is not read.
            if (out.size() > expected)
                break;
            p = r.ptr;
        }
    } else if (encoding == "base64") {
        auto bytes = Base64::Decode(data.text().as_string());
        if (!bytes)
            throw TmxError("<data> is not valid base64");
        if (bytes->size() % 4 != 0)
            throw TmxError("<data> base64 length is not whole tiles");
        // Each gid is four bytes, lowest first: 01 00 00 80 becomes 0x80000001, gid 1 with its top
        // bit set. The cast to uint8_t keeps bytes from 0x80 up from spreading a sign into the
        // higher bits.
        for (size_t i = 0; i + 3 < bytes->size(); i += 4) {
            auto b = [&](size_t k) { return uint32_t(uint8_t((*bytes)[i + k])); };
            out.push_back(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
        }
    } else if (encoding.empty()) {
        for (pugi::xml_node t : data.children("tile")) {
            // A tile without a gid attribute still takes its cell, as 0.
            out.push_back(uint32_t(std::strtoul(t.attribute("gid").as_string("0"), nullptr, 10)));
            if (out.size() > expected)
                break;
        }
    } else {
        throw TmxError("<data> encoding \"" + encoding + "\" is not csv or base64");
    }
    if (out.size() != expected)
        throw TmxError("<data> holds " + std::to_string(out.size()) + " tiles, not " + std::to_string(expected));
    return out;
}

void ReadGroup(const pugi::xml_node &g, TmxData &map) {
    TmxObjectGroup group;
    group.name = g.attribute("name").as_string();
    group.visible = IntAttr(g, "visible", 1, 0, 1) == 1;
    group.properties = Properties(g);
    for (pugi::xml_node o : g.children("object")) {
        TmxObject obj;
        obj.id = IntAttr(o, "id", 0, 0, INT32_MAX);
        obj.name = o.attribute("name").as_string();
        // Newer editors write "class" where older ones wrote "type".
        obj.type = o.attribute("type") ? o.attribute("type").as_string() : o.attribute("class").as_string();
        obj.x = FloatAttr(o, "x", 0);
        obj.y = FloatAttr(o, "y", 0);
        obj.width = FloatAttr(o, "width", 0);
        obj.height = FloatAttr(o, "height", 0);
        // Zero passes, as it is what an object without width or height gets.
        if (obj.width < 0 || obj.height < 0)
            throw TmxError("<object> \"" + obj.name + "\" has a negative size");
        obj.properties = Properties(o);
        group.objects.push_back(std::move(obj));
    }
    // The name is copied before the move below, which would leave group.name unspecified. The
    // layer branches in Read keep the same order.
    map.layerOrder.push_back(group.name);
    map.groups.push_back(std::move(group));
}

TmxData Read(const std::string &text) {
    // Names and properties go on into templates and logs, which are UTF-8 throughout.
    if (!utf8::is_valid(text.begin(), text.end()))
        throw TmxError("the file is not UTF-8 text");
    pugi::xml_document doc;
    // The nodes used below belong to doc, which dies when Read returns, so everything kept is
    // copied into the map's own strings and numbers.
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
    if (!ok)
        throw TmxError(std::string("malformed XML at byte ") + std::to_string(ok.offset) + ": " + ok.description());
    pugi::xml_node m = doc.child("map");
    if (!m)
        throw TmxError("no <map> element");
    TmxData map;
    map.orientation = m.attribute("orientation").as_string("orthogonal");
    map.width = IntAttr(m, "width", 0, 0, MaxTiles);
    map.height = IntAttr(m, "height", 0, 0, MaxTiles);
    map.tileWidth = IntAttr(m, "tilewidth", 0, 0, 65536);
    map.tileHeight = IntAttr(m, "tileheight", 0, 0, 65536);
    map.properties = Properties(m);
    // File order is what makes layerOrder right. Elements of a kind not named here are skipped
    // without an error.
    for (pugi::xml_node n : m.children()) {
        std::string kind = n.name();
        if (kind == "tileset") {
            TmxTileset ts;
            // Starts at 1 because gid 0 means an empty cell.
            ts.firstGid = IntAttr(n, "firstgid", 1, 1, INT32_MAX);
            ts.name = n.attribute("name").as_string();
            ts.tileWidth = IntAttr(n, "tilewidth", 0, 0, 65536);
            ts.tileHeight = IntAttr(n, "tileheight", 0, 0, 65536);
            ts.tileCount = IntAttr(n, "tilecount", 0, 0, INT32_MAX);
            ts.columns = IntAttr(n, "columns", 0, 0, INT32_MAX);
            ts.image = n.child("image").attribute("source").as_string();
            map.tilesets.push_back(std::move(ts));
        } else if (kind == "layer") {
            TmxTileLayer layer;
            layer.name = n.attribute("name").as_string();
            // A layer without its own size takes the map's, so those attributes must be read
            // before this loop. The tile count follows the layer: 20 by 15 needs 300 gids.
            layer.width = IntAttr(n, "width", map.width, 0, MaxTiles);
            layer.height = IntAttr(n, "height", map.height, 0, MaxTiles);
            layer.visible = IntAttr(n, "visible", 1, 0, 1) == 1;
            layer.opacity = FloatAttr(n, "opacity", 1);
            layer.properties = Properties(n);
            pugi::xml_node data = n.child("data");
            if (!data)
                throw TmxError("<layer> \"" + layer.name + "\" has no <data>");
            // Chunks are looked for first, so an infinite map is named as such instead of failing
            // on its tile count.
            if (data.child("chunk"))
                throw TmxError("<layer> \"" + layer.name + "\" is infinite; only fixed-size maps");
            layer.gids = ReadData(data, size_t(layer.width) * size_t(layer.height));
            map.layerOrder.push_back(layer.name);
            map.tileLayers.push_back(std::move(layer));
        } else if (kind == "imagelayer") {
            TmxImageLayer layer;
            layer.name = n.attribute("name").as_string();
            layer.image = n.child("image").attribute("source").as_string();
            layer.offsetX = FloatAttr(n, "offsetx", 0);
            layer.offsetY = FloatAttr(n, "offsety", 0);
            layer.visible = IntAttr(n, "visible", 1, 0, 1) == 1;
            layer.properties = Properties(n);
            map.layerOrder.push_back(layer.name);
            map.imageLayers.push_back(std::move(layer));
        } else if (kind == "objectgroup") {
            ReadGroup(n, map);
        } else if (kind == "group") {
            throw TmxError("<group> layers are not supported; keep layers at the top");
        }
    }
    return map;
}

} // namespace

std::optional<TmxData> TmxData::Parse(const std::string &text, const std::string &fileName) {
    try {
        return Read(text);
    } catch (const TmxError &e) {
        Log::Error("map " + fileName + ": " + e.what());
    } catch (const std::exception &e) {
        // Catches what the libraries throw, such as a failed allocation, so the caller gets
        // nullopt here too.
        Log::Error("map " + fileName + ": " + e.what());
    }
    return std::nullopt;
}

std::optional<TmxData> TmxData::Load(const std::string &path) {
    auto bytes = Resources::LoadBytes(path, {".tmx"});
    if (!bytes) {
        Log::Error("map " + path + ".tmx: not found");
        return std::nullopt;
    }
    return Parse(*bytes, path + ".tmx");
}

// With duplicate names the first group in the file wins. The pointer reaches into groups, so it
// holds only while this TmxData lives and groups is not changed.
const TmxObjectGroup *TmxData::FindGroup(const std::string &name) const {
    for (const auto &g : groups)
        if (g.name == name)
            return &g;
    return nullptr;
}

} // namespace host

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A map made in the Tiled editor (TMX), as read: what the game builds rooms from.
struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;
    float x = 0, y = 0, width = 0, height = 0; // map pixels, top-left corner, y growing downward
    std::map<std::string, std::string> properties;
};

struct TmxObjectGroup {
    std::string name;
    bool visible = true;
    std::vector<TmxObject> objects;
    std::map<std::string, std::string> properties;
};

struct TmxTileLayer {
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1;
    std::vector<uint32_t> gids; // row by row, width * height; 0 is an empty cell (flip bits kept)
    std::map<std::string, std::string> properties;
};

struct TmxImageLayer {
    std::string name;
    std::string image; // the source path as written in the map
    float offsetX = 0, offsetY = 0;
    bool visible = true;
    std::map<std::string, std::string> properties;
};

struct TmxTileset {
    int firstGid = 1;
    std::string name;
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0;
    std::string image;
};

class TmxData {
public:
    int width = 0, height = 0;         // in tiles
    int tileWidth = 0, tileHeight = 0; // in pixels
    std::string orientation = "orthogonal";
    std::map<std::string, std::string> properties;
    std::vector<TmxTileset> tilesets;
    std::vector<TmxObjectGroup> groups;
    std::vector<TmxTileLayer> tileLayers;
    std::vector<TmxImageLayer> imageLayers;
    // The layer names in the file's order (tile, image and object layers together), for building in order.
    std::vector<std::string> layerOrder;

    // Reads a map. A malformed one logs one error naming the file and what is wrong, and gives nothing.
    static std::optional<TmxData> Parse(const std::string &text, const std::string &fileName);
    // Through the resources: "Maps/map_1" finds Maps/map_1.tmx.
    static std::optional<TmxData> Load(const std::string &path);

    const TmxObjectGroup *FindGroup(const std::string &name) const;
};

} // namespace host

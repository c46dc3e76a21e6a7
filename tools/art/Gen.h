#pragma once
#include "ArtStyle.h"
#include "ContentRefs.h"
#include "Paint.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

// What every drawing step shares: the style, the scanned content and the output folder.
class Gen {
public:
    Gen(const Style &style, const Content &content, std::filesystem::path assets, std::filesystem::path out)
        : style(style), content(content), assets(std::move(assets)), out(std::move(out)) {}

    const Style &style;
    const Content &content;
    std::filesystem::path assets;    // assets/ of the checkout
    std::filesystem::path out;       // the build's resources folder
    std::filesystem::path looksFile; // creatures.json

    // A picture the checkout carries as a file is authored: the generator leaves it alone.
    bool Authored(const std::string &path, std::initializer_list<const char *> extensions) const;
    bool Done(const std::string &path) const { return written_.count(path) != 0; }
    // Writes path.png unless it is authored or already written.
    void Png(const std::string &path, const Canvas &canvas);
    void Json(const std::string &path, const nlohmann::json &data);
    void Bytes(const std::string &path, const std::string &bytes);
    void Note(const std::string &text) { notes.push_back(text); }

    const std::set<std::string> &Written() const { return written_; }
    std::vector<std::string> notes;
    std::vector<std::string> failures;

    // The creature rows by id.
    const nlohmann::json *CreatureRow(long long id) const;

private:
    std::set<std::string> written_;
};

// Small helpers the recipes share.
std::string LastName(const std::string &path);
std::string Folder(const std::string &path);
bool StartsWith(const std::string &s, const std::string &prefix);
bool EndsWith(const std::string &s, const std::string &suffix);
// Lower-case letters and digits of a name ("SWORD1" -> "sword1").
std::string Lower(const std::string &s);

// ---- the parts of the generator, one per kind of art
void DrawCreatures(Gen &gen); // creature rigs, portraits and full pictures
void DrawGear(Gen &gen);      // weapons, item, equipment, skill, fire, talent and buff icons
void DrawWorld(Gen &gen);     // theme grounds and room objects, backgrounds
void DrawInterface(Gen &gen); // windows, buttons, bars, sticks, badges, currencies, logos
void DrawEffects(Gen &gen);   // bullets, hits, states, target circle
// Anything named under Image/ or Images/ that no rule drew gets the default look; answers how many.
int DrawDefaults(Gen &gen);

// Glyphs: small symbols drawn into a box centred on (cx, cy) of size s, used by icons and buttons.
void Glyph(Painter &p, const std::string &name, double cx, double cy, double s, Rgb color);
bool HasGlyph(const std::string &name);
const std::vector<std::string> &GlyphNames();
// A rounded-square or round icon badge with a glyph, the game's common icon frame.
void IconBadge(Painter &p, double size, Rgb back, const std::string &glyph, Rgb glyphColor, bool round = false);

// Creature looks other recipes reuse (item icons of heroes, portraits).
void DrawCreaturePortrait(Gen &gen, Painter &p, long long id, double cx, double cy, double size);

} // namespace art

/*
 * Reads colours and drawing settings from a JSON file and resolves colour names to RGBA values for
 * callers. Load fills the string tables, and the colour getters follow names through them on each
 * call, so colours are parsed at lookup and not at load time. Failed loads and unknown names are
 * collected in the shared errors list, with magenta standing in for a colour that can't be
 * resolved. Hue conversion, a string hash and a seeded number generator work independently of
 * those tables.
 */
#include "ArtStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace art {

std::string Rgb::Hex() const {
    // Clamping keeps each channel at two hex digits, so the text is always nine characters and
    // fits the buffer. Halves round up: 0.5 gives 127.5, then 128, written as 80.
    auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

bool Rgb::Parse(const std::string &text, Rgb &out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha starts at 255 so the seven-character form is opaque. "#FF8000" fills three slots and
    // leaves the fourth alone.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned x = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            x *= 16;
            if (c >= '0' && c <= '9')
                x += unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                x += unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                x += unsigned(c - 'A' + 10);
            else
                return false;
        }
        v[i] = x;
    }
    // Written only after every digit has passed, so a failed parse leaves the caller's value
    // untouched.
    out = {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
    return true;
}

Rgb Rgb::FromHue(double hue, double s, double v) {
    // Wraps any hue into one turn, so -0.25 becomes 0.75. With s and v at 1 that gives h 4.5,
    // sector 4, f 0.5 and the colour 0.5, 0, 1.
    hue = hue - std::floor(hue);
    double h = hue * 6;
    // A tiny negative hue can round to exactly 1.0 when wrapped, making h 6; the modulo sends it
    // back to sector 0.
    int i = int(h) % 6;
    double f = h - std::floor(h);
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

namespace {
// Keeps only string members; a value that isn't an object yields an empty map.
std::map<std::string, std::string> Strings(const nlohmann::json &j) {
    std::map<std::string, std::string> out;
    if (j.is_object())
        for (auto &[k, v] : j.items())
            if (v.is_string())
                out[k] = v.get<std::string>();
    return out;
}
} // namespace

Style Style::Load(const std::filesystem::path &file) {
    Style s;
    std::ifstream in(file);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const std::exception &e) {
        // A file that can't be opened also lands here, since parsing an empty stream throws. The
        // caller gets a default Style with one error.
        s.errors.push_back(file.string() + ": " + e.what());
        return s;
    }
    s.palette_ = Strings(j.value("palette", nlohmann::json::object()));
    s.ui_ = Strings(j.value("ui", nlohmann::json::object()));
    const nlohmann::json themes = j.value("themes", nlohmann::json::object());
    for (auto &[name, t] : themes.items())
        s.themes_[name] = Strings(t);
    for (auto &q : j.value("quality", nlohmann::json::array()))
        s.quality_.push_back(q.get<std::string>());
    for (auto &e : j.value("elements", nlohmann::json::array()))
        s.elements_.push_back(e.get<std::string>());
    auto outline = j.value("outline", nlohmann::json::object());
    s.outlineWidth = outline.value("width", 3.0);
    // Needs palette_ and ui_ filled first, because the ink may be given by name.
    s.ink = s.Color(outline.value("color", std::string("#1C1826")));
    auto light = j.value("light", nlohmann::json::object());
    double lx = light.value("x", -0.55), ly = light.value("y", -0.85);
    double len = std::sqrt(lx * lx + ly * ly);
    // Stores a unit vector, so 3, 4 becomes 0.6, 0.8. A zero vector would divide by zero, so it
    // leaves the member defaults in place.
    if (len > 0)
        s.lightX = lx / len, s.lightY = ly / len;
    auto shade = j.value("shade", nlohmann::json::object());
    s.shadeDepth = shade.value("depth", 0.17);
    s.shadeDark = shade.value("dark", 0.68);
    s.highlight = shade.value("highlight", 0.42);
    return s;
}

// Checks the first step only; it doesn't follow a name on to its final colour as Color does.
bool Style::Has(const std::string &nameOrHex) const {
    Rgb c;
    return Rgb::Parse(nameOrHex, c) || palette_.count(nameOrHex) || ui_.count(nameOrHex);
}

Rgb Style::Color(const std::string &nameOrHex) const {
    Rgb c;
    if (Rgb::Parse(nameOrHex, c))
        return c;
    // A name may lead to another name (a ui colour naming a palette entry), a few steps at most.
    std::string current = nameOrHex;
    // The limit also ends cycles, such as two names pointing at each other. A ui name leading to a
    // palette entry that holds hex takes two passes.
    for (int depth = 0; depth < 4; ++depth) {
        const std::string *value = nullptr;
        // The palette wins when both tables hold the same name.
        if (auto p = palette_.find(current); p != palette_.end())
            value = &p->second;
        else if (auto u = ui_.find(current); u != ui_.end())
            value = &u->second;
        if (!value)
            break;
        if (Rgb::Parse(*value, c))
            return c;
        current = *value;
    }
    const_cast<Style *>(this)->errors.push_back("unknown colour " + nameOrHex);
    return {1, 0, 1, 1};
}

Rgb Style::Lookup(const std::map<std::string, std::string> &table, const std::string &name, const char *where) const {
    auto it = table.find(name);
    if (it == table.end()) {
        const_cast<Style *>(this)->errors.push_back(std::string("no ") + where + " colour " + name);
        return {1, 0, 1, 1};
    }
    // The entry may itself be a name, so it goes through Color rather than straight to the hex
    // parser.
    return Color(it->second);
}

Rgb Style::Theme(const std::string &theme, const std::string &name) const {
    auto t = themes_.find(theme);
    // An unknown theme falls back to the first stored one; with no themes at all the result is
    // magenta and no error is recorded.
    if (t == themes_.end())
        t = themes_.begin();
    if (t == themes_.end())
        return {1, 0, 1, 1};
    return Lookup(t->second, name, "theme");
}

std::vector<std::string> Style::ThemeNames() const {
    std::vector<std::string> out;
    for (auto &[k, v] : themes_)
        out.push_back(k);
    return out;
}

Rgb Style::Quality(int q) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. Otherwise
    // out-of-range values take the nearest end: with three entries, 7 picks index 2.
    if (quality_.empty())
        return {1, 1, 1, 1};
    q = std::clamp(q, 0, int(quality_.size()) - 1);
    return Color(quality_[size_t(q)]);
}

Rgb Style::Element(int e) const {
    if (elements_.empty())
        return {1, 1, 1, 1};
    e = std::clamp(e, 0, int(elements_.size()) - 1);
    return Color(elements_[size_t(e)]);
}

uint64_t StableHash(const std::string &text) {
    uint64_t h = 1469598103934665603ull;
    // Reading bytes as unsigned keeps the hash the same whether plain char is signed or not.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Rng::Next() {
    // The step is odd, so the state passes through all 2^64 values before repeating. The mixing
    // below is reversible, so distinct states give distinct outputs.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace art

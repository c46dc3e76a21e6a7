#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    Rgb Darker(double k) const { return {r * k, g * k, b * k, a}; }
    // Towards white by t (0..1).
    Rgb Lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Rgb Alpha(double alpha) const { return {r, g, b, alpha}; }
    Rgb Mix(const Rgb &o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    std::string Hex() const;
    static bool Parse(const std::string &text, Rgb &out);
    // A colour of the given hue (0..1) at the game's usual saturation and brightness.
    static Rgb FromHue(double hue, double saturation = 0.55, double value = 0.78);
};

// tools/art/style.json: the palette, the outline, the light and the theme colours every picture is drawn with.
class Style {
public:
    static Style Load(const std::filesystem::path &file);

    double outlineWidth = 3;
    Rgb ink;
    double lightX = -0.55, lightY = -0.85; // towards the light, y down, unit length
    double shadeDepth = 0.17, shadeDark = 0.68, highlight = 0.42;

    // A palette name, a ui name or #hex; unknown names are an error (the fallback is magenta, so it shows).
    Rgb Color(const std::string &nameOrHex) const;
    bool Has(const std::string &nameOrHex) const;
    Rgb Ui(const std::string &name) const { return Lookup(ui_, name, "ui"); }
    Rgb Theme(const std::string &theme, const std::string &name) const;
    std::vector<std::string> ThemeNames() const;
    bool HasTheme(const std::string &theme) const { return themes_.count(theme) != 0; }
    Rgb Quality(int q) const;
    int QualityCount() const { return int(quality_.size()); }
    Rgb Element(int e) const;

    std::vector<std::string> errors;

private:
    Rgb Lookup(const std::map<std::string, std::string> &table, const std::string &name, const char *where) const;
    std::map<std::string, std::string> palette_;
    std::map<std::string, std::string> ui_;
    std::map<std::string, std::map<std::string, std::string>> themes_;
    std::vector<std::string> quality_;
    std::vector<std::string> elements_;
};

// FNV-1a: the stable hash every derived look starts from.
uint64_t StableHash(const std::string &text);

// splitmix64: deterministic draws for speckles and variation.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }

private:
    uint64_t state_;
};

} // namespace art

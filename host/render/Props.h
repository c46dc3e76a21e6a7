/*
 * Copies single members of a JSON object into typed variables, the overload being picked by the
 * type of the output. Each overload checks the member's type before it assigns, so a value is
 * replaced whole or left as it was, and the caller's defaults must be set beforehand. Colours
 * given as text go through ParseHex, which can also be called on its own.
 */
#pragma once
#include "host/scene/Math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace host {

// Reads of template properties that keep the current value when a member is absent or of the wrong type, so a
// damaged template changes nothing instead of throwing halfway through a component.
class Props {
public:
    static void Read(const nlohmann::json &j, const char *key, float &out) {
        if (auto it = j.find(key); it != j.end() && it->is_number())
            out = it->get<float>();
    }
    // Fractions are accepted and cut toward zero: 2.7 reads as 2.
    static void Read(const nlohmann::json &j, const char *key, int &out) {
        if (auto it = j.find(key); it != j.end() && it->is_number())
            out = static_cast<int>(it->get<double>());
    }
    // Only true and false count; a number such as 1 leaves the value alone.
    static void Read(const nlohmann::json &j, const char *key, bool &out) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean())
            out = it->get<bool>();
    }
    static void Read(const nlohmann::json &j, const char *key, std::string &out) {
        if (auto it = j.find(key); it != j.end() && it->is_string())
            out = it->get<std::string>();
    }
    // Both elements are checked before the assignment, so x never changes without y. Further
    // elements are ignored.
    static void Read(const nlohmann::json &j, const char *key, Vec2 &out) {
        if (auto it = j.find(key);
            it != j.end() && it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
            out = Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    // [r, g, b(, a)] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void Read(const nlohmann::json &j, const char *key, Color &out) {
        auto it = j.find(key);
        if (it == j.end())
            return;
        if (it->is_array() && it->size() >= 3) {
            // A fourth element that is not a number rejects the whole colour, while anything past
            // the fourth is not looked at.
            for (size_t i = 0; i < it->size() && i < 4; ++i)
                if (!(*it)[i].is_number())
                    return;
            // Three elements set alpha to 1 rather than keeping the alpha already in out.
            out = Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
        } else if (it->is_string()) {
            // The result can be dropped, as text that does not parse leaves the colour unchanged.
            ParseHex(it->get<std::string>(), out);
        }
    }
    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); false leaves out unchanged.
    static bool ParseHex(const std::string &text, Color &out) {
        std::string s = !text.empty() && text[0] == '#' ? text.substr(1) : text;
        if (s.size() != 6 && s.size() != 8)
            return false;
        // Six digits never reach the last entry, so the colour is then opaque.
        unsigned v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            unsigned x = 0;
            // Two hex digits make one channel: "#FF8000" gives 255, 128, 0 and the preset 255,
            // stored as 1, about 0.502, 0 and 1.
            for (int k = 0; k < 2; ++k) {
                char c = s[i * 2 + k];
                int d = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
                // Nothing has been written to out yet, so a bad digit late in the text cannot
                // leave half a colour.
                if (d < 0)
                    return false;
                x = x * 16 + static_cast<unsigned>(d);
            }
            v[i] = x;
        }
        out = Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
        return true;
    }
};

} // namespace host

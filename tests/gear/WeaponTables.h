#pragma once
// The weapon tables the item and weapon tests share: six styles at levels 1, 3 and 5 with one flat attack span,
// four quality bands, the style table (BOW is the main style), two table weapons, 5001 and 5002, and the two
// skills of 5001: 11 (short, cooldown 0.25 s) and 12 (long, 0.5 s, one fire in slot 0).
#include "support/TableAssets.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace geartest {

using nurotest::WriteRows;

// A bag material as the gear tests stack and make them: fire 900 + id, three to a stack, made at 0.3 to 0.6.
inline NuroGame::MaterialData MaterialRow(int id, int quality) {
    NuroGame::MaterialData m;
    m.MaterialID = id;
    m.Quality = quality;
    m.FireID = 900 + id;
    m.Num = 3;
    m.Make = {NuroGame::Xfloat(0.3f), NuroGame::Xfloat(0.6f)};
    return m;
}

// styleNames: each span is named "<style>-name"; otherwise every span is named "n".
inline void WriteWeaponTables(const std::filesystem::path &p, bool styleNames) {
    using namespace NuroGame;
    std::vector<WeaponStyleLevelData> spans;
    for (const char *style : {"SWORD", "JPSWORD", "BOW", "CROSSBOW", "MAGICWAND", "LIGHT"}) {
        for (int level : {1, 3, 5}) {
            WeaponStyleLevelData s;
            s.StyleID = std::string(style) + std::to_string(level);
            s.AtkMin = 100;
            s.AtkMax = 200;
            s.HPMin = 10;
            s.HPMax = 20;
            s.RangeShort = 150;
            s.RangeLong = 400;
            s.RangeAim = 500;
            s.Name = styleNames ? std::string(style) + "-name" : "n";
            s.SmallIcon = {"s0", "s1", "s2", "s3"};
            spans.push_back(s);
        }
    }
    WeaponStyleLevelData flat; // an empty attack span
    flat.StyleID = "BOW9";
    flat.AtkMin = 100;
    flat.AtkMax = 100;
    spans.push_back(flat);
    WriteRows<WeaponStyleLevelData>(p, spans);
    std::vector<WeaponQuality> qualities;
    const float edges[] = {0.0f, 0.5f, 0.7f, 0.85f, 1.0f};
    for (int q = 0; q < 4; ++q) {
        WeaponQuality w;
        w.ID = q;
        w.Desc = "Q" + std::to_string(q) + " ";
        w.AtkRangeMin = edges[q];
        w.AtkRangeMax = edges[q + 1];
        qualities.push_back(w);
    }
    WriteRows<WeaponQuality>(p, qualities);
    std::vector<WeaponStyleData> styles;
    for (const char *style : {"SWORD", "JPSWORD", "BOW", "CROSSBOW", "MAGICWAND", "LIGHT"}) {
        WeaponStyleData s;
        s.StyleName = style;
        s.Main = std::string(style) == "BOW" ? 1 : 0;
        styles.push_back(s);
    }
    WriteRows<WeaponStyleData>(p, styles);
    WeaponData special, drawn;
    special.ID = 5001;
    special.Seed = 7;
    special.Style = 3;
    special.Level = 1;
    special.ShortSkillID = 11;
    special.LongSkillID = 12;
    special.Special = true;
    special.Atk = 321;
    special.HP = 45;
    special.ShortRangeMax = 100;
    special.LongRangeMax = 300;
    special.Name = "Bow of tables";
    drawn.ID = 5002;
    drawn.Seed = 8;
    drawn.Style = 1;
    drawn.Level = 3;
    WriteRows<WeaponData>(p, {special, drawn});
    SkillData shortSkill, longSkill;
    shortSkill.ID = 11;
    shortSkill.CD = 0.25f;
    shortSkill.FireArray = {Xint(0), Xint(0), Xint(0)};
    longSkill.ID = 12;
    longSkill.CD = 0.5f;
    longSkill.FireArray = {Xint(501), Xint(0), Xint(0)};
    WriteRows<SkillData>(p, {shortSkill, longSkill});
}

} // namespace geartest

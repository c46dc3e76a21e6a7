#include "online/live/Status.h"

#include "host/codec/Base64.h"

namespace NuroGame {

// The status fields, in the order they are written (clang-format lays a list of macro calls out differently
// on every pass, so it is left as written).
// clang-format off
#define NURO_STATUS_FIELDS(X)                                                                                          \
    X(NickName) X(HeroID) X(RoleLv) X(DayIndex) X(Seconds) X(KillNum) X(Floor) X(Pass) X(MaxDPS) X(Comb)              \
    X(Weapon_ATK) X(Weapon_HP) X(Weapon_LV) X(Weapon_Style) X(Weapon_Quality) X(FireArray) X(EquipArray)               \
    X(EquipLvArray) X(EquipStarArray) X(TalentLvArray)
// clang-format on

void to_json(nlohmann::ordered_json &j, const Status &status) {
    j = nlohmann::ordered_json::object();
#define NURO_WRITE(name) j[#name] = status.name;
    NURO_STATUS_FIELDS(NURO_WRITE)
#undef NURO_WRITE
}

void from_json(const nlohmann::json &j, Status &status) {
#define NURO_READ(name)                                                                                                \
    if (auto it = j.find(#name); it != j.end() && !it->is_null())                                                      \
        it->get_to(status.name);
    NURO_STATUS_FIELDS(NURO_READ)
#undef NURO_READ
}

std::string Status::ToJson() const {
    nlohmann::ordered_json j = *this;
    return j.dump();
}

std::string Status::Encode() const {
    return host::Base64::Encode(ToJson());
}

} // namespace NuroGame

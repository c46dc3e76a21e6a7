/*
 * Looks up each id in A_AttributeData and keeps or sums those whose kind and species fit. The Xint
 * overloads copy their ids into plain integers and hand over to the integer versions, so the
 * matching rules stand in one place. Nothing is cached, so each call repeats its lookups.
 */
#include "combat/attributes/AttributeTools.h"

#include "tables/rows/buffs/A_AttributeData.h"

#include <cmath>

namespace NuroGame {

namespace {

std::vector<int> Plain(const std::vector<Xint> &ids) {
    std::vector<int> plain;
    plain.reserve(ids.size());
    for (const Xint &id : ids)
        plain.push_back(static_cast<int>(id));
    return plain;
}

bool Matches(const A_AttributeData &row, FType kind, int species) {
    return static_cast<int>(row.Genus) == static_cast<int>(kind) && static_cast<int>(row.Species) == species;
}

} // namespace

std::vector<int> AttributeTools::GetAttrList(const std::vector<int> &ids, FType kind, int species) {
    std::vector<int> matching;
    for (int id : ids) {
        if (id <= 0)
            continue;
        auto row = A_AttributeData::GetData(id);
        if (row && Matches(*row, kind, species))
            matching.push_back(id);
    }
    return matching;
}

std::vector<int> AttributeTools::GetAttrList(const std::vector<Xint> &ids, FType kind, int species) {
    return GetAttrList(Plain(ids), kind, species);
}

// An id listed twice is added twice: two entries of a row worth 2 give 4. With no match the sum is
// 0.
float AttributeTools::GetAttrValues(const std::vector<int> &ids, FType kind, int species) {
    float sum = 0.0f;
    for (int id : ids) {
        if (id <= 0)
            continue;
        auto row = A_AttributeData::GetData(id);
        if (row && Matches(*row, kind, species))
            sum += static_cast<float>(row->Value);
    }
    return sum;
}

float AttributeTools::GetAttrValues(const std::vector<Xint> &ids, FType kind, int species) {
    return GetAttrValues(Plain(ids), kind, species);
}

int AttributeTools::ValueAsId(int attributeId) {
    auto row = A_AttributeData::GetData(attributeId);
    if (!row)
        return 0;
    // The value goes through float, so a cast alone could lose one: 1203.9999 has to become 1204,
    // not 1203.
    return static_cast<int>(std::lround(static_cast<float>(row->Value)));
}

} // namespace NuroGame

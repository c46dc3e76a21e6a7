#pragma once
#include "base/values/Xint.h"
#include "gear/attributes/FType.h"

#include <vector>

namespace NuroGame {

// Reads of A_AttributeData rows by kind and species: a row matches when its Genus is the kind and its
// Species the species. Ids of 0 or less are empty places and are skipped; a missing row is logged by the
// table and skipped. Equipment, suits, talents and buffs all carry their values this way.
class AttributeTools {
public:
    // The matching ids, in the given order, duplicates kept.
    static std::vector<int> GetAttrList(const std::vector<int> &ids, FType kind, int species);
    static std::vector<int> GetAttrList(const std::vector<Xint> &ids, FType kind, int species);
    // The summed Value of the matching ids.
    static float GetAttrValues(const std::vector<int> &ids, FType kind, int species);
    static float GetAttrValues(const std::vector<Xint> &ids, FType kind, int species);
    // An id-valued attribute (a buff, attached buff or skill id) rounded to the nearest integer; 0 for a
    // missing row.
    static int ValueAsId(int attributeId);
};

} // namespace NuroGame

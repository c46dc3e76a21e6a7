/*
 * Holds one attribute row under an int key: classifying numbers, a float value, a flag and two
 * texts.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One attribute.
struct A_AttributeData : TableRow<A_AttributeData, int> {
    int AttributeID = 0;
    Xint Score;
    Xint Quality;
    Xint Genus;
    Xint Species;
    Xfloat Value;
    std::string Desc;
    Xbool IsShow;
    std::string RandAttrDesc;
};

} // namespace NuroGame

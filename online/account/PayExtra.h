#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace NuroGame {

// The record that travels with a payment to the channel and comes back from the server with the confirmation:
// which store product was paid for, and under which of our order ids.
struct PayExtra {
    std::string goodsID;
    std::string name;
    int value = 0;
    std::string nurogameOrderID;
    bool infirstrechargerange = false;

    // Members in this order: the server hands back exactly what we sent.
    std::string ToJson() const {
        nlohmann::ordered_json j;
        j["goodsID"] = goodsID;
        j["name"] = name;
        j["value"] = value;
        j["nurogameOrderID"] = nurogameOrderID;
        j["infirstrechargerange"] = infirstrechargerange;
        return j.dump();
    }

    // Throws on a record that is not an object, has no product id, or carries a member of the wrong kind.
    static PayExtra FromJson(const nlohmann::json &j) {
        if (!j.is_object())
            throw std::runtime_error("extra is no JSON object");
        PayExtra extra;
        extra.goodsID = j.at("goodsID").get<std::string>();
        if (auto it = j.find("name"); it != j.end())
            extra.name = it->get<std::string>();
        if (auto it = j.find("value"); it != j.end())
            extra.value = it->get<int>();
        if (auto it = j.find("nurogameOrderID"); it != j.end())
            extra.nurogameOrderID = it->get<std::string>();
        if (auto it = j.find("infirstrechargerange"); it != j.end())
            extra.infirstrechargerange = it->get<bool>();
        return extra;
    }
};

} // namespace NuroGame

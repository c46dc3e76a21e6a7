/*
 * Answers permission requests from a process-wide table of scripted answers and remembers the
 * grants. Request consults the grants first and the script second, and logs the names that needed
 * an answer.
 */
#include "host/platform/Permissions.h"

#include <set>

namespace host {
namespace {

struct State {
    std::set<std::string> granted;
    std::map<std::string, Permissions::Result> scripted;
    std::vector<std::vector<std::string>> asked;
};

State &S() {
    static State state;
    return state;
}

} // namespace

std::vector<Permissions::Result> Permissions::Request(const std::vector<std::string> &names) {
    auto &s = S();
    std::vector<Result> results;
    std::vector<std::string> asked;
    for (const auto &name : names) {
        if (name.empty()) {
            results.push_back(Result::Denied);
            continue;
        }
        if (s.granted.count(name)) {
            results.push_back(Result::Granted);
            continue;
        }
        asked.push_back(name);
        auto it = s.scripted.find(name);
        Result answer = it == s.scripted.end() ? Result::Granted : it->second;
        // Stored at once, so a granted name repeated in the same list is asked once; a denied one
        // is asked again.
        if (answer == Result::Granted)
            s.granted.insert(name);
        results.push_back(answer);
    }
    // A request made up of empty or already granted names leaves no entry.
    if (!asked.empty())
        s.asked.push_back(std::move(asked));
    return results;
}

bool Permissions::IsGranted(const std::string &name) {
    return S().granted.count(name) > 0;
}

// Does not withdraw a grant already given, since Request looks at the grants first.
void Permissions::Script(const std::string &name, Result answer) {
    S().scripted[name] = answer;
}

const std::vector<std::vector<std::string>> &Permissions::Asked() {
    return S().asked;
}

void Permissions::Reset() {
    S() = State{};
}

} // namespace host

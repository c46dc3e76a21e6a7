#pragma once
#include <map>
#include <string>
#include <vector>

namespace host {

// Runtime permissions as a phone asks for them. The desktop has no such dialog, so the player's answer is
// scripted: an unscripted permission is granted. A granted permission stays granted and is not asked again;
// a denied one is asked again on the next request.
class Permissions {
public:
    enum class Result { Granted, Denied, AskAgain };

    // One answer per name, in order; an empty name is denied.
    static std::vector<Result> Request(const std::vector<std::string> &names);
    static bool IsGranted(const std::string &name);
    // What the player answers when this permission is next asked.
    static void Script(const std::string &name, Result answer);
    // Every request that reached the dialog, with the names that were actually asked.
    static const std::vector<std::vector<std::string>> &Asked();
    static void Reset();
};

} // namespace host

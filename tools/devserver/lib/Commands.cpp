/*
 * Runs a single command against the server's store. The words after the command are split into
 * named options and loose words, the branch for that command checks them, and only then does it
 * write, so a refused command leaves the store as it was. Complaints go to the error stream with
 * status 2, and success returns 0. Most commands print nothing when they succeed; issue-token and
 * shift-clock report their result on the output stream.
 */
#include "tools/devserver/lib/Commands.h"

#include "tools/devserver/lib/ChannelService.h"
#include "tools/devserver/lib/GameServer.h"
#include "tools/devserver/lib/ServerCrypto.h"

#include <chrono>
#include <map>

namespace devserver {
namespace {

using json = nlohmann::json;

// An option given with empty text still counts as present: Has is true and Get returns the empty
// text, not the fallback.
struct Options {
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
    bool Has(const std::string &k) const { return values.count(k) > 0; }
    std::string Get(const std::string &k, const std::string &fallback = "") const {
        auto it = values.find(k);
        return it == values.end() ? fallback : it->second;
    }
};

// If an option is repeated, the last value wins. Names aren't checked here, so an unknown option
// is stored and then ignored.
Options Parse(const std::vector<std::string> &args, size_t from) {
    Options o;
    for (size_t i = from; i < args.size(); ++i) {
        if (args[i].starts_with("--")) {
            std::string name = args[i].substr(2);
            // The next word is taken as the value unless it starts with two dashes. "--days -3"
            // therefore works, a value can't itself begin with "--", and a bare flag followed by a
            // loose word takes that word as its value.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // Steps over the value as well, or the loop would read it again as a loose word.
                o.values[name] = args[++i];
            } else {
                o.values[name] = "1";
            }
        } else {
            o.positional.push_back(args[i]);
        }
    }
    return o;
}

// The machine's own clock, without the offset that shift-clock keeps in the store.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The whole text must be a number: for "12x" stoll uses two of three characters, so the result is
// false. Empty and overflowing text make it throw, which also ends as false. Since out may already
// have changed by then, use it only after true.
bool Integer(const std::string &text, int64_t &out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

const char *Commands::Usage() {
    return "usage: nuro-devserver --data DIR [--port N] [--developers]   serve (--developers: every login is a GM)\n"
           "       nuro-devserver --data DIR COMMAND [options]     edit the server's data\n"
           "commands: add-mail add-gift add-activity add-invite pay-order replenish set-value set-notice\n"
           "          set-config set-version maintenance rotate-week issue-token shift-clock (see Commands.h)\n";
}

int Commands::Run(Store &store, const host::Settings &settings, const std::vector<std::string> &args, std::ostream &out,
                  std::ostream &err) {
    if (args.empty()) {
        err << Usage();
        return 2;
    }
    const std::string &command = args[0];
    // Starts at 1 to leave out the command word itself.
    Options o = Parse(args, 1);
    // Stops at the first missing name, so several missing options are reported one run at a time.
    auto need = [&](std::initializer_list<const char *> names) {
        for (const char *n : names) {
            if (!o.Has(n)) {
                err << command << ": --" << n << " is needed\n";
                return false;
            }
        }
        return true;
    };
    // Bad JSON and valid JSON of another kind, such as a list or a number, are refused alike,
    // because a failed parse gives a value that isn't an object.
    auto jsonObject = [&](const std::string &text, json &value) {
        value = json::parse(text, nullptr, false);
        if (!value.is_object()) {
            err << command << ": not a JSON object: " << text << "\n";
            return false;
        }
        return true;
    };
    if (command == "add-mail") {
        // The two are equal when both or neither are given, so this insists on exactly one
        // recipient.
        if (!need({"mailid", "name", "desc"}) || (o.Has("to") == o.Has("channel"))) {
            err << "add-mail: give --mailid, --name, --desc and one of --to GID or --channel CH\n";
            return 2;
        }
        int64_t dropid = 0;
        // The drop id may be left out and then stays 0, but one that is given must be a number.
        if (o.Has("dropid") && !Integer(o.Get("dropid"), dropid)) {
            err << "add-mail: --dropid must be a number\n";
            return 2;
        }
        // Channel 7 becomes the owner "7@0", in the same form as a player's gid such as "7@ann".
        std::string owner = o.Has("to") ? o.Get("to") : o.Get("channel") + "@0";
        // Values of the extra text end at ",", so they may not hold one.
        for (const char *k : {"mailid", "minversion", "beforetime"}) {
            if (o.Get(k).find(',') != std::string::npos) {
                err << "add-mail: --" << k << " may not contain ','\n";
                return 2;
            }
        }
        store.AddMail(owner, {o.Get("mailid"), o.Get("name"), o.Get("desc"), o.Get("minversion"), o.Get("beforetime"),
                              static_cast<int>(dropid)});
    } else if (command == "add-gift") {
        // Without --expires the fallback "0" goes through the same number check, so the store
        // receives 0.
        int64_t diamond = 0, expires = 0;
        if (!need({"code", "diamond"}) || !Integer(o.Get("diamond"), diamond) ||
            !Integer(o.Get("expires", "0"), expires)) {
            err << "add-gift: --code C --diamond N [--channel CH] [--expires UNIX]\n";
            return 2;
        }
        store.AddGift(o.Get("code"), static_cast<int>(diamond), o.Get("channel"), expires);
    } else if (command == "add-activity") {
        if (!need({"channel", "path", "note", "start", "end"})) {
            return 2;
        }
        // The image server and drop id aren't required; when absent they read as empty text, which
        // passes this test. The drop id stays text here, while add-mail turns its own into a
        // number.
        for (const char *k : {"path", "note", "start", "end", "img-server", "dropid"}) {
            if (o.Get(k).find(',') != std::string::npos || o.Get(k).find("||") != std::string::npos) {
                err << "add-activity: --" << k << " may not contain ',' or '||'\n";
                return 2;
            }
        }
        // The last field depends on the flag being there at all, so even "--before-first-charge 0"
        // sets it.
        store.AddActivity(o.Get("channel"), {o.Get("img-server"), o.Get("dropid"), o.Get("start"), o.Get("end"),
                                             o.Get("path"), o.Get("note"), o.Has("before-first-charge")});
    } else if (command == "add-invite") {
        if (!need({"code"})) {
            return 2;
        }
        store.AddInvite(o.Get("code"));
    } else if (command == "pay-order") {
        json extra;
        // The required names are tested first, so a missing --extra is reported as missing and not
        // as bad JSON.
        if (!need({"gid", "cp-id", "extra"}) || !jsonObject(o.Get("extra"), extra)) {
            return 2;
        }
        // The extra text is stored as printed from the parsed JSON, so spacing and key order may
        // differ from what was typed. Without --order-id, cp-id 42 gives "local-42", and repeating
        // the command gives the same id again.
        store.RecordPaidOrder(
            {o.Get("cp-id"), o.Get("gid"), o.Get("order-id", "local-" + o.Get("cp-id")), extra.dump(), NowSeconds()});
    } else if (command == "replenish") {
        int64_t row = 0;
        if (!need({"gid", "row"}) || !Integer(o.Get("row"), row)) {
            return 2;
        }
        // The row is written back from the parsed number, so "007" is stored as "7".
        store.SetValue(o.Get("gid"), "replenishment", std::to_string(row));
    } else if (command == "set-value") {
        // Only the key's form is checked; the gid and the value are stored as given.
        if (!need({"gid", "key", "value"}) || !GameServer::IsKeyName(o.Get("key"))) {
            err << "set-value: --gid G --key K (letters, digits, _) --value V\n";
            return 2;
        }
        store.SetValue(o.Get("gid"), o.Get("key"), o.Get("value"));
    } else if (command == "set-notice") {
        if (!need({"channel"})) {
            return 2;
        }
        // Title and text are optional, so giving just a channel stores a notice with both empty.
        store.SetMeta("notice:" + o.Get("channel"), json{{"Title", o.Get("title")}, {"Text", o.Get("text")}}.dump());
    } else if (command == "set-config" || command == "set-version") {
        json value;
        // Both commands store a checked JSON object and differ only in the key: channel 7's config
        // goes under "config:7", while the version has one key for all channels and needs no
        // --channel.
        bool config = command == "set-config";
        if (!need(config ? std::initializer_list<const char *>{"channel", "json"}
                         : std::initializer_list<const char *>{"json"}) ||
            !jsonObject(o.Get("json"), value)) {
            return 2;
        }
        store.SetMeta(config ? "config:" + o.Get("channel") : "version", value.dump());
    } else if (command == "maintenance") {
        // The state is a loose word, not an option: "maintenance on" works, while "maintenance
        // --on" leaves no loose word and is refused.
        if (o.positional.size() != 1 || (o.positional[0] != "on" && o.positional[0] != "off")) {
            err << "maintenance on|off\n";
            return 2;
        }
        store.SetMeta("maintenance", o.positional[0] == "on" ? "1" : "0");
    } else if (command == "rotate-week") {
        store.RotateWeek(50);
    } else if (command == "issue-token") {
        if (!need({"uid"})) {
            return 2;
        }
        // Good for one login within minutes, by the clock the server will run on.
        int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() +
            GameServer::ClockOffset(store);
        // The key must be the one the server checks with, and the login must name this same uid,
        // or the token rebuilt by ReadToken won't match.
        out << ChannelService::TokenFor(settings.ChannelKey(), o.Get("uid"), now, ServerCrypto::RandomHex(16)) << "\n";
    } else if (command == "shift-clock") {
        int64_t days = 0;
        // The range is tested after the number has been read, since days is only meaningful then.
        // It limits one shift, not the sum of several.
        if (!need({"days"}) || !Integer(o.Get("days"), days) || days < -3650 || days > 3650) {
            err << "shift-clock --days N (a whole number of days, at most ten years either way)\n";
            return 2;
        }
        // Shifts add up, so "the next day" twice is two days on.
        int64_t offset = GameServer::ClockOffset(store) + days * 86400;
        // The total is stored, not the latest step: 3 days and then -1 leave 172800.
        store.SetMeta("clock_offset", std::to_string(offset));
        out << "the server's clock runs " << offset << " s ahead from its next start\n";
    } else {
        err << "unknown command " << command << "\n" << Usage();
        return 2;
    }
    return 0;
}

} // namespace devserver

/*
 * Turns behaviour-tree XML into a flat node table and caches it by path. Load looks in the cache,
 * fetches the bytes on a miss and calls Parse, which hands them to a one-shot parser. That parser
 * reads the blackboard entries, then builds the single root node depth first, checking names,
 * child counts, verbs and argument types on the way. An error logs the file and line and ends the
 * parse with null, so a half-built tree never reaches a caller.
 */
#include "host/behaviour/BehaviourTree.h"

#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace host {

// Good for a single Run: text_ is a reference, so the string must outlive the parser, and tree_ is
// a bare pointer to the tree that Run holds, set before Build or Add is used.
class BehaviourTreeParser {
public:
    BehaviourTreeParser(const std::string &text, const std::string &file) : text_(text), file_(file) {}

    std::shared_ptr<const BehaviourTree> Run() {
        pugi::xml_document doc;
        pugi::xml_parse_result ok = doc.load_buffer(text_.data(), text_.size());
        if (!ok)
            return Fail(LineOf(ok.offset), std::string("malformed XML: ") + ok.description());
        pugi::xml_node root = doc.child("tree");
        if (!root)
            return Fail(1, "the root element must be <tree>");
        auto tree = std::make_shared<BehaviourTree>();
        tree->file_ = file_;
        // Without a name attribute the tree goes by its file name.
        tree->name_ = root.attribute("name").as_string(file_.c_str());
        tree_ = tree.get();
        pugi::xml_node top;
        // Anything that is not an element is skipped. A blackboard may stand before or after the
        // root node, and several are merged; when a key repeats, the later value replaces the
        // earlier one.
        for (pugi::xml_node n : root.children()) {
            if (n.type() != pugi::node_element)
                continue;
            if (std::string(n.name()) == "blackboard") {
                for (pugi::xml_node v : n.children()) {
                    if (v.type() != pugi::node_element)
                        continue;
                    BtValue value;
                    if (!TypedValue(v.name(), v.attribute("value").as_string(), value))
                        return Fail(LineOf(v.offset_debug()),
                                    "blackboard entries are <int>, <float>, <bool> or <text>");
                    std::string key = v.attribute("name").as_string();
                    if (key.empty())
                        return Fail(LineOf(v.offset_debug()), "a blackboard entry needs a name");
                    tree->blackboard_[key] = value;
                }
                continue;
            }
            if (top)
                return Fail(LineOf(n.offset_debug()), "a tree has one root node");
            top = n;
        }
        if (!top)
            return Fail(LineOf(root.offset_debug()), "the tree has no root node");
        // Nodes are added parent first, so the root gets index 0. A negative result means the
        // error is already logged.
        int r = Build(top, 0);
        if (r < 0)
            return nullptr;
        tree->root_ = r;
        return tree;
    }

private:
    std::shared_ptr<const BehaviourTree> Fail(int line, const std::string &what) {
        Log::Error("behaviour tree " + file_ + ":" + std::to_string(line) + ": " + what);
        return nullptr;
    }
    int FailNode(pugi::xml_node n, const std::string &what) {
        Fail(LineOf(n.offset_debug()), "<" + std::string(n.name()) + "> " + what);
        return -1;
    }
    int LineOf(ptrdiff_t offset) const {
        if (offset < 0)
            return 1;
        size_t end = std::min(size_t(offset), text_.size());
        return 1 + int(std::count(text_.begin(), text_.begin() + ptrdiff_t(end), '\n'));
    }

    // The whole string must be consumed, so "1.5s" fails. errno is cleared first because strtof
    // sets it only on an error, such as a number out of a float's range.
    static bool ParseFloat(const std::string &s, float &out) {
        if (s.empty())
            return false;
        char *end = nullptr;
        errno = 0;
        out = std::strtof(s.c_str(), &end);
        return end && *end == '\0' && errno == 0;
    }
    // Reads s as the given type and writes out only on success. Text is kept as it is, spaces
    // included, while the other types are trimmed first, so " 7 " reads as the int 7 and a string
    // of blanks is rejected.
    static bool ParseArg(BtType type, std::string s, BtValue &out) {
        auto b = s.find_first_not_of(" \t\r\n");
        auto e = s.find_last_not_of(" \t\r\n");
        if (type != BtType::Text)
            s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        switch (type) {
        case BtType::Int: {
            int v = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            // from_chars stops at the first character it cannot use, so the end check is what
            // rejects "7x" and "1.5"; a number too large for an int comes back as an error in ec.
            if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
                return false;
            out = v;
            return true;
        }
        case BtType::Float: {
            float v = 0;
            if (!ParseFloat(s, v))
                return false;
            out = v;
            return true;
        }
        case BtType::Bool:
            if (s == "true" || s == "1")
                out = true;
            else if (s == "false" || s == "0")
                out = false;
            else
                return false;
            return true;
        case BtType::Text:
            out = s;
            return true;
        }
        return false;
    }
    static bool TypedValue(const std::string &typeName, const std::string &text, BtValue &out) {
        static const std::map<std::string, BtType> types{
            {"int", BtType::Int}, {"float", BtType::Float}, {"bool", BtType::Bool}, {"text", BtType::Text}};
        auto it = types.find(typeName);
        return it != types.end() && ParseArg(it->second, text, out);
    }
    // A literal whose type the text shows: true/false, a whole number, a number, else text.
    static BtValue Literal(const std::string &s) {
        BtValue v;
        // Reading a bool also accepts 1 and 0, so the spelling is checked too: "1" has to go on
        // and become an int. "3000000000" overflows an int and ends up a float.
        if (ParseArg(BtType::Bool, s, v) && (s == "true" || s == "false"))
            return v;
        if (ParseArg(BtType::Int, s, v))
            return v;
        if (ParseArg(BtType::Float, s, v))
            return v;
        return BtValue(s);
    }

    int Add(BehaviourTree::Node node) {
        tree_->nodes_.push_back(std::move(node));
        return int(tree_->nodes_.size()) - 1;
    }

    // Reads and checks one element, adds its node, then recurses into the children; returns the
    // node's index, or -1 after logging. The runner leans on the child counts enforced here, as
    // when it takes the first child of an inverter without looking.
    int Build(pugi::xml_node n, int depth) {
        using K = BehaviourTree::Kind;
        static const std::map<std::string, K> kinds{{"sequence", K::Sequence},
                                                    {"selector", K::Selector},
                                                    {"parallel", K::Parallel},
                                                    {"inverter", K::Inverter},
                                                    {"succeeder", K::Succeeder},
                                                    {"repeat", K::Repeat},
                                                    {"wait", K::Wait},
                                                    {"random", K::Random},
                                                    {"condition", K::Condition},
                                                    {"action", K::Action},
                                                    {"set", K::Set}};
        // Bounds the recursion here and, since the runner recurses along the same nesting, in its
        // Run and Reset too. The root is depth 0, so 201 levels pass.
        if (depth > 200)
            return FailNode(n, "is nested too deeply");
        auto it = kinds.find(n.name());
        if (it == kinds.end())
            return FailNode(n, "is not a node this runner knows");
        BehaviourTree::Node node;
        node.kind = it->second;
        node.line = LineOf(n.offset_debug());
        std::vector<pugi::xml_node> kids;
        // An arg element belongs to a verb call and is not a child, so an action with arguments
        // still counts as childless.
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element && std::string(c.name()) != "arg")
                kids.push_back(c);

        switch (node.kind) {
        case K::Sequence:
        case K::Selector:
        case K::Parallel:
        case K::Random:
            if (kids.empty())
                return FailNode(n, "needs at least one child");
            break;
        case K::Inverter:
        case K::Succeeder:
        case K::Repeat:
            if (kids.size() != 1)
                return FailNode(n, "takes exactly one child");
            break;
        default:
            if (!kids.empty())
                return FailNode(n, "takes no children");
        }

        if (node.kind == K::Parallel) {
            std::string s = n.attribute("success").as_string("all"), f = n.attribute("failure").as_string("one");
            if ((s != "all" && s != "one") || (f != "all" && f != "one"))
                return FailNode(n, "success and failure are \"all\" or \"one\"");
            node.needAllSuccess = s == "all";
            node.needAllFailure = f == "all";
        }
        if (node.kind == K::Repeat) {
            BtValue v;
            std::string c = n.attribute("count").as_string("0");
            if (!ParseArg(BtType::Int, c, v) || std::get<int>(v) < 0)
                return FailNode(n, "count must be 0 or more");
            node.count = std::get<int>(v);
        }
        if (node.kind == K::Wait) {
            float s = 0;
            if (!ParseFloat(n.attribute("seconds").as_string(), s) || s < 0)
                return FailNode(n, "needs seconds of 0 or more");
            node.seconds = s;
        }
        if (node.kind == K::Random) {
            std::string w = n.attribute("weights").as_string();
            if (!w.empty()) {
                size_t start = 0;
                // The <= lets a trailing comma produce one more part: "1,2," splits into 1, 2 and
                // an empty string, which is then refused as a weight.
                while (start <= w.size()) {
                    size_t comma = w.find(',', start);
                    std::string part = w.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    BtValue v;
                    if (!ParseArg(BtType::Float, part, v) || std::get<float>(v) < 0)
                        return FailNode(n, "weights are numbers of 0 or more");
                    node.weights.push_back(std::get<float>(v));
                    if (comma == std::string::npos)
                        break;
                    start = comma + 1;
                }
                if (node.weights.size() != kids.size())
                    return FailNode(n, "needs one weight per child");
            }
        }
        if (node.kind == K::Condition || node.kind == K::Action) {
            std::string verb = n.attribute("verb").as_string();
            // An action may name a key to store into, a condition a key to read. When a condition
            // has a verb, the runner takes the value from the verb and leaves the key unread.
            node.key = n.attribute(node.kind == K::Action ? "store" : "key").as_string();
            if (verb.empty() && (node.kind == K::Action || node.key.empty()))
                return FailNode(n, "needs a verb" + std::string(node.kind == K::Condition ? " or a key" : ""));
            if (!verb.empty()) {
                // The node keeps this pointer and the runner calls through it, so the registered
                // verb has to outlive the tree.
                node.verb = BehaviourVerbs::Find(verb);
                if (!node.verb)
                    return FailNode(n, "calls the unknown verb \"" + verb + "\"");
                std::vector<std::string> texts;
                if (pugi::xml_attribute a = n.attribute("args")) {
                    std::string all = a.as_string();
                    size_t start = 0;
                    // The test only catches an empty args attribute, which gives no arguments
                    // rather than one empty one; otherwise the loop ends when no comma is left.
                    // Commas always split here, so a text containing one has to come as an arg
                    // element, and those follow the parts of args.
                    while (!all.empty()) {
                        size_t comma = all.find(',', start);
                        texts.push_back(
                            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                        if (comma == std::string::npos)
                            break;
                        start = comma + 1;
                    }
                }
                for (pugi::xml_node a : n.children("arg"))
                    texts.push_back(a.text().as_string());
                if (texts.size() != node.verb->params.size())
                    return FailNode(n, "verb \"" + verb + "\" takes " + std::to_string(node.verb->params.size()) +
                                           " arguments, not " + std::to_string(texts.size()));
                for (size_t i = 0; i < texts.size(); ++i) {
                    BtValue v;
                    if (!ParseArg(node.verb->params[i], texts[i], v))
                        return FailNode(n, "verb \"" + verb + "\": argument " + std::to_string(i + 1) + " \"" +
                                               texts[i] + "\" is not of its type");
                    node.args.push_back(std::move(v));
                }
            }
            if (node.kind == K::Condition) {
                static const std::map<std::string, BehaviourTree::Compare> ops{
                    {"eq", BehaviourTree::Compare::Eq}, {"ne", BehaviourTree::Compare::Ne},
                    {"lt", BehaviourTree::Compare::Lt}, {"le", BehaviourTree::Compare::Le},
                    {"gt", BehaviourTree::Compare::Gt}, {"ge", BehaviourTree::Compare::Ge}};
                if (pugi::xml_attribute op = n.attribute("op")) {
                    auto o = ops.find(op.as_string());
                    if (o == ops.end())
                        return FailNode(n, "op is one of eq, ne, lt, le, gt, ge");
                    if (!n.attribute("value"))
                        return FailNode(n, "compares with a value");
                    node.compare = o->second;
                    node.value = Literal(n.attribute("value").as_string());
                }
            }
        }
        if (node.kind == K::Set) {
            node.key = n.attribute("key").as_string();
            if (node.key.empty() || !n.attribute("value"))
                return FailNode(n, "needs a key and a value");
            std::string type = n.attribute("type").as_string();
            // Without a type, a value of 5 is stored as an int; the type text keeps it as the
            // string "5".
            if (type.empty()) {
                node.value = Literal(n.attribute("value").as_string());
            } else if (!TypedValue(type, n.attribute("value").as_string(), node.value)) {
                return FailNode(n, "value does not read as " + type);
            }
        }

        // The parent goes in before its children, so a sequence of two actions becomes node 0 with
        // children 1 and 2. Building a child can make nodes_ reallocate, so the parent is looked
        // up by index each time and not held by reference.
        int index = Add(std::move(node));
        for (pugi::xml_node c : kids) {
            int child = Build(c, depth + 1);
            if (child < 0)
                return -1;
            tree_->nodes_[index].children.push_back(child);
        }
        return index;
    }

    const std::string &text_;
    std::string file_;
    BehaviourTree *tree_ = nullptr;
};

namespace {
// A function-local static, so the map exists from the first call on, whatever order other statics
// are set up in.
std::map<std::string, std::shared_ptr<const BehaviourTree>> &Cache() {
    static std::map<std::string, std::shared_ptr<const BehaviourTree>> cache;
    return cache;
}
} // namespace

std::shared_ptr<const BehaviourTree> BehaviourTree::Parse(const std::string &text, const std::string &fileName) {
    return BehaviourTreeParser(text, fileName).Run();
}

std::shared_ptr<const BehaviourTree> BehaviourTree::Load(const std::string &path) {
    auto &cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    auto bytes = Resources::LoadBytes(path, {".xml"});
    if (!bytes) {
        Log::Error("behaviour tree " + path + ".xml: not found");
        return nullptr;
    }
    auto tree = Parse(*bytes, path + ".xml");
    // Failures are not cached: a fixed file loads on the next try.
    if (tree)
        cache[path] = tree;
    return tree;
}

// Trees still held by a runner live on through its shared pointer; the next Load of a path reads
// the file again.
void BehaviourTree::ClearCache() {
    Cache().clear();
}

} // namespace host

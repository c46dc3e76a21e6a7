/*
 * Turns a raw server reply body into a checked JSON object and reads the two fields the link
 * routes on. Decode works in stages, from Base64 to XOR to nesting depth to parsing, and stops at
 * the first that fails, leaving its status and reason in the returned record instead of throwing.
 * Result and Detail do throw, so a caller needs to catch. Redact works on plain text, not parsed
 * JSON, so it can also clean a reply that did not parse.
 */
#include "online/server/ServerReply.h"

#include "host/codec/Base64.h"
#include "host/net/ReplyLimits.h"

#include <stdexcept>

namespace NuroGame {

DecodedReply ServerReply::Decode(std::string_view body, std::string_view secret) {
    DecodedReply reply;
    // A trailing line break from a proxy is not damage; anything else outside the alphabet is.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) {
        body.remove_suffix(1);
    }
    // An empty body, or one of only line breaks and spaces, takes the NotBase64 path without
    // reaching the decoder.
    auto bytes = body.empty() ? std::nullopt : host::Base64::Decode(body);
    if (!bytes) {
        reply.status = DecodedReply::Status::NotBase64;
        reply.error = "the reply is not Base64";
        return reply;
    }
    std::string text = std::move(*bytes);
    // The secret repeats over the text: with a 3-byte secret, byte 4 is XORed with secret[1]. The
    // emptiness test also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < text.size() && !secret.empty(); ++i) {
        text[i] = static_cast<char>(text[i] ^ secret[i % secret.size()]);
    }
    // Stored before the JSON checks, so a NotJson reply still carries its text for the log.
    reply.text = std::move(text);
    // Nesting past the limit is refused unparsed: parsing it, and every dump of it later, would recurse
    // the stack away.
    if (host::JsonDepth(reply.text) > host::ReplyLimits::MaxJsonDepth) {
        reply.status = DecodedReply::Status::NotJson;
        reply.error = "the reply is nested deeper than " + std::to_string(host::ReplyLimits::MaxJsonDepth) + " levels";
        return reply;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(reply.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reply.status = DecodedReply::Status::NotJson;
        reply.error = json.is_discarded() ? "the reply is not JSON" : "the reply is not a JSON object";
        return reply;
    }
    reply.status = DecodedReply::Status::Ok;
    reply.json = std::move(json);
    return reply;
}

int ServerReply::Result(const nlohmann::json &reply) {
    auto it = reply.find("result");
    if (it == reply.end() || !it->is_number_integer()) {
        throw std::runtime_error("the reply has no integer result");
    }
    auto value = it->get<int64_t>();
    // Checked before narrowing: 3000000000 throws here instead of turning into some other int.
    if (value < INT32_MIN || value > INT32_MAX) {
        throw std::runtime_error("the reply's result is out of range");
    }
    return static_cast<int>(value);
}

std::string ServerReply::Detail(const nlohmann::json &reply) {
    auto it = reply.find("detail");
    if (it == reply.end() || it->is_null()) {
        throw std::runtime_error("the failure reply has no detail");
    }
    // A string comes back without its quotes, any other value as JSON text, so {"a":1} stays
    // readable.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string ServerReply::Redact(std::string_view text) {
    std::string out(text);
    for (std::string name : {"\"ticket\"", "\"token\""}) {
        size_t pos = 0;
        while ((pos = out.find(name, pos)) != std::string::npos) {
            size_t i = pos + name.size();
            while (i < out.size() && (out[i] == ' ' || out[i] == '\t')) {
                ++i;
            }
            // Without a colon the match is a value and not a member name, so the search resumes
            // behind it.
            if (i >= out.size() || out[i] != ':') {
                pos = i;
                continue;
            }
            ++i;
            while (i < out.size() && (out[i] == ' ' || out[i] == '\t')) {
                ++i;
            }
            size_t start = i, end = i;
            if (i < out.size() && out[i] == '"') {
                end = i + 1;
                while (end < out.size() && out[end] != '"') {
                    // A backslash takes the next character with it, so an escaped quote does not
                    // end the value. This can step past the end of a cut-off text, which the
                    // std::min below corrects.
                    end += out[end] == '\\' ? 2 : 1;
                }
                end = std::min(end + 1, out.size());
            } else {
                while (end < out.size() && out[end] != ',' && out[end] != '}' && out[end] != ' ') {
                    ++end;
                }
            }
            out.replace(start, end - start, "\"\"");
            // Continues behind the two quotes just written: "token": 42, has become "token": "",
            // by now.
            pos = start + 2;
        }
    }
    return out;
}

} // namespace NuroGame

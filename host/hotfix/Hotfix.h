#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The hot-fix runtime: patches are Lua 5.4 text run in a restricted state (no io, os, package or debug, no
// loading of further code, bounded memory and steps). A patch replaces methods by name with
// hotfix.replace("Class.Method", function ... end); game code asks Has and Call where it allows a patch.
// A patch is run only after its signature (Ed25519 over the exact bytes) verifies with the build's public
// key; anything else is refused with an error and never run.
class Hotfix {
public:
    // The build's patch key: the PEM text set here, else the settings file's "patch_public_key". Without
    // one every patch is refused.
    static void SetPublicKey(std::string pem);
    static std::string PublicKey();

    // Ed25519 signature check; false (and an error logged) for a bad key, a bad signature or a mismatch.
    static bool VerifySignature(std::string_view data, std::string_view signature, std::string_view publicKeyPem);

    // Verifies, then runs the patch. False when refused or when the patch failed while it ran (methods it
    // registered before the failure stay dropped).
    static bool Load(std::string_view patch, std::string_view signature, const std::string &name);

    static bool Has(const std::string &method);
    // Calls a replaced method with number arguments; nothing when absent, failed or not a number.
    static std::optional<double> CallNumber(const std::string &method, const std::vector<double> &args = {});
    // Calls a replaced method with text arguments; nothing when absent, failed or not a text.
    static std::optional<std::string> CallText(const std::string &method, const std::vector<std::string> &args = {});

    // Names of the patches run, in order.
    static std::vector<std::string> Applied();
    // Drops every replaced method and the state (tests, a restart).
    static void Reset();

    // A patch file's place in the data folder: dataDir/patch/name, or nothing when the name is not a plain
    // file name (so no downloaded name can lead outside the data folder).
    static std::optional<std::string> DataPathFor(const std::string &dataDir, const std::string &name);

    static constexpr size_t MemoryLimit = 16u << 20;
    static constexpr int StepLimit = 5'000'000;
};

} // namespace host

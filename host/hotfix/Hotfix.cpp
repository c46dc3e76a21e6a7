/*
 * Checks signed Lua patches, runs them in one shared Lua state and calls the functions they leave
 * behind. In Load the signature is verified against PublicKey before State builds or reuses the
 * interpreter; then the chunk runs, and its hotfix.replace calls store functions by name in a
 * registry table. Has, CallNumber and CallText look names up in that table and find nothing until
 * a verified patch has created the state. Runtime holds all of this until Reset, with no lock
 * around it.
 */
#include "host/hotfix/Hotfix.h"

#include "host/log/Log.h"
#include "host/platform/Settings.h"

#include <lua.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace host {
namespace {

struct Runtime {
    lua_State *L = nullptr;
    // Bytes Lua holds now, as counted by Alloc and compared there with MemoryLimit.
    size_t used = 0;
    std::optional<std::string> key;
    std::vector<std::string> applied;
};

// Allocated once and not destroyed at exit, so the address given to Lua as Alloc's user data stays
// valid.
Runtime &R() {
    static auto *runtime = new Runtime();
    return *runtime;
}

void *Alloc(void *ud, void *ptr, size_t osize, size_t nsize) {
    auto *rt = static_cast<Runtime *>(ud);
    // For a new block ptr is null and Lua passes an object kind in osize, not a size, so it must
    // not be counted.
    size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        rt->used -= old;
        return nullptr;
    }
    // Only growth is refused, since Lua expects shrinking to succeed. With the limit of 16777216
    // and 16777000 bytes in use, growing a block from 100 to 400 would make 16777300, so Lua gets
    // null and treats it as out of memory.
    if (nsize > old && rt->used - old + nsize > Hotfix::MemoryLimit)
        return nullptr;
    void *p = std::realloc(ptr, nsize);
    // A failed realloc leaves the old block in place, so the count changes only on success.
    if (p)
        rt->used = rt->used - old + nsize;
    return p;
}

// Lua calls this when the count set in ProtectedCall is used up; the error unwinds to the
// lua_pcall there.
void StepHook(lua_State *L, lua_Debug *) {
    luaL_error(L, "patch ran too long");
}

constexpr const char *MethodsKey = "nuro.hotfix.methods";

// Bound to Lua as hotfix.replace(name, function). Wrong arguments raise a Lua error, and a name
// given again keeps the later function.
int Replace(lua_State *L) {
    const char *name = luaL_checkstring(L, 1);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_getfield(L, LUA_REGISTRYINDEX, MethodsKey);
    lua_pushvalue(L, 2);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
    return 0;
}

int Print(lua_State *L) {
    std::string line;
    int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            line += " ";
        line += luaL_tolstring(L, i, nullptr);
        // luaL_tolstring also pushes the text it returns, so it is popped once copied.
        lua_pop(L, 1);
    }
    Log::Info("hotfix: " + line);
    return 0;
}

lua_State *State() {
    Runtime &rt = R();
    if (rt.L)
        return rt.L;
    lua_State *L = lua_newstate(Alloc, &rt);
    if (!L)
        return nullptr;
    // Only the pure libraries: nothing that reaches files, processes, modules or the interpreter's insides.
    const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},        {LUA_TABLIBNAME, luaopen_table},
                             {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},
                             {LUA_UTF8LIBNAME, luaopen_utf8},  {LUA_COLIBNAME, luaopen_coroutine}};
    for (const auto &lib : libs) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    // Has to follow the loop above, because opening the base library is what defines load, rawset
    // and the like.
    for (const char *name : {"dofile", "loadfile", "load", "require", "collectgarbage", "rawset", "rawget",
                             "setmetatable", "getmetatable"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    // string.dump would hand out bytecode, which the loader must never see.
    lua_getglobal(L, "string");
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");
    // Scripts cannot reach the registry without the debug library, so a patch changes this table
    // through replace.
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, MethodsKey);
    lua_newtable(L);
    lua_pushcfunction(L, Replace);
    lua_setfield(L, -2, "replace");
    lua_setglobal(L, "hotfix");
    rt.L = L;
    return L;
}

// Runs the function on top of the stack with nargs arguments below it, bounded in steps.
bool ProtectedCall(lua_State *L, int nargs, int nresults, const std::string &what) {
    // Setting the hook restarts the count, so each call gets its own StepLimit instructions and
    // not what an earlier call left over.
    lua_sethook(L, StepHook, LUA_MASKCOUNT, Hotfix::StepLimit);
    int status = lua_pcall(L, nargs, nresults, 0);
    lua_sethook(L, nullptr, 0, 0);
    // On failure lua_pcall has replaced the function and its arguments with one error value, so a
    // single pop restores the stack. The message is null when the error value is, say, a table.
    if (status != LUA_OK) {
        const char *msg = lua_tostring(L, -1);
        Log::Error("hotfix: " + what + " failed: " + (msg ? msg : "unknown error"));
        lua_pop(L, 1);
        return false;
    }
    return true;
}

// On true the function is left on top of the stack for the caller to call or pop; on false the
// stack is as it was before.
bool PushMethod(lua_State *L, const std::string &method) {
    lua_getfield(L, LUA_REGISTRYINDEX, MethodsKey);
    lua_getfield(L, -1, method.c_str());
    lua_remove(L, -2);
    if (lua_isfunction(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

} // namespace

void Hotfix::SetPublicKey(std::string pem) {
    R().key = std::move(pem);
}

std::string Hotfix::PublicKey() {
    // A key that was set wins over the settings, even when it is empty.
    if (R().key)
        return *R().key;
    if (const Settings *settings = Settings::Current()) {
        auto it = settings->Json().find("patch_public_key");
        if (it != settings->Json().end() && it->is_string())
            return it->get<std::string>();
    }
    return "";
}

bool Hotfix::VerifySignature(std::string_view data, std::string_view signature, std::string_view publicKeyPem) {
    if (publicKeyPem.empty()) {
        Log::Error("hotfix: no patch key in this build, the patch is refused");
        return false;
    }
    // The BIO reads the caller's bytes in place, and the explicit length means they need no
    // terminating zero.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.data(), int(publicKeyPem.size())),
                                                  BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        Log::Error("hotfix: the patch key is no Ed25519 public key, the patch is refused");
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 takes no separate digest and checks the whole message in one call, hence the null
    // digest. OpenSSL reports failure as 0 or a negative number, so only exactly 1 counts as
    // verified.
    bool ok = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.data()), signature.size(),
                               reinterpret_cast<const unsigned char *>(data.data()), data.size()) == 1;
    if (!ok)
        Log::Error("hotfix: the patch signature does not verify, the patch is refused");
    return ok;
}

bool Hotfix::Load(std::string_view patch, std::string_view signature, const std::string &name) {
    if (!VerifySignature(patch, signature, PublicKey())) {
        Log::Error("hotfix: refused " + name);
        return false;
    }
    lua_State *L = State();
    if (!L) {
        Log::Error("hotfix: no Lua state, " + name + " is not run");
        return false;
    }
    // Text chunks only: bytecode could break the interpreter's own checks.
    if (luaL_loadbufferx(L, patch.data(), patch.size(), ("=" + name).c_str(), "t") != LUA_OK) {
        const char *msg = lua_tostring(L, -1);
        Log::Error("hotfix: " + name + " does not load: " + (msg ? msg : ""));
        lua_pop(L, 1);
        return false;
    }
    // Nothing is rolled back on failure: functions stored before the error stay in the table,
    // though the name is not added to the applied list.
    if (!ProtectedCall(L, 0, 0, name))
        return false;
    R().applied.push_back(name);
    Log::Info("hotfix: applied " + name);
    return true;
}

bool Hotfix::Has(const std::string &method) {
    lua_State *L = R().L;
    if (!L || !PushMethod(L, method))
        return false;
    lua_pop(L, 1);
    return true;
}

std::optional<double> Hotfix::CallNumber(const std::string &method, const std::vector<double> &args) {
    lua_State *L = R().L;
    if (!L || !PushMethod(L, method))
        return std::nullopt;
    for (double a : args)
        lua_pushnumber(L, a);
    if (!ProtectedCall(L, int(args.size()), 1, method))
        return std::nullopt;
    std::optional<double> out;
    // The type is compared directly because lua_isnumber would also accept a text such as "12". A
    // method that returns nothing yields nil here, so the result stays empty.
    if (lua_type(L, -1) == LUA_TNUMBER)
        out = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return out;
}

std::optional<std::string> Hotfix::CallText(const std::string &method, const std::vector<std::string> &args) {
    lua_State *L = R().L;
    if (!L || !PushMethod(L, method))
        return std::nullopt;
    for (const auto &a : args)
        lua_pushlstring(L, a.data(), a.size());
    if (!ProtectedCall(L, int(args.size()), 1, method))
        return std::nullopt;
    std::optional<std::string> out;
    if (lua_type(L, -1) == LUA_TSTRING) {
        size_t n = 0;
        // Copied with its length, which keeps embedded zeros, and before the pop, after which Lua
        // may collect the string.
        const char *s = lua_tolstring(L, -1, &n);
        out = std::string(s, n);
    }
    lua_pop(L, 1);
    return out;
}

std::vector<std::string> Hotfix::Applied() {
    return R().applied;
}

// Closing the state frees its blocks through Alloc, which still updates the count, so the fields
// are cleared afterwards. The key goes too, and PublicKey falls back to the settings.
void Hotfix::Reset() {
    Runtime &rt = R();
    if (rt.L)
        lua_close(rt.L);
    rt.L = nullptr;
    rt.used = 0;
    rt.applied.clear();
    rt.key.reset();
}

std::optional<std::string> Hotfix::DataPathFor(const std::string &dataDir, const std::string &name) {
    // "." and ".." consist of allowed characters, so the loop below would let them through. A name
    // of 200 characters passes and one of 201 does not.
    if (dataDir.empty() || name.empty() || name.size() > 200 || name == "." || name == "..")
        return std::nullopt;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        if (!plain)
            return std::nullopt;
    }
    return (std::filesystem::path(dataDir) / "patch" / name).string();
}

} // namespace host

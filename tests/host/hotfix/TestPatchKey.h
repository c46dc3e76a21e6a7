/*
 * Makes a fresh key pair for each object, so tests can sign patches and no private key has to be
 * stored. The PEM text goes to the code that verifies, and Sign supplies matching signatures.
 */
#pragma once
// A throw-away Ed25519 key pair for the patch tests: the public half as PEM, and signing with the private one.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <string>
#include <string_view>

namespace hotfixtest {

class TestPatchKey {
public:
    TestPatchKey() {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestPatchKey() { EVP_PKEY_free(key); }
    // The object owns the raw key, so a copy would free it twice.
    TestPatchKey(const TestPatchKey &) = delete;
    TestPatchKey &operator=(const TestPatchKey &) = delete;

    std::string PublicPem() const {
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char *data = nullptr;
        // The pointer refers to the BIO's own buffer, so the text must be copied before BIO_free.
        long n = BIO_get_mem_data(bio, &data);
        std::string pem(data, static_cast<size_t>(n));
        BIO_free(bio);
        return pem;
    }
    std::string Sign(std::string_view bytes) const {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        size_t n = 64;
        std::string sig(n, '\0');
        // Ed25519 does its own hashing, so the digest argument stays null and the message is
        // signed in one call.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &n,
                       reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
        EVP_MD_CTX_free(ctx);
        sig.resize(n);
        return sig;
    }

private:
    EVP_PKEY *key = nullptr;
};

} // namespace hotfixtest

/*
 * Enciphers or deciphers a whole buffer in one call, taking a fresh OpenSSL context through init,
 * update and final. Output goes into a buffer with one block to spare, which is cut to the bytes
 * really written; any failing step throws, so no partial result is returned.
 */
#include "platform/libraries/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace kvl {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every way out, exceptions included.
Context NewContext() {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("cannot create a cipher context");
    return context;
}

}  // namespace

std::vector<std::uint8_t> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Iv& iv) {
    Context context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw std::runtime_error("cannot start encipherment");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 plain bytes become 32, 16 also
    // become 32, and none become 16.
    std::vector<std::uint8_t> out(plain.size() + 16);
    int length = 0, tail = 0;
    if (EVP_EncryptUpdate(context.get(), out.data(), &length, plain.data(), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + length, &tail) != 1)
        throw std::runtime_error("encipherment failed");
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

std::vector<std::uint8_t> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, const Key& key, const Iv& iv) {
    // Padding makes even an empty text one full block, so empty input cannot be a result of
    // Encrypt.
    if (cipher.empty() || cipher.size() % 16 != 0)
        throw std::runtime_error("cipher text length is not a whole number of blocks");
    Context context = NewContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw std::runtime_error("cannot start decipherment");
    std::vector<std::uint8_t> out(cipher.size() + 16);
    int length = 0, tail = 0;
    if (EVP_DecryptUpdate(context.get(), out.data(), &length, cipher.data(), static_cast<int>(cipher.size())) != 1)
        throw std::runtime_error("decipherment failed");
    // Update holds the last block back until the padding is checked here. For 32 cipher bytes made
    // from 20, length is 16 and tail is 4.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + length, &tail) != 1)
        throw std::runtime_error("decipherment failed: bad padding (wrong key or damaged data)");
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

}  // namespace kvl

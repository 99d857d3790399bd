#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kvl {

// AES-256 in CBC mode with PKCS#7 padding, over OpenSSL's EVP interface.
class Aes256Cbc {
public:
    using Key = std::array<std::uint8_t, 32>;
    using Iv = std::array<std::uint8_t, 16>;

    /// The cipher bytes of plain (a whole number of 16-byte blocks, padding included).
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Iv& iv);
    /// The plain bytes of cipher; throws std::runtime_error on a wrong length, key or padding.
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher, const Key& key, const Iv& iv);
};

}  // namespace kvl

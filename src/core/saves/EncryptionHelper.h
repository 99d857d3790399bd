#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/libraries/Aes256Cbc.h"

namespace kvl {

// Encipherment of the purchase record: AES-256-CBC with PKCS#7 and one fixed key and vector. The key and
// vector are settings: $KVL2_PURCHASE_KEY (64 hex digits) and $KVL2_PURCHASE_IV (32 hex digits) when set,
// else the built-in values that every earlier file was written with. They are never logged.
class EncryptionHelper {
public:
    /// Cipher bytes of the UTF-8 bytes of the text.
    static std::vector<std::uint8_t> EncryptToBytes_Aes(std::string_view contents);
    /// Cipher bytes of the bytes.
    static std::vector<std::uint8_t> EncryptToBytes_Aes(std::span<const std::uint8_t> contents);
    /// Plain bytes; throws on a wrong length, key or padding.
    static std::vector<std::uint8_t> DecryptFromBytes_Aes(std::span<const std::uint8_t> cipherText);
    /// Plain bytes read as UTF-8 text; throws as DecryptFromBytes_Aes.
    static std::string DecryptFromBytes_AesToString(std::span<const std::uint8_t> cipherText);

    /// Replaces the key and vector for the rest of the process.
    static void SetKey(const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv);
    /// Goes back to the configured key and vector (environment, else built-in).
    static void UseConfiguredKey();

private:
    struct Secret {
        Aes256Cbc::Key key;
        Aes256Cbc::Iv iv;
    };
    static Secret& secret();
    static Secret Configured();
};

}  // namespace kvl

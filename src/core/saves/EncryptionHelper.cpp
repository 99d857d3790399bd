/*
 * Encrypts and decrypts the purchase record with one key and vector shared by the whole process.
 * The pair is resolved from the environment or the built-in values when first needed, and every
 * call in either direction reads the pair then in force. Bytes therefore read back intact only
 * under the pair they were written with, so a switch of key between writing and reading matters.
 * The text versions only convert around the byte versions.
 */
#include "core/saves/EncryptionHelper.h"

#include <cstdlib>
#include <optional>

#include "engine/runtime/Debug.h"

namespace kvl {

namespace {

// The built-in purchase-record key and vector. Changing them makes every existing purchase file unreadable.
constexpr Aes256Cbc::Key kDefaultKey = {0xac, 0xee, 0x2e, 0x6f, 0x15, 0xda, 0xd4, 0x65, 0x68, 0xb5, 0xdb,
                                        0x2d, 0x1e, 0x4e, 0xac, 0x0a, 0x1c, 0xf4, 0x1b, 0xaf, 0x16, 0x7e,
                                        0x5b, 0xe6, 0xc1, 0xef, 0xb9, 0x0f, 0xfd, 0xb6, 0x60, 0x5f};
constexpr Aes256Cbc::Iv kDefaultIv = {0xd2, 0xf7, 0x50, 0xf1, 0xa8, 0xf9, 0x12, 0x61,
                                      0xe4, 0xe0, 0xec, 0x00, 0x5c, 0x84, 0xe5, 0x3d};

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> FromHex(std::string_view hex) {
    // Checked before any digit is read, so that index 2 * i + 1 stays inside the text: for N = 16
    // exactly 32 characters pass.
    if (hex.size() != 2 * N) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

template <std::size_t N>
std::array<std::uint8_t, N> Setting(const char* variable, const std::array<std::uint8_t, N>& fallback) {
    const char* value = std::getenv(variable);
    // A variable set to empty text counts as unset and falls back without a log line.
    if (!value || !*value) return fallback;
    if (auto parsed = FromHex<N>(value)) return *parsed;
    // The value itself stays out of the log: it is a secret.
    Debug::LogError(std::string(variable) + " is not " + std::to_string(2 * N) +
                    " hexadecimal digits; the built-in value is used");
    return fallback;
}

}  // namespace

// Each half is resolved on its own, so setting one variable leaves the other half built in.
EncryptionHelper::Secret EncryptionHelper::Configured() {
    return {Setting("KVL2_PURCHASE_KEY", kDefaultKey), Setting("KVL2_PURCHASE_IV", kDefaultIv)};
}

// Initialised on the first call; later changes to the environment are picked up only through
// UseConfiguredKey.
EncryptionHelper::Secret& EncryptionHelper::secret() {
    static Secret s = Configured();
    return s;
}

void EncryptionHelper::SetKey(const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv) { secret() = {key, iv}; }

void EncryptionHelper::UseConfiguredKey() { secret() = Configured(); }

std::vector<std::uint8_t> EncryptionHelper::EncryptToBytes_Aes(std::string_view contents) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    return EncryptToBytes_Aes(std::span<const std::uint8_t>(bytes, contents.size()));
}

std::vector<std::uint8_t> EncryptionHelper::EncryptToBytes_Aes(std::span<const std::uint8_t> contents) {
    return Aes256Cbc::Encrypt(contents, secret().key, secret().iv);
}

std::vector<std::uint8_t> EncryptionHelper::DecryptFromBytes_Aes(std::span<const std::uint8_t> cipherText) {
    return Aes256Cbc::Decrypt(cipherText, secret().key, secret().iv);
}

std::string EncryptionHelper::DecryptFromBytes_AesToString(std::span<const std::uint8_t> cipherText) {
    std::vector<std::uint8_t> plain = DecryptFromBytes_Aes(cipherText);
    // Built from the byte range, so zero bytes are kept; UTF-8 validity is not checked here.
    return std::string(plain.begin(), plain.end());
}

}  // namespace kvl

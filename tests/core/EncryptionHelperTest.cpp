/*
 * Encrypts with EncryptionHelper and checks the bytes against the openssl command-line tool, then
 * feeds it damaged or foreign cipher text and expects exceptions. The key is shared static state,
 * so the fixture puts the configured one back after each test.
 */
#include <cstdio>
#include <fstream>

#include "core/saves/EncryptionHelper.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

const Aes256Cbc::Key kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const Aes256Cbc::Iv kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

// Writes two lowercase digits per byte, so 9 becomes 09, the form openssl takes for its key and IV
// arguments. The buffer's third place is for the terminating null.
std::string Hex(const auto& bytes) {
    std::string out;
    char buffer[3];
    for (auto b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        out += buffer;
    }
    return out;
}

class EncryptionHelperTest : public StateGuardTest {
protected:
    ~EncryptionHelperTest() override { EncryptionHelper::UseConfiguredKey(); }
};

// Guards interoperability: the file is plain AES-256-CBC with PKCS#7, as any standard tool reads it.
TEST_F(EncryptionHelperTest, CipherTextIsStandardAes256CbcWithPkcs7) {
    EncryptionHelper::SetKey(kKey, kIv);
    std::string plain = R"({"te":[],"ky":12})";
    std::vector<std::uint8_t> cipher = EncryptionHelper::EncryptToBytes_Aes(plain);
    EXPECT_EQ(cipher.size(), 32u);  // 17 bytes padded to two blocks
    std::filesystem::path file = folder_ / "cipher.bin";
    // The stream is a temporary and closes at the end of this statement, so the whole file is
    // written before openssl opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(cipher.data()), cipher.size());
    std::string command = "openssl enc -d -aes-256-cbc -K " + Hex(kKey) + " -iv " + Hex(kIv) + " -in " + file.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string deciphered;
    char buffer[256];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) deciphered.append(buffer, n);
    // Closing the pipe waits for the command and returns its status; 0 means openssl ran and
    // accepted the padding.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(deciphered, plain);
    EXPECT_EQ(EncryptionHelper::DecryptFromBytes_AesToString(cipher), plain);
}

// Guards failure reporting: another key, a truncated file and an empty one are errors, never garbage.
TEST_F(EncryptionHelperTest, WrongKeyOrDamagedCipherIsAnError) {
    std::vector<std::uint8_t> cipher = EncryptionHelper::EncryptToBytes_Aes(std::string(40, 'x'));
    // Forty bytes pad to 48, and cutting 5 leaves 43, which is no multiple of the 16-byte block.
    auto truncated = std::vector<std::uint8_t>(cipher.begin(), cipher.end() - 5);
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_Aes(truncated), std::runtime_error);
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_Aes(std::vector<std::uint8_t>{}), std::runtime_error);
    // The key changes only now, so the intact cipher text made under the configured key meets a
    // different one.
    EncryptionHelper::SetKey(kKey, kIv);
    EXPECT_THROW(EncryptionHelper::DecryptFromBytes_AesToString(cipher), std::runtime_error);
}

}  // namespace
}  // namespace kvl::testing

/*
 * Works out two facts about the machine, each once on first use, and keeps them in function-local
 * statics, so later calls return the same string.
 */
#include "platform/services/SystemInfo.h"

#include <cstdio>
#include <fstream>

#include <openssl/evp.h>
#include <sys/utsname.h>

#include "platform/libraries/Guid.h"

namespace kvl {

namespace {

std::string Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest yields an empty string, which deviceUniqueIdentifier treats like a missing
    // machine id.
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr)) return {};
    std::string hex;
    // Room for two hex digits and the terminating null.
    char buffer[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02x", digest[i]);
        hex += buffer;
    }
    return hex;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    static const std::string id = [] {
        std::string machine;
        std::ifstream("/etc/machine-id") >> machine;
        // The prefix makes the result differ from a plain SHA-1 of the machine id.
        std::string digest = machine.empty() ? std::string() : Digest("kvl2:" + machine);
        return digest.empty() ? Guid::NewGuidText() : digest;
    }();
    return id;
}

const std::string& SystemInfo::operatingSystem() {
    static const std::string os = [] {
        utsname name{};
        if (uname(&name) != 0) return std::string("Unknown");
        return std::string(name.sysname) + " " + name.release;
    }();
    return os;
}

}  // namespace kvl

/*
 * Keeps the server address in one function-local string, filled from the environment on first use;
 * SetServerAddress then overwrites that same string.
 */
#include "services/coupons/VouConsts.h"

#include <cstdlib>

namespace kvl {

namespace {

std::string& Address() {
    static std::string address = [] {
        const char* value = std::getenv("KVL2_COUPON_SERVER");
        return std::string(value ? value : "");
    }();
    return address;
}

}  // namespace

const std::string& VouConsts::SERVER_ADDRESS() { return Address(); }

void VouConsts::SetServerAddress(std::string address) { Address() = std::move(address); }

}  // namespace kvl

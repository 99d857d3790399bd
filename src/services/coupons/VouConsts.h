#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvl {

// The coupon service's vocabulary: pages, query parameter names, reply codes and size limits.
class VouConsts {
public:
    VouConsts() = delete;

    /// The service's base address, ending with "/": the setting $KVL2_COUPON_SERVER, empty when unset
    /// (then there is no coupon service and every request fails to connect).
    static const std::string& SERVER_ADDRESS();
    /// Replaces the base address for the rest of the process (the command's option, tests).
    static void SetServerAddress(std::string address);

    static constexpr std::string_view PAGE_VALIDATE_COUPON = "validate_coupon.php";
    static constexpr std::string_view PAGE_REDEEM_COUPONS = "redeemcoupons.php";
    static constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    static constexpr int MAX_RESPONSE_SIZE_SMALL = 100;
    static constexpr int MAX_RESPONSE_SIZE_STD = 500;
    static constexpr int MAX_RESPONSE_SIZE_LEV1 = 4000;
    static constexpr int MAX_RESPONSE_SIZE_LEV2 = 1000000;
    /// The most redeemed codes the purchase record keeps waiting to be marked as used, each a request at every
    /// store opening: past it the oldest goes (its coupon stays credited; only the service's note of it is lost).
    static constexpr std::size_t MAX_PENDING_MARKS = 16;

    static constexpr std::string_view STD_PARAM_DEVICEID = "z";
    static constexpr std::string_view STD_PARAM_DEVICE_TYPE = "x";
    static constexpr std::string_view STD_PARAM_PAIDAPP = "y";
    static constexpr std::string_view STD_PARAM_APPVERSION = "w";
    static constexpr std::string_view STD_PARAM_PLAYERID = "u";
    static constexpr std::string_view STD_PARAM_LANGUAGE = "t";
    static constexpr std::string_view STD_PARAM_TARGET_APP_CODE = "l";
    static constexpr std::string_view STD_PARAM_PERK_CODE = "m";
    static constexpr std::string_view STD_PARAM_PERK_QTY = "n";
    static constexpr std::string_view STD_PARAM_PERK_DESC = "o";
    static constexpr std::string_view STD_PARAM_SOURCE_APP_CODE = "p";
    static constexpr std::string_view STD_PARAM_COUPON_CODE = "r";
    static constexpr std::string_view STD_PARAM_APP_CODE = "s";
    static constexpr std::string_view STD_PARAM_COUPON_ID = "i";

    static constexpr std::string_view RED_RESULT_NOT_FOUND = "10";
    static constexpr std::string_view RED_RESULT_EXPIRED = "11";
    static constexpr std::string_view RED_RESULT_ALREADY_USED = "12";
    static constexpr std::string_view RED_RESULT_MIN_APP_VERSION_OLD = "13";

    static constexpr std::string_view SAFE_CHARACTER = "*";
    static constexpr std::string_view STD_SEPARATOR = "#";
    static constexpr std::string_view LINE_SEPARATOR = "|";
    static constexpr std::string_view STD_RESULT_OK = "1";
    static constexpr std::string_view STD_RESULT_KO = "0";
    static constexpr std::string_view STD_RESULT_CUSTOM_MESSAGE = "XXX";

    static constexpr std::string_view ERROR_PARAMS_INCORRECT = "999";
    static constexpr std::string_view ERROR_DB_CONNECTION = "998";
    static constexpr std::string_view ERROR_DB_QUERY = "997";
    static constexpr std::string_view ERROR_GENERIC = "996";
    static constexpr std::string_view MYSQL_ERR_DUPLICATE = "1062";

    static constexpr std::string_view WP7_DEVICE_PREFIX = "WP7.";
    static constexpr std::string_view WP8_DEVICE_PREFIX = "WP8.";
    static constexpr std::string_view ANDROID_DEVICE_PREFIX = "AND.";
    static constexpr std::string_view IOS_DEVICE_PREFIX = "IOS.";

    // The game codes the service knows.
    struct AppCodes {
        static constexpr std::string_view KVLEGENDS2 = "kvlegends2";
    };
};

}  // namespace kvl

#pragma once

#include <string>

namespace kvl {

// What one reply of the coupon service said, in the terms the store dialog shows.
class BaseResult {
public:
    virtual ~BaseResult() = default;

    bool IsOk = false;         // the reply carried a valid answer
    bool IsCancelled = false;  // the request was cancelled (the dialog ignores such a result)
    bool HasError = false;
    std::string ErrorCode;     // the server's error code, when it sent one
    std::string ErrorMessage;  // the text to show to the player
};

}  // namespace kvl

#pragma once

#include <exception>
#include <memory>

#include "platform/services/PurchaseService.h"

namespace kvl {

// Whoever currently handles the store (the store dialog): IAPEngine forwards the purchase service's
// answers here.
class IIAPHandler {
public:
    virtual ~IIAPHandler() = default;

    /// An unexpected error while talking to the service.
    virtual void IAPGenericError(const std::exception& exception) = 0;
    /// The service is ready; the product list can be read.
    virtual void OnInitialized() = 0;
    /// The service failed to start.
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase has been paid: Complete lets the service close it, Pending has it delivered again later.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    /// A purchase failed.
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
    /// A purchase failed, with the service's message.
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                                  const PurchaseFailureDescription& description) = 0;
};

}  // namespace kvl

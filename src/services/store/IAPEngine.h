#pragma once

#include "platform/services/PurchaseService.h"
#include "services/store/IIAPHandler.h"

namespace kvl {

// The one connection to the purchase service, for the whole process: it starts the service once and hands
// every answer to the store dialog that is open (IAPHandler), or leaves a paid purchase pending when none is.
class IAPEngine : public IPurchaseListener {
public:
    /// The engine, created on first use.
    static IAPEngine& Instance();

    /// The current store handler, or null (not owned).
    IIAPHandler* IAPHandler = nullptr;
    /// The started service's controller; null until the service reports its start.
    IStoreController* StoreController = nullptr;
    /// The started service's extensions; null until the service reports its start.
    IExtensionProvider* StoreExtensions = nullptr;

    /// Whether the service has started.
    bool IsInitialized() const { return StoreController && StoreExtensions; }
    /// Starts the service, or tells the handler at once that it is ready and has the service deliver again,
    /// on a later frame, the purchases left pending.
    void InitIAP();
    /// Forgets the started service and the handler (a new process, in tests).
    void Reset();

    void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                          const PurchaseFailureDescription& description) override;

private:
    IAPEngine() = default;
};

}  // namespace kvl

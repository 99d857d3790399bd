/*
 * Starts the purchase service and relays its callbacks to the current handler. The first start
 * goes through the service and comes back in OnInitialized, which stores the two pointers that
 * count as started; later InitIAP calls answer the handler directly. A handler must be set before
 * InitIAP to hear the answer. Without one, start and failure reports are dropped, but a purchase
 * stays pending.
 */
#include "services/store/IAPEngine.h"

#include <string>

#include "core/helpers/LogHelper.h"
#include "platform/services/ServiceDispatcher.h"
#include "services/store/IAPHelper.h"

namespace kvl {

// The static lives until the program ends, so the listener pointer given to the service outlasts
// every dialog.
IAPEngine& IAPEngine::Instance() {
    static IAPEngine engine;
    return engine;
}

// Clears only the engine's pointers, so the next InitIAP calls PurchaseService::Initialize again.
void IAPEngine::Reset() {
    IAPHandler = nullptr;
    StoreController = nullptr;
    StoreExtensions = nullptr;
}

void IAPEngine::InitIAP() {
    try {
        if (IsInitialized()) {
            if (IAPHandler) IAPHandler->OnInitialized();
            // The service answers a started store on a later frame with what an earlier handler left
            // pending, as it does when it starts: the new handler credits it.
            if (PurchaseService::PendingTransactions() > 0)
                ServiceDispatcher::Post([] { PurchaseService::RedeliverPending(); },
                                        PurchaseService::settings().answerSeconds);
            return;
        }
        PurchaseService::Initialize(this, IAPHelper::GetBuilder());
    } catch (const std::exception& e) {
        // Also catches what the handler's own OnInitialized throws in the branch above.
        if (IAPHandler) IAPHandler->IAPGenericError(e);
    }
}

void IAPEngine::OnInitialized(IStoreController* controller, IExtensionProvider* extensions) {
    // Both pointers are stored before the handler is told, so it can already use the controller
    // inside its callback.
    StoreController = controller;
    StoreExtensions = extensions;
    if (IAPHandler) IAPHandler->OnInitialized();
}

void IAPEngine::OnInitializeFailed(InitializationFailureReason reason) {
    if (IAPHandler) IAPHandler->OnInitializeFailed(reason);
}

void IAPEngine::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    LogHelper::LogDebug("IAP INITIALIZATION FAILED: " + std::string(ToString(reason)) + " - " + message);
    // The store dialog would otherwise show its connecting state until the player closes it.
    if (IAPHandler) IAPHandler->OnInitializeFailed(reason);
}

PurchaseProcessingResult IAPEngine::ProcessPurchase(const PurchaseEventArgs& purchase) {
    if (IAPHandler) return IAPHandler->ProcessPurchase(purchase);
    LogHelper::LogDebug("WARNING! ProcessPurchase - IAPHandler NOT SET");
    // Pending keeps the paid purchase with the service; a later InitIAP with a handler set has it
    // delivered again.
    return PurchaseProcessingResult::Pending;
}

void IAPEngine::OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) {
    if (IAPHandler) IAPHandler->OnPurchaseFailed(product, reason);
}

void IAPEngine::OnPurchaseFailed(const std::shared_ptr<Product>& product,
                                 const PurchaseFailureDescription& description) {
    if (IAPHandler) IAPHandler->OnPurchaseFailed(product, description);
}

}  // namespace kvl

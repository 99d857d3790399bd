/*
 * Simulates an app store behind one process-wide controller that holds the products, the listener
 * and the unfinished transactions. Initialize turns the configured definitions into products and
 * hands the controller to the listener, which starts purchases through InitiatePurchase. A
 * successful purchase goes through Deliver, and the listener's answer decides whether it is
 * finished or kept for RedeliverPending. Outcomes are chosen from the settings when the call is
 * made and reported later through the ServiceDispatcher.
 */
#include "platform/services/PurchaseService.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/services/ServiceDispatcher.h"

namespace kvl {

namespace {

PurchaseService::Settings FromEnvironment() {
    PurchaseService::Settings settings;
    if (const char* store = std::getenv("KVL2_STORE")) {
        std::string_view value(store);
        // Only the exact words switch something off: "noproducts" leaves the store available but
        // without products, and an unrecognised value acts like "available".
        settings.available = value != "unavailable";
        settings.hasProducts = value != "noproducts";
    }
    if (const char* purchases = std::getenv("KVL2_STORE_PURCHASES")) {
        std::string_view value(purchases);
        // No match, "succeed" included, leaves the default of Succeed.
        if (value == "fail") settings.purchases = PurchaseService::PurchaseOutcome::Fail;
        if (value == "cancel") settings.purchases = PurchaseService::PurchaseOutcome::Cancel;
        if (value == "pending") settings.purchases = PurchaseService::PurchaseOutcome::StayPending;
    }
    return settings;
}

std::optional<PurchaseService::Settings>& Configured() {
    static std::optional<PurchaseService::Settings> settings;
    return settings;
}

// One object plays both roles the listener receives at start: the store controller and the
// extension provider.
class StandInController : public IStoreController, public IExtensionProvider {
public:
    const std::vector<std::shared_ptr<Product>>& products() const override { return products_; }
    void InitiatePurchase(const std::string& storeSpecificId) override;

    std::vector<std::shared_ptr<Product>> products_;
    // Purchases the listener answered with Pending, in the order they were delivered; Deliver adds
    // to it and RedeliverPending empties it.
    std::vector<std::shared_ptr<Product>> pending_;
    // Not owned: the listener must outlive its use here or be dropped by Reset, because posted
    // answers call it.
    IPurchaseListener* listener_ = nullptr;
    bool started_ = false;
};

StandInController& Controller() {
    static StandInController controller;
    return controller;
}

// Hands over a paid purchase and keeps it only if the listener answers Pending; Complete ends the
// transaction. New purchases and redeliveries both pass through here, so a redelivered purchase
// can become pending again.
void Deliver(const std::shared_ptr<Product>& product) {
    StandInController& controller = Controller();
    if (!controller.listener_) return;
    if (controller.listener_->ProcessPurchase(PurchaseEventArgs{product}) == PurchaseProcessingResult::Pending)
        controller.pending_.push_back(product);
}

void StandInController::InitiatePurchase(const std::string& storeSpecificId) {
    // Older pending purchases are delivered first and within this call, so the listener may get
    // ProcessPurchase before InitiatePurchase returns.
    PurchaseService::RedeliverPending();
    std::shared_ptr<Product> product;
    // There is no break, so if two products share a store-specific id, the one registered last is
    // bought.
    for (const auto& p : products_)
        if (p->definition.storeSpecificId == storeSpecificId) product = p;
    float delay = PurchaseService::settings().answerSeconds;
    if (!product) {
        ServiceDispatcher::Post(
            [storeSpecificId] {
                // The listener is looked up when the answer is due, so a Reset during the wait
                // silences the answer instead of calling a listener that may be gone.
                if (auto* listener = Controller().listener_)
                    listener->OnPurchaseFailed(
                        nullptr, PurchaseFailureDescription{storeSpecificId, PurchaseFailureReason::ProductUnavailable,
                                                            "Unknown product"});
            },
            delay);
        return;
    }
    // The outcome is fixed now; changing the settings during the delay does not alter a purchase
    // already started.
    switch (PurchaseService::settings().purchases) {
        case PurchaseService::PurchaseOutcome::Succeed:
            ServiceDispatcher::Post([product] { Deliver(product); }, delay);
            break;
        case PurchaseService::PurchaseOutcome::Fail:
            ServiceDispatcher::Post(
                [product] {
                    if (auto* listener = Controller().listener_)
                        listener->OnPurchaseFailed(
                            product,
                            PurchaseFailureDescription{product->definition.id, PurchaseFailureReason::PaymentDeclined,
                                                       "The payment was declined"});
                },
                delay);
            break;
        case PurchaseService::PurchaseOutcome::Cancel:
            ServiceDispatcher::Post(
                [product] {
                    // A cancellation uses the overload that takes only a reason, whereas the other
                    // failures carry a description; a listener has to handle both.
                    if (auto* listener = Controller().listener_)
                        listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
                },
                delay);
            break;
        case PurchaseService::PurchaseOutcome::StayPending:
            break;  // the payment is never settled: the service stays silent
    }
}

}  // namespace

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumeration. With no default case, the compiler can warn
    // when a new reason is not handled above.
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

const PurchasingModule& PurchasingModule::Standard() {
    static const PurchasingModule module;
    return module;
}

ConfigurationBuilder ConfigurationBuilder::Instance(const PurchasingModule&) { return ConfigurationBuilder(); }

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::vector<std::pair<std::string, std::string>> storeIds) {
    // The stand-in is one store: the first store-specific id names the product there.
    std::string storeId = storeIds.empty() ? id : storeIds.front().first;
    // The store id was copied from id before id is moved here; the other order would copy a
    // moved-from string. Registering "gems" with the store id "gems.small" keeps both names, while
    // an empty list makes "gems" serve as both.
    products_.push_back({std::move(id), std::move(storeId), type});
    return *this;
}

void PurchaseService::Configure(const Settings& settings) { Configured() = settings; }

// Falls back to the environment on first use and keeps that result until Configure replaces it or
// Reset clears it.
const PurchaseService::Settings& PurchaseService::settings() {
    if (!Configured()) Configured() = FromEnvironment();
    return *Configured();
}

ProductMetadata PurchaseService::MetadataFor(const std::string& productId, int index) {
    static constexpr double kPrices[] = {0.99, 1.99, 3.99, 6.99, 12.99, 17.99};
    // Prices repeat after six products: index 7 gives 7 % 6 = 1, so 1.99, while the title counts
    // from one and reads "Pack 8 (kvl2)".
    double price = kPrices[static_cast<std::size_t>(index) % 6];
    char text[32];
    std::snprintf(text, sizeof text, "%.2f EUR", price);
    return {"Pack " + std::to_string(index + 1) + " (kvl2)", "Currency pack " + productId, text, price, "EUR"};
}

void PurchaseService::Initialize(IPurchaseListener* listener, const ConfigurationBuilder& builder) {
    StandInController& controller = Controller();
    // Set before any answer is posted, because both outcomes find the listener through the
    // controller.
    controller.listener_ = listener;
    const Settings& s = settings();
    if (!s.available || !s.hasProducts || builder.products().empty()) {
        // An unavailable store takes precedence; a configuration without products is reported in
        // the same way as a store without products.
        auto reason = !s.available ? InitializationFailureReason::PurchasingUnavailable
                                   : InitializationFailureReason::NoProductsAvailable;
        ServiceDispatcher::Post(
            [reason] {
                if (auto* l = Controller().listener_) l->OnInitializeFailed(reason);
            },
            s.answerSeconds);
        return;
    }
    // Built now from the builder, which need not outlive the call, but installed only with the
    // answer; until then the controller keeps its former list.
    std::vector<std::shared_ptr<Product>> products;
    int index = 0;
    for (const ProductDefinition& definition : builder.products())
        products.push_back(std::make_shared<Product>(Product{definition, MetadataFor(definition.id, index++), true}));
    ServiceDispatcher::Post(
        [products] {
            StandInController& c = Controller();
            // Must come before OnInitialized, in which the listener may already read the products
            // or start a purchase.
            c.products_ = products;
            c.started_ = true;
            if (c.listener_) c.listener_->OnInitialized(&c, &c);
            // Transactions left pending by an earlier run are delivered once the service is up.
            RedeliverPending();
        },
        s.answerSeconds);
}

// Clears the settings as well, so the next use reads the environment again.
void PurchaseService::Reset() {
    StandInController& controller = Controller();
    controller.products_.clear();
    controller.pending_.clear();
    controller.listener_ = nullptr;
    controller.started_ = false;
    Configured().reset();
}

std::size_t PurchaseService::PendingTransactions() { return Controller().pending_.size(); }

void PurchaseService::RedeliverPending() {
    // Deliver may add to pending_ while the loop runs, so the loop works on a list taken out
    // beforehand. Each purchase is thus offered once per call: with A answered Complete and B
    // answered Pending, only B remains for the next round.
    std::vector<std::shared_ptr<Product>> pending = std::move(Controller().pending_);
    // A moved-from vector has no guaranteed content; clearing it makes sure that the new round
    // starts empty.
    Controller().pending_.clear();
    for (const auto& product : pending) Deliver(product);
}

}  // namespace kvl

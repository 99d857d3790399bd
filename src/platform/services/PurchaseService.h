#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

// A local stand-in of the platform's in-app purchase service: products registered by a configuration,
// store metadata for each, purchases that end as the settings choose, and the listener calls of the real
// service, each answered on a later frame through the ServiceDispatcher.

/// How a product is sold.
enum class ProductType { Consumable, NonConsumable, Subscription };

/// The store's names for the two app stores the build targets.
struct StoreNames {
    static constexpr std::string_view AndroidStore = "AndroidStore";
    static constexpr std::string_view AppleDesktopStore = "AppleDesktopStore";
};

/// A product's ids and kind.
struct ProductDefinition {
    std::string id;               // the game's product id
    std::string storeSpecificId;  // the id the store knows the product by
    ProductType type = ProductType::Consumable;
};

/// What the store tells of a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;  // empty when the store gives none
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// A product as the store knows it.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
};

/// A paid purchase handed to the listener.
struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

/// The listener's answer to a paid purchase.
enum class PurchaseProcessingResult { Complete, Pending };

/// Why the service could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// Why a purchase failed.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// A failed purchase with the service's message.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// Name of an initialisation failure reason.
std::string_view ToString(InitializationFailureReason reason);
/// Name of a purchase failure reason.
std::string_view ToString(PurchaseFailureReason reason);

/// The started service: its products and the start of a purchase.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    /// Every product the service knows, in registration order.
    virtual const std::vector<std::shared_ptr<Product>>& products() const = 0;
    /// Starts buying the product with that store-specific id; the listener hears the outcome later.
    virtual void InitiatePurchase(const std::string& storeSpecificId) = 0;
};

/// The service's extensions (store-specific calls); the stand-in offers none.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

/// Who hears the service's answers.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                                  const PurchaseFailureDescription& description) = 0;
};

/// The standard purchasing module the configuration is built on.
class PurchasingModule {
public:
    static const PurchasingModule& Standard();
};

/// The products to register with the service.
class ConfigurationBuilder {
public:
    /// A new, empty configuration on a module.
    static ConfigurationBuilder Instance(const PurchasingModule& module);
    /// Registers a product; storeIds are pairs of a store-specific id and a store name.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type,
                                     std::vector<std::pair<std::string, std::string>> storeIds);
    /// The registered products, in order.
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

// The stand-in itself.
class PurchaseService {
public:
    /// How purchases end.
    enum class PurchaseOutcome { Succeed, Fail, Cancel, StayPending };

    /// What the stand-in does; read from $KVL2_STORE ("available", "unavailable", "noproducts") and
    /// $KVL2_STORE_PURCHASES ("succeed", "fail", "cancel", "pending") unless set by Configure.
    struct Settings {
        bool available = true;    // false: the start fails as purchasing unavailable
        bool hasProducts = true;  // false: the start fails as no products available
        PurchaseOutcome purchases = PurchaseOutcome::Succeed;
        float answerSeconds = 0.5f;  // unscaled seconds before each answer
    };

    /// Replaces the settings (tests; the command's options).
    static void Configure(const Settings& settings);
    /// The settings in force.
    static const Settings& settings();
    /// Starts the service with a listener (kept, not owned) and the products to register.
    static void Initialize(IPurchaseListener* listener, const ConfigurationBuilder& builder);
    /// Forgets the started service, its listener and its kept transactions (a new process).
    static void Reset();
    /// Paid purchases the listener left pending, which the service delivers again.
    static std::size_t PendingTransactions();
    /// Delivers every pending transaction again, as the store does when the app next reaches it.
    static void RedeliverPending();
    /// The store metadata the stand-in gives a product id (the title ends with the app name in brackets).
    static ProductMetadata MetadataFor(const std::string& productId, int index);
};

}  // namespace kvl

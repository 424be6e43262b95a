/*
 * Gives shared string constants for the keys under which providers and the user property store
 * file their values, so both spell a key such as "InstallMode" alike.
 */
#pragma once

namespace Zelvo::Analytics {

// The names of user properties and event parameters.
class AnalyticsPropertyName {
public:
    AnalyticsPropertyName() = delete;

    static constexpr const char* UserId = "UserId";
    static constexpr const char* InstallSource = "InstallSource";
    static constexpr const char* InstallMode = "InstallMode";
    static constexpr const char* Cheater = "Cheater";
    static constexpr const char* PlayerLevel = "PlayerLevel";
    // The text differs in case from the identifier here; the text is what a service receives.
    static constexpr const char* Sku = "SKU";
    static constexpr const char* TransactionId = "TransactionId";
    static constexpr const char* OrderId = "OrderId";
    static constexpr const char* Revenue = "Revenue";
    static constexpr const char* Currency = "Currency";
    static constexpr const char* GameTime = "GameTime";
    static constexpr const char* SessionNumber = "SessionNumber";
};

}  // namespace Zelvo::Analytics

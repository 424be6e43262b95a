#pragma once

#include <optional>
#include <string>

#include "Platform/Store/Decimal.h"

namespace Store {

// What the store knows of a product it sells.
struct ProductDefinition {
    std::string id;
};

// The product as the store presents it to this player: price in the player's currency.
struct ProductMetadata {
    Decimal localizedPrice;
    std::string isoCurrencyCode;  // ISO 4217
};

// The record of one completed purchase, as the store purchasing package delivers it.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    std::string transactionId;
    // The store's receipt, a JSON text; none when the store gave none.
    std::optional<std::string> receipt;
};

}  // namespace Store

#pragma once

#include <stdexcept>

namespace Zelvo::Analytics {

// A store receipt that is JSON but not of the shape the store promises: the purchase event that
// needed it is not sent.
class ReceiptFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zelvo::Analytics

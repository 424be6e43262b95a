#pragma once

#include <string>

namespace Zelvo::Analytics {

// Any other object handed to analytics as a value; services that take text get its text form.
class AnalyticsObject {
public:
    virtual ~AnalyticsObject() = default;
    virtual std::string ToText() const = 0;
};

}  // namespace Zelvo::Analytics

#pragma once

#include <string>

#include <gtest/gtest.h>

namespace Testing {

// Names each case of a parameterised test by its parameter's `name`, for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace Testing

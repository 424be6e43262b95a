#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Every test needs a fresh engine and fresh statics, which only a process of its own gives. CTest
// starts one process per test; a binary run by hand stops at its second test and says how to run it.
class OneTestPerProcess final : public ::testing::EmptyTestEventListener {
public:
    explicit OneTestPerProcess(std::string program) : program_(std::move(program)) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        if (++started_ == 1) return;
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::fflush(stdout);
        std::fprintf(stderr,
                     "%s runs one test per process (each needs a fresh engine): use `ctest --preset default -R "
                     "'%s'` or `%s --gtest_filter='%s'`\n",
                     program_.c_str(), name.c_str(), program_.c_str(), name.c_str());
        std::fflush(stderr);
        std::_Exit(2);
    }

private:
    std::string program_;
    int started_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess(argc > 0 ? argv[0] : "the test"));
    return RUN_ALL_TESTS();
}

#include "Tools/Singleton/Singleton.h"

#include <gtest/gtest.h>

namespace {

using Zelvo::Tools::Singleton::Singleton;

class Counter : public Singleton<Counter> {
    ZELVO_CLASS(Counter, Singleton<Counter>, "")

public:
    Counter() { ++constructed; }
    static inline int constructed = 0;
};

TEST(SingletonTest, FirstAccessConstructsExactlyOneAndLaterAccessesReturnIt) {
    Counter& first = Counter::Instance();
    EXPECT_EQ(Counter::constructed, 1);
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::constructed, 1);
}

TEST(SingletonTest, ConstructingAnotherDirectlyMakesItTheInstance) {
    Counter& made = Counter::Instance();
    {
        Counter direct;
        EXPECT_EQ(&Counter::Instance(), &direct);
        EXPECT_EQ(Counter::constructed, 2);
    }
    // The one made on demand stays alive for those who hold it; the next access makes a fresh one.
    EXPECT_EQ(made.GetClass().simpleName, "Counter");
    Counter& next = Counter::Instance();
    EXPECT_NE(&next, &made);
    EXPECT_EQ(Counter::constructed, 3);
}

}  // namespace

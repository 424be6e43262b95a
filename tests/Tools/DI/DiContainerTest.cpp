/*
 * Binds shared objects in a static container and fetches them back, to fix its rules for keys,
 * replacement and errors. An entry is keyed by the class named at compile time together with a
 * string id, with DefaultId used when none is given. Two failures are told apart: a class never
 * bound raises std::runtime_error, while a known class without that id raises std::out_of_range.
 */
#include "Tools/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace DiTesting {

class Service : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(Service, "DiTesting")
};

class SpecialService : public Service {
    ZELVO_CLASS(SpecialService, Service, "DiTesting")
};

// Without class information: named by the compiler's type name.
struct IGreeter {
    virtual ~IGreeter() = default;
};
struct Greeter : IGreeter {};

}  // namespace DiTesting

namespace {

using DiTesting::Greeter;
using DiTesting::IGreeter;
using DiTesting::Service;
using DiTesting::SpecialService;
using Zelvo::Tools::DI::DiContainer;

// Catches std::runtime_error only. std::out_of_range derives from std::logic_error, so the other
// failure of GetInstance passes through and fails the test instead of being taken for this one.
std::string NoInstanceMessageOf(const std::function<void()>& fetch) {
    try {
        fetch();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(DiContainerTest, FetchesWhatWasBoundUnderTheSameClassAndId) {
    const auto byDefault = std::make_shared<Service>();
    const auto byName = std::make_shared<Service>();
    DiContainer::BindInstance(byDefault);
    DiContainer::BindInstance(byName, "X");
    EXPECT_EQ(DiContainer::GetInstance<Service>(), byDefault);
    EXPECT_EQ(DiContainer::GetInstance<Service>(DiContainer::DefaultId), byDefault);
    EXPECT_EQ(DiContainer::GetInstance<Service>("X"), byName);
}

TEST(DiContainerTest, SecondBindingReplacesTheFirst) {
    DiContainer::BindInstance(std::make_shared<Service>());
    const auto second = std::make_shared<Service>();
    DiContainer::BindInstance(second);
    EXPECT_EQ(DiContainer::GetInstance<Service>(), second);
}

TEST(DiContainerTest, NullMayBeBound) {
    // The class is named explicitly because it can't be deduced from nullptr. A bound null is an
    // entry like another: the fetch returns it and doesn't throw.
    DiContainer::BindInstance<Service>(nullptr);
    EXPECT_EQ(DiContainer::GetInstance<Service>(), nullptr);
}

TEST(DiContainerTest, ClassNeverBoundThrowsWithItsFullName) {
    EXPECT_EQ(NoInstanceMessageOf([] { DiContainer::GetInstance<Service>(); }),
              "[DiContainer] No instance with type DiTesting::Service!");
    // The message names the class alone; the requested id X doesn't appear in it.
    EXPECT_EQ(NoInstanceMessageOf([] { DiContainer::GetInstance<IGreeter>("X"); }),
              "[DiContainer] No instance with type DiTesting::IGreeter!");
}

TEST(DiContainerTest, UnboundIdOfAKnownClassIsAKeyNotFoundError) {
    const auto service = std::make_shared<Service>();
    DiContainer::BindInstance(service);
    EXPECT_THROW(DiContainer::GetInstance<Service>("other"), std::out_of_range);
    DiContainer::UnbindInstance(service);
    // Removing the only entry leaves the class known, so the error stays std::out_of_range and
    // doesn't turn into the one for a class never bound.
    EXPECT_THROW(DiContainer::GetInstance<Service>(), std::out_of_range);
}

TEST(DiContainerTest, UnbindingWithAnotherObjectOfTheClassStillRemovesTheBinding) {
    DiContainer::BindInstance(std::make_shared<Service>(), "X");
    // The argument supplies only its class; the object it points to plays no part in finding the
    // entry.
    DiContainer::UnbindInstance(std::make_shared<Service>(), "X");
    EXPECT_THROW(DiContainer::GetInstance<Service>("X"), std::out_of_range);
}

TEST(DiContainerTest, EachClassNamedIsItsOwnKey) {
    const auto special = std::make_shared<SpecialService>();
    DiContainer::BindInstance(special);
    EXPECT_THROW(DiContainer::GetInstance<Service>(), std::runtime_error);

    // The pointer's static type picks the key, so the same object now has a second entry under
    // Service.
    const std::shared_ptr<Service> asBase = special;
    DiContainer::BindInstance(asBase);
    EXPECT_EQ(DiContainer::GetInstance<Service>(), special);
    DiContainer::UnbindInstance(asBase);
    EXPECT_EQ(DiContainer::GetInstance<SpecialService>(), special);

    DiContainer::BindInstance<IGreeter>(std::make_shared<Greeter>());
    EXPECT_THROW(DiContainer::GetInstance<Greeter>(), std::runtime_error);
}

TEST(DiContainerTest, OneObjectUnderTwoIdsGivesTwoIndependentEntries) {
    const auto service = std::make_shared<Service>();
    DiContainer::BindInstance(service, "A");
    DiContainer::BindInstance(service, "B");
    DiContainer::UnbindInstance(service, "A");
    EXPECT_THROW(DiContainer::GetInstance<Service>("A"), std::out_of_range);
    EXPECT_EQ(DiContainer::GetInstance<Service>("B"), service);
}

TEST(DiContainerTest, UnbindingWhatIsNotBoundIsSilent) {
    // Two misses are covered: here the class has no entry at all, below it is bound under A but
    // not under B.
    EXPECT_NO_THROW(DiContainer::UnbindInstance(std::make_shared<Greeter>()));
    const auto bound = std::make_shared<Greeter>();
    DiContainer::BindInstance(bound, "A");
    EXPECT_NO_THROW(DiContainer::UnbindInstance(bound, "B"));
    EXPECT_EQ(DiContainer::GetInstance<Greeter>("A"), bound);
}

}  // namespace

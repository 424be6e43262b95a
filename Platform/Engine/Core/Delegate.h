#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Delegate;

// A callback that compares equal to another when both call the same operation on the same receiver.
// Functions and member functions are bound without allocation; a lambda or other callable is kept
// in shared storage, so a delegate made from it equals its own copies only.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // a null callback reads naturally as nullptr

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        Delegate(F&& callable) {  // NOLINT(bugprone-forwarding-reference-overload): Delegate itself is excluded above
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> && std::is_function_v<std::remove_pointer_t<Stored>>) {
            if (callable == nullptr) return;
            StoreKey(callable);
            stub_ = [](const Delegate& self, Args... args) -> R {
                Stored fn;
                std::memcpy(&fn, self.key_, sizeof fn);
                return fn(std::forward<Args>(args)...);
            };
        } else {
            auto holder = std::make_shared<Stored>(std::forward<F>(callable));
            receiver_ = holder.get();
            owner_ = std::move(holder);
            stub_ = [](const Delegate& self, Args... args) -> R {
                return (*static_cast<Stored*>(const_cast<void*>(self.receiver_)))(std::forward<Args>(args)...);
            };
        }
    }

    // Binds a member function to a receiver; the receiver must outlive the delegate's use.
    template <auto Method, class C>
    static Delegate Bind(C* receiver) {
        Delegate d;
        d.receiver_ = receiver;
        d.StoreKey(Method);
        d.stub_ = [](const Delegate& self, Args... args) -> R {
            return (static_cast<C*>(const_cast<void*>(self.receiver_))->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }

    // Binds a free or static function.
    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d.StoreKey(Function);
        d.stub_ = [](const Delegate&, Args... args) -> R { return Function(std::forward<Args>(args)...); };
        return d;
    }

    explicit operator bool() const { return stub_ != nullptr; }

    R operator()(Args... args) const { return stub_(*this, std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.receiver_ == b.receiver_ && a.keySize_ == b.keySize_ && std::memcmp(a.key_, b.key_, a.keySize_) == 0 &&
               (a.stub_ == nullptr) == (b.stub_ == nullptr);
    }

private:
    using Stub = R (*)(const Delegate&, Args...);

    template <class K>
    void StoreKey(const K& key) {
        static_assert(sizeof(K) <= sizeof(key_), "callable key too large");
        std::memcpy(key_, &key, sizeof(K));
        keySize_ = sizeof(K);
    }

    Stub stub_ = nullptr;
    const void* receiver_ = nullptr;
    std::shared_ptr<void> owner_;
    // Identity of the operation: the function or member-function pointer itself.
    alignas(std::max_align_t) unsigned char key_[2 * sizeof(void*)] = {};
    unsigned char keySize_ = 0;
};

// Binds `Method` of `receiver` into a delegate of the method's own signature.
template <class>
struct MemberSignature;
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...)> {
    using type = R(A...);
};
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...) const> {
    using type = R(A...);
};

template <auto Method, class C>
auto Bind(C* receiver) {
    return Delegate<typename MemberSignature<decltype(Method)>::type>::template Bind<Method>(receiver);
}

}  // namespace Engine

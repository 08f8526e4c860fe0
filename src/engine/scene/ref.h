#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ember {

/// Tells whether one particular `Tracked` still exists, even after its memory has been reused.
class Lifetime {
public:
    bool Alive() const { return generation_ != 0 && generations_[slot_] == generation_; }

private:
    friend class Tracked;
    static inline const uint32_t* generations_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// The base of everything a `Ref` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime_; }

protected:
    Tracked();
    ~Tracked();

private:
    Lifetime lifetime_;
};

[[noreturn]] void FailOnDeadRef(const std::type_info& pointerType);

/// A handle that tests false once its target is destroyed; using it then is a fatal error. `T` is a
/// `Tracked` or an interface that one implements, and may be incomplete where the handle is only stored.
/// A singleton is a `static inline Ref<T> ins`, which thus clears itself.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : target_(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Tracked>) {
            lifetime_ = target->GetLifetime();
        } else {
            lifetime_ = dynamic_cast<const Tracked&>(*target).GetLifetime();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.lifetime_) {}

    explicit operator bool() const { return lifetime_.Alive(); }

    /// Null when empty or dead.
    T* Get() const { return lifetime_.Alive() ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!lifetime_.Alive()) FailOnDeadRef(typeid(T*));
        return target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace ember

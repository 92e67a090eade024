/*
 * Stores any matching callable behind a table of three functions: invoke, relocate and destroy.
 * Construction picks the inline or heap table by the callable's type, and everything afterwards
 * goes through that table without knowing the type. A null table pointer means empty, so storage
 * holds a live object exactly when the pointer is set.
 */
#pragma once
// A move-only callable with inline storage. Tweens are made by the thousand (one per gliding bullet), so
// their callbacks must not cost a heap allocation each: a lambda capturing up to a few pointers lives in
// the object itself. Larger callables still work and go to the heap.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace pf {

template <class Signature, std::size_t Capacity = 32> class InplaceFunction;

template <class R, class... Args, std::size_t Capacity> class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    // Excluding its own type keeps this template from capturing copies and moves of
    // InplaceFunction itself.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InplaceFunction> && std::is_invocable_r_v<R, F&, Args...>)
        InplaceFunction(F&& f) {
        using D = std::decay_t<F>;
        // A null function pointer yields an empty object, so the bool test reports it instead of a
        // call crashing.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (f == nullptr) return;
        }
        if constexpr (fitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &inlineOps<D>;
        } else {
            // Only the pointer goes into storage; the heap object is owned through it.
            D* heap = new D(std::forward<F>(f));
            ::new (static_cast<void*>(storage_)) D*(heap);
            ops_ = &heapOps<D>;
        }
    }

    InplaceFunction(InplaceFunction&& other) noexcept { takeFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { reset(); }

    void reset() noexcept {
        if (ops_) {
            const Ops* ops = ops_;
            // Cleared before destroying, so a destructor that reaches back here sees an empty
            // object and cannot destroy twice.
            ops_ = nullptr;
            ops->destroy(storage_);
        }
    }

    explicit operator bool() const { return ops_ != nullptr; }

    // Must not be called when empty, as the table pointer is null. The const_cast lets a const
    // wrapper run a callable that changes its own captures.
    R operator()(Args... args) const { return ops_->invoke(const_cast<unsigned char*>(storage_), args...); }

private:
    struct Ops {
        R (*invoke)(void*, Args...);
        void (*relocate)(void* dst, void* src) noexcept;
        void (*destroy)(void*) noexcept;
    };

    // Moving the wrapper is noexcept, so a callable whose move may throw goes to the heap. At the
    // default capacity on a 64-bit platform, four captured pointers fit and five do not.
    template <class D> static constexpr bool fitsInline() {
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <class D>
    static constexpr Ops inlineOps{[](void* p, Args... args) -> R { return (*static_cast<D*>(p))(args...); },
                                   [](void* dst, void* src) noexcept {
                                       ::new (dst) D(std::move(*static_cast<D*>(src)));
                                       // Relocation ends the source's life, which is why takeFrom
                                       // clears the other table without calling destroy.
                                       static_cast<D*>(src)->~D();
                                   },
                                   [](void* p) noexcept { static_cast<D*>(p)->~D(); }};

    // Relocating copies just the pointer, so the callable keeps its address and ownership passes
    // with it.
    template <class D>
    static constexpr Ops heapOps{
        [](void* p, Args... args) -> R { return (**static_cast<D**>(p))(args...); },
        [](void* dst, void* src) noexcept { ::new (dst) D*(*static_cast<D**>(src)); },
        [](void* p) noexcept { delete *static_cast<D**>(p); }};

    // Expects this object to be empty; anything still held would be overwritten without being
    // destroyed.
    void takeFrom(InplaceFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->relocate(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    // Never smaller than a pointer, so the heap form fits even with a tiny Capacity.
    alignas(std::max_align_t) unsigned char storage_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

// The callbacks of tweens and delayed calls: arguments are bound into the lambda.
using Callback = InplaceFunction<void()>;

} // namespace pf

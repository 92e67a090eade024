#pragma once
// The child pointers of a display container.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace pf {

class DisplayObject;

// Pointer list with room for two children inline: an entity holding its image needs no second
// allocation, and the renderer finds the child without another cache miss.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return cap_; }
    bool empty() const { return size_ == 0; }
    DisplayObject*& operator[](std::size_t i) { return data_[i]; }
    DisplayObject* operator[](std::size_t i) const { return data_[i]; }
    DisplayObject** begin() { return data_; }
    DisplayObject** end() { return data_ + size_; }
    DisplayObject* const* begin() const { return data_; }
    DisplayObject* const* end() const { return data_ + size_; }
    DisplayObject*& back() { return data_[size_ - 1]; }
    void push_back(DisplayObject* o) {
        if (size_ == cap_) reserve(cap_ * 2);
        data_[size_++] = o;
    }
    void pop_back() { --size_; }
    void resize(std::size_t n) { size_ = std::uint32_t(n); } // shrinking only
    void clear() { size_ = 0; }
    void insert(std::size_t at, DisplayObject* o);
    void erase(std::size_t at);
    void reserve(std::size_t n);

private:
    DisplayObject** data_ = inline_;
    std::uint32_t size_ = 0, cap_ = 2;
    DisplayObject* inline_[2] = {nullptr, nullptr};
    std::unique_ptr<DisplayObject*[]> heap_;
};

} // namespace pf

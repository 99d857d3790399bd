#pragma once

#include <utility>
#include <vector>

namespace kvl {

// A list used as a stack (the top is the last item), such as the history of screen names. Every list
// operation stays available: index it from the bottom, iterate it bottom to top, remove from the middle.
template <typename T>
class StackList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    // Puts item on top.
    void Push(T item) { this->push_back(std::move(item)); }

    // Removes and returns the top item; a default value (empty string, null pointer) when empty.
    T Pop() {
        if (this->empty()) return T{};
        T item = std::move(this->back());
        this->pop_back();
        return item;
    }

    // The top item, left in place; a default value when empty.
    T Peek() const { return this->empty() ? T{} : this->back(); }
};

}  // namespace kvl

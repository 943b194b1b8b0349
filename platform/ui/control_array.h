#pragma once
// A control array: controls (or menus, timers) that share a name and differ by their Index, as
// TXT_Dati(0) ... TXT_Dati(24). Elements made with the array (or by add) are its design-time
// elements; Load adds one at run time, copying the design-time properties of the lowest element
// and starting hidden, and Unload removes only those. An event wired with on() reaches every
// element, present and future, with the element's Index first:
//
//     ControlArray<TextBox> TXT_Dati{*this, "TXT_Dati", 0, 24};
//     TXT_Dati.on(&TextBox::Change, [this](int Index) { TXT_Dati_Change(Index); });
//     TXT_Dati.on(&TextBox::KeyPress, [this](int Index, int& KeyAscii) { ... });
//     TXT_Dati[5].SetText("30");
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

template <class T>
class ControlArray {
public:
    template <class Parent>
    ControlArray(Parent& parent, std::string name)
        : name_(std::move(name)), make_([&parent, n = name_](int i) { return std::make_unique<T>(parent, n, i); }) {}
    template <class Parent>
    ControlArray(Parent& parent, std::string name, int first, int last) : ControlArray(parent, std::move(name)) {
        for (int i = first; i <= last; ++i) add(i);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T& operator[](int index) const { return at(index); }
    T& operator()(int index) const { return at(index); }
    T& at(int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("control array " + name_ + ": no element " + std::to_string(index) + range());
        return *it->second;
    }
    bool exists(int index) const { return items_.count(index) != 0; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& name() const { return name_; }

    // A design-time element, in the array's container or in another one.
    T& add(int index) { return insert(index, make_(index), false); }
    template <class Parent>
    T& add(int index, Parent& parent) {
        return insert(index, std::make_unique<T>(parent, name_, index), false);
    }
    // The classic Load of an element at run time.
    T& Load(int index) { return load(index, make_(index)); }
    template <class Parent>
    T& Load(int index, Parent& parent) {
        return load(index, std::make_unique<T>(parent, name_, index));
    }
    // The classic Unload: only elements that Load made.
    void Unload(int index) {
        at(index);
        // Destroying the element under its own running handler would leave the caller on a
        // freed control; the classic platform refused it too.
        if (auto b = busy_.find(index); b != busy_.end() && b->second > 0)
            throw UiError("control array " + name_ + ": cannot unload " + name_ + "(" + std::to_string(index) +
                          ") while one of its own events is running");
        if (!runtime_.count(index))
            throw UiError("control array " + name_ + ": element " + std::to_string(index) +
                          " was made with the form and cannot be unloaded");
        runtime_.erase(index);
        items_.erase(index);
    }

    template <class C, class... A, class F>
    void on(std::function<void(A...)> C::*event, F handler) {
        static_assert(std::is_base_of_v<C, T>, "the event is not one of this kind of control");
        auto wire = [this, event, handler](T& e) {
            T* p = &e;
            e.*event = [this, p, handler](A... a) {
                const int index = p->Index();
                struct Busy {
                    std::map<int, int>& b;
                    int i;
                    ~Busy() { --b[i]; }
                } busy{busy_, index};
                ++busy_[index];
                handler(index, std::forward<A>(a)...);
            };
        };
        for (auto& [i, e] : items_) wire(*e);
        wiring_.push_back(wire);
    }

    class iterator {
    public:
        using base = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(base it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }
        bool operator!=(const iterator& o) const { return it_ != o.it_; }

    private:
        base it_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    std::string range() const {
        if (items_.empty()) return " (it has none)";
        return " (elements " + std::to_string(LBound()) + ".." + std::to_string(UBound()) + ")";
    }
    T& insert(int index, std::unique_ptr<T> e, bool runtime) {
        if (exists(index))
            throw UiError("control array " + name_ + ": element " + std::to_string(index) + " already exists");
        T& ref = *e;
        for (auto& w : wiring_) w(ref);
        items_.emplace(index, std::move(e));
        if (runtime) runtime_[index] = true;
        return ref;
    }
    T& load(int index, std::unique_ptr<T> e) {
        if (exists(index))
            throw UiError("control array " + name_ + ": element " + std::to_string(index) + " already exists");
        if (!items_.empty()) {
            const T& first = *items_.begin()->second;
            if constexpr (std::is_base_of_v<Control, T>)
                static_cast<Control&>(*e).copy_design(first);
            else
                e->copy_design(first);
        }
        T& ref = insert(index, std::move(e), true);
        attach_view(ref);
        return ref;
    }

    std::string name_;
    std::function<std::unique_ptr<T>(int)> make_;
    std::map<int, std::unique_ptr<T>> items_;
    std::map<int, bool> runtime_;
    std::map<int, int> busy_;  // handlers of each element running now
    std::vector<std::function<void(T&)>> wiring_;
};

}  // namespace platform

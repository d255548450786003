#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace platform {
namespace json_detail {

/// A hash of a member's name under a key drawn afresh in every process, so that names sent from outside cannot be
/// chosen to fall on one place of the index.
std::uint64_t HashName(std::string_view name);

}  // namespace json_detail

/// The members of a JSON object, in the order in which they were added. A small object is searched member by member;
/// from kIndexedFrom members on, an index from name to position finds and adds a member in constant time, so that
/// reading an object costs time in proportion to its size, however many members it has. Adding a name that is there
/// already changes nothing and returns the member that has it. Erasing costs time in proportion to the whole object,
/// as the members after it move up and the index is told their new places, but no name is hashed again.
template <class Key, class T, class IgnoredLess, class Allocator>
class MemberMap {
public:
    using key_type = Key;
    using mapped_type = T;
    // The name is not const, so that members move rather than copy as the object grows. Nothing outside renames one:
    // the JSON value shows names only as const.
    using value_type = std::pair<Key, T>;
    using allocator_type = typename std::allocator_traits<Allocator>::template rebind_alloc<value_type>;
    using Container = std::vector<value_type, allocator_type>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    // Transparent, so that members can be looked up by any text without building a Key.
    using key_compare = std::equal_to<>;

    /// Below this, searching the few members is quicker than hashing, and the object carries no index.
    static constexpr size_type kIndexedFrom = 16;

    MemberMap() = default;
    explicit MemberMap(const allocator_type& allocator) : members(allocator) {}
    template <std::input_iterator It>
    MemberMap(It first, It last, const allocator_type& allocator = allocator_type()) : members(allocator) {
        insert(first, last);
    }
    MemberMap(std::initializer_list<value_type> init, const allocator_type& allocator = allocator_type())
        : MemberMap(init.begin(), init.end(), allocator) {}

    iterator begin() noexcept { return members.begin(); }
    iterator end() noexcept { return members.end(); }
    const_iterator begin() const noexcept { return members.begin(); }
    const_iterator end() const noexcept { return members.end(); }
    const_iterator cbegin() const noexcept { return members.cbegin(); }
    const_iterator cend() const noexcept { return members.cend(); }
    size_type size() const noexcept { return members.size(); }
    size_type max_size() const noexcept { return members.max_size(); }
    bool empty() const noexcept { return members.empty(); }

    void clear() noexcept {
        members.clear();
        slots.clear();
        erasedSlots = 0;
    }

    template <class Name>
    iterator find(const Name& name) {
        return begin() + static_cast<difference_type>(Position(name));
    }
    template <class Name>
    const_iterator find(const Name& name) const {
        return begin() + static_cast<difference_type>(Position(name));
    }
    template <class Name>
    size_type count(const Name& name) const {
        return Position(name) < size() ? 1 : 0;
    }

    template <class Name>
    T& at(const Name& name) {
        return members[Existing(Position(name))].second;
    }
    template <class Name>
    const T& at(const Name& name) const {
        return members[Existing(Position(name))].second;
    }
    template <class Name>
    T& operator[](Name&& name) {
        return emplace(std::forward<Name>(name), T{}).first->second;
    }
    template <class Name>
    const T& operator[](const Name& name) const {
        return at(name);
    }

    template <class Name, class... Value>
    std::pair<iterator, bool> emplace(Name&& name, Value&&... value) {
        const Search search = Seek(name);
        if (search.position < size()) return {begin() + static_cast<difference_type>(search.position), false};
        CheckRoom();
        members.emplace_back(std::forward<Name>(name), T(std::forward<Value>(value)...));
        Added(search.hash);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& member) {
        const Search search = Seek(member.first);
        if (search.position < size()) return {begin() + static_cast<difference_type>(search.position), false};
        CheckRoom();
        members.push_back(member);
        Added(search.hash);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class Name>
    requires(!std::convertible_to<Name, const_iterator>) size_type erase(const Name& name) {
        const size_type position = Position(name);
        if (position == size()) return 0;
        erase(begin() + static_cast<difference_type>(position));
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(const_iterator position) { return erase(ToMutable(position)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        Unplace(static_cast<size_type>(first - begin()), static_cast<size_type>(last - first));
        return members.erase(first, last);
    }

    void swap(MemberMap& other) noexcept {
        members.swap(other.members);
        slots.swap(other.slots);
        std::swap(erasedSlots, other.erasedSlots);
    }

    friend bool operator==(const MemberMap& left, const MemberMap& right) { return left.members == right.members; }
    friend bool operator<(const MemberMap& left, const MemberMap& right) { return left.members < right.members; }

private:
    /// A member's place in the index: its position, and the part of its name's hash that the index uses, which spares
    /// looking at the names of most members that are not the one sought, and hashing them again as the index grows.
    struct Slot {
        std::uint32_t position = kFree;
        std::uint32_t hash = 0;
    };
    static constexpr std::uint32_t kFree = ~std::uint32_t{0};
    /// A place whose member was erased: a search goes on past it, and a new member may take it.
    static constexpr std::uint32_t kErased = kFree - 1;

    static std::uint32_t Hash(std::string_view name) { return static_cast<std::uint32_t>(json_detail::HashName(name)); }

    /// Where the member called `name` is, or size() if there is none; and the hash of `name` if the object has an
    /// index, so that a member added under that name need not be hashed again.
    struct Search {
        size_type position;
        std::uint32_t hash;
    };

    template <class Name>
    Search Seek(const Name& name) const {
        const std::string_view text(name);
        if (slots.empty()) {
            for (size_type position = 0; position < size(); ++position) {
                if (members[position].first == text) return {position, 0};
            }
            return {size(), 0};
        }
        const std::uint32_t hash = Hash(text);
        const size_type mask = slots.size() - 1;
        for (size_type at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.position == kFree) return {size(), hash};
            if (slot.hash == hash && slot.position != kErased && members[slot.position].first == text)
                return {slot.position, hash};
        }
    }

    template <class Name>
    size_type Position(const Name& name) const {
        return Seek(name).position;
    }

    size_type Existing(size_type position) const {
        if (position == size()) throw std::out_of_range("key not found");
        return position;
    }

    /// The index counts positions in 32 bits, below its two marks.
    void CheckRoom() const {
        if (size() >= kErased) throw std::length_error("too many members");
    }

    iterator ToMutable(const_iterator position) { return begin() + (position - cbegin()); }

    /// Indexes the member just added, keeping the index at most three quarters full, so that a search looks at a few
    /// neighbouring places. Should there be no memory for a larger index, the object does without one: slower, but
    /// whole.
    void Added(std::uint32_t hash) noexcept {
        try {
            if (slots.empty()) {
                if (size() >= kIndexedFrom) Reindex();
            } else if (4 * (size() + erasedSlots) > 3 * slots.size()) {
                Grow(hash);
            } else {
                PlaceLast(hash);
            }
        } catch (const std::bad_alloc&) {
            slots.clear();
        }
    }

    /// Doubles the index, unless erased places fill so much of it that the members alone take a quarter of it or less:
    /// then they are placed afresh at its size, which takes half its size in new members before it must grow again.
    void Grow(std::uint32_t hash) {
        std::vector<Slot> placed(4 * size() > slots.size() ? 2 * slots.size() : slots.size());
        placed.swap(slots);
        erasedSlots = 0;
        for (const Slot& slot : placed) {
            if (slot.position < kErased) Place(slot);
        }
        PlaceLast(hash);
    }

    /// Takes the `count` members from `first` on out of the index, and moves those after them up by as many, in one
    /// pass over the index.
    void Unplace(size_type first, size_type count) noexcept {
        for (Slot& slot : slots) {
            if (slot.position >= kErased || slot.position < first) continue;
            if (slot.position < first + count) {
                slot.position = kErased;
                ++erasedSlots;
            } else {
                slot.position -= static_cast<std::uint32_t>(count);
            }
        }
    }

    void PlaceLast(std::uint32_t hash) { Place({static_cast<std::uint32_t>(size() - 1), hash}); }

    /// Builds the index afresh, or drops it when the object has become small or there is no memory for it.
    void Reindex() noexcept {
        slots.clear();
        erasedSlots = 0;
        if (size() < kIndexedFrom) return;
        try {
            slots.resize(std::bit_ceil(2 * size()));
        } catch (const std::bad_alloc&) {
            return;
        }
        for (size_type position = 0; position < size(); ++position) {
            Place({static_cast<std::uint32_t>(position), Hash(std::string_view(members[position].first))});
        }
    }

    void Place(Slot slot) {
        const size_type mask = slots.size() - 1;
        size_type at = slot.hash & mask;
        while (slots[at].position < kErased) at = (at + 1) & mask;
        if (slots[at].position == kErased) --erasedSlots;
        slots[at] = slot;
    }

    Container members;
    /// Placed by the hash of the members' names, and searched onwards from there; a quarter or more of them are free.
    /// Empty while the object is small.
    std::vector<Slot> slots;
    /// How many places hold kErased, which fill the index as members do.
    size_type erasedSlots = 0;
};

}  // namespace platform

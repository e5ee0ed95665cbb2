#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Nuvero {

// A std::map from an integral key whose find remembers its recent answers (found or not) in a
// small table beside the tree, for maps that are read far more often than they change: the
// picture families are searched by id for every draw of a frame.
// Every change of the tree's shape (insert, erase, clear, assignment, move, swap) forgets what
// was remembered; a value assigned in place needs nothing, its node stays where it was.
// Only the mutators below exist, so no write can get past the bookkeeping.
// Not for use from two threads at once, even for reading: find writes the table.
template <std::integral Key, typename Value>
class RememberingMap : private std::map<Key, Value> {
  using Base = std::map<Key, Value>;

 public:
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::key_type;
  using typename Base::mapped_type;
  using typename Base::size_type;
  using typename Base::value_type;

  using Base::at;
  using Base::begin;
  using Base::cbegin;
  using Base::cend;
  using Base::contains;
  using Base::count;
  using Base::empty;
  using Base::end;
  using Base::size;

  RememberingMap() = default;
  RememberingMap(std::initializer_list<value_type> entries) : Base(entries) {}
  RememberingMap(const RememberingMap& other) : Base(other) {}
  // A map moved from is left empty.
  RememberingMap(RememberingMap&& other) noexcept : Base(std::move(other)) { other.clear(); }
  RememberingMap& operator=(const RememberingMap& other) {
    Base::operator=(other);
    Forget();
    return *this;
  }
  RememberingMap& operator=(RememberingMap&& other) noexcept {
    Base::operator=(std::move(other));
    Forget();
    other.clear();
    return *this;
  }
  ~RememberingMap() = default;

  const_iterator find(Key key) const {
    if (!answers) answers = std::make_unique<Answers>();
    Answer& answer = (*answers)[static_cast<size_t>(key) & (AnswerCount - 1)];
    if (answer.stamp != stamp || answer.key != key) answer = {stamp, key, Base::find(key)};
    return answer.at;
  }
  iterator find(Key key) {
    const const_iterator at = std::as_const(*this).find(key);
    return Base::erase(at, at);  // the same place, writable
  }

  mapped_type& operator[](Key key) { return try_emplace(key).first->second; }
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(Key key, Args&&... args) {
    auto result = Base::try_emplace(key, std::forward<Args>(args)...);
    if (result.second) Forget();
    return result;
  }
  template <typename V>
  std::pair<iterator, bool> insert_or_assign(Key key, V&& value) {
    auto result = Base::insert_or_assign(key, std::forward<V>(value));
    if (result.second) Forget();
    return result;
  }
  size_type erase(Key key) {
    const size_type erased = Base::erase(key);
    if (erased != 0) Forget();
    return erased;
  }
  iterator erase(const_iterator at) {
    Forget();
    return Base::erase(at);
  }
  iterator erase(iterator at) { return erase(const_iterator(at)); }
  void clear() noexcept {
    Base::clear();
    Forget();
  }
  void swap(RememberingMap& other) noexcept {
    Base::swap(other);
    Forget();
    other.Forget();
  }
  // Moves every entry out as a plain map; this one is left empty.
  Base TakeAll() {
    Base taken = std::move(static_cast<Base&>(*this));
    Base::clear();
    Forget();
    return taken;
  }

 private:
  static constexpr size_t AnswerCount = 1024;
  struct Answer {
    // Equal to the map's stamp while the answer holds; 0 before the first search.
    uint32_t stamp = 0;
    Key key{};
    const_iterator at{};
  };
  using Answers = std::array<Answer, AnswerCount>;

  void Forget() noexcept {
    if (++stamp != 0) return;
    // Wrapped: the oldest answers could pass for new ones.
    answers.reset();
    stamp = 1;
  }

  // Starts at 1, so that no empty answer holds.
  uint32_t stamp = 1;
  mutable std::unique_ptr<Answers> answers;
};

}  // namespace Nuvero

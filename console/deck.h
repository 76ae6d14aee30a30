// The problem deck: problem numbers 1..N in the order they will be dealt.
// The deal position belongs to the program; the deck is only filled by
// shuffle_deck and read between shuffles.
#pragma once

#include <vector>

namespace console {

class Deck {
public:
    explicit Deck(int size) : entries_(size) {
        for (int i = 0; i < size; ++i) entries_[i] = i + 1;
    }
    int size() const { return static_cast<int>(entries_.size()); }
    // Entry at a position counted from 1.
    int entry(int position) const { return entries_.at(position - 1); }
    int& operator[](int position) { return entries_.at(position - 1); }
    const std::vector<int>& entries() const { return entries_; }

private:
    std::vector<int> entries_;
};

}  // namespace console

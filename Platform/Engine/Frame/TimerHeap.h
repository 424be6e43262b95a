#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// Values due at moments of time: the earliest comes out first, values due at the same moment in the
// order they were pushed.
//
// Most pushes come in rising order of due time (one wait yielded again and again, work queued at a
// fixed delay), so a few sorted runs take such pushes and give them back at constant cost each; any
// other push goes to a binary heap. Nothing is allocated once the storage has grown to the queue's
// largest size.
template <class T>
class TimerHeap {
public:
    void Push(double due, T value) {
        Entry entry{due, nextOrder_++, std::move(value)};
        ++size_;
        if (const int run = RunFor(due); run >= 0) {
            runs_[static_cast<std::size_t>(run)].PushBack(std::move(entry));
            occupied_ |= 1u << run;
            lastPush_ = run;
            return;
        }
        heap_.push_back(std::move(entry));
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }

    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }

    // Whether the earliest value is due at `limit` or before.
    bool HasDue(double limit) const {
        const Entry* earliest = Earliest().entry;
        return earliest && earliest->due <= limit;
    }

    // Takes out the earliest value when it is due at `limit` or before.
    bool PopDue(double limit, T& value) {
        const Found found = Earliest();
        if (!found.entry || found.entry->due > limit) return false;
        --size_;
        if (found.run >= 0) {
            Run& run = runs_[static_cast<std::size_t>(found.run)];
            value = run.PopFront();
            if (run.Empty()) occupied_ &= ~(1u << found.run);
            return true;
        }
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        value = std::move(heap_.back().value);
        heap_.pop_back();
        return true;
    }

    // Drops every value for which `drop` holds; the rest keep their order.
    template <class Predicate>
    void EraseIf(Predicate drop) {
        auto dropsEntry = [&](const Entry& entry) { return drop(entry.value); };
        size_ = 0;
        occupied_ = 0;
        for (std::size_t i = 0; i < kRuns; ++i) {
            runs_[i].EraseIf(dropsEntry);
            size_ += runs_[i].Count();
            if (!runs_[i].Empty()) occupied_ |= 1u << i;
        }
        std::erase_if(heap_, dropsEntry);
        std::make_heap(heap_.begin(), heap_.end(), Later);
        size_ += heap_.size();
    }

private:
    struct Entry {
        double due;
        std::uint64_t order;  // ties between equal due times go to the earlier push
        T value;
    };
    // Entries in rising order from `head` on; the taken ones before it are dropped in bulk.
    struct Run {
        std::vector<Entry> entries;
        std::size_t head = 0;

        bool Empty() const { return head == entries.size(); }
        const Entry& Front() const { return entries[head]; }
        const Entry& Back() const { return entries.back(); }
        void PushBack(Entry&& entry) { entries.push_back(std::move(entry)); }
        T PopFront() {
            T value = std::move(entries[head++].value);
            if (Empty()) {
                entries.clear();
                head = 0;
            } else if (head >= kCompactFrom && head * 2 >= entries.size()) {
                entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
            return value;
        }
        template <class Predicate>
        void EraseIf(Predicate drop) {
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
            std::erase_if(entries, drop);
        }
        std::size_t Count() const { return entries.size() - head; }
    };
    struct Found {
        const Entry* entry = nullptr;
        int run = -1;  // -1 for the heap
    };

    static constexpr std::size_t kRuns = 4;
    static constexpr std::size_t kCompactFrom = 256;

    static bool Before(const Entry& a, const Entry& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    }
    static bool Later(const Entry& a, const Entry& b) { return Before(b, a); }

    // The run whose last entry is the latest one not after `due`, else an empty run, else -1.
    int RunFor(double due) const {
        // Values pushed in one pass mostly share their due time: the run that took the last one fits.
        if (lastPush_ >= 0) {
            const Run& last = runs_[static_cast<std::size_t>(lastPush_)];
            if (!last.Empty() && last.Back().due == due) return lastPush_;
        }
        int best = -1;
        int empty = -1;
        for (int i = 0; i < static_cast<int>(kRuns); ++i) {
            const Run& run = runs_[static_cast<std::size_t>(i)];
            if (run.Empty()) {
                if (empty < 0) empty = i;
            } else if (run.Back().due <= due &&
                       (best < 0 || run.Back().due > runs_[static_cast<std::size_t>(best)].Back().due)) {
                best = i;
            }
        }
        return best >= 0 ? best : empty;
    }

    Found Earliest() const {
        Found found;
        if (!heap_.empty()) found.entry = &heap_.front();
        for (unsigned left = occupied_; left != 0; left &= left - 1) {
            const int i = std::countr_zero(left);
            const Entry& front = runs_[static_cast<std::size_t>(i)].Front();
            if (!found.entry || Before(front, *found.entry)) {
                found.entry = &front;
                found.run = i;
            }
        }
        return found;
    }

    std::array<Run, kRuns> runs_;
    std::vector<Entry> heap_;  // earliest at the front
    std::uint64_t nextOrder_ = 0;
    std::size_t size_ = 0;
    unsigned occupied_ = 0;  // a bit for every run that holds entries
    int lastPush_ = -1;      // the run that took the last push
};

}  // namespace Engine

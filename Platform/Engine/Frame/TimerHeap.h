#pragma once

#include <algorithm>
#include <array>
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
        if (Run* run = RunFor(due)) {
            run->entries.push_back(std::move(entry));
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
            value = std::move(run.entries[run.head++].value);
            run.Consumed();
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
        for (Run& run : runs_) {
            run.entries.erase(std::remove_if(run.entries.begin() + static_cast<std::ptrdiff_t>(run.head),
                                             run.entries.end(), dropsEntry),
                              run.entries.end());
            run.Consumed();
        }
        std::erase_if(heap_, dropsEntry);
        std::make_heap(heap_.begin(), heap_.end(), Later);
        size_ = heap_.size();
        for (const Run& run : runs_) size_ += run.entries.size() - run.head;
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
        void Consumed() {
            if (Empty()) {
                entries.clear();
                head = 0;
            } else if (head >= kCompactFrom && head * 2 >= entries.size()) {
                entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
        }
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

    // The run whose last entry is the latest one not after `due`, else an empty run, else none.
    Run* RunFor(double due) {
        Run* best = nullptr;
        Run* empty = nullptr;
        for (Run& run : runs_) {
            if (run.Empty()) {
                if (!empty) empty = &run;
            } else if (run.entries.back().due <= due && (!best || run.entries.back().due > best->entries.back().due)) {
                best = &run;
            }
        }
        return best ? best : empty;
    }

    Found Earliest() const {
        Found found;
        if (!heap_.empty()) found.entry = &heap_.front();
        for (std::size_t i = 0; i < kRuns; ++i) {
            const Run& run = runs_[i];
            if (run.Empty()) continue;
            const Entry& front = run.entries[run.head];
            if (!found.entry || Before(front, *found.entry)) {
                found.entry = &front;
                found.run = static_cast<int>(i);
            }
        }
        return found;
    }

    std::array<Run, kRuns> runs_;
    std::vector<Entry> heap_;  // earliest at the front
    std::uint64_t nextOrder_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Engine

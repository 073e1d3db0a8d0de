#pragma once
// One of the lifecycle's lists of behaviours, in creation order (see Lifecycle.h).
//
// Each behaviour keeps its index in the list (one of its slots), so removing it only clears its
// entry: a gap. The gaps are closed once they are an eighth of the list, never during a pass over
// it. A behaviour added out of creation order (one made earlier that starts later) goes to the end
// and is merged into its place before the next pass.
//
// An entry also says whether its behaviour runs (is active and enabled), kept up to date by the
// lifecycle whenever that changes, so that a pass over the running ones reads the list alone and
// touches no behaviour it does not call.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
public:
    // `slot`: which of the behaviour's slots holds its index in this list.
    explicit BehaviourList(int slot) : slot_(slot) {}

    void Add(Behaviour* b, bool runs);
    void Remove(Behaviour* b);
    void SetRuns(const Behaviour* b, bool runs);
    std::size_t Count() const { return entries_.size() - gaps_; }

    // Calls f on every behaviour in the list (ForEachRunning: on every one that runs) when the pass
    // begins, in creation order; those added meanwhile wait for the next pass, those removed (or
    // stopped) meanwhile are skipped.
    template <typename F> void ForEach(F&& f) { Visit(0, f); }
    template <typename F> void ForEachRunning(F&& f) { Visit(kRuns, f); }

    // Merges late additions and closes the gaps once there are enough of them; nothing during a
    // pass over the list.
    void Tidy();

private:
    static constexpr std::uintptr_t kRuns = 1; // behaviours are aligned: the pointer's low bit is free

    template <typename F> void Visit(std::uintptr_t wanted, F& f) {
        if (ordered_ != entries_.size()) {
            Compact();
        }
        ++passes_;
        struct PassEnd {
            int& passes;
            ~PassEnd() { --passes; }
        } end{passes_};
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uintptr_t entry = entries_[i];
            if (entry != 0 && (entry & wanted) == wanted) {
                f(*reinterpret_cast<Behaviour*>(entry & ~kRuns));
            }
        }
    }
    void Compact();

    std::vector<std::uintptr_t> entries_; // the behaviour's address | kRuns; 0: a gap
    std::size_t ordered_ = 0;             // entries_[0, ordered_) are in creation order
    std::size_t gaps_ = 0;
    int lastOrder_ = 0; // of the last behaviour added
    int passes_ = 0;
    int slot_;
};

} // namespace engine

// Runs of palette entries or of shade cells: selecting one, and moving it.
#pragma once

#include <algorithm>
#include <span>

// Both ends belong to it.
struct Intervalle {
    int Premier = 0;
    int Dernier = 0;

    constexpr int Longueur() const { return Dernier - Premier + 1; }
    constexpr bool Unique() const { return Premier == Dernier; }

    friend constexpr bool operator==(Intervalle, Intervalle) = default;
};

// What a press and the drag after it have selected.
class Selection {
public:
    constexpr explicit Selection(int entry = 0) : anchor(entry), end(entry) {}
    constexpr explicit Selection(Intervalle range) : anchor(range.Premier), end(range.Dernier) {}

    constexpr Intervalle Etendue() const { return {std::min(anchor, end), std::max(anchor, end)}; }

    // A press selects the entry alone; a drag selects from the press up to it. Returns whether that
    // changed the selection.
    constexpr bool Pointer(int entry, bool dragging)
    {
        const Intervalle before = Etendue();
        end = entry;
        if (!dragging)
            anchor = entry;
        return Etendue() != before;
    }

private:
    int anchor;
    int end;
};

template <typename Entries>
constexpr auto Tranche(Entries& entries, Intervalle range)
{
    return std::span(entries).subspan(range.Premier, range.Longueur());
}

// Where a block lies when it begins at `target`, cut to a list of this size.
constexpr Intervalle Bloc_pose_en(int target, Intervalle block, int size)
{
    return {target, std::min(target + block.Longueur(), size) - 1};
}

// Moves `count` entries from `source` to `target`. Those that were in the way take the room left.
template <typename Entries>
constexpr void Deplacer_bloc(Entries& entries, int source, int target, int count)
{
    const auto from = entries.begin() + source;
    const auto to = entries.begin() + target;
    if (target >= source + count || source >= target + count)
        std::swap_ranges(from, from + count, to);
    else if (source < target)
        std::rotate(from, from + count, to + count);
    else
        std::rotate(to, from, from + count);
}

template <typename Entries>
constexpr void Inverser_bloc(Entries& entries, Intervalle range)
{
    const auto block = Tranche(entries, range);
    std::reverse(block.begin(), block.end());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Puts the items of an indexable container in a new order in place: the item at
// order[k] goes to position k. Each item moves once along its cycle of the permutation,
// without a second copy of the items.
template <typename Container>
void PermuteInPlace(Container &items, const std::vector<int> &order)
{
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || size_t(order[start]) == start) {
            placed[start] = true;
            continue;
        }
        auto held = std::move(items[start]);
        size_t k = start;
        while (size_t(order[k]) != start) {
            items[k] = std::move(items[size_t(order[k])]);
            placed[k] = true;
            k = size_t(order[k]);
        }
        items[k] = std::move(held);
        placed[k] = true;
    }
}

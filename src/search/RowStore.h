// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/Permute.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// The rows of a listing in blocks of a fixed number: a growing listing adds a block
// instead of moving every row into a vector twice the size, so that a million rows never
// need room for two or three million at once. Positions are plain indexes.
template <typename Row>
class RowStore
{
public:
    static constexpr size_t BlockShift = 12;
    static constexpr size_t BlockRows = size_t(1) << BlockShift;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    Row &operator[](size_t i) { return (*m_blocks[i >> BlockShift])[i & (BlockRows - 1)]; }
    const Row &operator[](size_t i) const { return (*m_blocks[i >> BlockShift])[i & (BlockRows - 1)]; }
    Row &front() { return (*this)[0]; }
    const Row &front() const { return (*this)[0]; }
    Row &back() { return (*this)[m_size - 1]; }
    const Row &back() const { return (*this)[m_size - 1]; }

    void push_back(Row &&row)
    {
        if (m_blocks.empty() || m_blocks.back()->size() == BlockRows) {
            m_blocks.push_back(std::make_unique<std::vector<Row>>());
            // The first block grows by doubling up to its fixed size, so that a small
            // listing holds no more than it needs; a listing past it takes each further
            // block whole at once, and its rows are never moved.
            if (m_blocks.size() > 1)
                m_blocks.back()->reserve(BlockRows);
        }
        m_blocks.back()->push_back(std::move(row));
        ++m_size;
    }

    void clear()
    {
        m_blocks.clear();
        m_size = 0;
    }

    template <typename Store, typename Value>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Value *;
        using reference = Value &;

        Iterator(Store *store, size_t i) : m_store(store), m_i(i) {}
        reference operator*() const { return (*m_store)[m_i]; }
        pointer operator->() const { return &(*m_store)[m_i]; }
        Iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_i;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_i == other.m_i; }
        bool operator!=(const Iterator &other) const { return m_i != other.m_i; }

    private:
        Store *m_store;
        size_t m_i;
    };
    using iterator = Iterator<RowStore, Row>;
    using const_iterator = Iterator<const RowStore, const Row>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    std::vector<std::unique_ptr<std::vector<Row>>> m_blocks;
    size_t m_size = 0;
};

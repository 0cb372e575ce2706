#pragma once
// Reading order: the order in which a player reads the controls of a form, which Tab follows and
// the arrow keys follow through a group of radio buttons. Pure geometry, so that the headless
// program and a front end read a window alike.

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

// A rectangle in a window's or a group's coordinates; right and bottom are its last pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool null() const { return width == 0 && height == 0; }
    // The smallest rectangle that holds both (a null one adds nothing).
    Rect united(const Rect& o) const {
        if (null()) return o;
        if (o.null()) return *this;
        const int l = std::min(left, o.left), t = std::min(top, o.top);
        return {l, t, std::max(right(), o.right()) - l + 1, std::max(bottom(), o.bottom()) - t + 1};
    }
};

// A control as one block of the reading order: where it is, and the items in it that are
// read, in their order (none for a label: it only shapes the layout that is read).
template <class T>
struct ReadingBlock {
    Rect rect;
    std::vector<T> items;
};

// Tall controls of one width that stand one under the other a short gap apart (a list of what
// is chosen in the list above it) are one column, read down before the controls beside them.
template <class T>
void joinStacks(std::vector<ReadingBlock<T>>& blocks) {
    constexpr int kTall = 40;       // pixels: a list or a box of several lines, not a line of a form
    constexpr int kNearBelow = 24;  // pixels between the two at most
    constexpr int kSameEdge = 2;    // pixels their edges may differ
    auto stacks = [&](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
        const int gap = b.rect.top - (a.rect.bottom() + 1);
        return !a.items.empty() && !b.items.empty() && a.rect.height >= kTall && b.rect.height >= kTall &&
               std::abs(a.rect.left - b.rect.left) <= kSameEdge &&
               std::abs(a.rect.right() - b.rect.right()) <= kSameEdge && gap >= 0 && gap <= kNearBelow;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < blocks.size() && !joined; ++a) {
            for (std::size_t b = 0; b < blocks.size() && !joined; ++b) {
                if (a == b || !stacks(blocks[a], blocks[b])) continue;
                blocks[a].rect = blocks[a].rect.united(blocks[b].rect);
                blocks[a].items.insert(blocks[a].items.end(), blocks[b].items.begin(), blocks[b].items.end());
                blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(b));
                joined = true;
            }
        }
    }
}

// Reading order, as a player reads a form: line by line from the top, a line from the left.
// The blocks are cut across at every gap that runs the whole width of what is being read, into
// lines read from the top; a part no such gap crosses is cut down at every gap that runs its
// whole height, into columns read from the left, except that neighbouring columns most of whose
// blocks stand in the same rows (a table: each row's name, box and total) stay one part, read
// row by row. What a column holds below the whole of the next column, apart from the rest of it
// (a button under a list, lower than anything beside it), is read after that next column: it is
// a line of its own below both. Each part is read the same way; blocks nothing parts go by their
// top, then their left edge. Every control counts for the cuts, labels too: a label shapes what
// is read. A stack of tall controls of one width counts as one (joinStacks).
template <class T>
void readInOrder(std::vector<ReadingBlock<T>> blocks, std::vector<T>& out) {
    constexpr int kOverlap = 2;  // pixels two blocks may overlap and still be cut apart
    constexpr int kSameRow = 2;  // pixels two blocks' tops and heights may differ in one row
    auto start = [](const ReadingBlock<T>& b, bool across) { return across ? b.rect.top : b.rect.left; };
    auto end = [](const ReadingBlock<T>& b, bool across) { return across ? b.rect.bottom() + 1 : b.rect.right() + 1; };
    auto sameRow = [](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
        return std::abs(a.rect.top - b.rect.top) <= kSameRow && std::abs(a.rect.height - b.rect.height) <= kSameRow;
    };
    using Part = std::vector<ReadingBlock<T>>;
    joinStacks(blocks);
    for (const bool across : {true, false}) {
        if (blocks.size() < 2) break;
        std::stable_sort(blocks.begin(), blocks.end(), [&](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
            return start(a, across) < start(b, across);
        });
        std::vector<Part> parts;
        int reach = 0;
        for (ReadingBlock<T>& b : blocks) {
            if (parts.empty() || start(b, across) - reach >= -kOverlap) parts.emplace_back();
            reach = parts.back().empty() ? end(b, across) : std::max(reach, end(b, across));
            parts.back().push_back(std::move(b));
        }
        if (!across) {  // a column most of whose blocks share rows with the column before joins it
            auto partnered = [&](const Part& these, const Part& those) {
                const auto n = std::count_if(these.begin(), these.end(), [&](const ReadingBlock<T>& a) {
                    return std::any_of(those.begin(), those.end(),
                                       [&](const ReadingBlock<T>& b) { return sameRow(a, b); });
                });
                return 2 * static_cast<std::size_t>(n) >= these.size();
            };
            std::vector<Part> columns;
            for (Part& column : parts) {
                const bool joins =
                    !columns.empty() && partnered(column, columns.back()) && partnered(columns.back(), column);
                if (!joins) columns.emplace_back();
                for (ReadingBlock<T>& b : column) columns.back().push_back(std::move(b));
            }
            parts = std::move(columns);
            // The foot of a column, what it holds below the whole of the column after it and apart
            // from the rest of it, is read after that column: it is the line below both.
            std::vector<Part> feet(parts.size());
            for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
                int below = 0;  // where the next column ends
                for (const ReadingBlock<T>& b : parts[k + 1]) below = std::max(below, end(b, true));
                Part foot, rest;
                for (ReadingBlock<T>& b : parts[k]) (start(b, true) - below >= -kOverlap ? foot : rest).push_back(b);
                int above = 0;  // where the rest of the column ends
                for (const ReadingBlock<T>& b : rest) above = std::max(above, end(b, true));
                const bool apart = std::all_of(foot.begin(), foot.end(), [&](const ReadingBlock<T>& b) {
                    return start(b, true) - above >= -kOverlap;
                });
                if (foot.empty() || rest.empty() || !apart) continue;
                parts[k] = std::move(rest);
                feet[k] = std::move(foot);
            }
            std::vector<Part> read;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                read.push_back(std::move(parts[k]));
                if (k > 0 && !feet[k - 1].empty()) read.push_back(std::move(feet[k - 1]));
            }
            parts = std::move(read);
        }
        if (parts.size() > 1) {
            for (Part& part : parts) readInOrder(std::move(part), out);
            return;
        }
        blocks = std::move(parts.front());
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
        return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
    });
    for (const ReadingBlock<T>& b : blocks) out.insert(out.end(), b.items.begin(), b.items.end());
}

}  // namespace tk

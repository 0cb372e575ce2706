#pragma once
// Reading order: the order in which a player reads the controls of a form, which Tab follows and
// the arrow keys follow through a group of radio buttons. Pure geometry, so that the headless
// program and a front end read a window alike.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace tk {

// A rectangle in a window's or a group's coordinates; right and bottom are its last pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
};

// A control as one block of the reading order: where it is, and the items in it that are
// read, in their order (none for a label: it only shapes the layout that is read).
template <class T>
struct ReadingBlock {
    Rect rect;
    std::vector<T> items;
};

// Reading order, as a player reads a form: line by line from the top, a line from the left.
// The blocks are cut across at every gap that runs the whole width of what is being read, into
// lines read from the top (two lines of a form, a box a little taller than its label, may
// overlap by a few pixels); a part no such gap crosses is cut down at every gap that runs its
// whole height, into columns read from the left, except that neighbouring columns most of whose
// blocks stand in the same rows (a table: each row's name, box and total) stay one part, read
// row by row. What a column holds below the whole of the next column, apart from the rest of it
// (a button under a list, lower than anything beside it), is a line of its own below them: it is
// read after that next column and every column after it that begins above it (the Wizard's
// "Details", under the alignment list, after the specialisation and the opposition lists beside
// them). Each part is read the same way; blocks nothing parts go by their top, then their left
// edge. Every control counts for the cuts, labels too: a label shapes what is read.
template <class T>
void readInOrder(std::vector<ReadingBlock<T>> blocks, std::vector<T>& out) {
    constexpr int kOverlap = 2;      // pixels two blocks may overlap and still be cut apart
    constexpr int kLineHeight = 24;  // pixels: a line of a form (a label, a box, a closed drop-down)
    constexpr int kLineOverlap = 4;  // pixels two lines of a form may overlap and still be two lines
    constexpr int kSameRow = 2;      // pixels two blocks' tops and heights may differ in one row
    auto start = [](const ReadingBlock<T>& b, bool across) { return across ? b.rect.top : b.rect.left; };
    auto end = [](const ReadingBlock<T>& b, bool across) { return across ? b.rect.bottom() + 1 : b.rect.right() + 1; };
    auto sameRow = [](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
        return std::abs(a.rect.top - b.rect.top) <= kSameRow && std::abs(a.rect.height - b.rect.height) <= kSameRow;
    };
    using Part = std::vector<ReadingBlock<T>>;
    for (const bool across : {true, false}) {
        if (blocks.size() < 2) break;
        std::stable_sort(blocks.begin(), blocks.end(), [&](const ReadingBlock<T>& a, const ReadingBlock<T>& b) {
            return start(a, across) < start(b, across);
        });
        std::vector<Part> parts;
        int reach = 0;
        bool reachedByALine = false;  // the block that reaches furthest is a line of a form
        for (ReadingBlock<T>& b : blocks) {
            const bool line = across && b.rect.height <= kLineHeight;
            const int overlap = line && reachedByALine ? kLineOverlap : kOverlap;
            if (parts.empty() || start(b, across) - reach >= -overlap) parts.emplace_back();
            if (parts.back().empty() || end(b, across) > reach) {
                reach = end(b, across);
                reachedByALine = line;
            }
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
            // from the rest of it, is the line below them.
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
            // A foot is read after the column after its own and each next one that begins above it.
            auto top = [&](const Part& part) {
                int highest = std::numeric_limits<int>::max();
                for (const ReadingBlock<T>& b : part) highest = std::min(highest, start(b, true));
                return highest;
            };
            std::vector<std::vector<Part>> readAfter(parts.size());
            for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
                if (feet[k].empty()) continue;
                std::size_t last = k + 1;
                while (last + 1 < parts.size() && top(parts[last + 1]) < top(feet[k])) ++last;
                readAfter[last].push_back(std::move(feet[k]));
            }
            std::vector<Part> read;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                read.push_back(std::move(parts[k]));
                for (Part& foot : readAfter[k]) read.push_back(std::move(foot));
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

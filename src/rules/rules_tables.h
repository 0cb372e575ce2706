#pragma once
// The rules tables that handlers change at run time, rebuilt by New Character.

namespace qelm {

struct RulesTables {
    template <class F>
    void forEachField(F&&) const {}
};

}  // namespace qelm

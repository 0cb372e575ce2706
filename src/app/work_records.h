#pragma once
// The windows' working values, each record declared in the header of the window or module it
// serves: typed passwords, the step windows' chosen rows and typed numbers, the generator's
// choices and scratch, the sheet writer's place, the worksheet's lists. The records Generate!
// fills as the steps do are declared apart, in app/shared_records.h. A record is made with its
// start values the first time it is asked for, so no window reads another's leftovers. Each record says how long it lives
// (`static constexpr Lifetime lifetime`): a character record goes with New Character, a
// session record stays for the run.

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace qelm {

enum class Lifetime { character, session };

class WorkRecords {
public:
    // The record of type R, made with its start values if it does not exist yet.
    // Making a record changes no value a reader sees, so a reader may make it too.
    template <class R>
    R& get() const {
        Entry& entry = records_[key<R>()];
        if (!entry.record)
            entry = Entry{Owned(new R{}, [](void* r) { delete static_cast<R*>(r); }), R::lifetime, &typeid(R)};
        return *static_cast<R*>(entry.record.get());
    }

    // The record of type R if it was made, or nullptr.
    template <class R>
    const R* find() const {
        auto it = records_.find(key<R>());
        return it == records_.end() ? nullptr : static_cast<const R*>(it->second.record.get());
    }

    // The type of each record made, for the checks that every record can be read.
    std::vector<const std::type_info*> madeTypes() const {
        std::vector<const std::type_info*> types;
        for (const auto& [key, entry] : records_) types.push_back(entry.type);
        return types;
    }

    // Drops the records that live as long as a character: they start again from their start values.
    void dropCharacterRecords() {
        std::erase_if(records_, [](const auto& entry) { return entry.second.lifetime == Lifetime::character; });
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        Owned record{nullptr, [](void*) {}};
        Lifetime lifetime = Lifetime::character;
        const std::type_info* type = nullptr;
    };

    // One address per record type.
    template <class R>
    static const void* key() {
        static const char tag = 0;
        return &tag;
    }

    mutable std::map<const void*, Entry> records_;
};

}  // namespace qelm

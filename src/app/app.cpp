#include "app/app.h"

#include "common/field_path.h"
#include "rules/weapon_catalogue.h"

namespace qelm {

namespace {

// The weapon names the character being built reads, by the paths "weaponNames[k]".
struct WeaponNameList {
    Table1<std::string, kWeaponCount> weaponNames;

    explicit WeaponNameList(int characterNumber) {
        for (int k = 1; k <= kWeaponCount; ++k) weaponNames[k] = std::string(weaponName(k, characterNumber));
    }
    template <class F>
    void forEachField(F&& f) const {
        f("weaponNames", weaponNames);
    }
};

}  // namespace

std::optional<std::string> App::readValue(std::string_view path) const {
    if (auto v = readField(ch, path)) return v;
    if (auto v = readField(rules, path)) return v;
    return readField(WeaponNameList(ch.progress.characterNumber), path);
}

}  // namespace qelm

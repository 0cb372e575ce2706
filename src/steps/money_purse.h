#pragma once
// The character's money in gold, silver and copper pieces (1 gold = 10 silver = 100 copper),
// and how the shops of Step Four pay and give back: a price is a whole amount in one coin,
// named by a letter (g gold, s silver, c copper; any other letter is free).

#include <string>
#include <string_view>

namespace qelm {

struct App;
struct CharacterState;

struct Purse {
    int gold = 0, silver = 0, copper = 0;
    friend bool operator==(const Purse&, const Purse&) = default;
};

namespace money_purse {
Purse purseOf(const CharacterState& ch);
void storePurse(CharacterState& ch, const Purse& purse);

// Whether the purse can pay `cost` in the coin `currency`: the coin itself, or one larger
// coin counted in the smaller ones, must cover the cost alone (the kinds are not added up).
bool canAfford(const Purse& purse, char currency, int cost);

// Pays a cost that canAfford allows, breaking one larger coin into ten smaller ones at a time
// and only as long as needed; small coins are never gathered into larger ones here.
void pay(Purse& purse, char currency, int cost);

// Gives back an amount in the coin `currency`, then gathers silver and copper counters above
// ten into the next larger coin, ten at a time (a counter of exactly ten stays ten).
void refundGathering(Purse& purse, char currency, int amount);

// Shows the three counters of the character's money in a shop's three money texts.
void showMoney(App& app, std::string_view goldText, std::string_view silverText, std::string_view copperText);
// Shows them in every shop's money texts: what one shop took or gave back shows in the others
// open beside it too.
void showPurse(App& app);
}  // namespace money_purse
using money_purse::purseOf, money_purse::storePurse, money_purse::pay, money_purse::canAfford,
    money_purse::refundGathering, money_purse::showMoney, money_purse::showPurse;

// A whole number as a control shows it.
inline std::string numberText(int n) { return std::to_string(n); }

}  // namespace qelm

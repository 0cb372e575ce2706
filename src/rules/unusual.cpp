#include "rules/unusual.h"

namespace qelm {

// clang-format off
const std::array<std::string_view, kUnusualCharacteristicCount> kUnusualCharacteristics = {
    // 1-20
    "tiny ears", "flea infested", "horrid body odor", "cackles when laughs", "mangy hair",
    "big eyes", "no apparent neck", "tells bad jokes constantly",
    "owes everyone money, or so it seems", "nymphomaniac", "paranoid", "believes in Santa Claus",
    "vegetarian", "believes he is the second coming", "agnostic, even if he is a cleric",
    "has crippled pet on its last leg that he takes with him everywhere", "hates dolphins",
    "believes everyone except him/herself is a heretic", "cheap", "orphan",
    // 21-40
    "sold into slavery to pay off parents keno debt, escaped", "pointy nose", "packrat",
    "long arms", "habitual thief", "snores", "whines constantly", "financially irresponsible",
    "cross-eyed", "hates dwarfs", "superiority complex", "collects bugs",
    "writes horrendously long poems he insists everyone reads", "animal lover", "very pale",
    "Talvinek style birthmark on forehead", "hairless", "really long fingers",
    "got liquored up one night and had 'Screw the King' tattoed on forehead", "really hairy",
    // 41-60
    "anorexic", "religious militant", "can't refrain from constantly quoting Monty Python episodes",
    "allergic to alcohol", "thinks he is another race", "missing finger", "missing ear", "cannibal",
    "refuses to ride any animal", "thick beard", "must confess EVERY sin to a cleric",
    "tells raunchy jokes", "naive about sex", "has arthritis", "thinks he has SARS", "has unibrow",
    "chews fingernails", "habitual liar", "only finds halflings attractive", "hates humans",
    // 61-80
    "alcoholic", "envious", "cynical", "strong hands", "has multiple personality disorder",
    "bums off everyone", "chews tobacco", "afraid of heights", "unusual scar on chest", "big nose",
    "small eyes", "bad tempered", "very patient", "picks nose in public", "neat freak",
    "runs like a girl", "dislikes authority", "famous for something he/she didn't do, plays along",
    "notorious for ineptitude", "looks like someone famous",
    // 81-100
    "voyeuristic", "has strange rash", "widow(er)", "condescending",
    "collects trinkets from adventures", "selfish", "loner", "monotone voice",
    "likes touching people", "uses hand gestures excessively", "smokes a pipe", "pacifistic",
    "pessimistic", "has an imaginary friend", "homeless", "hypochondriac", "no teeth",
    "bucktoothed", "all teeth are pointy", "light sleeper",
    // 101-120
    "heavy sleeper", "has a nagging smokers cough", "epileptic", "has really bad handwriting",
    "talks too much", "narcolepsy", "has lame comb over", "has amnesia",
    "collector of stray animals", "dyslexic", "has no tongue",
    "has compulsive urge to buy saltlicks", "very polite",
    "feels that plants are sentient beings and that we should all eat meat",
    "thinks he has cooties",
    "doesnt like to do laundry, so when his clothes get dirty he turns them inside out",
    "keeps fish in shorts- stays fresh that way", "agorophobic",
    "goose hunter- they are EVERYWHERE!!!", "third nipple",
    // 121-140
    "all pants show hairy buttcrack", "Don Quixote syndrome", "allergic to soap",
    "tries to smoke or drink to look cool but ends up looking like a jackass when he gags",
    "one BIG eye, one small eye", "scratchs privates when in public", "virtuous", "fair complexion",
    "laughs at his own bad jokes, even when no one else does", "jealous step-siblings",
    "believes they are a princess (male or not)",
    "furry little animals are the spies of an overly intrusive government!!!",
    "Talks in a ridiculous British accent", "Bad afro that will always grow back",
    "served jail time", "hates elves", "hates humans", "hates half orcs",
    "embarrassed about growing up as a potato farmer", "polygamist",
    // 141-160
    "mennonite", "fondness for Wildebeasts", "Elephantman (I AM NOT AN ANIMAL!!!)",
    "writes bad character creation software", "annoyingly optomistic",
    "tries to invite everyone to Bible Group", "forgetful", "psychopath",
    "Meldra fan, yep total loser", "thinks he/she is psychic", "talks in riddles",
    "feels akin to humans", "feels akin to elves", "feels akin to half elves",
    "feels akin to half orcs", "feels akin to halflings", "feels akin to gnomes", "hates gnomes",
    "hates halflings", "plagarist",
    // 161-180
    "thinks they are a mimic (see core rulebook III)", "raised by Giant Slugs", "megalomaniac",
    "thinks they are a 50th level Blackguard", "tax dodger", "atheist", "creationist", "neat freak",
    "cracks knuckles constantly", "chicken farmer", "favored pupil of mentor",
    "likes wearing womens nighties", "hates to lose control", "big ears", "fugitive from justice",
    "divorced, owes child support", "large left butt cheek", "has leaky medieval colostomy bag",
    "has non leaky colostomy bag, for now...", "afraid of death",
    // 181-200
    "leper", "high school dropout", "constant sniffles", "extra right arm, useless",
    "constantly gets telemarketers through scrying ball", "hideous nose hair", "rickshaw driver",
    "fears fire", "fear of the number 13", "fear of feces",
    "fear of cramped, damp spaces, especially if underground", "allergic to gold",
    "allergic to silver", "allergic to platinum", "allergic to copper", "allergic to steel",
    "incurable itch", "nose for business", "green thumb (no not really green)",
    "Have the Quorns (sorry, inside joke)",
    // 201-203
    "nice hair", "has down syndrome", "pretentious",
};
// clang-format on

}  // namespace qelm

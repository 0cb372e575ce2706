#include "rules/spells.h"

namespace qelm {

// clang-format off
const std::vector<BardSpellLevel> kBardSpells = {
    // level 0
    {0, {
         "Dancing Lights", "Daze", "Detect Magic", "Flare", "Ghost Sound", "Know Direction",
         "Light", "Lullaby", "Mage Hand", "Mending", "Message", "Open/Close", "Prestidigitation",
         "Read Magic", "Resistance", "Summon Instrument",
    }},
    // level 1
    {1, {
         "Alarm", "Animate Rope", "Cause Fear", "Charm Person", "Comprehend Languages",
         "Cure Light Wounds", "Detect Secret Doors", "Disguise Self", "Erase",
         "Expeditious Retreat", "Feather Fall", "Grease", "Hypnotism", "Identify",
         "Lesser Confusion", "Magic Mouth", "Nystul's Magic Aura", "Obscure Object", "Remove Fear",
         "Silent Image", "Sleep", "Summon Monster I", "Tasha's Hideous Laughter",
         "Undetectable Alignment", "Unseen Servant", "Ventriloquism",
    }},
    // level 2
    {2, {
         "Alter Self", "Animal Messenger", "Animal Trance", "Blindness/Deafness", "Blur",
         "Calm Emotions", "Cat's Grace", "Cure Moderate Wounds", "Darkness", "Daze Monster",
         "Delay Poison", "Detect Thoughts", "Eagle's Splendor", "Enthrall'", "Fox's Cunning",
         "Glitterdust", "Heroism", "Hold Person", "Hypnotic Pattern", "Invisibility",
         "Locate Object", "Minor Image", "Mirror Image", "Misdirection", "Pyrotechnics", "Rage",
         "Scare", "Shatter", "Silence", "Sound Burst", "Suggestion", "Summon Monster II",
         "Summon Swarm", "Tongues", "Whispering Wind",
    }},
    // level 3
    {3, {
         "Blink", "Charm Monster", "Clairaudience/Clairvoyance", "Confusion", "Crushing Despair",
         "Cure Serious Wounds", "Daylight", "Deep Slumber", "Dispel Magic", "Displacement", "Fear",
         "Gaseous Form", "Geas, Lesser", "Glibness", "Good Hope", "Haste", "Illusory Script",
         "Invisibility Sphere", "Leomund's Tiny Hut", "Major Image", "Phantom Steed",
         "Remove Curse", "Scrying", "Sculpt Sound", "Secret Page", "See Invisibility",
         "Sepia Snake Sigil", "Slow", "Speak with Animals", "Summon Monster III",
    }},
    // level 4
    {4, {
         "Break Enchantment", "Cure Critical Wounds", "Detect Scrying", "Dimension Door",
         "Dominate Person", "Freedom of Movement", "Hallucinatory Terrain", "Hold Monster",
         "Invisibility, Greater", "Legend Lore", "Leomund's Secure Shelter", "Locate Creature",
         "Modify Memory", "Neutralize Poison", "Rainbow Pattern", "Repel Vermin",
         "Shadow Conjuration", "Shout", "Speak with Plants", "Summon Monster IV", "Zone of Silence",
    }},
    // level 5
    {5, {
         "Cure Light Wounds, Mass", "Dispel Magic, Greater", "Dream", "False Vision",
         "Heroism, Greater", "Mind Fog", "Mirage Arcana", "Mislead", "Nightmare",
         "Persistent Image", "Seeming", "Shadow Evocation", "Shadow Walk", "Song of Discord",
         "Suggestion, Mass", "Summon Monster V",
    }},
    // level 6
    {6, {
         "Analyze Dweomer", "Animate Objects", "Cat's Grace, Mass", "Charm Monster, Mass",
         "Cure Moderate Wounds, Mass", "Eagle's Splendor, Mass", "Eyebite", "Find the Path",
         "Fox's Cunning, Mass", "Geas/Quest", "Heroes' Feast", "Otto's Irrestible Dance",
         "Permanent Image", "Programmed Image", "Project Image", "Scrying, Greater",
         "Shout, Greater", "Summon Monster VI", "Sympathetic Vibration", "Veil",
    }},
};
// clang-format on

// clang-format off
const std::vector<ArcaneSpellGroup> kArcaneSpells = {
    // level 0, 1-19
    {0, "Abjuration", {"Resistance"}},
    {0, "Conjuration", {"Acid Splash"}},
    {0, "Divination", {"Detect Poison", "Detect Magic", "Read Magic"}},
    {0, "Enchantment", {"Daze"}},
    {0, "Evocation", {"Dancing Lights", "Flare", "Light", "Ray of Frost"}},
    {0, "Illusion", {"Ghost Sound"}},
    {0, "Necromancy", {"Disrupt Undead", "Touch of Fatigue"}},
    {0, "Transmutation", {"Mage Hand", "Mending", "Message", "Open/Close"}},
    {0, "Universal", {"Arcane Mark", "Prestidigitation"}},
    // level 1, 20-58
    {1, "Abjuration", {
         "Alarm", "Endure Elements", "Hold Portal", "Protection from Chaos/Evil/Good/Law", "Shield",
    }},
    {1, "Conjuration", {
         "Grease", "Mage Armor", "Mount", "Obscuring Mist", "Summon Monster I", "Unseen Servant",
    }},
    {1, "Divination", {
         "Comprehend Languages", "Detect Secret Doors", "Detect Undead", "Identify", "True Strike",
    }},
    {1, "Enchantment", {"Charm Person", "Hypnotism", "Sleep"}},
    {1, "Evocation", {"Burning Hands", "Magic Missle", "Shocking Grasp", "Tenser's Floating Disk"}},
    {1, "Illusion", {
         "Color Spray", "Disguise Self", "Nystul's Magic Aura", "Silent Image", "Ventriloquism",
    }},
    {1, "Necromancy", {"Cause Fear", "Chill Touch", "Ray of Enfeeblement"}},
    {1, "Transmutation", {
         "Animate Rope", "Enlarge Person", "Erase", "Expeditious Retreat", "Feather Fall", "Jump",
         "Magic Weapon", "Reduce Person",
    }},
    // level 2, 59-108
    {2, "Abjuration", {"Arcane Lock", "Obscure Object", "Protection from Arrows", "Resist Energy"}},
    {2, "Conjuration", {
         "Fog Cloud", "Glitterdust", "Melf's Acid Arrow", "Summon Monster II", "Summon Swarm",
         "Web",
    }},
    {2, "Divination", {"Detect Thoughts", "Locate Object", "See Invisibility"}},
    {2, "Enchantment", {"Daze Monster", "Tasha's Hideous Laughter", "Touch of Idiocy"}},
    {2, "Evocation", {
         "Continual Flame", "Darkness", "Flaming Sphere", "Gust of Wind", "Scorching Ray",
         "Shatter",
    }},
    {2, "Illusion", {
         "Blur", "Hypnotic Pattern", "Invisibility", "Leomund's Trap", "Magic Mouth", "Minor Image",
         "Mirror Image", "Misdirection",
    }},
    {2, "Necromancy", {
         "Blindness/Deafness", "Command Undead", "False Life", "Ghoul Touch", "Scare",
         "Spectral Hand",
    }},
    {2, "Transmutation", {
         "Alter Self", "Bear's Endurance", "Bull's Strength", "Cat's Grace", "Darkvision",
         "Eagle's Splendor", "Fox's Cunning", "Knock", "Levitate", "Owl's Wisdom", "Pyrotechnics",
         "Rope Trick", "Spider Climb", "Whispering Wind",
    }},
    // level 3, 109-150
    {3, "Abjuration", {
         "Dispel Magic", "Explosive Runes", "Magic Circle Against Chaos/Good/Evil/Law",
         "Nondetection", "Protection from Energy",
    }},
    {3, "Conjuration", {
         "Phantom Steed", "Sepia Snake Sigil", "Sleet Storm", "Stinking Cloud",
         "Summon Monster III",
    }},
    {3, "Divination", {"Arcane Sight", "Clairaudience/Clairvoyance", "Tongues"}},
    {3, "Enchantment", {"Deep Slumber", "Heroism", "Hold Person", "Rage", "Suggestion"}},
    {3, "Evocation", {"Daylight", "Fireball", "Leomund's Tiny Hut", "Lightning Bolt", "Wind Wall"}},
    {3, "Illusion", {"Displacement", "Illusory Script", "Invisibility Sphere", "Major Image"}},
    {3, "Necromancy", {"Gentle Repose", "Halt Undead", "Ray of Exhaustion", "Vampiric Touch"}},
    {3, "Transmutation", {
         "Blink", "Flame Arrow", "Fly", "Gaseous Form", "Haste", "Keen Edge",
         "Magic Weapon, Greater", "Secret Page", "Shrink Item", "Slow", "Water Breathing",
    }},
    // level 4, 151-191
    {4, "Abjuration", {
         "Dimensional Anchor", "Fire Trap", "Globe of Invulnerability, Lesser", "Remove Curse",
         "Stoneskin",
    }},
    {4, "Conjuration", {
         "Dimension Door", "Evard's Black Tentacles", "Leomund's Secure Shelter", "Minor Creation",
         "Solid Fog", "Summon Monster IV",
    }},
    {4, "Divination", {"Arcane Eye", "Detect Scrying", "Locate Creature", "Scrying"}},
    {4, "Enchantment", {"Charm Monster", "Confusion", "Crushing Despair", "Geas, Lesser"}},
    {4, "Evocation", {
         "Fire Shield", "Ice Storm", "Otiluke's Resilient Sphere", "Shout", "Wall of Fire",
         "Wall of Ice",
    }},
    {4, "Illusion", {
         "Hallucinatory Terrain", "Illusory Wall", "Invisibility Greater", "Phantasmal Killer",
         "Rainbow Pattern", "Shadow Conjuration",
    }},
    {4, "Necromancy", {"Animate Dead", "Bestow Curse", "Contagion", "Enervation", "Fear"}},
    {4, "Transmutation", {
         "Enlarge Person, Mass", "Polymorph", "Rary's Mnemonic Enhancer", "Reduce Person, Mass",
         "Stone Shape",
    }},
    // level 5, 192-234
    {5, "Abjuration", {"Break Enchantment", "Dismissal", "Mordenkainen's Private Sanctum"}},
    {5, "Conjuration", {
         "Cloudkill", "Leomund's Secret Chest", "Major Creation", "Mordenkainen's Faithful Hound",
         "Planar Binding, Lesser", "Summon Monster V", "Teleport", "Wall of Stone",
    }},
    {5, "Divination", {"Contact Other Plane", "Prying Eyes", "Rary's Telepathic Bond"}},
    {5, "Enchantment", {
         "Dominate Person", "Feeblemind", "Hold Monster", "Mind Fog", "Symbol of Sleep",
    }},
    {5, "Evocation", {"Bigby's Interposing Hand", "Cone of Cold", "Sending", "Wall of Force"}},
    {5, "Illusion", {
         "Dream", "False Vision", "Mirage Arcana", "Nightmare", "Persistent Image", "Seeming",
         "Shadow Evocation",
    }},
    {5, "Necromancy", {"Blight", "Magic Jar", "Symbol of Pain", "Waves of Fatigue"}},
    {5, "Transmutation", {
         "Animal Growth", "Baleful Polymorph", "Fabricate", "Overland Flight", "Passwall",
         "Telekinesis", "Transmute Mud to Rock", "Transmute Rock to Mud",
    }},
    {5, "Universal", {"Permancy"}},
    // level 6, 235-277
    {6, "Abjuration", {
         "Antimagic Field", "Dispel Magic, Greater", "Globe of Invulnerability", "Guards and Wards",
         "Repulsion",
    }},
    {6, "Conjuration", {"Acid Fog", "Planar Binding", "Summon Monster VI", "Wall of Iron"}},
    {6, "Divination", {"Analyze Dweomer", "Legend Lore", "True Seeing"}},
    {6, "Enchantment", {
         "Geas/Quest", "Heroism, Greater", "Suggestion, Mass", "Symbol of Persuasion",
    }},
    {6, "Evocation", {
         "Bigby's Forceful Hand", "Chain Lightning", "Contingency", "Otiluke's Freezing Sphere",
    }},
    {6, "Illusion", {"Mislead", "Permanent Image", "Programmed Image", "Shadow Walk", "Veil"}},
    {6, "Necromancy", {
         "Circle of Death", "Create Undead", "Eyebite", "Symbol of Fear", "Undeath to Death",
    }},
    {6, "Transmutation", {
         "Bear's Endurance, Mass", "Bull's Strength, Mass", "Cat's Grace, Mass", "Control Water",
         "Disintegrate", "Eagle's Splendor, Mass", "Flesh To Stone", "Fox's Cunning, Mass",
         "Mordenkainen's Lucubration", "Move Earth", "Owl's Wisdom, Mass", "Stone to Flesh",
         "Tenser's Transformation",
    }},
    // level 7, 278-312
    {7, "Abjuration", {"Banishment", "Sequester", "Spell Turning"}},
    {7, "Conjuration", {
         "Drawmij's Instant Summons", "Mordenkainen's Magnificent Mansion", "Phase Door",
         "Plane Shift", "Summon Monster VII", "Teleport, Greater", "Teleport Object",
    }},
    {7, "Divination", {"Arcane Sight, Greater", "Scrying, Greater", "Vision"}},
    {7, "Enchantment", {
         "Hold Person, Mass", "Insanity", "Power Word, Blind", "Symbol of Stunning",
    }},
    {7, "Evocation", {
         "Bigby's Grasping Hand", "Delayed Blast, Fireball", "Forcecage", "Mordenkainen's Sword",
         "Prismatic Spray",
    }},
    {7, "Illusion", {
         "Invisibility, Mass", "Project Image", "Shadow Conjuration, Greater", "Simulacrum",
    }},
    {7, "Necromancy", {
         "Control Undead", "Finger of Death", "Symbol of Weakness", "Waves of Exhaustion",
    }},
    {7, "Transmutation", {"Control Weather", "Ethereal Jaunt", "Reverse Gravity", "Statue"}},
    {7, "Universal", {"Limited Wish"}},
    // level 8, 313-347
    {8, "Abjuration", {
         "Dimensional Lock", "Mind Blank", "Prismatic Wall", "Protection from Spells",
    }},
    {8, "Conjuration", {
         "Incendiary Cloud", "Maze", "Planar Binding, Greater", "Summon Monster VIII",
         "Trap the Soul",
    }},
    {8, "Divination", {"Discern Location", "Moment of Prescience", "Prying Eyes, Greater"}},
    {8, "Enchantment", {
         "Antipathy", "Binding", "Charm Monster, Mass", "Demand", "Otto's Irresistible Dance",
         "Power Word Stun", "Symbol of Insanity", "Sympathy",
    }},
    {8, "Evocation", {
         "Bigby's Clenched Fist", "Otiluke's Telekinetic Sphere", "Polar Ray", "Shout, Greater",
         "Sunburst",
    }},
    {8, "Illusion", {"Scintillating Pattern", "Screen", "Shadow Evocation, Greater"}},
    {8, "Necromancy", {"Clone", "Create Greater Undead", "Horrid Wilting", "Symbol of Death"}},
    {8, "Transmutation", {"Iron Body", "Polymorph Any Object", "Temporal Stasis"}},
    // level 9, 348-371
    {9, "Abjuration", {
         "Freedom", "Imprisonment", "Mordenkainen's Disjunction", "Prismatic Sphere",
    }},
    {9, "Conjuration", {"Gate", "Refuge", "Summon Monster IX", "Teleportation Circle"}},
    {9, "Divination", {"Foresight"}},
    {9, "Enchantment", {"Dominate Monster", "Hold Monster, Mass", "Power Word Kill"}},
    {9, "Evocation", {"Bigby's Crushing Hand", "Meteor Swarm"}},
    {9, "Illusion", {"Shades", "Weird"}},
    {9, "Necromancy", {"Astral Projection", "Energy Drain", "Soul Bind", "Wail of the Banshee"}},
    {9, "Transmutation", {"Etherealness", "Shapechange", "Time Stop"}},
    {9, "Universal", {"Wish"}},
};
// clang-format on

const std::array<std::string_view, kSchoolCount> kSpellSchools = {
    "Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation", "Illusion", "Necromancy", "Transmutation",
};

}  // namespace qelm

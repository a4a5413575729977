/*
 * Holds the hundred questions of volume 8 in a constant table, after naming the question openings
 * and choices that several entries share. An opening fills an entry's first line and the second
 * line completes the sentence; four choices and a remark follow. Where the text has a blank "_",
 * the choices are worded to fill it. The place of an entry fixes its number and answer: question q
 * sits in row 4 * ((q - 1) % 25) + (q - 1) / 25, counted from 0, and its right slot is (q - 1) /
 * 25 + 1. Question 53 is thus row 10 with slot 3 right, so entries and choices cannot be reordered
 * freely.
 */
#include <string_view>

#include "volumes/volume8/volume.h"

namespace quorble::volume8 {

namespace {

// Texts used by more than one field.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Right for the statements among questions 1 to 25, which here are 5, 6, 15 and 17. "True or
// False:" takes the first line, so a statement that names its episode does so in its own
// second-line literal and not through the openings below.
constexpr std::string_view kTrue = "True";
// Right for the statements among questions 26 to 50, where slot 2 is the answer. Question 27 is
// row 5, and (27 - 1) / 25 + 1 = 2. The two empty slots rule out a place in the second half of the
// numbers, whose right slots are 3 and 4.
constexpr std::string_view kFalse = "False";
// First line of nine questions. The closing comma lets the second line carry on the sentence, so
// that line starts in lower case unless a name comes first, as in question 59. Questions 5, 47 and
// 84 spell the title out and need their own edit if it changes.
constexpr std::string_view kInEnterpriseIncident = "In \"The Enterprise Incident\",";
// Opens questions 2, 38, 52, 86 and 93. Others on this episode, such as question 77, put title and
// question into one literal and leave the second line empty, so a change to the title must be made
// in those literals as well.
constexpr std::string_view kInParadiseSyndrome = "In \"The Paradise Syndrome\",";
// First line of ten questions. Question 72 needs the title after "Complete the chant from", where
// this text with its leading "In" would not fit, and question 42 has it in the second line with
// the rest of its statement.
constexpr std::string_view kInChildrenShallLead = "In \"And the Children Shall Lead\",";
// The question mark belongs to the title and does not end the sentence, so the comma comes after
// the closing quotation mark and the second line reads on. Questions 4 and 40 repeat the title in
// literals of their own.
constexpr std::string_view kInTruthNoBeauty = "In \"Is There in Truth No Beauty?\",";
// First line of nine questions. In question 63 it is completed by "the gunfight was set for _",
// whose blank the four dates fill; (63 - 1) / 25 + 1 = 3 makes October 26, 1881 the right one.
constexpr std::string_view kInSpectreOfTheGun = "In \"Spectre of the Gun\",";
// Opens questions 18, 23, 90 and 97. Question 90 goes on with "Kirk and Kang drove the entity away
// with _", so its choices are in lower case and finish the sentence. Other questions on this
// episode, such as 43 and 56, hold the title in a single literal.
constexpr std::string_view kInDayOfTheDove = "In \"Day of the Dove\",";
// Every question that gives this title takes it from here, so the wording can be changed in one
// place. Question 39 is also about Yonada but names no episode.
constexpr std::string_view kInWorldIsHollow =
    "In \"For the World Is Hollow and I Have Touched the Sky\",";
// First line of nine questions. The statements 27, 31 and 32 have the title in their second line,
// and questions 10, 24, 85 and 94 in a single literal, so a change here leaves those seven as they
// are.
constexpr std::string_view kInTholianWeb = "In \"The Tholian Web\",";
// Slot 2 in both uses, but right just once. Question 34 is row 33 with slot 2 right; question 25
// is row 96 with slot 1 right, which makes the visor a wrong choice there.
constexpr std::string_view kAProtectiveVisor = "A protective visor";
// Right in slot 3 of question 54 and wrong in slot 4 of question 51; both have slot 3 as the right
// one. Each of them asks "where", so the same phrase reads well in either.
constexpr std::string_view kBeyondTheGalaxysRim = "Beyond the galaxy's rim";
// Wrong in slot 4 of question 70 and slot 2 of question 21. Question 58 offers "Nurse Chapel" as a
// literal, so that choice does not follow this one.
constexpr std::string_view kChapel = "Chapel";
// Offered in seven questions and right in three: slot 1 of 16 and 20, and slot 3 of 64. It fills
// slot 1 of questions 28 and 58 as well, but is wrong there because their right slots are 2 and 3.
constexpr std::string_view kChekov = "Chekov";
// Right in question 98 alone, which is row 91 with slot 4 right. It is a wrong choice in questions
// 9, 28, 29, 41, 70 and 76. Volume 7 has a constant of the same name in its own namespace, so an
// edit here does not change that one.
constexpr std::string_view kKirk = "Kirk";
// Right in slot 4 of question 85, wrong in slot 1 of question 96. Both questions ask for a race
// and list bare plurals, so the form without an article has to stay.
constexpr std::string_view kKlingons = "Klingons";
// Right in slot 2 of question 43, wrong in slot 4 of question 29 and slot 3 of question 84.
// Question 64 has the name inside its own literal.
constexpr std::string_view kMara = "Mara";
// Slot 2 of questions 33 and 91. Question 33 is row 29, where slot 2 is right; question 91 is row
// 63, where slot 4 is right, so the same place is wrong there.
constexpr std::string_view kMarcosXII = "Marcos XII";
// Right in slot 1 of questions 9 and 21. Slot 1 of question 70 holds it too, but (70 - 1) / 25 + 1
// = 3 makes it wrong there, as it is in questions 20, 41, 76 and 98.
constexpr std::string_view kMcCoy = "McCoy";
// Slot 1 of questions 12 and 26, and right in 12 alone. Question 26 is row 1, whose right slot is
// 2, so Natira is the answer there.
constexpr std::string_view kMiramanee = "Miramanee";
// Wrong in slot 1 of question 85 and slot 2 of question 96. Question 18 lists its choices with an
// article, so it has "The Romulans" as a separate literal.
constexpr std::string_view kRomulans = "Romulans";
// Offered in nine questions and right in two, slot 2 of question 28 and slot 4 of question 99.
// Question 21 also has it in slot 4, but slot 1 is right there.
constexpr std::string_view kScotty = "Scotty";
// Right in slot 1 of question 10, slot 2 of question 41 and slot 4 of question 76. It is a wrong
// choice in questions 9, 21, 28, 29, 98 and 99, so a reordering of any of these has to be checked
// against the right slot.
constexpr std::string_view kSpock = "Spock";
// Right in slot 3 of question 58, wrong in questions 10, 16 and 64. Question 64 has slot 3 as its
// right one too, but this name stands in slot 1 there.
constexpr std::string_view kSulu = "Sulu";
// Fills slot 1 of questions 11, 67 and 84 and is right in 11 alone, which is row 40. Questions 67
// and 84 have their answers in slots 3 and 4.
constexpr std::string_view kTal = "Tal";
// Right in slot 3 of question 57, wrong in slot 2 of question 22. Both questions ask who built
// something and share three of their four choices, so the two lists are easy to mix up.
constexpr std::string_view kTheFabrini = "The Fabrini";
// Wrong in slot 4 of question 18, slot 3 of question 22 and slot 2 of question 57. Question 85
// offers "Melkotians" without the article as a literal, so a respelling has to be made in both
// forms.
constexpr std::string_view kTheMelkotians = "The Melkotians";
// Slot 1 of questions 22 and 57. Question 22 is row 84, where slot 1 is right; question 57 is row
// 26, where slot 3 is right and this choice is wrong.
constexpr std::string_view kThePreservers = "The Preservers";
// Slot 3 of questions 41 and 67. It is right in 67, row 66, but wrong in 41, row 61, whose right
// slot is 2: the remark there names the Commander as the one spoken to, not the speaker.
constexpr std::string_view kTheRomulanCommander = "The Romulan Commander";
// Wrong in slot 3 of question 18 and slot 4 of question 22. It is kept apart from kTholians
// because the choices beside it have an article; using one constant for the other would make it
// stand out in the list.
constexpr std::string_view kTheTholians = "The Tholians";
// Right in slot 4 of question 96, which is row 83, and wrong in slot 2 of question 85. In both it
// stands among other bare plurals.
constexpr std::string_view kTholians = "Tholians";
// Wrong in slot 1 of question 33 and slot 3 of question 91, whose right slots are 2 and 4.
// Questions 50 and 78 name the same planet within their own text, so an edit here does not reach
// them.
constexpr std::string_view kTriacus = "Triacus";
// Right in both uses, slot 3 of question 55 and slot 4 of question 86. It starts with "With" to
// answer "how did"; in question 90 the sentence already supplies that word, so the choice there is
// a plain "a mind meld".
constexpr std::string_view kWithAMindMeld = "With a mind meld";
// Wrong in slot 2 of question 86 and slot 3 of question 38, whose right slots are 4 and 2. Moving
// question 86 into the second quarter without reordering its choices would make this text its
// answer.
constexpr std::string_view kWithTheObelisksBeam = "With the obelisk's beam";

}  // namespace

// Stored four questions at a time: q n, n+25, n+50, n+75, the right answer
// standing in slot 1, 2, 3 and 4 in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {kInEnterpriseIncident, "name the device Kirk was sent to steal*",
     {"The cloaking device", "Their warp drive", "A disruptor bank", "Their code books"},
     "It lay aboard the Romulan flagship"},
    // q 26
    {kInWorldIsHollow, "name the high priestess of Yonada*",
     {kMiramanee, "Natira", "Thalassa", "Losira"},
     "She spoke for the Oracle to her people"},
    // q 51
    {kInEnterpriseIncident, "where did Kirk take the ship, seemingly on a whim",
     {"Into Tholian space", "Into Melkotian space", "Into the Neutral Zone", kBeyondTheGalaxysRim},
     "Romulan ships soon surrounded him there"},
    // q 76
    {kInEnterpriseIncident, "name the officer the Commander tried to win over*",
     {kKirk, kScotty, kMcCoy, kSpock},
     "Spock played along to gain time"},
    // q 2
    {kInParadiseSyndrome, "give the name the tribe gave the memoryless Kirk*",
     {"Kirok", "Kiran", "Tahmeh", "Kurok"},
     "They took him for a god from the sky"},
    // q 27
    {kTrueOrFalse,
     "In \"The Tholian Web\", the Tholians are friendly to Kirk.",
     {kTrue, kFalse, "", ""},
     "They saw the ship as an intruder in their space"},
    // q 52
    {kInParadiseSyndrome,
     "name the elder who led the tribe*",
     {"Akuta", "Wanoa", "Goro", "Keel"},
     "He welcomed Kirk among his people"},
    // q 77
    {"In \"The Paradise Syndrome\", how did Kirk lose his memory", "",
     {"A fall from a cliff", "A Romulan drug", "A blow from Salish", "A beam inside the obelisk"},
     "He had stumbled on the obelisk's controls"},
    // q 3
    {kInChildrenShallLead,
     "name the being the children summoned*",
     {"The Gorgan", "The Melkotian", "The Excalbian", "The Zetar"},
     "It had waited in a cave for someone to set it free"},
    // q 28
    {kInSpectreOfTheGun, "name the crew member who tested McCoy's gas*",
     {kChekov, kScotty, kSpock, kKirk},
     "When it failed, Spock saw that nature's laws were different there"},
    // q 53
    {kInChildrenShallLead, "what did the 'angel' make Uhura see",
     {"Kirk's ghost", "A wall of fire", "Herself old and dying", "Her home in flames"},
     "The crew were shown their own worst fears"},
    // q 78
    {kInChildrenShallLead, "what happened to the guards sent to Triacus",
     {"They were taken hostage", "They were turned to stone", "They became children", "They were beamed into space"},
     "The ship had left orbit without the crew knowing"},
    // q 4
    {"In \"Is There in Truth No Beauty?\", name the Medusans' great skill*",
     "",
     {"Navigation", "Healing", "Warp physics", "Diplomacy"},
     "Starfleet hoped to share it with its own ships"},
    // q 29
    {"Who said: \"Only a fool fights in a burning house.\"*", "",
     {kKirk, "Kang", kSpock, kMara},
     "He said it once the entity showed itself"},
    // q 54
    {kInTruthNoBeauty, "where did the mad Marvick send the Enterprise",
     {"Into a nebula", "Into an ion storm", kBeyondTheGalaxysRim, "Into a star"},
     "Spock merged minds with Kollos to fly it back"},
    // q 79
    {kInTruthNoBeauty, "why could Miranda Jones link minds with Kollos",
     {"She was part Vulcan", "She was a Medusan", "She wore a visor", "She was a trained telepath"},
     "She had trained her gift on Vulcan"},
    // q 5
    {kTrueOrFalse, "In \"The Enterprise Incident\", Kirk acts on secret orders.",
     {kTrue, kFalse, "", ""},
     "His strange behaviour was an act to fool the Romulans"},
    // q 30
    {kInEnterpriseIncident, "what was odd about the Romulan ships",
     {"They were unarmed", "They were of Klingon design", "They had no crews", "They were Federation-built"},
     "It hinted at ties between the two empires"},
    // q 55
    {kInSpectreOfTheGun, "how did Spock shield the others from the bullets",
     {"With a force field", "With Vulcan armour", kWithAMindMeld, "With McCoy's gas"},
     "The bullets could kill only those who believed in them"},
    // q 80
    {kInSpectreOfTheGun, "what was odd about the town the Melkotians built",
     {"It was underwater", "It was upside down", "It was full of robots", "It was only partly built"},
     "Some buildings were just fronts hanging in the void"},
    // q 6
    {kTrueOrFalse, "In \"Day of the Dove\", Kirk and Kang join forces at the end.",
     {kTrue, kFalse, "", ""},
     "Each side had been tricked into hating the other"},
    // q 31
    {kTrueOrFalse, "In \"The Tholian Web\", Tholians killed the Defiant's crew.",
     {kTrue, kFalse, "", ""},
     "Driven mad, the crew had killed each other"},
    // q 56
    {"In \"Day of the Dove\", name what the alien entity fed on*", "",
     {"Fear", "Love", "Hatred", "Radiation"},
     "It grew stronger as the fighting spread"},
    // q 81
    {"In \"Day of the Dove\", name the colony whose false call drew the ship*", "",
     {"Beta III", "Gamma Hydra IV", "Deneva", "Beta XII-A"},
     "Kirk found no colony there at all"},
    // q 7
    {kInSpectreOfTheGun,
     "name the hour set for the gunfight*",
     {"Five o'clock", "Noon", "Midnight", "Sunrise"},
     "The landing party had only hours to find a way out"},
    // q 32
    {kTrueOrFalse, "In \"The Tholian Web\", a single Tholian ship spins the web.",
     {kTrue, kFalse, "", ""},
     "A second Tholian ship came to join the first"},
    // q 57
    {kInWorldIsHollow, "name the race who built Yonada*",
     {kThePreservers, kTheMelkotians, kTheFabrini, "The Medusans"},
     "Their sun had gone nova"},
    // q 82
    {kInWorldIsHollow,
     "name the sacred book kept in the Oracle's hall*",
     {"The Book of Yonada", "The Sacred Scroll", "The Word of the Creators", "The Book of the People"},
     "It held the secrets the Oracle guarded"},
    // q 8
    {"In \"The Paradise Syndrome\", name what Spock gave up to study the symbols*",
     "",
     {"Sleep", "Food", "Water", "Light"},
     "He worked on them through the long trip back at impulse"},
    // q 33
    {kInChildrenShallLead, "name the planet the 'angel' planned to rule next*",
     {kTriacus, kMarcosXII, "Yonada", "Vulcan"},
     ""},
    // q 58
    {kInChildrenShallLead,
     "name the officer who saw a wall of blades*",
     {kChekov, kScotty, kSulu, "Nurse Chapel"},
     "The blades filled space along the ship's course"},
    // q 83
    {kInTholianWeb, "Spock spoke of \"the renowned Tholian _\"",
     {"temper", "cunning", "hospitality", "punctuality"},
     "He said it as the Tholian ship returned right on time"},
    // q 9
    {kInWorldIsHollow, "name the officer who wed the high priestess*",
     {kMcCoy, kKirk, kSpock, "Dr. M'Benga"},
     "He meant to spend what was left of his life on Yonada"},
    // q 34
    {kInTruthNoBeauty, "what did Spock wear to look upon Kollos",
     {"A Romulan helmet", kAProtectiveVisor, "A blindfold", "Dark glasses"},
     "Without it, one glimpse drove him mad"},
    // q 59
    {kInEnterpriseIncident, "Spock claimed he had killed Kirk with the _",
     {"nerve pinch", "phaser", "Vulcan death grip", "mind meld"},
     "Kirk was only stunned and soon woke in sickbay"},
    // q 84
    {"In \"The Enterprise Incident\", what was the Romulan Commander's name", "",
     {kTal, "Decius", kMara, "It was never given"},
     "Spock addressed her only as Commander"},
    // q 10
    {"In \"The Tholian Web\", name who took command with Kirk lost*",
     "",
     {kSpock, "Lieutenant Uhura", kScotty, kSulu},
     "McCoy questioned his every decision"},
    // q 35
    {kInTholianWeb, "McCoy mixed Theragen with _ for the antidote",
     {"water", "alcohol", "Vulcan blood", "tri-ox compound"},
     "The antidote let the crew resist the madness"},
    // q 60
    {"In \"The Paradise Syndrome\", what did the obelisk's symbols turn out to be", "",
     {"A star map", "Warnings", "Musical notes", "Romulan code"},
     "They held the key to the obelisk's deflector"},
    // q 85
    {"In \"The Tholian Web\", name the race whose nerve gas was Theragen*", "",
     {kRomulans, kTholians, "Melkotians", kKlingons},
     "Undiluted, it is deadly"},
    // q 11
    {kInEnterpriseIncident, "name the Romulan Commander's second-in-command*",
     {kTal, "Hanar", "Tomar", "Korax"},
     ""},
    // q 36
    {kInSpectreOfTheGun, "what did the Melkotian buoy tell the Enterprise",
     {"Go to h***", "Leave Melkotian space at once", "Surrender your ship", "Send down your captain"},
     "Kirk had orders to make contact, so he went on"},
    // q 61
    {kInChildrenShallLead, "how did Kirk free the children from the 'angel'",
     {"By stunning them", "By sending them to sleep", "By showing them their parents", "By beaming them up"},
     "As they wept, its face turned hideous"},
    // q 86
    {kInParadiseSyndrome, "how did Spock give Kirk back his memory",
     {"With a hypo", kWithTheObelisksBeam, "With a blow to the head", kWithAMindMeld},
     "It came back in time to save the planet"},
    // q 12
    {"In \"The Paradise Syndrome\", name the priestess Kirk marries*", "",
     {kMiramanee, "Nona", "Shahna", "Kelinda"},
     "She was carrying his child when she died"},
    // q 37
    {kTrueOrFalse, "In \"Spectre of the Gun\", the buoy speaks in English only.",
     {kTrue, kFalse, "", ""},
     "Each listener heard it in his own language"},
    // q 62
    {kInTruthNoBeauty, "name the Vulcan emblem Spock wore at dinner*",
     {"A Starfleet badge", "A lyre pin", "The IDIC medallion", "A family crest"},
     "IDIC: Infinite Diversity in Infinite Combinations"},
    // q 87
    {kInChildrenShallLead, "which fear did the 'angel' use against Kirk",
     {"Fear of death", "Fear of old age", "Fear of the dark", "Fear of losing command"},
     "Kirk fought it by saying the words over to himself"},
    // q 13
    {kInChildrenShallLead,
     "name the treat McCoy gave the children*",
     {"Ice cream", "Candy", "Cookies", "Cake"},
     "He hoped to learn what troubled them"},
    // q 38
    {kInParadiseSyndrome, "how did Kirk bring a drowned boy back to life",
     {"With a healing herb", "With mouth-to-mouth breathing", kWithTheObelisksBeam, "With a tribal chant"},
     "The tribe saw it as a miracle"},
    // q 63
    {kInSpectreOfTheGun, "the gunfight was set for _",
     {"July 4, 1876", "January 1, 1900", "October 26, 1881", "May 10, 1869"},
     "The landing party were cast as the losing side"},
    // q 88
    {kInTholianWeb,
     "what did the crew hold for the lost Kirk",
     {"A court martial", "A party", "A wedding", "A memorial service"},
     "Kirk turned up alive soon after"},
    // q 14
    {kInTruthNoBeauty, "name the engine designer who loved Miranda Jones*",
     {"Larry Marvick", "Richard Daystrom", "Zefram Cochrane", "Professor Starnes"},
     "Miranda did not return his love"},
    // q 39
    {kTrueOrFalse, "The people of Yonada know they live inside a ship.",
     {kTrue, kFalse, "", ""},
     "They took the inner shell for their sky"},
    // q 64
    {"In \"Day of the Dove\", name the officer who tried to attack Mara*", "",
     {kSulu, kScotty, kChekov, "Lieutenant Kyle"},
     "He had sworn revenge for a brother he never had"},
    // q 89
    {kInSpectreOfTheGun, "name the place where the gunfight was to happen*",
     {"Boot Hill", "The Long Branch", "Dead Man's Gulch", "The O.K. Corral"},
     "Spock knew how it had ended in Earth's history"},
    // q 15
    {kTrueOrFalse, "In \"Day of the Dove\", the alien entity is a being of pure energy.",
     {kTrue, kFalse, "", ""},
     ""},
    // q 40
    {kTrueOrFalse,
     "In \"Is There in Truth No Beauty?\", Kollos travels unboxed, in the open.",
     {kTrue, kFalse, "", ""},
     "He travelled in a sealed case"},
    // q 65
    {kInWorldIsHollow,
     "what was the Oracle, in truth",
     {"A Fabrini priest", "A spirit of the dead", "The ship's computer", "A Romulan device"},
     "It punished any who doubted it"},
    // q 90
    {kInDayOfTheDove,
     "Kirk and Kang drove the entity away with _",
     {"phasers", "swords", "a mind meld", "good humour"},
     "Both crews laughed it off the ship together"},
    // q 16
    {kInTholianWeb, "name the first crew member to go violently mad*",
     {kChekov, kSulu, kScotty, "Uhura"},
     "The madness came from that region of space itself"},
    // q 41
    {"Who said: \"Military secrets are the most fleeting of all.\"*", "",
     {kKirk, kSpock, kTheRomulanCommander, kMcCoy},
     "He said it to the Romulan Commander"},
    // q 66
    {kInTholianWeb, "what became of Kirk when the Defiant vanished",
     {"He was killed", "He was taken by the Tholians", "He was caught in interphase", "He was frozen in time"},
     "Spock waited for the next interphase to bring him back"},
    // q 91
    {kInWorldIsHollow,
     "what was Yonada on course to strike",
     {"A starbase", kMarcosXII, kTriacus, "A populated planet"},
     "Its target was a world of billions of people"},
    // q 17
    {kTrueOrFalse,
     "In \"The Paradise Syndrome\", Kirk's wife is stoned by the tribe.",
     {kTrue, kFalse, "", ""},
     "The tribe turned on them when Kirk failed them"},
    // q 42
    {kTrueOrFalse, "In \"And the Children Shall Lead\", the \"angel\" is a kindly being.",
     {kTrue, kFalse, "", ""},
     "It used the children to seize the ship"},
    // q 67
    {kInEnterpriseIncident, "name who was brought aboard the Enterprise as it fled*",
     {kTal, "A Romulan centurion", kTheRomulanCommander, "A Klingon envoy"},
     "Spock had her beamed over with him"},
    // q 92
    {kInTholianWeb, "what was Kirk wearing when he vanished",
     {"A Romulan disguise", "His dress uniform", "A Tholian robe", "An environmental suit"},
     "He had stayed behind while the others beamed back"},
    // q 18
    {kInDayOfTheDove, "whom did Kang blame for the loss of his ship",
     {"The Enterprise crew", "The Romulans", kTheTholians, kTheMelkotians},
     "Both sides had been lured there by the entity"},
    // q 43
    {"In \"Day of the Dove\", name Kang's wife and science officer*", "",
     {"Lenore", kMara, "Kara", "Sylvia"},
     "She came aboard the Enterprise as a prisoner"},
    // q 68
    {"In \"The Paradise Syndrome\", what happened to the ship's warp engines", "",
     {"They were stolen", "They exploded", "They burned out", "They froze"},
     "Spock had pushed them past their limits"},
    // q 93
    {kInParadiseSyndrome, "name what the tribe called the obelisk*",
     {"The sky tower", "The great stone", "The spirit lodge", "The temple"},
     "Only the medicine chief was meant to know its secrets"},
    // q 19
    {kInWorldIsHollow, "name the disease that gave McCoy a year to live*",
     {"Xenopolycythemia", "Rigelian fever", "Choriomeningitis", "Space madness"},
     "It is rare, and there was no known cure"},
    // q 44
    {kInTholianWeb, "where did Uhura see Kirk's ghostly image",
     {"In sickbay", "In her mirror", "In the transporter room", "On the Defiant"},
     "Scotty and others soon saw him too"},
    // q 69
    {kInChildrenShallLead, "name the professor whose son Tommy led the children*",
     {"Daystrom", "Marvick", "Starnes", "Gill"},
     "The colony's adults had all taken their own lives"},
    // q 94
    {"In \"The Tholian Web\", Kirk left his last orders as a _", "",
     {"letter in his safe", "log entry", "coded signal", "taped message"},
     "Spock and McCoy at last played it together in his quarters"},
    // q 20
    {kInSpectreOfTheGun, "name the crew member shot dead who lived again*",
     {kChekov, kScotty, kMcCoy, "Lieutenant Leslie"},
     "He was shot over a saloon girl named Sylvia"},
    // q 45
    {kTrueOrFalse, "In \"The Paradise Syndrome\", phasers break up the asteroid.",
     {kTrue, kFalse, "", ""},
     "The obelisk's own beam turned it away"},
    // q 70
    {kInTruthNoBeauty, "who saved Spock from madness after he saw Kollos",
     {kMcCoy, kKirk, "Miranda Jones", kChapel},
     ""},
    // q 95
    {kInTruthNoBeauty, "name what Marvick set out to do to Kollos*",
     {"Free him", "Study him", "Hide him", "Kill him"},
     "He was jealous of the bond between Kollos and Miranda"},
    // q 21
    {kInEnterpriseIncident, "name who altered Kirk's face to pass as a Romulan*",
     {kMcCoy, kChapel, kSpock, kScotty},
     "Kirk got pointed ears and upswept eyebrows"},
    // q 46
    {kInWorldIsHollow, "name what was set under the skin of its people*",
     {"A tracking chip", "The Instrument of Obedience", "A Fabrini crystal", "A pain belt"},
     "It punished anyone who spoke against the Oracle"},
    // q 71
    {kInTholianWeb, "what did Kirk's last orders ask of Spock and McCoy",
     {"To fight the Tholians to the last man", "To abandon the Enterprise and ferry all the crew home in the shuttles.", "To work together and heed each other", "To search the Defiant for his body"},
     "Both first claimed they had not yet heard them"},
    // q 96
    {"Which race appears on the viewer as glowing,", "crystal-like beings",
     {kKlingons, kRomulans, "Vulcans", kTholians},
     "They guard their territory fiercely"},
    // q 22
    {"In \"The Paradise Syndrome\", name the builders of the obelisk*", "",
     {kThePreservers, kTheFabrini, kTheMelkotians, kTheTholians},
     "They had brought the tribe's ancestors from Earth"},
    // q 47
    {"In \"The Enterprise Incident\", name the right Spock ", "claimed when he was sentenced to die*",
     {"The right of appeal", "The right of statement", "The right of challenge", "The right of sanctuary"},
     "He spoke at length to win time for Kirk"},
    // q 72
    {"Complete the chant from \"And the Children Shall Lead\":", "\"Hail, hail, fire and snow, call the angel, ...\"*",
     {"hear us now", "sing and play", "we will go", "come below"},
     "The children chanted it to call up their friendly angel"},
    // q 97
    {kInDayOfTheDove, "what did the entity do to the wounded on both sides",
     {"It drained their strength", "It took over their bodies", "It froze them in place", "It healed them"},
     "That way the fighting could go on without end"},
    // q 23
    {kInDayOfTheDove, "name what the entity turned the crew's weapons into*",
     {"Swords", "Spears", "Clubs", "Bows"},
     "It kept the two sides evenly matched"},
    // q 48
    {"Name the alert that warns of enemies aboard*", "",
     {"Yellow alert", "Intruder alert", "Red alert", "General quarters"},
     "Security teams then search the ship deck by deck"},
    // q 73
    {kInWorldIsHollow, "what did Kirk and Spock do with Yonada",
     {"Blew it up", "Towed it home", "Put it back on course", "Landed it"},
     "It then sailed on toward its promised new world"},
    // q 98
    {kInSpectreOfTheGun, "name the man who would not kill in the end*",
     {kSpock, kMcCoy, kChekov, kKirk},
     "The Melkotians then agreed to make contact"},
    // q 24
    {"In \"The Tholian Web\", name the Tholian commander*", "",
     {"Loskene", "Korob", "Thelev", "Tharn"},
     "He spoke with Kirk over the viewscreen"},
    // q 49
    {"In \"The Paradise Syndrome\", which Earth peoples did", "Spock say the tribe came from",
     {"Apache, Sioux and Cheyenne", "Navajo, Mohican and Delaware", "Cherokee, Hopi and Crow", "Iroquois, Comanche and Pawnee"},
     "He called them among the most advanced and peaceful of the tribes"},
    // q 74
    {kInTholianWeb, "name the power that the Tholian commander speaks for*",
     {"The Tholian Empire", "The Tholian Senate", "The Tholian Assembly", "The Tholian Council"},
     "He gave Kirk a deadline to leave"},
    // q 99
    {kInEnterpriseIncident, "name the officer who fitted the stolen device*",
     {kSpock, "Lieutenant DeSalle", kChekov, kScotty},
     "He got it working just in time for the escape"},
    // q 25
    {kInTruthNoBeauty, "what let the blind Miranda Jones 'see'",
     {"A sensor web in her gown", kAProtectiveVisor, "A Vulcan mind meld", "A tricorder implant"},
     "Few aboard knew she was blind"},
    // q 50
    {"What gesture did the children from Triacus make to use their power", "",
     {"They raised their arms", "They pumped their fists", "They joined hands", "They covered their eyes"},
     ""},
    // q 75
    {kInChildrenShallLead, "what were the children doing when the party beamed down",
     {"Burying their parents", "Hiding in a cave", "Playing games, untroubled", "Calling for help"},
     "They showed no grief at all for their dead parents"},
    // q 100
    {kInWorldIsHollow,
     "what did McCoy find in the Oracle's records",
     {"A way home", "A map of the galaxy", "A Romulan secret", "A cure for his disease"},
     "The ancient builders had found a cure long before"},
}}};
// clang-format on

}  // namespace quorble::volume8

/*
 * Holds volume 9's hundred quiz entries as one constant table, with the texts that several fields
 * share kept as named constants above it. An entry carries two prompt lines, four choices and a
 * closing note, but no field that names the right choice; the entry's place in the table tells
 * that. The same place gives the question number, so the q labels are comments for the reader and
 * nothing more. Adding, dropping or moving a single entry therefore shifts the right slot of those
 * after it, and edits have to keep the runs of four whole. The StoreOrder value at the head states
 * this ordering for the whole table.
 */
#include "volumes/volume9/volume.h"

namespace quorble::volume9 {

namespace {

// Texts that more than one field carries; each is held once.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Stands in slot 1 of the true-or-false entries, so a statement that is true needs a place whose
// right slot is 1, which means q 1 to 25. q 4, 5, 9, 10, 11, 18 and 25 are of this kind.
constexpr std::string_view kTrue = "True";
// Stands in slot 2, so a false statement belongs in q 26 to 50, as q 27, 37 and 46 do. Rewording
// one of these into a true statement means moving it, not just editing it. From q 51 on the right
// slot is 3 or 4, so this kind of question does not fit there.
constexpr std::string_view kFalse = "False";
// Right in q 56, a wrong choice in q 80. The slot follows from the number as (q - 1) / 25 + 1 in
// whole numbers: for q 56, 55 / 25 is 2, so slot 3, where this name stands.
constexpr std::string_view kHodin = "Hodin";
// A wrong choice in both of its places, slot 3 of q 2 and slot 2 of q 56. Moving it within either
// list must leave the right name where it is: slot 1 for q 2 and slot 3 for q 56.
constexpr std::string_view kPlasus = "Plasus";
// Right in q 2 and a wrong choice in q 43, 52 and 56. The constant fills whole choice fields;
// prompts and notes that mention the name inside a sentence spell it out in their own literals, so
// a change of spelling has to be made there as well.
constexpr std::string_view kParmen = "Parmen";
// Stands in slot 2 both times, wrong in q 2 and right in q 43. The same slot gives different
// results because q 2 opens its run of four while q 43 comes second in its own: 42 / 25 is 1, so
// slot 2.
constexpr std::string_view kAlexander = "Alexander";
// A wrong choice in q 88 and q 95. The prompt of q 95 already contains the name, so a new spelling
// here alone would leave the prompt and its first choice at odds.
constexpr std::string_view kElaan = "Elaan";
// Used in six lists, q 2, 52, 56, 67, 77 and 80, and right in the last of them alone. Any new text
// must still differ from the other three choices in all six, or a list would show the same answer
// twice.
constexpr std::string_view kPetri = "Petri";
// Right in q 67, a wrong choice in q 52, 77 and 80. In q 77 it shares the list with a choice
// holding the escape \x82; a hex escape runs on through every hex digit that follows, so the space
// after it is what ends it. A letter from a to f in that spot would be read as part of the number.
constexpr std::string_view kKryton = "Kryton";
// Right in q 52 and a wrong choice in q 67. Both numbers lie between 51 and 75, so slot 3 is the
// right one in each; the name stands there in q 52 but in slot 1 of q 67.
constexpr std::string_view kRael = "Rael";
// Right in q 50, a wrong choice in q 71 and q 78. An entry's place, counted from 0, is 4 * ((q -
// 1) % 25) + (q - 1) / 25: for q 50 that is 4 * 24 + 1 = 97, the second entry of the last run,
// hence slot 2.
constexpr std::string_view kWatkins = "Watkins";
// Appears in the same three lists as Watkins, but is right in q 78 and wrong in q 50 and q 71.
// Exchanging the two constants in q 50 or q 78 would change which name counts as right, with no
// error from the compiler.
constexpr std::string_view kCompton = "Compton";
// Right in q 58. The four star systems here also make up the list of q 29, in another order: this
// one stands in slot 3 for q 58 and in slot 1 for q 29, where it is wrong.
constexpr std::string_view kTellun = "Tellun";
// Right in q 29 and wrong in q 58, the reverse of Tellun. "Minara II" in q 42 is a separate
// literal naming a planet, so it does not follow a change made here.
constexpr std::string_view kMinara = "Minara";
// A wrong choice in both star system questions, in slot 3 of q 29 and slot 2 of q 58. It has to
// move between them because each of those slots holds the right name in the other question.
constexpr std::string_view kBetaNiobe = "Beta Niobe";
// Fills slot 4 of both q 29 and q 58 and is wrong in each. Slot 4 is the right one from q 76 on,
// so copying either list unchanged into that range would make this the answer.
constexpr std::string_view kRigel = "Rigel";
// First prompt line of q 31 and q 54; the quotation itself is the second line, which is why this
// text ends in a colon. The asterisk that closes both prompts belongs to the second line and is
// not part of the shared text. Other questions about the same episode write its title out in their
// own literals, since their wording goes on differently.
constexpr std::string_view kLastBattlefieldWhoSaid =
    "In \"Let That Be Your Last Battlefield\", who said:";
// Right in q 85 and a wrong choice in q 31, 49, 54 and 84. q 84 and q 85 offer nearly the same
// names and both have slot 4 as the right one, so the name must stay in slot 1 of the first and
// slot 4 of the second.
constexpr std::string_view kSpock = "Spock";
// Right in q 70, where 69 / 25 is 2 and so slot 3, and a wrong choice in q 6, 41, 54, 84 and 85.
// It is in slot 3 of q 6 and q 84 too, but the right slots there are 1 and 4.
constexpr std::string_view kScotty = "Scotty";
// The right choice in two entries with different slots: slot 1 in q 6 and slot 3 in q 54. In q 31
// it is a wrong choice in slot 4. Choices such as "Only Kirk" are whole texts of their own and do
// not use this constant.
constexpr std::string_view kKirk = "Kirk";
// Right in q 31 and wrong in q 54, the two entries that share the "who said" line. Their lists
// overlap in Bele, Spock and Kirk, so matching a list to its quotation depends on the second
// prompt line, not the first.
constexpr std::string_view kBele = "Bele";
// A wrong choice in q 31 and q 67. The quotation in q 31 itself names Lokai, in a literal of its
// own, so the prompt and slot 1 must be kept in the same spelling by hand.
constexpr std::string_view kLokai = "Lokai";
// A wrong choice in q 75 and q 97, whose right slots are 3 and 4. It stands in slot 4 of q 75 and
// slot 1 of q 97; carrying it over to the same slot in the other list would displace the academy
// from q 97.
constexpr std::string_view kMemoryAlpha = "Memory Alpha";
// Right in q 88 and a wrong choice in q 43 and q 57. It is in slot 4 of both q 57 and q 88, yet 56
// / 25 gives slot 3 and 87 / 25 gives slot 4, so it counts in the second alone.
constexpr std::string_view kPhilana = "Philana";
// Right in q 57 and a wrong choice in q 49, in slot 3 of both. The prompt of q 10 begins with the
// same words but runs on into a longer sentence, so it keeps its own literal.
constexpr std::string_view kNurseChapel = "Nurse Chapel";
// Heads the lists of q 8 and q 42, right in the first and wrong in the second. The prompt of q 61
// asks about the same planet and spells the name itself.
constexpr std::string_view kCheron = "Cheron";
// Comes second, straight after Cheron, in both q 8 and q 42. The pair can keep the same order in
// the two lists because q 8 takes slot 1 and q 42 takes slot 2, which makes a different planet
// right each time.
constexpr std::string_view kAriannus = "Ariannus";
// A wrong choice in q 84 and q 85, in slots 2 and 3. "Ensign Chekov" in q 15 carries a rank to
// match the other choices there, so it is a separate literal.
constexpr std::string_view kChekov = "Chekov";
// Right in q 84 and a wrong choice in q 41 and q 70. For q 84, 83 / 25 is 3, so slot 4, and the
// entry closes its run of four.
constexpr std::string_view kSulu = "Sulu";
// The right choice in q 41 and q 49, in slot 2 both times, and a wrong one in q 6, 70 and 85. In q
// 6 it is in slot 2 as well, but that entry opens its run and takes slot 1.
constexpr std::string_view kMcCoy = "McCoy";
// Right in q 44 and a wrong choice in q 13. As with the other names, the view points at a literal
// that lives as long as the program, and being constexpr it is ready before any start-up code
// runs, so the table below can use it freely. The order of these constants does not matter, since
// none is built from another.
constexpr std::string_view kAxanar = "Axanar";

}  // namespace

// Entries run q 1, 26, 51, 76, q 2, 27, 52, 77, ... so the right answer
// stands in slot 1, 2, 3, 4 in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"In \"Whom Gods Destroy\", what did Garth need from Kirk",
     "to take over the ship",
     {"The countersign to beam aboard", "His phaser", "The self-destruct code", "A shuttlecraft"},
     "Scotty would beam no one up without it"},
    // q 26
    {"In \"Wink of an Eye\", how did the Scalosians speed",
     "Kirk up to their rate",
     {"They used the transporter", "They drugged his coffee", "They injected him as he slept", "They bathed him in radiation"},
     "The speeding agent was in the water of Scalos"},
    // q 51
    {"Name the rank Garth of Izar held in Starfleet*",
     "",
     {"Commodore", "Admiral", "Fleet captain", "Commander"},
     "His fall into madness shocked Starfleet"},
    // q 76
    {"In \"Plato's Stepchildren\", how did Kirk and Spock",
     "overcome Parmen",
     {"They stunned him with phasers", "McCoy drugged his food", "Alexander stole his powers", "They took kironide and grew stronger"},
     "Their doses gave them more power than any Platonian"},
    // q 2
    {"Name the leader of the Platonians in \"Plato's Stepchildren\"*",
     "",
     {kParmen, kAlexander, kPlasus, kPetri},
     "Parmen and the other Platonians could move objects with their minds"},
    // q 27
    {kTrueOrFalse,
     "In \"The Mark of Gideon\", Kirk beams straight down onto the planet.",
     {kTrue, kFalse, "", ""},
     "Gideon's council had other plans for him"},
    // q 52
    {"Name the Scalosian who was jealous of Kirk*",
     "",
     {kKryton, kPetri, kRael, kParmen},
     "Rael had been Deela's companion before Kirk came"},
    // q 77
    {"In \"Elaan of Troyius\", whom was Elaan sent to marry",
     "",
     {kKryton, kPetri, "A fianc\x82 chosen on Elas", "The ruler of Troyius"},
     "The marriage was meant to end a long war"},
    // q 3
    {"What title does Elaan hold on her home planet, Elas",
     "",
     {"Dohlman", "High Advisor", "Proconsul", "Regent"},
     "The title marks her as the ruler of her people"},
    // q 28
    {"The Federation's full name is the _",
     "",
     {"United Planetary Alliance", "United Federation of Planets", "Federated Worlds of Earth", "Interstellar League of Planets"},
     ""},
    // q 53
    {"In \"The Empath\", how does Gem heal others",
     "",
     {"By singing to them", "With a glowing crystal", "By taking their injuries on herself", "By a Vulcan mind meld"},
     "Healing McCoy could have cost Gem her own life"},
    // q 78
    {"In \"Wink of an Eye\", name the crewman who was",
     "sped up by the Scalosians and died*",
     {kWatkins, "Leslie", "Riley", kCompton},
     "Compton vanished from the landing party on Scalos"},
    // q 4
    {kTrueOrFalse,
     "In \"Whom Gods Destroy\", Marta is an Orion.",
     {kTrue, kFalse, "", ""},
     "She was an inmate of the asylum too"},
    // q 29
    {"In \"The Empath\", the research station was in the _ system",
     "",
     {kTellun, kMinara, kBetaNiobe, kRigel},
     "The system's sun was about to go nova"},
    // q 54
    {kLastBattlefieldWhoSaid,
     "\"Destruct sequence one, code 1-1A\"*",
     {kSpock, kScotty, kKirk, kBele},
     "Spock and Scotty each added their own code to the sequence"},
    // q 79
    {"In \"Let That Be Your Last Battlefield\", what was",
     "Bele's role",
     {"Ambassador to the Federation", "Governor of Ariannus", "Commander of a war fleet", "Chief officer of a commission on traitors"},
     "He called Lokai a political traitor"},
    // q 5
    {kTrueOrFalse,
     "In \"Wink of an Eye\", Spock also sped himself up to help Kirk.",
     {kTrue, kFalse, "", ""},
     "McCoy had an antidote ready to bring them both back to normal time"},
    // q 30
    {"Complete Kirk's code words in \"Whom Gods Destroy\":",
     "\"Queen to queen's ...\"*",
     {"level one", "level three", "level five", "rook three"},
     "Scotty was to answer with \"Queen to king's level one\""},
    // q 55
    {"In \"Whom Gods Destroy\", how did Marta entertain Garth's guests",
     "",
     {"She sang", "She read their fortunes", "She danced", "She played the harp"},
     "She was an inmate of the asylum, like Garth"},
    // q 80
    {"In \"Elaan of Troyius\", which Troyian ambassador",
     "travelled with Elaan",
     {kKryton, kHodin, "Sarek", kPetri},
     "Petri was to teach Elaan civilised manners"},
    // q 6
    {"In \"Whom Gods Destroy\", Garth took the shape of _ to fool Spock",
     "",
     {kKirk, kMcCoy, kScotty, "Governor Cory"},
     "Spock had to choose between two Kirks"},
    // q 31
    {kLastBattlefieldWhoSaid,
     "\"Lokai is white on the right side\"*",
     {kLokai, kBele, kSpock, kKirk},
     "Bele himself was black on the right side"},
    // q 56
    {"Who was the leader of Gideon in \"The Mark of Gideon\"",
     "",
     {kParmen, kPlasus, kHodin, kPetri},
     "Hodin had planned the trap that brought Kirk to Gideon"},
    // q 81
    {"Finish Kirk's usual order to the helm: \"Ahead warp factor ...\"*",
     "",
     {"nine", "zero", "ten", "one"},
     "Higher warp factors mean greater speeds"},
    // q 7
    {"In \"That Which Survives\", how was the danger ended at last",
     "",
     {"The outpost's computer was destroyed", "Losira was beamed into space", "Kirk reasoned with Losira", "The ship left the planet"},
     "Losira's image vanished with it"},
    // q 32
    {"In \"The Mark of Gideon\", whom did Gideon's council let beam down",
     "",
     {"Only Spock", "Only Kirk", "Kirk and Spock", "The whole landing party"},
     "The council would receive no one but the captain"},
    // q 57
    {"In \"Plato's Stepchildren\", the Platonians",
     "forced Spock to kiss _",
     {"Lt. Uhura", "Yeoman Rand", kNurseChapel, kPhilana},
     "They also made Spock laugh and cry against his will"},
    // q 82
    {"In \"Whom Gods Destroy\", why did Kirk and Spock",
     "visit Elba II",
     {"To arrest Garth", "To repair the force field", "To hold a trial", "To bring a new drug for the inmates"},
     "The new drug was meant to cure the inmates' madness"},
    // q 8
    {"In \"Let That Be Your Last Battlefield\", what planet",
     "do Lokai and Bele come from",
     {kCheron, kAriannus, "Gideon", "Scalos"},
     "Lokai and Bele were both half black and half white"},
    // q 33
    {"In \"The Mark of Gideon\", where did Kirk find himself",
     "after beaming down",
     {"In a crowded prison", "On a copy of the Enterprise", "In the council chamber", "On a Klingon ship"},
     "The empty copy was built to fool Kirk about where he was"},
    // q 58
    {"Elas and Troyius are planets of the _ star system",
     "",
     {kMinara, kBetaNiobe, kTellun, kRigel},
     "The two planets had long been at war"},
    // q 83
    {"In \"Whom Gods Destroy\", Garth killed Marta with an _",
     "",
     {"dagger", "phaser", "poison", "explosive"},
     "Garth showed no grief at all"},
    // q 9
    {kTrueOrFalse,
     "In \"Wink of an Eye\", the Enterprise answers a call from Scalos.",
     {kTrue, kFalse, "", ""},
     "It was a lure to bring the ship close"},
    // q 34
    {"In \"The Empath\", what did the Vians do to Kirk",
     "",
     {"Froze him solid", "Hung him in chains and hurt him", "Wiped his memory", "Turned him into a Vian"},
     "Lal and Thann watched to see what Gem would do"},
    // q 59
    {"In \"Wink of an Eye\", what did Kirk do with the Scalosians at the end",
     "",
     {"Took them to a starbase", "Locked them in the brig", "Beamed them back to Scalos", "Slowed them to normal time"},
     "Kirk had wrecked the device they planned to use on his crew"},
    // q 84
    {"In \"That Which Survives\", who beamed down with",
     "Kirk, McCoy and D'Amato",
     {kSpock, kChekov, kScotty, kSulu},
     "Kirk and McCoy shielded Sulu when Losira came for him"},
    // q 10
    {kTrueOrFalse,
     "Nurse Chapel's first name is Christine.",
     {kTrue, kFalse, "", ""},
     "Chapel worked in sickbay under Dr. McCoy"},
    // q 35
    {"In \"That Which Survives\", roughly how far was the ",
     "Enterprise hurled across space",
     {"About 10 light-years", "Nearly 1,000 light-years", "Over 100,000 light-years", "Half a light-year"},
     "Spock gave the distance exactly: 990.7 light-years"},
    // q 60
    {"Complete the line Marta recited in \"Whom Gods Destroy\":",
     "\"Shall I compare thee ...\"*",
     {"to a winter's night", "to the evening star", "to a summer's day", "to a red, red rose"},
     "Marta claimed she had written the old poem herself"},
    // q 85
    {"In \"The Mark of Gideon\", who beamed down",
     "to find Kirk",
     {kMcCoy, kScotty, kChekov, kSpock},
     "Spock found Kirk on the copy of the ship"},
    // q 11
    {kTrueOrFalse,
     "The planet Gideon in \"The Mark of Gideon\" is badly overcrowded.",
     {kTrue, kFalse, "", ""},
     "Its people were packed so tightly they could hardly move"},
    // q 36
    {"In \"Elaan of Troyius\", what were the radans",
     "in Elaan's necklace",
     {"Diamonds", "Dilithium crystals", "Kironide crystals", "Zienite ore"},
     "Kirk used them to get the warp drive working again"},
    // q 61
    {"In \"Let That Be Your Last Battlefield\", what had",
     "happened to the people of Cheron",
     {"They had fled to Ariannus", "They had joined the Federation", "They had destroyed each other", "They had been frozen in time"},
     "Lokai and Bele beamed down to carry on their fight"},
    // q 86
    {"Name the deck where the shuttlecraft are kept*",
     "",
     {"The recreation deck", "The cargo hold", "The observation deck", "The hangar deck"},
     "Large doors at the ship's stern open for launches"},
    // q 12
    {"In \"Elaan of Troyius\", name the weapon Elaan used on the ambassador*",
     "",
     {"A dagger", "A phaser", "A sword", "A spear"},
     "Kirk had to teach her some manners after that"},
    // q 37
    {kTrueOrFalse,
     "Garth of Izar was once a Klingon commander.",
     {kTrue, kFalse, "", ""},
     "Garth was a Starfleet captain before he went mad"},
    // q 62
    {"In \"That Which Survives\", what were the planet's",
     "long-dead builders called",
     {"Zetarians", "Excalbians", "Kalandans", "Vians"},
     "Their outpost computer still guarded the planet"},
    // q 87
    {"Kirk said there were only how many ships like",
     "the Enterprise in the fleet",
     {"Three", "Forty", "Two hundred", "Twelve"},
     "He told it to a 20th-century pilot brought aboard"},
    // q 13
    {"In \"Whom Gods Destroy\", Garth learned to change his shape",
     "from the people of which planet",
     {"Antos IV", "Elba II", "Izar", kAxanar},
     "The Antosians taught him the art to heal his badly injured body"},
    // q 38
    {"In \"Plato's Stepchildren\", what did McCoy treat",
     "Parmen for",
     {"A broken arm", "An infected leg wound", "Burned hands", "A head injury"},
     "In his fever, Parmen's powers ran wild"},
    // q 63
    {"In \"Plato's Stepchildren\", the Platonians' world is called _",
     "",
     {"Platonia", "Athenia", "Platonius", "Hellas"},
     "They had lived there for thousands of years"},
    // q 88
    {"Name Parmen's wife in \"Plato's Stepchildren\"*",
     "",
     {"Marta", "Deela", kElaan, kPhilana},
     "Like Parmen, she could move things with her mind"},
    // q 14
    {"In \"The Empath\", which alien race tested Gem",
     "",
     {"The Vians", "The Scalosians", "The Kalandans", "The Platonians"},
     "The Vians used Kirk, Spock and McCoy in their test"},
    // q 39
    {"In \"Wink of an Eye\", what did the Scalosians sound",
     "like to the crew",
     {"Distant thunder", "Insects buzzing", "Birdsong", "Radio static"},
     "The buzzing was really Scalosian speech"},
    // q 64
    {"In \"The Empath\", which scientists were found dead",
     "at the research station",
     {"Lal and Thann", "Watkins and Wyatt", "Linke and Ozaba", "Korby and Brown"},
     "Both had died during the Vians' experiments"},
    // q 89
    {"In \"Wink of an Eye\", what left the Scalosian men",
     "unable to father children",
     {"A Klingon weapon", "A failed experiment", "Old age", "Radiation"},
     "So Deela's people sought mates from passing ships"},
    // q 15
    {"Which officer usually runs the transporter when Scotty",
     "is busy elsewhere",
     {"Lt. Kyle", "Lt. Riley", "Lt. DeSalle", "Ensign Chekov"},
     "Kyle speaks with a British accent"},
    // q 40
    {"In \"Let That Be Your Last Battlefield\", how did",
     "Bele take control of the Enterprise",
     {"With a Klingon code", "By the power of his mind", "With a device from his ship", "By holding Lokai hostage"},
     "Kirk had to set the ship to destroy itself to win it back"},
    // q 65
    {"In \"Wink of an Eye\", what did the Scalosians plan",
     "for the Enterprise crew",
     {"Selling them to the Klingons", "Working them in mines", "Freezing them for later use", "Teaching them Scalosian ways"},
     "The device to freeze the crew was hidden aboard the ship"},
    // q 90
    {"In \"Let That Be Your Last Battlefield\", which code",
     "stopped the self-destruct",
     {"Code 0-0-0, destruct 0", "Code 4-5-6, cancel", "Code 1B-2B-3, halt", "Code 1-2-3 continuity, abort"},
     "The countdown stopped with only seconds to spare"},
    // q 16
    {"In \"Let That Be Your Last Battlefield\", how long had",
     "Bele been chasing Lokai",
     {"50,000 Earth years", "500 Earth years", "5,000 Earth years", "5 million Earth years"},
     "Bele arrived in a ship that could not be seen"},
    // q 41
    {"In \"The Empath\", who sedated Kirk and Spock so",
     "he could face the Vians alone",
     {kScotty, kMcCoy, kSulu, "Lal"},
     "The Vians then tortured McCoy almost to death"},
    // q 66
    {"In \"Whom Gods Destroy\", whose shape did Garth take to greet Kirk",
     "",
     {"A Starfleet admiral's", "Marta's", "Governor Cory's", "An Orion guard's"},
     "The real Cory was locked away in a cell"},
    // q 91
    {"In \"That Which Survives\", what was Losira really",
     "",
     {"A Kalandan shapeshifter", "A robot built by Flint", "The ghost of a crewman", "A computer image of a dead Kalandan"},
     "The real Losira had died long before with her people"},
    // q 17
    {"In \"The Mark of Gideon\", what disease did Kirk carry",
     "in his blood",
     {"Vegan choriomeningitis", "Vulcan choriomeningitis", "Xenopolycythemia", "Synthococcus novae"},
     "Kirk had survived the disease years before"},
    // q 42
    {"In \"Let That Be Your Last Battlefield\", the Enterprise",
     "was on a mission to save which planet",
     {kCheron, kAriannus, "Minara II", "Merak II"},
     "Ariannus was threatened by a bacterial invasion"},
    // q 67
    {"In \"Elaan of Troyius\", which Elasian guard was",
     "secretly in love with Elaan",
     {kRael, kPetri, kKryton, kLokai},
     "Kryton sabotaged the warp drive to stop the wedding"},
    // q 92
    {"In \"The Empath\", what became of Gem's people in the end",
     "",
     {"They died in the nova", "They moved to Vulcan", "The Klingons took them", "The Vians chose to save them"},
     "Gem had shown she would give her life for another"},
    // q 18
    {kTrueOrFalse,
     "The Platonians force Kirk and Uhura to kiss.",
     {kTrue, kFalse, "", ""},
     "The Platonians moved Kirk and Uhura about like puppets"},
    // q 43
    {"In \"Plato's Stepchildren\", name the one Platonian",
     "who had no powers*",
     {kParmen, kAlexander, kPhilana, "Eraclitus"},
     "The others used him as their jester and servant"},
    // q 68
    {"In \"Plato's Stepchildren\", in which Earth age had",
     "the Platonians once lived",
     {"The Roman Empire", "The Middle Ages", "Ancient Greece", "The Ice Age"},
     "Their home star had gone nova long before"},
    // q 93
    {"In \"Whom Gods Destroy\", what became of Garth at the end",
     "",
     {"Marta killed him", "He escaped to Antos IV", "He blew up the asylum", "He was given the new drug"},
     "The treatment was meant to heal his mind"},
    // q 19
    {"In \"Plato's Stepchildren\", what animal was Kirk made to play",
     "",
     {"A horse", "A dog", "A monkey", "A bear"},
     "The Platonians laughed at the show"},
    // q 44
    {"What battle made Garth of Izar a hero",
     "",
     {"Donatu V", kAxanar, "Cestus III", "Tarsus IV"},
     "Garth had been one of Starfleet's most celebrated captains"},
    // q 69
    {"In \"The Mark of Gideon\", what kept the people of",
     "Gideon alive so long",
     {"A fountain of youth", "A machine that renewed cells", "Freedom from all disease", "A drug in their water"},
     "No one on Gideon fell ill, so few ever died"},
    // q 94
    {"Which word marks an added entry in the captain's log",
     "",
     {"Addendum", "Postscript", "Continued", "Supplemental"},
     "The log keeps a record of each mission for Starfleet"},
    // q 20
    {"In \"That Which Survives\", what was Lt. D'Amato's field",
     "",
     {"Geology", "Botany", "Astronomy", "Linguistics"},
     "Losira killed D'Amato on the planet's surface"},
    // q 45
    {"In \"The Empath\", why did the Enterprise leave orbit",
     "while the landing party was below",
     {"A Klingon attack", "A violent solar storm", "A call from Starfleet", "A fault in the warp engines"},
     "Scotty held command until it could return"},
    // q 70
    {"In \"Let That Be Your Last Battlefield\", name the",
     "officer who entered destruct sequence three*",
     {kSulu, "Uhura", kScotty, kMcCoy},
     "The three codes together armed the ship's self-destruct"},
    // q 95
    {"In \"Elaan of Troyius\", Kirk broke free of Elaan's spell through love for _",
     "",
     {kElaan, "Earth", "Starfleet", "his ship"},
     "McCoy had looked in vain for an antidote to the tears"},
    // q 21
    {"In \"Elaan of Troyius\", what happens to a man touched",
     "by an Elasian woman's tears",
     {"He falls in love with her", "He falls asleep", "He goes blind", "He loses his memory"},
     "Kirk fell under the spell when he touched Elaan's tears"},
    // q 46
    {kTrueOrFalse,
     "In \"That Which Survives\", Spock beams down with Kirk.",
     {kTrue, kFalse, "", ""},
     "Spock stayed aboard in command of the Enterprise"},
    // q 71
    {"In \"That Which Survives\", whom did Losira kill",
     "in the transporter room",
     {kWatkins, "Rahda", "Wyatt", kCompton},
     "She struck just as the landing party beamed down"},
    // q 96
    {"In \"The Empath\", what did the beings",
     "who tested Gem look like",
     {"Tall and green-skinned", "Small and furry", "Made of living rock", "Bald, with large domed heads"},
     "They studied Gem with cold detachment"},
    // q 22
    {"What word does the ship's computer often say while it works",
     "",
     {"Working", "Computing", "Processing", "Affirmative"},
     "The computer reports its results aloud or on a screen"},
    // q 47
    {"In \"The Mark of Gideon\", why did Gideon's leaders",
     "want Kirk's disease",
     {"To make a vaccine", "To reduce their population", "To attack the Federation", "To punish their criminals"},
     "Their love of life ruled out other ways to curb births"},
    // q 72
    {"In \"Whom Gods Destroy\", what did Garth demand",
     "to be called",
     {"Emperor Garth", "King Garth", "Lord Garth", "Admiral Garth"},
     "Garth meant to use the Enterprise to rule the galaxy"},
    // q 97
    {"Starfleet officers are trained at _",
     "",
     {kMemoryAlpha, "the Vulcan Science Academy", "Starbase 11", "Starfleet Academy"},
     "Kirk studied Garth of Izar's victories there as a cadet"},
    // q 23
    {"What substance gave the Platonians their powers",
     "",
     {"Kironide", "Zienite", "Dilithium", "Ryetalyn"},
     "McCoy traced the powers to kironide in the local food"},
    // q 48
    {"In \"Elaan of Troyius\", which kind of ship shadows",
     "the Enterprise",
     {"A Romulan bird-of-prey", "A Klingon warship", "A Tholian ship", "An Orion raider"},
     "Kryton had secretly signalled the Klingons"},
    // q 73
    {"In \"That Which Survives\", how did Losira's touch kill",
     "",
     {"It stopped the heart with poison", "It froze the body solid", "It disrupted the victim's cells", "It drained the mind away"},
     "Each image of Losira was set to kill one chosen victim"},
    // q 98
    {"In \"Let That Be Your Last Battlefield\", what did Lokai ask Kirk for",
     "",
     {"A ship of his own", "Passage to Ariannus", "A Federation pardon", "Political asylum"},
     "Bele demanded that Lokai be handed over to him instead"},
    // q 24
    {"In \"Whom Gods Destroy\", name what made Elba II deadly outside*",
     "",
     {"Its poisonous air", "Its fierce heat", "Its wild beasts", "Its radiation"},
     "A force field kept the asylum safe inside"},
    // q 49
    {"In \"Plato's Stepchildren\", whom did Parmen want",
     "to keep as the Platonians' doctor",
     {"Dr. M'Benga", kMcCoy, kNurseChapel, kSpock},
     "Parmen's infection showed the Platonians had need of a doctor"},
    // q 74
    {"What did the Vians want to learn by testing Gem",
     "",
     {"Whether humans could survive a nova", "Whether Vulcans feel pain", "Whether her people deserved saving", "Whether the ship could be captured"},
     "Only one people of the Minara system could be saved"},
    // q 99
    {"In \"The Mark of Gideon\", what did Odona mean to do for her people",
     "",
     {"Lead them to a new world", "Rule them after Hodin", "Win them Federation aid", "Give her life to ease their crowding"},
     "She was proud to be the first to catch Kirk's disease"},
    // q 25
    {kTrueOrFalse,
     "The Enterprise found Lokai aboard a stolen shuttlecraft.",
     {kTrue, kFalse, "", ""},
     "Bele soon came aboard to claim him"},
    // q 50
    {"In \"That Which Survives\", which crewman did Losira",
     "kill in engineering",
     {kCompton, kWatkins, "Kyle", "DeSalle"},
     "Losira struck aboard the ship while the landing party was stranded"},
    // q 75
    {"In \"Let That Be Your Last Battlefield\", Lokai's shuttle was stolen from _",
     "",
     {"Starbase 9", "Starbase 6", "Starbase 4", kMemoryAlpha},
     "Lokai claimed he had fled a life of oppression"},
    // q 100
    {"In \"Wink of an Eye\", what did the landing party",
     "find on Scalos",
     {"A Klingon camp", "A field of ice", "A crowded market", "A city with no one in sight"},
     "The Scalosians were there, moving too fast to be seen"},
}}};
// clang-format on

}  // namespace quorble::volume9

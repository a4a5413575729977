/*
 * Holds the 100 quiz records of volume 5 as one constant table, each with two prompt lines, four
 * choices and a closing remark. A record has no field for its right answer: the position of the
 * choice carries it. The right choice is the first for questions 1-25, the second for 26-50, the
 * third for 51-75 and the fourth for 76-100. With i counted from 0, the entry at i is question (i
 * % 4) * 25 + i / 4 + 1, so the order of the records and the order of the choices must both be
 * kept.
 */
#include <string_view>

#include "volumes/volume5/volume.h"

namespace quorble::volume5 {

namespace {

// Texts used by more than one field.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Comes before kFalse in all six true-or-false records, whose first prompt line is kTrueOrFalse
// and whose second is the statement to judge. A true statement therefore needs a number from 1 to
// 25, where the first choice is right. Question 2 is at i = 4: 4 % 4 = 0 and 4 / 4 = 1 give 0 * 25
// + 1 + 1 = 2.
constexpr std::string_view kTrue = "True";
// The right choice in questions 26, 35 and 39, because the second position is right from 26 to 50.
// Rewording one of those statements so that it becomes true would make the record wrong unless it
// also moves into 1-25. Questions from 51 on need a third or fourth choice as the answer, so a
// true-or-false record does not fit there.
constexpr std::string_view kFalse = "False";
// The right answer to question 52 and a wrong choice in 32 and 63, so an edit here changes all
// three records. Question 52 is at i = 6: 6 % 4 = 2 and 6 / 4 = 1 give 2 * 25 + 1 + 1 = 52, and
// this text is its third choice.
constexpr std::string_view kAkuta = "Akuta";
// Has its article and capital because it stands alone as an answer, beside choices such as "A
// magnetic storm". It comes first in both lists that use it, yet is right only in question 12.
// Question 49 lies in the block where the second choice is right, so there the answer is "A beam
// from Vaal".
constexpr std::string_view kAnIonStorm = "An ion storm";
// A wrong choice in questions 71 and 91, whose lists give bare surnames. Question 50 offers first
// names with surnames, so it spells out "Christine Chapel" in its own literal and does not follow
// a change made here. Keep the choices of one record in the same form, or the odd one stands out.
constexpr std::string_view kChapel = "Chapel";
// A wrong choice wherever it is used: questions 3, 71, 81, 91 and 100. Prompts, remarks and longer
// choices such as "The mirror Chekov" spell the name inside their own literals, since a
// string_view cannot be joined to a neighbouring literal as two literals can. A change of spelling
// therefore needs a text search as well as an edit here.
constexpr std::string_view kChekov = "Chekov";
// The right answer to question 55, and the first, wrong choice in 76 and 98. Question 55 is at i =
// 18: 18 % 4 = 2 and 18 / 4 = 4 give 2 * 25 + 4 + 1 = 55, so its third choice is the right one.
// Moving this name to another place in that list would change the answer.
constexpr std::string_view kDecker = "Decker";
// Lower case because it fills the gap inside a sentence, as in "their _ crystals" in question 23,
// where it is right, and "made of solid _" in 92, where it is wrong. Question 40 asks for a name
// that stands alone, so it uses a separate literal with a capital D. The two spellings cannot
// share one constant.
constexpr std::string_view kDilithium = "dilithium";
constexpr std::string_view kEngineer = "engineer";
// Questions 31 and 54 ask about two bridge posts and offer this text in both. It is the third
// choice and right in 54, which is at i = 14: 14 % 4 = 2 and 14 / 4 = 3 give 2 * 25 + 3 + 1 = 54.
// In 31 it is the first choice and wrong.
constexpr std::string_view kHelmsman = "helmsman";
// The first choice in questions 29 and 78 and wrong in both, since their answers are second and
// fourth. It can serve as a wrong choice there because question 45 has this guard killed by
// thorns, not by a kligat or by lightning. The prompt of 45 spells the name in its own literal, so
// a new spelling must be made there too.
constexpr std::string_view kHendorff = "Hendorff";
// Right in question 13, wrong in 44 and 63. Question 13 is at i = 48: 48 % 4 = 0 and 48 / 4 = 12
// give 0 * 25 + 12 + 1 = 13, so the first choice is the answer. Question 63 builds its whole list
// from these constants, and they must stay different from one another or it would show the same
// choice twice.
constexpr std::string_view kKras = "Kras";
// Fills out the lists of questions 14 and 51 without being the answer to either. A name gets a
// constant once a second field needs it; "Landon", the right answer to 51, occurs as a whole field
// just once and so stays a literal in its record.
constexpr std::string_view kLeslie = "Leslie";
// The second choice in both questions 44 and 63, but right only in 44, which shows that the place
// in the list means nothing without the question number. Question 44 is at i = 73: 73 % 4 = 1 and
// 73 / 4 = 18 give 1 * 25 + 18 + 1 = 44, so its second choice counts. For 63 the third does.
constexpr std::string_view kMaab = "Maab";
// The right answer to question 3, wrong in 81 and 100. Question 3 is at i = 8: 8 % 4 = 0 and 8 / 4
// = 2 give 0 * 25 + 2 + 1 = 3, so this name must stay first in that list. Sorting the four
// officers by name would put kChekov first and make that the answer.
constexpr std::string_view kMcCoy = "McCoy";
// The counterpart of kHelmsman: right in question 31 and wrong in 54. Question 31 is at i = 21: 21
// % 4 = 1 and 21 / 4 = 5 give 1 * 25 + 5 + 1 = 31, so it has to be the second choice there. It is
// lower case because both prompts end in "the ship's _".
constexpr std::string_view kNavigator = "navigator";
// The second choice in questions 51 and 71, where the third is right. Like the other constants
// here, it is a pointer and a length over a string literal; the literal lasts for the whole run,
// so using the view in a table built at namespace scope leaves nothing dangling. Question 50 has
// "Janice Rand" as a separate literal.
constexpr std::string_view kRand = "Rand";
// Right in question 32 as the second choice and wrong in 74 as the fourth. Question 32 is at i =
// 25: 25 % 4 = 1 and 25 / 4 = 6 give 1 * 25 + 6 + 1 = 32. Its prompt says "his marriage" and
// leaves the name out, which would otherwise give the answer away.
constexpr std::string_view kSarek = "Sarek";
// A wrong second choice in questions 3, 76 and 81, and the right fourth choice in 100. That record
// is the last in the table, at i = 99: 99 % 4 = 3 and 99 / 4 = 24 give 3 * 25 + 24 + 1 = 100. The
// formula thus covers 1 to 100 exactly, with four blocks of 25.
constexpr std::string_view kScotty = "Scotty";
// The right answer to both 81 and 91, each time as the fourth choice, and a wrong one in 32 and
// 76. Question 91 is at i = 63: 63 % 4 = 3 and 63 / 4 = 15 give 3 * 25 + 15 + 1 = 91. Two records
// may share an answer, as each is judged by its own position.
constexpr std::string_view kSpock = "Spock";
// A wrong choice in questions 3, 91 and 100. To drop a question, put another record in its place;
// deleting the entry shifts all that follow. Without question 3 at i = 8, the record for 28 would
// move from i = 9 to 8 and count as question 3, whose first choice is right, although its own
// answer, "James", is second.
constexpr std::string_view kSulu = "Sulu";
// Questions 52 and 63 both offer this name and kAkuta, with the roles exchanged: here it is wrong
// in 52 and right in 63. Question 63 is at i = 50: 50 % 4 = 2 and 50 / 4 = 12 give 2 * 25 + 12 + 1
// = 63, so the third choice is the answer. Swapping the two constants' texts would spoil both
// records.
constexpr std::string_view kTharn = "Tharn";

}  // namespace

// Stored in slot-cycle order: entries 1-4 are questions 1, 26, 51, 76.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"How is the Vulcan salute made",
     "",
     {"Hand raised, fingers parted in a V",
      "A fist struck on the chest",
      "Both palms pressed together",
      "A low bow from the waist"},
     "The fingers part between the middle and ring fingers"},
    // q 26
    {kTrueOrFalse,
     "In 'Catspaw', Sylvia takes the form of a giant black dog.",
     {kTrue, kFalse, "", ""},
     "She becomes a huge black cat, well suited to a haunted castle"},
    // q 51
    {"Chekov's sweetheart in 'The Apple' is Yeoman Martha _",
     "",
     {kLeslie, kRand, "Landon", "Moreau"},
     "Vaal's people learn about kissing by watching the two of them"},
    // q 76
    {"Who steers the Constellation into the planet killer's maw",
     "",
     {kDecker, kScotty, kSpock, "Kirk"},
     "Scotty beams him out at the last moment before the ship explodes"},
    // q 2
    {kTrueOrFalse,
     "In 'Journey to Babel', Sarek and Spock have not spoken in years.",
     {kTrue, kFalse, "", ""},
     "Sarek had wanted his son to join the Vulcan Science Academy, not Starfleet"},
    // q 27
    {"What does McCoy do when Eleen slaps him",
     "",
     {"He sedates her", "He slaps her back", "He calls for Kirk", "He walks away"},
     "She soon comes to trust him"},
    // q 52
    {"Who leads the people of Vaal",
     "",
     {"Makora", kTharn, kAkuta, "Apella"},
     "Vaal speaks to him through antennae behind his ears"},
    // q 77
    {"Who is put in the agony booth after a failed attack on Kirk",
     "",
     {"The mirror Sulu", "The mirror Spock", "The mirror Kyle", "The mirror Chekov"},
     "In the Empire, a failed attempt on the captain is punished cruelly"},
    // q 3
    {"Which officer most often teases Spock about his Vulcan ways",
     "",
     {kMcCoy, kScotty, kSulu, kChekov},
     "Spock answers him with cool, logical put-downs"},
    // q 28
    {"The baby born in 'Friday's Child'",
     "is named Leonard _ Akaar",
     {"Montgomery", "James", "Samuel", "Christopher"},
     "He is named for McCoy and Kirk, and becomes the new Teer"},
    // q 53
    {"Give Sarek's age, as Spock reckons it in years*",
     "",
     {"87.2", "98.6", "102.437", "150.1"},
     "Spock gives the figure to three decimal places"},
    // q 78
    {"Which guard on Vaal's planet is struck down by lightning",
     "",
     {kHendorff, "Marple", "Mallory", "Kaplan"},
     "Vaal can hurl bolts from the sky at anyone who threatens it"},
    // q 4
    {"What does Kirk realize the Companion feels for Cochrane",
     "",
     {"Love", "Hunger", "Fear", "Pity"},
     "Its glowing touch on Cochrane is like a lover's"},
    // q 29
    {"Which Enterprise crewman is killed by a kligat on Capella IV",
     "",
     {kHendorff, "Grant", "Jackson", "Rizzo"},
     "He reached for his phaser on seeing a Klingon among the Capellans"},
    // q 54
    {"On the bridge, Sulu serves as the ship's _",
     "",
     {kNavigator, "science officer", kHelmsman, kEngineer},
     "He steers the ship and fires its phasers on the captain's order"},
    // q 79
    {"What does Commodore Decker do with the Enterprise shuttlecraft he takes",
     "",
     {"He flies it back to a starbase",
      "He searches for his crew",
      "He rams it into the Constellation",
      "He flies it into the machine's maw"},
     "His death shows that a blast inside the machine can hurt it"},
    // q 5
    {"What became of the Constellation's crew",
     "",
     {"They died on a planet the machine destroyed",
      "They escaped in shuttlecraft",
      "They were taken by the Klingons",
      "They were rescued by a freighter"},
     "Decker had beamed them down to safety, or so he thought"},
    // q 30
    {"In 'Catspaw', what does Spock call",
     "the rhyme chanted by the three witches",
     {"A Vulcan proverb", "Very bad poetry", "An old Klingon curse", "A fair warning"},
     "The witches warn the landing party to go back to their ship"},
    // q 55
    {"Who takes command of the Enterprise from Spock,",
     "claiming the right of his higher rank",
     {"Stocker", "Wesley", kDecker, "Mendez"},
     "Spock relieves him only when Kirk gives the order"},
    // q 80
    {"Name the medicine Sarek takes for his weak heart*",
     "",
     {"Cordrazine", "Masiform D", "Hyronalin", "Benjisidrine"},
     "His heart needs surgery before the voyage is over"},
    // q 6
    {kTrueOrFalse,
     "In 'Mirror, Mirror', the mirror Spock helps Kirk's party to get home.",
     {kTrue, kFalse, "", ""},
     "He works the transporter for them himself"},
    // q 31
    {"On the bridge, Chekov serves as the ship's _",
     "",
     {kHelmsman, kNavigator, "communications officer", kEngineer},
     "He plots the ship's course from the console beside the helm"},
    // q 56
    {"Which two officers fall under Sylvia's spell",
     "and guard the castle like zombies",
     {"Chekov and Uhura", "Sulu and Chekov", "Sulu and Scotty", "Scotty and Kyle"},
     "McCoy too falls under her power before the end"},
    // q 81
    {"In the last scene of 'The Apple', who does Kirk hint",
     "is the only one aboard who looks like Satan",
     {kMcCoy, kScotty, kChekov, kSpock},
     "Spock has just compared their visit to giving Eden the apple"},
    // q 7
    {"Complete McCoy's protest in 'Friday's Child':",
     "\"I'm a doctor, not an ...\"*",
     {"escalator", kEngineer, "elevator", "architect"},
     "He says it while helping the pregnant Eleen up a rocky slope"},
    // q 32
    {"Who explains his marriage with the words",
     "\"At the time, it seemed the logical thing to do\"*",
     {kSpock, kSarek, kAkuta, "Korob"},
     "The wife he speaks of is Amanda, Spock's mother"},
    // q 57
    {"Which crew members beam into the mirror universe in 'Mirror, Mirror'",
     "",
     {"Kirk, Spock, McCoy and Sulu",
      "Kirk, Spock, Uhura and Chekov",
      "Kirk, McCoy, Scotty and Uhura",
      "Kirk, Sulu, Chekov and Scotty"},
     "Their savage counterparts arrive on the Enterprise in their place"},
    // q 82
    {"Complete Chekov's claim in 'The Apple':",
     "\"The Garden of Eden was just outside ...\"*",
     {"Leningrad", "Kiev", "Minsk", "Moscow"},
     "He adds that it must have made Adam and Eve very sad to leave"},
    // q 8
    {"In 'I, Mudd', how does Spock baffle",
     "two identical Alice androids",
     {"He says he loves one and hates the other",
      "He claims to be an android",
      "He orders each to obey the other",
      "He tells them to stop thinking"},
     "Since the two are identical, they cannot make sense of it"},
    // q 33
    {"In 'Catspaw', the landing party visits the planet Pyris _",
     "",
     {"IV", "VII", "III", "IX"},
     "There they find a spooky castle built to frighten them"},
    // q 58
    {"In which star system does Kirk find the wrecked Constellation",
     "",
     {"Theta Kiokis", "Rigel", "L-374", "Beta Niobe"},
     "The machine had smashed most of its planets"},
    // q 83
    {"On Gamma Trianguli VI, a rock tossed",
     "aside by the landing party _",
     {"turns to dust", "floats away", "sinks like lead", "explodes"},
     "The planet's paradise hides danger everywhere"},
    // q 9
    {"Does Zefram Cochrane stay behind with the Companion at the end",
     "",
     {"Yes", "No", "", ""},
     "Kirk promises to tell no one where Cochrane can be found"},
    // q 34
    {"Why does Spock at first refuse to give blood to his father",
     "",
     {"Vulcan law forbids it",
      "With Kirk hurt, he must command the ship",
      "His blood type does not match",
      "Sarek orders him not to"},
     "Kirk pretends to be well so that Spock will go to sickbay"},
    // q 59
    {"Nancy Hedford was sent to stop a war",
     "on the planet Epsilon _ III",
     {"Indi", "Eridani", "Canaris", "Hydrae"},
     "Her illness forced her to leave the mission unfinished"},
    // q 84
    {"Mirror officers punish crewmen on the spot",
     "with a small hand-held device called the _",
     {"neural whip", "pain stick", "shock rod", "agonizer"},
     "Worse offenders are sent to the agony booth"},
    // q 10
    {"Complete Spock's warning to Commodore Decker:",
     "\"Vulcans never ...\"*",
     {"bluff", "lie", "forget", "surrender"},
     "Spock means it: he will relieve Decker if he must"},
    // q 35
    {kTrueOrFalse,
     "Spock's mother, Amanda, is a Vulcan.",
     {kTrue, kFalse, "", ""},
     "Amanda is human, from Earth, so Spock is half human"},
    // q 60
    {"Complete Spock's nonsense to the androids:",
     "\"Logic is a little tweeting bird chirping in a ...\"*",
     {"cage", "tree", "meadow", "garden"},
     "He adds that logic is a wreath of pretty flowers which smell bad"},
    // q 85
    {"In 'Friday's Child', a false distress call",
     "comes from the freighter _",
     {"Antares", "Woden", "Valiant", "Deirdre"},
     "The call is a Klingon ruse to draw the Enterprise away"},
    // q 11
    {"Which Earth holiday do the trappings of 'Catspaw' recall",
     "",
     {"Halloween", "Christmas", "New Year's Eve", "Thanksgiving"},
     "The spooky trappings come from images in the crew's own minds"},
    // q 36
    {"Gav is killed by the ancient Vulcan",
     "neck-breaking method called _",
     {"plak tow", "tal-shaya", "kal-if-fee", "ahn-woon"},
     "The method casts suspicion on Sarek"},
    // q 61
    {"In 'Metamorphosis', Cochrane is famed",
     "for discovering the space _",
     {"station", "bridge", "warp", "fold"},
     "His discovery opened the galaxy to mankind"},
    // q 86
    {"In 'The Apple', Makora and Sayana",
     "are a young _ among Vaal's people",
     {"pair of guards", "brother and sister", "pair of priests", "couple"},
     "Vaal's law forbids them even to touch"},
    // q 12
    {"What kind of storm garbles the transporter",
     "and sends Kirk's party into the mirror universe",
     {kAnIonStorm, "A magnetic storm", "A meteor storm", "A solar flare"},
     "The same storm offers the way home, if the timing is exactly right"},
    // q 37
    {"In 'Friday's Child', McCoy delivers the baby in a _",
     "",
     {"tent", "cave", "shuttle", "hut"},
     "Kirk and Spock hold off Maab's men outside"},
    // q 62
    {"One of Thelev's antennae is really a small _",
     "",
     {"poison dart", "camera", "transmitter", "weapon"},
     "With it he signals the Orion ship that shadows the Enterprise"},
    // q 87
    {"The Constellation bears the registry number NCC-_",
     "",
     {"1701", "1664", "1710", "1017"},
     "Kirk finds the crippled ship adrift among the ruins of a star system"},
    // q 13
    {"Which Klingon agent stirs up trouble on Capella IV",
     "",
     {kKras, "Koloth", "Kor", "Krell"},
     "He backs Maab's bid for power"},
    // q 38
    {"In 'Journey to Babel', Shras leads the _ delegation",
     "",
     {"Tellarite", "Andorian", "Vulcan", "Orion"},
     "Andorians have blue skin and a pair of antennae"},
    // q 63
    {"Name the Halkan leader who stands up",
     "to the mirror Enterprise*",
     {kAkuta, kMaab, kTharn, kKras},
     "His council has a long history of peace"},
    // q 88
    {"The mirror Sulu serves as the ship's chief of _",
     "",
     {"engineering", "medicine", "navigation", "security"},
     "He has his eye on Uhura, and will kill to get ahead"},
    // q 14
    {"While Kirk is ashore in 'Catspaw',",
     "Lieutenant _ is left in charge of the Enterprise",
     {"DeSalle", kLeslie, "Kyle", "Riley"},
     "He is the ship's assistant chief engineer"},
    // q 39
    {kTrueOrFalse,
     "In 'The Apple', Vaal's people have many children.",
     {kTrue, kFalse, "", ""},
     "There are none; Vaal forbids the touching that would bring them"},
    // q 64
    {"Zefram Cochrane is remembered in history as Cochrane of Alpha _",
     "",
     {"Cygni", "Draconis", "Centauri", "Lyrae"},
     "He vanished in space as an old man, long before Kirk's day"},
    // q 89
    {"In 'Mirror, Mirror', whose mind does the bearded",
     "Spock forcibly probe to learn the truth",
     {"Kirk's", "Scotty's", "Uhura's", "McCoy's"},
     "The meld reveals that the strangers come from another universe"},
    // q 15
    {"What happens to Crewman Jackson when he is beamed back to the ship",
     "",
     {"He arrives dead", "He arrives aged", "He never arrives", "He arrives as a cat"},
     "A voice from his body warns the Enterprise to leave"},
    // q 40
    {"Name the mineral the Federation wants to mine on Capella IV*",
     "",
     {"Dilithium", "Topaline", "Pergium", "Kelbonite"},
     "The Klingons are after the same mining rights"},
    // q 65
    {"The mirror Sulu is marked by a _ on his face",
     "",
     {"tattoo", "brand", "scar", "painted stripe"},
     "The scar is one of many marks of a harsher universe"},
    // q 90
    {"What do the androids of 'I, Mudd' plan for mankind",
     "",
     {"To destroy it", "To study it and let it go", "To sell it to the Klingons", "To control it for its own good"},
     "They think humans are unfit to govern themselves"},
    // q 16
    {"Name the device in the mirror Kirk's cabin",
     "that can make any enemy vanish*",
     {"The Tantalus field", "The agony booth", "The neural neutralizer", "The sonic disruptor"},
     "The mirror Kirk used it to remove his rivals without a trace"},
    // q 41
    {"Which word does Spock often use to show keen interest",
     "",
     {"Remarkable", "Fascinating", "Astounding", "Incredible"},
     "He uses it for anything from a new life-form to a human custom"},
    // q 66
    {"Commissioner Nancy Hedford is dying of _",
     "",
     {"Rigelian fever", "xenopolycythemia", "Sakuro's disease", "Vegan choriomeningitis"},
     "The Companion joins with her body, and she lives on"},
    // q 91
    {"Who in the normal universe at once sees through",
     "the mirror party and has them held in the brig",
     {kSulu, kChekov, kChapel, kSpock},
     "Civilized men can act as barbarians more easily than the reverse, he notes"},
    // q 17
    {"Which planet's admission is the Babel conference to settle",
     "",
     {"Coridan", "Capella IV", "Sherman's Planet", "Argelius II"},
     "Coridan's wealth of dilithium makes it a prize for raiders"},
    // q 42
    {"Complete the Vulcan farewell:",
     "\"Live long and ...\"*",
     {"be well", "prosper", "be wise", "rest in peace"},
     "The words go with the raised hand of the Vulcan salute"},
    // q 67
    {"How old was Cochrane when he set out into space to die",
     "",
     {"57", "67", "87", "107"},
     "On the planetoid he was made young again"},
    // q 92
    {"The planet killer's hull is made of solid _",
     "",
     {"tritanium", kDilithium, "duranium", "neutronium"},
     "The Enterprise's phasers cannot cut through it"},
    // q 18
    {"In 'Mirror, Mirror', the other universe's Spock",
     "wears a neatly trimmed _",
     {"beard", "eye patch", "headband", "monocle"},
     "It is the quickest way to tell the two Spocks apart"},
    // q 43
    {"On the android planet, Harry Mudd rules as Mudd the _",
     "",
     {"Great", "First", "Magnificent", "Mighty"},
     "His androids are more his keepers than his servants"},
    // q 68
    {"Vulcans strive to rule their lives by _",
     "",
     {"faith", "instinct", "logic", "emotion"},
     "Spock keeps his human feelings under tight control"},
    // q 93
    {"Korob and Sylvia draw their powers",
     "from a wand-like device called the _",
     {"transformer", "translator", "transponder", "transmuter"},
     "Kirk smashes it, and the aliens are left helpless"},
    // q 19
    {"How does the Enterprise at last destroy Vaal",
     "",
     {"With a long blast from its phasers",
      "With photon torpedoes",
      "By ramming it with a shuttlecraft",
      "With a bomb planted by Scotty"},
     "With its people kept from feeding it, Vaal's power has run low"},
    // q 44
    {"Who seizes power on Capella IV after Teer Akaar is killed",
     "",
     {"Keel", kMaab, kKras, "Eleen"},
     "He has made an alliance with the Klingons"},
    // q 69
    {"How do officers salute in the mirror Empire",
     "",
     {"With a raised hand, fingers parted", "With a bow from the waist", "With a fist to the chest, then the arm thrust out", "With a hand to the brow"},
     "Kirk's party must copy it quickly to pass as natives"},
    // q 94
    {"Which nagging wife has Harry Mudd copied as an android",
     "",
     {"Magda", "Eve", "Ruth", "Stella"},
     "At the end, Kirk leaves him with a whole crowd of Stellas"},
    // q 20
    {"Which 20th-century weapon does Kirk liken to the planet killer",
     "",
     {"The H-bomb", "The machine gun", "The V-2 rocket", "The battleship"},
     "Like it, he says, a doomsday machine is built as a bluff"},
    // q 45
    {"In 'The Apple', what kills the guard Hendorff",
     "",
     {"A bolt of lightning",
      "Poison thorns shot from a plant",
      "An exploding rock",
      "A blow from a club"},
     "Spock is struck by the thorns too, but survives"},
    // q 70
    {"Complete McCoy's closing remark in 'Journey to Babel':",
     "\"Well, I finally got the last ...\"*",
     {"laugh", "say", "word", "shot"},
     "He has just told his quarrelsome patients to shut up"},
    // q 95
    {"Name the Vulcan pet that Spock kept as a boy,",
     "which Amanda calls a fat teddy bear*",
     {"A mugato", "A horta", "A tribble", "A sehlat"},
     "The story shows a side of Spock's childhood seldom seen"},
    // q 21
    {"What are the mirror Enterprise's orders if the Halkans refuse",
     "",
     {"Destroy them from orbit",
      "Take them as slaves",
      "Blockade their planet",
      "Seize their leaders"},
     "Kirk stalls for time, and the mirror crew grow suspicious"},
    // q 46
    {"How does Kirk first manage to talk with the Companion",
     "",
     {"By a mind meld with it",
      "By adapting the universal translator",
      "Through Cochrane's thoughts",
      "By flashing the shuttle's lights"},
     "The translator gives it a woman's voice, to everyone's surprise"},
    // q 71
    {"Which officer is tempted by the androids'",
     "offer of a body that will never grow old",
     {kChapel, kRand, "Uhura", kChekov},
     "The androids promise her a beauty that will never fade"},
    // q 96
    {"Sarek's heart surgery calls for a transfusion of the rare blood type T-_",
     "",
     {"positive", "zero", "prime", "negative"},
     "Spock shares the type and gives the blood"},
    // q 22
    {kTrueOrFalse,
     "Spock's blood is green.",
     {kTrue, kFalse, "", ""},
     "Vulcan blood is based on copper, where human blood is based on iron"},
    // q 47 (line 1 ends in a blank)
    {"The shuttlecraft that carries Kirk, Spock and McCoy in ",
     "'Metamorphosis' is the _",
     {"Columbus", "Galileo", "Copernicus", "Kepler"},
     "The Companion drains its power so that it cannot leave"},
    // q 72
    {"In 'Catspaw', where are Kirk, Spock and McCoy held prisoner",
     "",
     {"In a cage of light", "In a frozen cave", "Chained in a dungeon", "In a pit of snakes"},
     "The castle holds all the horrors of an old Earth ghost story"},
    // q 97
    {"What does Chekov like to claim about many great inventions",
     "",
     {"That they came from Scotland",
      "That they were stolen",
      "That they were Vulcan ideas",
      "That they came from Russia"},
     "His pride in Russia is matched only by Scotty's in Scotland"},
    // q 23
    {"The peaceful Halkans refuse to hand over their _ crystals",
     "",
     {kDilithium, "lithium", "topaline", "pergium"},
     "They would rather die than see the crystals used to kill"},
    // q 48
    {"Complete the bearded Spock's reply when Kirk urges him to change",
     "the Empire: \"Captain Kirk, I shall ...\"*",
     {"do my duty", "consider it", "report you", "need proof"},
     "Kirk has told him that in every revolution there is one man with a vision"},
    // q 73
    {"How do the crew finally defeat the androids of 'I, Mudd'",
     "",
     {"With phasers set to stun",
      "By cutting off their power",
      "With illogic the androids cannot grasp",
      "By stranding them in orbit"},
     "Mudd's claim 'I am lying' sends Norman into a spin"},
    // q 98
    {"The mirror Kirk rose to command by killing Captain _",
     "",
     {kDecker, "Garrovick", "Merik", "Pike"},
     "In that Empire, murder is the usual road to promotion"},
    // q 24
    {"Sulu holds the rank of _",
     "",
     {"lieutenant", "ensign", "commander", "yeoman"},
     "He sometimes takes the command chair when senior officers are away"},
    // q 49
    {"What grips the Enterprise and drags it down toward Vaal's planet",
     "",
     {kAnIonStorm, "A beam from Vaal", "A Klingon warship", "The planet's moon"},
     "Scotty needs every bit of engine power just to stay in orbit"},
    // q 74
    {"Who stabs Kirk aboard the Enterprise in 'Journey to Babel'",
     "",
     {"Shras", "Gav", "Thelev", kSarek},
     "The seeming Andorian is really an Orion spy"},
    // q 99
    {"The planet killer slices worlds apart",
     "with a beam of pure _",
     {"neutrinos", "tachyons", "positrons", "antiprotons"},
     "It then feeds on the rubble to fuel itself"},
    // q 25
    {"In 'Catspaw', name what Sylvia holds a tiny model of over a flame*",
     "",
     {"The Enterprise", "A shuttlecraft", "A castle", "A starbase"},
     "The real ship grows hot as the flame licks the model"},
    // q 50
    {"Aboard the mirror Enterprise, _ is known as the captain's woman",
     "",
     {"Janice Rand", "Marlena Moreau", "Christine Chapel", "Martha Landon"},
     "Kirk later meets her counterpart, a new officer on his own ship"},
    // q 75
    {"How does Kirk lure the enemy ship into range",
     "in 'Journey to Babel'",
     {"He fires a warning shot", "He calls for help", "He pretends the ship is crippled", "He hides behind a moon"},
     "The ship's phasers then strike the attacker at close range"},
    // q 100
    {"Who helps Kirk bring the wrecked Constellation back to life",
     "",
     {kSulu, kChekov, kMcCoy, kScotty},
     "He coaxes power from the crippled ship's impulse engines"},
}}};
// clang-format on

}  // namespace quorble::volume5

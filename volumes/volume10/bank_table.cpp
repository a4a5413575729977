/*
 * Holds the hundred-question bank of volume 10 as constant data, with its store order set ahead of
 * the entries. Each entry carries two prompt lines, four answer choices and a closing remark, and
 * no field marks the right choice: it follows from the entry's place in the table. Texts that
 * recur as whole fields are named constants, so an edit to one reaches each entry that uses it. An
 * entry's place, its question number and the order of its choices must stay in step; inserting a
 * single entry would put those after it out of the cycle.
 */
#include "volumes/volume10/volume.h"

namespace quorble::volume10 {

namespace {

// Texts that more than one field carries; each is held once.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Stands in slot 1 of each true/false entry, so it is the right answer where the entry comes first
// in its group of four. Question 1 has index 0, and 0 % 4 = 0 means slot 1, so the answer is True.
// A new statement that is true has to take a place among questions 1 to 25.
constexpr std::string_view kTrue = "True";
// Stands in slot 2 of each true/false entry, after kTrue, and that order must not be swapped.
// Question 28 has index 9, and 9 % 4 = 1 means slot 2, so the answer is False. False statements
// therefore belong among questions 26 to 50, and no true/false entry can go among 51 to 100, where
// the right answer is in slot 3 or 4.
constexpr std::string_view kFalse = "False";
// A wrong choice in questions 19 and 74. With entries indexed from 0, the question number is 25 *
// (index % 4) + index / 4 + 1, so index 72 gives 0 + 18 + 1 = 19. Longer texts that contain this
// name, such as the prompt of question 52, are separate literals and do not follow a change made
// here.
constexpr std::string_view kSarpeidon = "Sarpeidon";
// A wrong choice in questions 74 and 100. Question 100 closes the table at index 99, and 99 % 4 =
// 3 puts its right answer in slot 4, while this name stands in slot 2. It must stay a world
// outside the Federation, or that question would have two right answers.
constexpr std::string_view kExcalbia = "Excalbia";
// Shared by four choice lists but right in just one of them, question 37, which has index 45: 45 %
// 4 = 1 means slot 2. In questions 20, 76 and 95 it is a wrong choice, so a new spelling has to
// read well in all four.
constexpr std::string_view kDroxine = "Droxine";
// The right answer to question 20, where index 76 gives 76 % 4 = 0 and so slot 1. In questions 59
// and 76 it is a wrong choice. Question 80 has the name within a longer choice, which is its own
// literal and needs a separate edit.
constexpr std::string_view kZarabeth = "Zarabeth";
// Used in two roles. In question 76 it is the right choice in slot 4, and in question 30 it is the
// second prompt line, completing "which doctor helped". A change made to suit the choice list,
// such as adding a title, would also alter the wording of that prompt.
constexpr std::string_view kJaniceLester = "Janice Lester";
// The right answer to question 4 in slot 1, and a wrong choice in questions 30 and 42. It keeps
// the title because question 30 asks for a doctor and its other choices are written the same way;
// without it this choice would stand out from the rest.
constexpr std::string_view kDrSevrin = "Dr. Sevrin";
// A wrong choice in questions 4 and 42. Both lists draw on the same three names, kDrSevrin, kAdam
// and kTongoRad, but in a different order, because the right one has to land in slot 1 for
// question 4 and in slot 2 for question 42. Making the two lists match would break one of them.
constexpr std::string_view kAdam = "Adam";
// The right answer to question 42, at index 65, where 65 % 4 = 1 means slot 2. In question 4 it
// fills slot 3 as a wrong choice. The remark of question 42 speaks only of "his father", so this
// choice is the one place in that entry that gives the name.
constexpr std::string_view kTongoRad = "Tongo Rad";
// Appears in four choice lists and is right only in question 74, at index 94, where 94 % 4 = 2
// means slot 3. Questions 19, 58 and 90 use it as a wrong choice. Its slot differs between lists,
// so it cannot be found by position alone.
constexpr std::string_view kArdana = "Ardana";
// The form with the title, kept apart from kAtoz so that it matches neighbours such as kMrBrack.
// It is the right answer to question 10 in slot 1, and a wrong choice in questions 56 and 64,
// where the other choices begin with "Mr." too.
constexpr std::string_view kMrAtoz = "Mr. Atoz";
// The right answer to question 64, at index 54, where 54 % 4 = 2 means slot 3. It is a wrong
// choice in questions 10 and 56, standing in slot 2 both times. In all three lists it appears
// along with kMrAtoz, so the two texts must remain different.
constexpr std::string_view kMrBrack = "Mr. Brack";
// A wrong choice in questions 58 and 74, in slot 4 and slot 1. Both of those entries have their
// right answer in slot 3, "Merak II" in one and kArdana in the other, so moving this name into
// slot 3 of either would make it the expected answer.
constexpr std::string_view kGideon = "Gideon";
// A wrong choice in questions 59, 72 and 95. It is the bare surname, in line with kKirk and
// kSpock, which share these lists with it. The many prompts and remarks that mention him spell the
// name out in their own text and do not use this constant.
constexpr std::string_view kMcCoy = "McCoy";
// A wrong choice in questions 59 and 72, both of which ask who spoke a quoted line. The right
// answer to each is kSpock in slot 3, so this name can trade places with the choices in slots 1, 2
// and 4 but must not move into slot 3.
constexpr std::string_view kKirk = "Kirk";
// The right answer to questions 59 and 72, at indexes 34 and 86: both leave 2 when divided by 4,
// which means slot 3. In question 95 it is a wrong choice in slot 2, since index 79 leaves 3 and
// so points to slot 4.
constexpr std::string_view kSpock = "Spock";
// The right answer to question 71, at index 82, where 82 % 4 = 2 means slot 3. It is also a wrong
// choice in question 10, again in slot 3, and in question 60. Question 10 expects slot 1, so
// sharing a slot number does not make the name right there.
constexpr std::string_view kZorKhan = "Zor Khan";
// The right answer to question 11, at index 40, where 40 % 4 = 0 means slot 1. Questions 10 and 71
// use it as a wrong choice, in slots 4 and 2. The remark of question 11 does not repeat the name,
// so a spelling change here needs no matching edit there.
constexpr std::string_view kYarnek = "Yarnek";
// A wrong choice in questions 60 and 71, in slots 1 and 4. Both entries expect slot 3, and both
// lists also hold kZorKhan, which is wrong in the first and right in the second. Copying one list
// over the other would therefore spoil the answer.
constexpr std::string_view kGarthOfIzar = "Garth of Izar";
// A wrong choice in questions 12 and 85, which limit it from two sides. Question 85 asks which
// choice is not a Starfleet rank, so this must be a real one; question 12 asks which rank stands
// above commodore, so it must be a lower one. "Commander Kor" in question 60 is a separate
// literal.
constexpr std::string_view kCommander = "Commander";
// Shares questions 12 and 85 with kCommander and is bound by the same two conditions: a real
// Starfleet rank, and one below commodore. In question 12 it fills slot 4 while index 44 expects
// slot 1; in question 85 it fills slot 3 while index 39 expects slot 4.
constexpr std::string_view kEnsign = "Ensign";
// The name without a title, used as a wrong choice in questions 11 and 71, where the names around
// it carry no "Mr." either. Merging it with kMrAtoz would make this choice look unlike its
// neighbours, or strip the title from the lists that need it.
constexpr std::string_view kAtoz = "Atoz";
// Right in two entries at different slots: question 23, at index 88, expects slot 1, and question
// 95, at index 79, expects slot 4. In question 11 it is a wrong choice in slot 3. The remarks of
// questions 23 and 95 repeat the name in their own text, so a new spelling must be made there as
// well.
constexpr std::string_view kPlasus = "Plasus";
// Fills slot 3 in both of its entries but is right in only one. Question 69 has index 74, and 74 %
// 4 = 2 means slot 3, so it is the answer. Question 21 has index 80, and 80 % 4 = 0 means slot 1,
// so there it is a wrong choice.
constexpr std::string_view kHerbert = "Herbert";

}  // namespace

// Entries run q 1, 26, 51, 76, q 2, 27, 52, 77, ... so the right answer
// stands in slot 1, 2, 3, 4 in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {kTrueOrFalse,
     "In \"Requiem for Methuselah\", Flint's robot attacks the landing party.",
     {kTrue, kFalse, "", ""},
     "It could hover in the air as it moved"},
    // q 26
    {"In \"All Our Yesterdays\", McCoy nearly died of the _ in the ice age",
     "",
     {"hunger", "cold", "a fall", "a wild beast"},
     "A woman living alone took them into her shelter"},
    // q 51
    {"In \"Requiem for Methuselah\", what did Flint do",
     "to the Enterprise",
     {"Froze its crew solid", "Hurled it across the galaxy", "Shrank it to the size of a toy", "Hid it inside a cloud"},
     "Flint restored the ship before the end"},
    // q 76
    {"In \"Turnabout Intruder\", who said:",
     "\"Your world of starship captains doesn't admit women\"*",
     {"Mira Romaine", kDroxine, kZarabeth, kJaniceLester},
     "Her bitterness drove her to steal Kirk's body"},
    // q 2
    {"In \"The Lights of Zetar\", which officer does",
     "Scotty fall in love with",
     {"Lt. Mira Romaine", "Lt. Marla McGivers", "Yeoman Rand", "Nurse Chapel"},
     "Scotty watched over Mira through the whole crisis"},
    // q 27
    {"In \"The Savage Curtain\", which Klingon legend",
     "fought on the evil side",
     {"Kang the Conqueror", "Kahless the Unforgettable", "Koloth the Bold", "Kras the Cruel"},
     "Spock said he set the pattern for Klingon tyranny"},
    // q 52
    {"Name the star about to destroy Sarpeidon*",
     "",
     {"Minara", "Tellun", "Beta Niobe", "Rigel"},
     "Sarpeidon's people fled into their own past"},
    // q 77
    {"In \"The Savage Curtain\", what was at stake for Kirk",
     "in the battle",
     {"Control of Excalbia", "Spock's memory", "A Klingon alliance", "His ship and crew"},
     "If Kirk lost, the Enterprise would be destroyed"},
    // q 3
    {kTrueOrFalse,
     "In \"Requiem for Methuselah\", Flint has lived for thousands of years.",
     {kTrue, kFalse, "", ""},
     "Flint's home held lost masterpieces of Earth's art"},
    // q 28
    {kTrueOrFalse,
     "In \"All Our Yesterdays\", Mr. Atoz exiled Zarabeth.",
     {kTrue, kFalse, "", ""},
     "Atoz was only the keeper of Sarpeidon's library"},
    // q 53
    {"In \"Turnabout Intruder\", what sentence did \"Kirk\"",
     "order for Spock",
     {"A reprimand", "Transfer to a starbase", "The death penalty", "Demotion to ensign"},
     "The order helped convince the crew something was wrong"},
    // q 78
    {"In \"Requiem for Methuselah\", what made Flint",
     "mortal at last",
     {"Rayna's death", "A phaser wound", "A dose of ryetalyn", "Leaving Earth's environment"},
     "McCoy found that Flint was now ageing and dying"},
    // q 4
    {"In \"The Way to Eden\", who led the band of space hippies",
     "",
     {kDrSevrin, kAdam, kTongoRad, "Dr. Coleman"},
     "Sevrin and his followers were searching for the planet Eden"},
    // q 29
    {kTrueOrFalse,
     "In \"The Cloud Minders\", the Troglytes live in comfort.",
     {kTrue, kFalse, "", ""},
     "The Troglytes toil in the mines below"},
    // q 54
    {"In \"The Savage Curtain\", what did the Excalbians",
     "want to learn",
     {"How starships are built", "Why humans dream", "Whether good or evil is stronger", "How to defeat the Klingons"},
     "They staged a fight between good and evil figures"},
    // q 79
    {"In \"Requiem for Methuselah\", how did Flint keep his long life hidden",
     "",
     {"He slept for centuries", "He never left his home", "He wore Vulcan disguises", "He changed his name and moved on"},
     "He claimed to have been many of the great men of Earth's past"},
    // q 5
    {"In \"Requiem for Methuselah\", name the impurity found in the ryetalyn*",
     "",
     {"Irillium", "Celebium", "Dikironium", "Topaline"},
     "Even a trace of it made the drug useless"},
    // q 30
    {"In \"Turnabout Intruder\", which doctor helped",
     kJaniceLester,
     {kDrSevrin, "Dr. Arthur Coleman", "Dr. M'Benga", "Dr. Piper"},
     "At the end, Coleman stayed to care for Lester"},
    // q 55
    {"In \"Requiem for Methuselah\", what did Spock play",
     "on Flint's piano",
     {"A march", "A lullaby", "A waltz", "A Vulcan hymn"},
     "Kirk and Rayna danced while Spock played"},
    // q 80
    {"In \"All Our Yesterdays\", how could Spock and",
     "McCoy return to their own time",
     {"Only after a full year", "Only by a mind meld", "Only with Zarabeth", "Only together, as they came"},
     "Zarabeth could not leave, or she would die"},
    // q 6
    {kTrueOrFalse,
     "In \"The Savage Curtain\", the Excalbians are made of rock.",
     {kTrue, kFalse, "", ""},
     "The Excalbians could create images that lived and fought"},
    // q 31
    {kTrueOrFalse,
     "In \"The Way to Eden\", the planet Eden proves to be a paradise.",
     {kTrue, kFalse, "", ""},
     "Its plants held acid, and its fruit was poison"},
    // q 56
    {"Which of these names belongs to a recurring",
     "Enterprise crewman",
     {kMrAtoz, kMrBrack, "Mr. Leslie", "Mr. Petri"},
     "Leslie turned up in many episodes at many different posts"},
    // q 81
    {"In \"Turnabout Intruder\", what was Lester",
     "said to be suffering from",
     {"Exhaustion", "A fever", "Space madness", "Celebium radiation"},
     "Her illness was part of her trap"},
    // q 7
    {kTrueOrFalse,
     "In \"All Our Yesterdays\", Spock and McCoy land in an ice age.",
     {kTrue, kFalse, "", ""},
     "Zarabeth lived there alone in a cave"},
    // q 32
    {"In \"All Our Yesterdays\", what device sends people",
     "into Sarpeidon's past",
     {"The Guardian of Forever", "The atavachron", "The transporter", "A time warp drive"},
     "It also prepares the body to live in the past"},
    // q 57
    {"In \"Requiem for Methuselah\", what killed Rayna",
     "",
     {"A phaser blast", "Poison in her drink", "Her clashing emotions", "An attack by the robot"},
     "She was torn between Kirk and Flint"},
    // q 82
    {"In \"The Cloud Minders\", what did Kirk do in the",
     "zienite mine with Vanna",
     {"Flooded it with water", "Set off a Troglyte bomb", "Beamed her up to the ship", "Sealed them both in with a phaser"},
     "Breathing the gas, both grew quarrelsome"},
    // q 8
    {"In \"Turnabout Intruder\", what made the",
     "body swap possible",
     {"An ancient alien device", "A transporter fault", "A Vulcan mind meld", "A drug from the planet"},
     "Lester had found it among the planet's ruins"},
    // q 33
    {"In \"The Way to Eden\", what disease did",
     "Dr. Sevrin carry",
     {"Vegan choriomeningitis", "Synthococcus novae", "Xenopolycythemia", "Zetarian plague"},
     "Sevrin carried it without falling ill himself"},
    // q 58
    {"Zienite was urgently needed on the planet _",
     "",
     {kArdana, "Elba II", "Merak II", kGideon},
     "A botanical plague threatened all plant life there"},
    // q 83
    {"In \"The Way to Eden\", which instrument did",
     "Spock play with the hippies",
     {"A piano", "A drum", "A flute", "A Vulcan lyre"},
     "He joined Adam in playing music aboard"},
    // q 9
    {"In \"Requiem for Methuselah\", give Flint's age, near enough*",
     "",
     {"About 6,000 years", "About 600 years", "About 60,000 years", "About 1,000 years"},
     "His body healed itself of every wound"},
    // q 34
    {"In \"The Lights of Zetar\", what were the lights",
     "",
     {"Klingon probes", "The last minds of a dead world", "A rare kind of ion storm", "Ghosts of Memory Alpha"},
     "They had drifted through space since their world died"},
    // q 59
    {"In \"All Our Yesterdays\", who said:",
     "\"I have eaten animal flesh and I have enjoyed it\"*",
     {kMcCoy, kKirk, kSpock, kZarabeth},
     "In the ice age, Spock was reverting to his warlike ancestors"},
    // q 84
    {"In \"Requiem for Methuselah\", how did Kirk and",
     "Flint settle their quarrel over Rayna",
     {"They drew lots", "They fought a phaser duel", "They let the robot decide", "They came to blows"},
     "Rayna cried out for them to stop"},
    // q 10
    {"Name the librarian in \"All Our Yesterdays\"*",
     "",
     {kMrAtoz, kMrBrack, kZorKhan, kYarnek},
     "Atoz used copies of himself to run the library"},
    // q 35
    {"In \"The Way to Eden\", what did Adam do for the group",
     "",
     {"He flew the cruiser", "He made their music", "He led the search", "He kept their medicines"},
     "He died after eating fruit on Eden"},
    // q 60
    {"Name the 21st-century Earth warlord in \"The Savage Curtain\"*",
     "",
     {kGarthOfIzar, kZorKhan, "Colonel Green", "Commander Kor"},
     "Green had led a genocidal war on Earth"},
    // q 85
    {"Which of these is NOT a Starfleet rank",
     "",
     {"Commodore", kCommander, kEnsign, "Centurion"},
     "Centurion is a rank held by Romulan officers"},
    // q 11
    {"Name the Excalbian who spoke for his people in \"The Savage Curtain\"*",
     "",
     {kYarnek, kAtoz, kPlasus, "Trelane"},
     "The Excalbians made living copies of figures from history"},
    // q 36
    {"Name the robot that served Flint*",
     "",
     {"M-5", "M-4", "Nomad", "Norman"},
     "It guarded Flint's home and did his bidding"},
    // q 61
    {"In \"Turnabout Intruder\", what convinced Spock",
     "of the body swap",
     {"A tricorder scan", "A blood test", "A mind meld", "A voice print"},
     "Spock was then tried for mutiny"},
    // q 86
    {"In \"Requiem for Methuselah\", what did Kirk find",
     "hidden away in Flint's home",
     {"Lost works of Earth's art", "A Klingon transmitter", "A tomb for Rayna", "Earlier, failed copies of Rayna"},
     "Rayna was only the latest of his attempts"},
    // q 12
    {"Which Starfleet rank stands above commodore",
     "",
     {"Admiral", "Captain", kCommander, kEnsign},
     "Admirals give the orders that send starships on their missions"},
    // q 37
    {"Name Plasus's daughter in \"The Cloud Minders\"*",
     "",
     {"Vanna", kDroxine, "Deela", "Odona"},
     "Spock found her charming, and she him"},
    // q 62
    {"In \"The Way to Eden\", which officer had known",
     "Irini Galliulin before",
     {"Sulu", "Scotty", "Chekov", "Kyle"},
     "They had met at Starfleet Academy"},
    // q 87
    {"In \"Turnabout Intruder\", how did the body swap",
     "finally end",
     {"Spock ran the machine again", "McCoy gave them a drug", "Kirk melded minds with her", "It reversed itself at last"},
     "Lester's mind could no longer keep its hold on Kirk's body"},
    // q 13
    {"In \"Requiem for Methuselah\", Flint said he was born in ancient _",
     "",
     {"Mesopotamia", "Egypt", "Greece", "India"},
     "He had lived under many names since"},
    // q 38
    {"In \"Turnabout Intruder\", where had Kirk and",
     "Janice Lester once known each other",
     {"On Camus II", "At Starfleet Academy", "Aboard the Farragut", "On Vulcan"},
     "They had been in love in their Academy days"},
    // q 63
    {"In \"The Way to Eden\", how did the hippies reach",
     "the planet Eden",
     {"In the Aurora", "By transporter", "In a stolen shuttlecraft", "In an escape pod"},
     "Kirk and a landing party followed them down"},
    // q 88
    {"In \"The Cloud Minders\", Vanna's band of rebels were called the _",
     "",
     {"Liberators", "Sky Breakers", "Cloud Minders", "Disruptors"},
     "They wanted a fair share of the life of Stratos"},
    // q 14
    {"In \"The Way to Eden\", what was the name of the",
     "space cruiser the hippies stole",
     {"Aurora", "Galileo", "Valiant", "Antares"},
     "The Enterprise beamed the group aboard from the Aurora"},
    // q 39
    {kTrueOrFalse,
     "In \"The Savage Curtain\", the battle is fought aboard the Enterprise.",
     {kTrue, kFalse, "", ""},
     "It was fought on the rocky surface of Excalbia"},
    // q 64
    {"In \"Requiem for Methuselah\", what name had Flint",
     "used when he bought his planet",
     {kMrAtoz, "Mr. Holberg", kMrBrack, "Mr. Methuselah"},
     "He claimed to be a wealthy recluse"},
    // q 89
    {"What does a stardate look like",
     "",
     {"A day and a month", "A letter and a number", "A year and a season", "A number with a decimal point"},
     "Kirk opens most log entries by giving the stardate"},
    // q 15
    {"In \"The Lights of Zetar\", what is Memory Alpha",
     "",
     {"A planetoid library for the Federation", "A Starfleet battle station", "A Vulcan colony", "A prison planet"},
     "Scholars from across the Federation used Memory Alpha"},
    // q 40
    {kTrueOrFalse,
     "Flint in \"Requiem for Methuselah\" was born on Vulcan.",
     {kTrue, kFalse, "", ""},
     "He was a human who simply never aged"},
    // q 65
    {"In \"All Our Yesterdays\", how far back in time",
     "was the ice age",
     {"About 50 years", "About 500 years", "About 5,000 years", "About 5 million years"},
     "Spock and McCoy had not been made ready for that age"},
    // q 90
    {"Where do Starfleet ships usually go for major repairs",
     "",
     {"Memory Alpha", "A Klingon outpost", kArdana, "A starbase"},
     "Starbases are commanded by officers of commodore rank"},
    // q 16
    {"In \"Requiem for Methuselah\", what fever had broken out aboard",
     "",
     {"Vegan fever", "Sakuro's disease", "Andorian plague", "Rigelian fever"},
     "It brought Kirk's landing party to Holberg 917G in search of a cure"},
    // q 41
    {"In \"The Savage Curtain\", who was the Enterprise's",
     "security chief",
     {"Lt. Galloway", "Lt. Dickerson", "Lt. Kyle", "Lt. Palmer"},
     "Dickerson stood guard when the visitor beamed aboard"},
    // q 66
    {"In \"The Cloud Minders\", what protected the",
     "Troglytes from the zienite gas",
     {"A drug in their water", "Force fields", "Filter masks", "Life in Stratos"},
     "The masks came from the Enterprise"},
    // q 91
    {"In \"Turnabout Intruder\", which officers stood",
     "by Spock at the hearing",
     {"Sulu and Chekov", "Uhura and Chapel", "Kyle and Leslie", "McCoy and Scotty"},
     "They trusted Spock's word over the captain's"},
    // q 17
    {"In \"The Savage Curtain\", which great Vulcan fought",
     "on Kirk's side",
     {"Surak", "Sarek", "Stonn", "T'Pau"},
     "Surak was the father of Vulcan's philosophy of logic"},
    // q 42
    {"Name the hippie who was the son of an ambassador*",
     "",
     {kAdam, kTongoRad, kDrSevrin, "Irini Galliulin"},
     "His father was the Catullan ambassador"},
    // q 67
    {"In \"The Savage Curtain\", Zora of Tiburon was",
     "infamous for what",
     {"Stealing starships", "Poisoning a sun", "Cruel experiments on living beings", "Leading a slave revolt"},
     "She was one of the evil figures the Excalbians raised"},
    // q 92
    {"In \"The Way to Eden\", what happened to Dr. Sevrin",
     "at the end",
     {"He was jailed on a starbase", "He stayed on Eden alone", "McCoy cured him", "He ate the poison fruit and died"},
     "Sevrin chose the fruit rather than leave Eden"},
    // q 18
    {"In \"Requiem for Methuselah\", what drug did McCoy",
     "need to stop the epidemic",
     {"Ryetalyn", "Kironide", "Zienite", "Cordrazine"},
     "It was the only known cure for the fever aboard"},
    // q 43
    {kTrueOrFalse,
     "In \"Turnabout Intruder\", Janice Lester swaps bodies with Spock.",
     {kTrue, kFalse, "", ""},
     "She took Kirk's body so she could command a starship"},
    // q 68
    {"In \"The Lights of Zetar\", what happened to the",
     "people on Memory Alpha",
     {"They fled in shuttlecraft", "They were frozen in time", "They were all killed", "They were taken to Zetar"},
     "The library's records were badly damaged as well"},
    // q 93
    {"In \"All Our Yesterdays\", what did Atoz take the",
     "visitors for",
     {"Klingon spies", "Thieves from another world", "Gods from the stars", "Locals who had not yet fled"},
     "At the end, Atoz fled into the past himself"},
    // q 19
    {"On which planet did Lester trap Kirk in \"Turnabout Intruder\"",
     "",
     {"Camus II", kArdana, kSarpeidon, "Holberg 917G"},
     "Lester's expedition had been studying ancient ruins there"},
    // q 44
    {"In \"The Lights of Zetar\", why was Mira Romaine aboard",
     "",
     {"To study the lights", "To oversee equipment for Memory Alpha", "To take command of Memory Alpha", "To inspect the warp engines"},
     "It was her first deep-space assignment"},
    // q 69
    {"In \"The Way to Eden\", what did the hippies call",
     "people set in their ways",
     {"Square", "Jeffrey", kHerbert, "Mister"},
     "They gave the name to Kirk and his officers"},
    // q 94
    {"In \"The Lights of Zetar\", what did the Zetars",
     "want with Mira",
     {"To take her back to Zetar", "To make her their queen", "To freeze her mind", "To live on through her body"},
     "They spoke through her in their own strange voice"},
    // q 20
    {"Name the woman Spock loves in \"All Our Yesterdays\"*",
     "",
     {kZarabeth, kDroxine, "Rayna", "Leila"},
     "She lived alone, exiled in a frozen past"},
    // q 45
    {"In \"All Our Yesterdays\", what was Kirk accused of",
     "in Sarpeidon's past",
     {"Treason", "Witchcraft", "Piracy", "Murder"},
     "He escaped back through the portal to the library"},
    // q 70
    {"Complete Kirk's words in \"Turnabout Intruder\":",
     "\"Her life could have been as rich as any woman's...\"*",
     {"If she had let it be", "But she chose hate", "If only... if only...", "Goodbye, Janice"},
     "They were the last words of the last episode"},
    // q 95
    {"In \"The Cloud Minders\", whom did Kirk bring down",
     "into the mine to breathe the gas",
     {kDroxine, kSpock, kMcCoy, kPlasus},
     "Plasus soon lost his temper in the gas"},
    // q 21
    {"In \"The Way to Eden\", what word did the hippies use as a greeting",
     "",
     {"One", "Peace", kHerbert, "Eden"},
     "Spock answered their greeting and won their trust"},
    // q 46
    {kTrueOrFalse,
     "In \"Requiem for Methuselah\", Rayna is a human woman.",
     {kTrue, kFalse, "", ""},
     "Rayna was an android too perfect for Kirk to tell"},
    // q 71
    {"Name the tyrant who exiled Zarabeth*",
     "",
     {kAtoz, kYarnek, kZorKhan, kGarthOfIzar},
     "Her kinsmen had plotted against him"},
    // q 96
    {"In which season did Yeoman Rand serve aboard",
     "",
     {"The second", "The third", "All three", "The first"},
     "She left the ship partway through the first season"},
    // q 22
    {kTrueOrFalse,
     "In \"The Cloud Minders\", zienite gas dulls the mind.",
     {kTrue, kFalse, "", ""},
     "The gas also made people quick to turn violent"},
    // q 47
    {kTrueOrFalse,
     "In \"The Savage Curtain\", Kirk and Spock fight with no allies at all.",
     {kTrue, kFalse, "", ""},
     "Figures of good from history fought beside them"},
    // q 72
    {"In \"Requiem for Methuselah\", who said:",
     "\"Forget.\"*",
     {kKirk, kMcCoy, kSpock, "Flint"},
     "Spock said it in a mind meld to ease Kirk's grief"},
    // q 97
    {"In \"All Our Yesterdays\", what drew Kirk through the time portal",
     "",
     {"A bright light", "Spock's voice", "A ringing bell", "A woman's scream"},
     "He landed in a town of Sarpeidon's past"},
    // q 23
    {"Name the High Advisor of Stratos in \"The Cloud Minders\"*",
     "",
     {kPlasus, "Parmen", "Hodin", "Petri"},
     "Plasus saw the Troglytes as fit only for labour"},
    // q 48
    {kTrueOrFalse,
     "A tricorder is mainly a hand weapon.",
     {kTrue, kFalse, "", ""},
     "A tricorder scans, analyses and records data"},
    // q 73
    {"In \"The Savage Curtain\", how did the battle end",
     "",
     {"The two sides made peace", "The Excalbians stopped it", "The evil side fled", "The Enterprise fired on them"},
     "The Excalbians still saw no difference in their methods"},
    // q 98
    {"In \"Turnabout Intruder\", what did Lester plan",
     "for the real Kirk",
     {"To leave him at a starbase", "To send him to Vulcan", "To set him free", "To have him killed"},
     "She wanted no one left who knew the truth"},
    // q 24
    {"What colour shirt do engineering and security crew wear",
     "",
     {"Red", "Gold", "Blue", "Green"},
     "Scotty wears red as chief engineer"},
    // q 49
    {"In \"The Savage Curtain\", what did the great Vulcan on Kirk's side try to do",
     "",
     {"Lead the attack", "Make peace with the enemy", "Flee the planet", "Spy on the enemy"},
     "The evil side used his mission as a trap"},
    // q 74
    {"In \"The Cloud Minders\", what is the name of the",
     "planet below Stratos",
     {kGideon, kSarpeidon, kArdana, kExcalbia},
     "Its rulers lived in the clouds while miners toiled below"},
    // q 99
    {"In \"Requiem for Methuselah\", why did Flint want",
     "Kirk near Rayna",
     {"To test his robot", "To trap the ship", "To make Spock jealous", "To awaken her emotions"},
     "Flint meant Rayna to love him, not Kirk"},
    // q 25
    {"In \"The Lights of Zetar\", how were the Zetars",
     "driven out of Mira",
     {"By high pressure in a chamber", "By phaser fire", "By a mind meld", "By the transporter"},
     "Mira then went to help rebuild Memory Alpha"},
    // q 50
    {"In \"Turnabout Intruder\", what had Janice Lester",
     "been denied, in her eyes",
     {"A medical degree", "Command of a starship", "A seat on the Federation Council", "A place at the Academy"},
     "Kirk said her hatred of her own womanhood made life with her impossible"},
    // q 75
    {"In \"The Way to Eden\", how did Sevrin mean to",
     "take over the ship",
     {"With knockout gas", "With phasers on stun", "With ultrasonic sound", "With hypnosis"},
     "At full strength the sound could kill"},
    // q 100
    {"Which of these worlds belongs to the Federation",
     "",
     {"Romulus", kExcalbia, "Organia", "Vulcan"},
     "Spock's father serves as a Vulcan ambassador"},
}}};
// clang-format on

}  // namespace quorble::volume10

/*
 * Supplies the hundred questions of volume 7 as one constant table, with the choices that recur
 * named once ahead of it. Each entry holds two lines of question text, four choices and a closing
 * remark; a question that fits on one line leaves the second empty. No entry states its number or
 * its right answer, since both follow from its place. Counting rows from 0, row r holds question r
 * / 4 + 1 + 25 * (r % 4), and its right choice is in slot r % 4 + 1. Adding, dropping or moving a
 * single entry therefore shifts the number and the answer of others.
 */
#include <string_view>

#include "volumes/volume7/volume.h"

namespace quorble::volume7 {

namespace {

// Texts used by more than one field.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Fills slot 1 of the true-or-false questions, so a true statement needs a place among questions 1
// to 25, where slot 1 is right. Question 2 is row 4, and 4 % 4 + 1 = 1 makes "True" its answer. A
// statement reworded to be false has to move to questions 26 to 50 if the order True, False is to
// be kept.
constexpr std::string_view kTrue = "True";
// Fills slot 2, which is right for questions 26 to 50: question 26 is row 1, and 1 % 4 + 1 = 2.
// True-or-false entries leave slots 3 and 4 empty, so none may stand among questions 51 to 100,
// where the right choice would then be an empty text.
constexpr std::string_view kFalse = "False";
// Right in slot 1 of question 9 and wrong in slot 4 of question 48. Those two questions offer the
// same four planets in different orders, so the position decides what is right, not the text. The
// view points at a literal, which lasts as long as the program, so it cannot dangle.
constexpr std::string_view kN892IV = "892-IV";
// Right in slot 4 of question 94 and wrong in slot 1 of question 39, where the laser in slot 2 is
// the answer. The article is part of the text because the choices beside it carry one too.
constexpr std::string_view kAPhaser = "A phaser";
// Wrong in both uses: it fills slot 1 of questions 35 and 88, whose right slots are 2 and 4.
// Moving either entry into the first quarter with its choices in this order would make the
// tricorder the answer.
constexpr std::string_view kATricorder = "A tricorder";
// Stands in slot 2 both times, yet is right just once. Question 34 is row 33, and 33 % 4 + 1 = 2
// makes it the answer; question 54 is row 14, whose right slot is 3.
constexpr std::string_view kClaudiusMarcus = "Claudius Marcus";
// Right in slot 4 of question 84, wrong in slot 1 of question 52 and slot 4 of question 13. A
// change of spelling here reaches all three entries.
constexpr std::string_view kDaras = "Daras";
// Wrong wherever it is offered: slot 3 of question 84, slot 1 of question 60 and slot 4 of
// question 68. The right slots there are 4, 3 and 3.
constexpr std::string_view kDrea = "Drea";
// Right in slot 4 of question 81 and wrong in slot 3 of question 10. These two questions share
// three of their four names, so check both when changing the choices of either.
constexpr std::string_view kDrusilla = "Drusilla";
// Slot 3 of questions 9 and 48, and wrong in both, as their right slots are 1 and 2. Questions 28
// and 92 also speak of Ekos, but inside longer literals that an edit here does not reach.
constexpr std::string_view kEkos = "Ekos";
// Question 13 is row 48, and 48 % 4 + 1 = 1 makes this name its answer. In question 52 it fills
// slot 4, while Melakon in slot 3 is right.
constexpr std::string_view kEneg = "Eneg";
// The answer to question 54, although the remark there names Septimus: slot 3 is the right one for
// questions 51 to 75. It is wrong in slot 1 of question 34 and slot 2 of question 63.
constexpr std::string_view kFlaviusMaximus = "Flavius Maximus";
// Wrong in slot 1 of question 92 and slot 4 of question 23, whose right slots are 4 and 1. If
// those two entries changed places as they stand, this text would become the answer to both.
constexpr std::string_view kGeneralOrder24 = "General Order 24";
// Slot 2 of questions 13 and 52, and wrong in both. The two entries share three names and differ
// in the remaining one, Abrom in question 13 and Melakon in question 52.
constexpr std::string_view kIsak = "Isak";
// Right in slot 3 of question 57, wrong in questions 60, 84 and 97. The possessive in question 90
// is written out within its literals, so a respelling has to be made there as well.
constexpr std::string_view kKara = "Kara";
// Right in slot 3 of question 60, wrong in slots 1, 2 and 4 of questions 81, 84 and 10. Its uses
// cover every slot, which shows that a text has no fixed slot of its own.
constexpr std::string_view kKelinda = "Kelinda";
// Right in slot 3 of question 62. It also fills slot 3 of question 97, but that is row 87, and 87
// % 4 + 1 = 4 makes it wrong there, as it is in slot 1 of question 51.
constexpr std::string_view kKirk = "Kirk";
// Kept apart from kKirk because questions 8 and 53 ask "whose", and a view cannot have an ending
// added to it in place. It is right in slot 3 of question 53 and wrong in slot 2 of question 8.
constexpr std::string_view kKirks = "Kirk's";
// Wrong in slot 2 of questions 51 and 62 and in slot 4 of question 57, all of which have slot 3 as
// the right one. The possessive choice in question 53 is a literal of its own.
constexpr std::string_view kMcCoy = "McCoy";
// Slot 4 of questions 34 and 54, and wrong in both. Question 95 names him too, but within the
// longer "Captain Merik's lost ship", which this constant does not feed.
constexpr std::string_view kMerik = "Merik";
// Wrong in slot 2 of question 9 and slot 1 of question 48. Question 55 has the same name in its
// second line as part of a literal, so a respelling must be made there too.
constexpr std::string_view kOmegaIV = "Omega IV";
// Question 10 is row 36, and 36 % 4 + 1 = 1 makes this name its answer. In question 81 it stands
// in slot 3 and is wrong, since slot 4 is the right one for questions 76 to 100.
constexpr std::string_view kRobertaLincoln = "Roberta Lincoln";
// The answer to the very first entry: row 0 gives question 0 / 4 + 1 + 25 * 0 = 1 and slot 0 % 4 +
// 1 = 1. It is also a wrong choice in slot 4 of question 62.
constexpr std::string_view kSargon = "Sargon";
// Wrong in slot 4 of question 51 and slot 2 of question 97. Question 53 needs the possessive and
// spells it out, so that choice does not follow an edit made here.
constexpr std::string_view kScotty = "Scotty";
// Wrong in slot 1 of question 54, slot 3 of question 34 and slot 4 of question 63. No remark in
// the table is built from these constants, so his name in the remark of question 54 must be
// changed by hand.
constexpr std::string_view kSeptimus = "Septimus";
// Question 48 is row 89, and 89 % 4 + 1 = 2 makes this planet its answer. In question 9 it fills
// slot 4 and is wrong.
constexpr std::string_view kSigmaDraconisVI = "Sigma Draconis VI";
// Right twice, in slot 3 of question 51 and slot 4 of question 97, and wrong in slot 2 of question
// 57 and slot 1 of question 62.
constexpr std::string_view kSpock = "Spock";
// Wrong in slot 2 of question 53 and slot 3 of question 8. Together with kKirks it keeps the
// choices of those questions in the possessive, so that each of them can answer "whose".
constexpr std::string_view kSpocks = "Spock's";
// Wrong in slot 3 of question 1 and slot 2 of questions 60 and 81. Questions 19, 44 and 70 have
// the name within longer texts, which need their own edit if the spelling changes.
constexpr std::string_view kThalassa = "Thalassa";
// Right in slot 4 of question 95, wrong in slot 1 of question 38. The ship names keep a capital
// article because they stand as whole choices, not within a sentence.
constexpr std::string_view kTheBeagle = "The Beagle";
// Wrong in slot 2 of question 76 and slot 3 of question 95. Both questions lie in the last
// quarter, where a choice in slots 1 to 3 is a wrong one.
constexpr std::string_view kTheDefiant = "The Defiant";
// Right in slot 4 of question 76 and wrong in slot 1 of question 75. Neighbours by number are far
// apart in the table: question 76 is row 3, while question 75 is row 98.
constexpr std::string_view kTheExcalibur = "The Excalibur";
// Wrong in slot 1 of question 76, slot 3 of question 38 and slot 2 of question 95. Questions 5, 32
// and 71 name the same ship in mid-sentence, within their own literals.
constexpr std::string_view kTheExeter = "The Exeter";
// Right in slot 3 of question 75, wrong in slot 4 of question 38. Question 76 asks for a ship
// "besides the Lexington", so this text must not be offered there.
constexpr std::string_view kTheLexington = "The Lexington";
// Question 38 is row 49, and 49 % 4 + 1 = 2 makes this ship its answer. In question 95 it fills
// slot 1 and is wrong, the right slot being 4.
constexpr std::string_view kTheWoden = "The Woden";

}  // namespace

// Stored four questions at a time: q n, n+25, n+50, n+75, the right answer
// standing in slot 1, 2, 3 and 4 in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"In \"Return to Tomorrow\", who leads the three surviving minds", "",
     {kSargon, "Henoch", kThalassa, "Kollos"},
     "He spoke to the ship from deep below the planet's surface"},
    // q 26
    {kTrueOrFalse, "In \"Return to Tomorrow\", Henoch takes over Dr. McCoy's body.",
     {kTrue, kFalse, "", ""},
     "Henoch took Spock's body and meant to keep it"},
    // q 51
    {"Who said: \"Computers make excellent and efficient", "servants, but I have no wish to serve under them.\"*",
     {kKirk, kMcCoy, kSpock, kScotty},
     "He said it of M-5 in \"The Ultimate Computer\""},
    // q 76
    {"In \"The Ultimate Computer\", which starship besides", "the Lexington did M-5 attack",
     {kTheExeter, kTheDefiant, "The Constellation", kTheExcalibur},
     "M-5 took the war game for a real battle"},
    // q 2
    {kTrueOrFalse, "In \"Patterns of Force\", Kirk and Spock carry transponders under the skin.",
     {kTrue, kFalse, "", ""},
     ""},
    // q 27
    {kTrueOrFalse, "In \"Spock's Brain\", the Morgs live underground, the Eymorgs above.",
     {kTrue, kFalse, "", ""},
     "The women live in comfort below, the men on the icy surface"},
    // q 52
    {"In \"Patterns of Force\", who kept Gill drugged and", "ruled in his name",
     {kDaras, kIsak, "Melakon", kEneg},
     "Melakon was the true power behind the Fuhrer"},
    // q 77
    {"In \"By Any Other Name\", what did the Enterprise", "have to cross to leave our galaxy",
     {"The Neutral Zone", "Interspace", "A black star", "The galactic barrier"},
     "It is an energy field at the galaxy's edge"},
    // q 3
    {"In \"The Ultimate Computer\", name the ensign M-5 killed*",
     "",
     {"Harper", "Garrovick", "Rizzo", "Leslie"},
     "M-5's beam struck him down at his post"},
    // q 28
    {"In \"Patterns of Force\", what had John Gill been", "before he ruled Ekos",
     {"A Starfleet admiral", "A historian", "A starship surgeon", "A warp engineer"},
     "Kirk had studied history under him"},
    // q 53
    {"In \"Return to Tomorrow\", into whose body does", "Sargon's mind first move",
     {"McCoy's", kSpocks, kKirks, "Scotty's"},
     "Kirk's mind waited in Sargon's glowing globe"},
    // q 78
    {"In \"Spock's Brain\", how did McCoy make", "Spock's empty body walk",
     {"By mind control", "With a tractor beam", "With puppet wires", "With a remote control"},
     "He steered the body like a machine"},
    // q 4
    {kTrueOrFalse, "In \"By Any Other Name\", the Kelvans come from the Andromeda galaxy.",
     {kTrue, kFalse, "", ""},
     "Andromeda lies far beyond the rim of our own galaxy"},
    // q 29
    {"Commodore Wesley mockingly calls Kirk \"Captain _\"", "",
     {"Zero", "Dunsel", "Spare", "Relic"},
     "A \"dunsel\" is a part that serves no useful purpose"},
    // q 54
    {"In \"Bread and Circuses\", which former gladiator", "had joined the sun worshippers",
     {kSeptimus, kClaudiusMarcus, kFlaviusMaximus, kMerik},
     "Septimus led the worshippers in hiding"},
    // q 79
    {"What is the larger, two-handed phaser called", "",
     {"A phaser pistol", "A phaser cannon", "A phaser bank", "A phaser rifle"},
     "It packs more power than a hand phaser"},
    // q 5
    {"In \"The Omega Glory\", what did the landing party",
     "find left of the Exeter's crew",
     {"Piles of dry crystals", "Frozen bodies", "Nothing at all", "Skeletons"},
     "The disease had drawn all the water from their bodies"},
    // q 30
    {"In \"By Any Other Name\", what did the Kelvans turn", "most of the crew into",
     {"Grains of dust", "Small porous blocks", "Glass statues", "Crystal globes"},
     "Crushing a block killed the person it held"},
    // q 55
    {"In \"The Omega Glory\", what did Tracey hope to find", "on Omega IV",
     {"Dilithium", "A lost starship", "The secret of long life", "A doomsday weapon"},
     "McCoy found the long lives were simply natural there"},
    // q 80
    {"In \"The Omega Glory\", the Yangs' holy words", "came from which Earth document",
     {"The Magna Carta", "A Starfleet oath", "The Federation charter", "The U.S. Constitution"},
     "Kirk read its opening words: \"We the People\""},
    // q 6
    {kTrueOrFalse, "In \"The Omega Glory\", the Yangs keep an old flag as a holy relic.",
     {kTrue, kFalse, "", ""},
     "It was the flag of the United States of America"},
    // q 31
    {"In \"The Omega Glory\", what did Tracey tell the", "Yangs that Spock was",
     {"A Kohm spy", "The Evil One", "A false god", "A lost Yang"},
     "He pointed to Spock's ears as proof"},
    // q 56
    {"In \"Assignment: Earth\", which computer helps Gary Seven", "",
     {"M-5", "Landru", "Beta 5", "The Oracle"},
     "It was hidden behind a wall in his office"},
    // q 81
    {"In \"Bread and Circuses\", which slave girl", "was sent to Kirk",
     {kKelinda, kThalassa, kRobertaLincoln, kDrusilla},
     "The Proconsul sent her to him as a gift"},
    // q 7
    {kTrueOrFalse,
     "In \"Patterns of Force\", Kirk and Spock pose as Nazi officers.",
     {kTrue, kFalse, "", ""},
     "A helmet hid Spock's pointed ears"},
    // q 32
    {kTrueOrFalse, "In \"The Omega Glory\", Klingons killed the crew of the Exeter.",
     {kTrue, kFalse, "", ""},
     "A disease carried up from the planet killed them"},
    // q 57
    {"Who said: \"Brain and brain! What is brain?\"*", "",
     {"Luma", kSpock, kKara, kMcCoy},
     "The Eymorgs knew only what the Teacher gave them"},
    // q 82
    {"What was Gary Seven's mission on Earth", "",
     {"To warn of an invasion", "To study its history", "To steal its secrets", "To keep mankind from destroying itself"},
     "Unseen aliens had trained him for the task"},
    // q 8
    {"Whose memory engrams did Daystrom impress on the ", "M-5 computer",
     {"His own", kKirks, kSpocks, "Commodore Wesley's"},
     "M-5 took on its maker's troubled mind"},
    // q 33
    {"In \"Bread and Circuses\", what was the arena",
     "show on television called",
     {"The Games of Rome", "Name the Winner", "Blood and Sand", "Circus Maximus"},
     "The crowd's cheers were added for the viewers"},
    // q 58
    {"What happens to a phaser set to overload", "",
     {"It fires a wider beam", "It shuts itself off", "It builds up and explodes", "It turns invisible"},
     "A rising whine warns anyone near it"},
    // q 83
    {"In \"The Ultimate Computer\", why did M-5 kill", "a crewman in engineering",
     {"It took him for an enemy", "He had seen its secret", "A fault in its wiring", "He tried to unplug it"},
     "M-5 then drew its power straight from the warp engines"},
    // q 9
    {"In \"Bread and Circuses\", which planet has a Roman", "empire in a modern age",
     {kN892IV, kOmegaIV, kEkos, kSigmaDraconisVI},
     "Its empire has television and motor cars"},
    // q 34
    {"In \"Bread and Circuses\", who holds the rank of Proconsul", "",
     {kFlaviusMaximus, kClaudiusMarcus, kSeptimus, kMerik},
     "Merik, the First Citizen, took his orders"},
    // q 59
    {"In \"The Ultimate Computer\", what did M-5 do once Kirk", "convinced it that it had committed murder",
     {"It fled the ship", "It blamed Daystrom", "It shut itself down", "It called Starfleet"},
     "It left the shields down as its own punishment"},
    // q 84
    {"In \"Patterns of Force\", name the woman hailed as a Hero of the Fatherland*", "",
     {kKara, kKelinda, kDrea, kDaras},
     "She secretly fought for the resistance all the same"},
    // q 10
    {"In \"Assignment: Earth\", who is the secretary in Gary Seven's office", "",
     {kRobertaLincoln, "Ann Mulhall", kDrusilla, kKelinda},
     "The office stood in New York City"},
    // q 35
    {"In \"Assignment: Earth\", what does Gary Seven call", "his pen-shaped tool",
     {kATricorder, "A servo", "A sonic key", "A stylus"},
     "It could put a guard to sleep in an instant"},
    // q 60
    {"In \"By Any Other Name\", whom did Kirk woo to make Rojan jealous", "",
     {kDrea, kThalassa, kKelinda, kKara},
     "Human feelings were new to the Kelvans"},
    // q 85
    {"In \"Assignment: Earth\", which number went with", "Gary Seven's title of Supervisor",
     {"7", "201", "347", "194"},
     "He had come to carry on the work of two lost agents"},
    // q 11
    {kTrueOrFalse,
     "In \"The Omega Glory\", Kirk and Tracey fight hand to hand.",
     {kTrue, kFalse, "", ""},
     "The Yangs let them settle it in single combat"},
    // q 36
    {"McCoy said of M-5's fatal flaw: \"That's the one thing no", "machine ever had.\" Name the thing he meant*",
     {"Courage", "Compassion", "Humor", "Instinct"},
     "He said it might be the one thing that keeps men ahead of them"},
    // q 61
    {"John Gill copied Nazi Germany as the most _", "state Earth ever knew",
     {"cruel", "feared", "efficient", "modern"},
     "He thought he could keep its order without its evil"},
    // q 86
    {"What best describes the Klingons of the series", "",
     {"Peaceful traders", "Shy hermits", "Cold logicians", "Fierce warriors"},
     "They are quick to fight and slow to trust"},
    // q 12
    {"In \"Spock's Brain\", how did Kara overcome the crew",
     "",
     {"She put them all to sleep", "She took over the ship's computer", "She threatened to destroy the ship", "She hypnotised them"},
     "When they woke, Spock's brain was gone"},
    // q 37
    {"From what does the Enterprise fire its phasers", "",
     {"Its torpedo tubes", "Its phaser banks", "Its disruptor rails", "Its deflector grid"},
     "Firing them draws on the ship's main power"},
    // q 62
    {"Who said: \"Risk is our business.\"*", "",
     {kSpock, kMcCoy, kKirk, kSargon},
     "He said it to win his officers over to Sargon's plan"},
    // q 87
    {"Besides fighting, what can a phaser beam do", "",
     {"Read minds", "Heal wounds", "Record logs", "Cut through metal"},
     "Crews have burned through locked doors with them"},
    // q 13
    {"In \"Patterns of Force\", which Party official worked against Melakon", "",
     {kEneg, kIsak, "Abrom", kDaras},
     "The Zeons had friends even among the Party's leaders"},
    // q 38
    {"In \"The Ultimate Computer\", which unmanned ship did M-5 destroy", "",
     {kTheBeagle, kTheWoden, kTheExeter, kTheLexington},
     "It was an old automated ore freighter"},
    // q 63
    {"In \"The Omega Glory\", who is the chief of the Yangs", "",
     {"Salish", kFlaviusMaximus, "Cloud William", kSeptimus},
     "He guarded the Yangs' flag and holy words"},
    // q 88
    {"What do crew members use to call the bridge", "from another deck",
     {kATricorder, "A subspace buoy", "A viewscreen", "The ship's intercom"},
     "A button on the wall opens the channel"},
    // q 14
    {"In \"Spock's Brain\", how long could Spock's body live without its brain", "",
     {"About 24 hours", "About a week", "About an hour", "About a month"},
     "McCoy kept the body going on life support meanwhile"},
    // q 39
    {"In \"Patterns of Force\", what did Spock build from", "the transponders' rubindium crystals",
     {kAPhaser, "A laser", "A communicator", "A bomb"},
     "It burned through the lock of their cell"},
    // q 64
    {"In \"Bread and Circuses\", Uhura realized the sun", "worshippers worshipped whom",
     {"The sun god", "Caesar", "The Son of God", "Their ancestors"},
     "Their 'sun' was the Son, and their creed was one of peace"},
    // q 89
    {"In \"Patterns of Force\", what did the Gestapo",
     "do to Kirk and Spock to make them talk",
     {"Drugged them", "Starved them", "Used a mind-sifter", "Whipped them"},
     "They were then thrown into a cell"},
    // q 15
    {"The Klingons are ruled by the Klingon _", "",
     {"Empire", "Republic", "Assembly", "Federation"},
     "They are among the Federation's deadliest rivals"},
    // q 40
    {"Why did Sargon's people want to borrow human bodies", "",
     {"To conquer the Federation", "To build android bodies", "To breed a new race", "To flee a dying sun"},
     "Only hands could build the robot bodies they needed"},
    // q 65
    {"In \"Assignment: Earth\", what launch did", "Gary Seven sabotage",
     {"A Mars probe", "A moon rocket", "An orbital nuclear warhead", "A spy satellite"},
     "He set it to blow up harmlessly high above Earth"},
    // q 90
    {"In \"Spock's Brain\", how did the Enterprise track Kara's ship", "",
     {"By its radio calls", "By its warp wake", "By Kara's heartbeat", "By its ion trail"},
     "Kara's ship ran on ion power"},
    // q 16
    {kTrueOrFalse, "The Klingon hand weapon is called a disruptor.",
     {kTrue, kFalse, "", ""},
     "It is their answer to the Federation phaser"},
    // q 41
    {kTrueOrFalse, "In \"The Ultimate Computer\", M-5 is the first of Daystrom's M-series.",
     {kTrue, kFalse, "", ""},
     "M-1 to M-4 had not been wholly successful"},
    // q 66
    {"In \"Spock's Brain\", what did the brain", "keep running as the Controller",
     {"Their starship", "Their weapons", "Their underground city", "Their Teacher"},
     "It kept the heat, light and air going below the ice"},
    // q 91
    {"In \"Return to Tomorrow\", where did Sargon draw the landing party", "",
     {"To his starship", "Into the sea", "To a mountain top", "To a vault deep underground"},
     "The planet's surface was a dead world"},
    // q 17
    {"In \"Patterns of Force\", what did the Party's leaders plan for Zeon",
     "",
     {"Its total destruction", "A trade treaty", "A peaceful union", "A mining colony"},
     "Kirk and Spock fought to stop it in time"},
    // q 42
    {kTrueOrFalse,
     "In \"Patterns of Force\", John Gill survives.",
     {kTrue, kFalse, "", ""},
     "He was shot while speaking to his people"},
    // q 67
    {"Complete the line Kirk quoted to McCoy:", "\"All I ask is a tall ship and...\"*",
     {"a wind to fill her sails", "a crew to sail her", "a star to steer her by", "a sea to carry her"},
     "He quoted the old poem as M-5 took his ship"},
    // q 92
    {"In \"Patterns of Force\", which rule did Gill", "break by shaping Ekos",
     {kGeneralOrder24, "The Organian treaty", "The Neutral Zone treaty", "The Prime Directive"},
     "It forbids meddling with another culture"},
    // q 18
    {kTrueOrFalse,
     "In \"Spock's Brain\", Spock's brain speaks to Kirk through a communicator.",
     {kTrue, kFalse, "", ""},
     "Kirk could hardly believe what he was hearing"},
    // q 43
    {"What do the Klingons call their large warships", "",
     {"Birds-of-prey", "Battle cruisers", "Dreadnoughts", "Starbases"},
     "Kirk has faced such ships more than once"},
    // q 68
    {"In \"By Any Other Name\", whom did McCoy keep", "injecting, making him short-tempered",
     {"Tomar", "Rojan", "Hanar", kDrea},
     "McCoy passed the shots off as medicine he needed"},
    // q 93
    {"In \"By Any Other Name\", why were the Kelvans", "seeking a new home",
     {"Their sun went out", "A war wiped them out", "A plague struck them", "Rising radiation in their galaxy"},
     "They meant to conquer our galaxy to live in"},
    // q 19
    {"In \"Return to Tomorrow\", whose body does Thalassa borrow", "",
     {"Dr. Ann Mulhall's", "Nurse Chapel's", "Lt. Uhura's", "Yeoman Rand's"},
     "Thalassa was Sargon's wife"},
    // q 44
    {kTrueOrFalse, "In \"Return to Tomorrow\", Sargon and Thalassa keep their new bodies.",
     {kTrue, kFalse, "", ""},
     "They gave the bodies back and went into oblivion together"},
    // q 69
    {"In \"Spock's Brain\", what did the Morgs call the Eymorgs", "",
     {"The Teachers", "The Masters", "The Others", "The Keepers"},
     "They also called them the givers of pain and delight"},
    // q 94
    {"Which weapon is a landing party's usual sidearm", "",
     {"A disruptor", "A laser rifle", "A sword", kAPhaser},
     "It clips to the belt of the uniform"},
    // q 20
    {kTrueOrFalse, "In \"Bread and Circuses\", the arena games are shown on television.",
     {kTrue, kFalse, "", ""},
     "The fights were staged for a television audience"},
    // q 45
    {kTrueOrFalse, "In \"By Any Other Name\", the Kelvans' true form is like a human's.",
     {kTrue, kFalse, "", ""},
     "Rojan said Kelvans are immense beings with many limbs"},
    // q 70
    {"What left Sargon's world a dead planet", "",
     {"A plague", "A dying sun", "A great war", "A comet strike"},
     "Only Sargon, Thalassa and Henoch survived it"},
    // q 95
    {"In \"Bread and Circuses\", what was the name of", "Captain Merik's lost ship",
     {kTheWoden, kTheExeter, kTheDefiant, kTheBeagle},
     "Some of its crew were made to fight as gladiators"},
    // q 21
    {kTrueOrFalse, "Uhura often wears a receiver in her ear at her console.",
     {kTrue, kFalse, "", ""},
     "It helps her pick out faint signals"},
    // q 46
    {kTrueOrFalse, "In \"Assignment: Earth\", Gary Seven says he was raised on Vulcan.",
     {kTrue, kFalse, "", ""},
     "His people were raised by unseen aliens far from Earth"},
    // q 71
    {"In \"The Omega Glory\", what saved the landing party", "from the disease that killed the Exeter's crew",
     {"A vaccine from the ship", "Vulcan blood", "Time on the planet", "Tracey's serum"},
     "The planet's air had made them immune"},
    // q 96
    {"What is an urgent call for help", "from another ship called",
     {"A hail", "A log entry", "A dispatch", "A distress call"},
     "Such calls have lured the Enterprise into traps"},
    // q 22
    {kTrueOrFalse, "In \"The Ultimate Computer\", M-5 runs the ship with only twenty crew.",
     {kTrue, kFalse, "", ""},
     "M-5 did the work of hundreds"},
    // q 47
    {"In \"Bread and Circuses\", McCoy says Spock fears _ more than death", "",
     {"pain", "living", "failure", "feeling"},
     "Each day alive, he said, Spock risked letting his human half show"},
    // q 72
    {"In \"The Omega Glory\", what weapon did Tracey turn on the Kohms", "",
     {"A Kohm sword", "A poison gas", "His phaser", "A Yang spear"},
     "He used up one power pack after another on them"},
    // q 97
    {"In \"Spock's Brain\", who guided McCoy", "through the last of the operation",
     {kKara, kScotty, kKirk, kSpock},
     "McCoy restored his speech first so he could help"},
    // q 23
    {"In \"Bread and Circuses\", which code meant the landing", "party was in trouble but the ship must not interfere",
     {"Condition Green", "Code One", "Red alert", kGeneralOrder24},
     "Scotty still found a way to help"},
    // q 48
    {"In \"Spock's Brain\", on which planet is the brain found", "",
     {kOmegaIV, kSigmaDraconisVI, kEkos, kN892IV},
     "An ice age gripped its surface"},
    // q 73
    {"In \"Bread and Circuses\", which two officers",
     "were sent into the arena to fight",
     {"Kirk and Spock", "Kirk and McCoy", "Spock and McCoy", "Scotty and Sulu"},
     "Kirk was kept apart as the Proconsul's guest"},
    // q 98
    {"In \"The Ultimate Computer\", Daystrom had made", "his name with _ computers",
     {"ionic", "photonic", "positronic", "duotronic"},
     "M-5 was his new multitronic design"},
    // q 24
    {kTrueOrFalse, "In \"The Omega Glory\", \"Yangs\" and \"Kohms\" echo Yankees and Communists.",
     {kTrue, kFalse, "", ""},
     "The names had worn down over centuries of war"},
    // q 49
    {"In \"By Any Other Name\", Scotty shares a mystery bottle", "with Tomar. Finish his line: \"It's...\"*",
     {"strong", "green", "Scotch", "old"},
     "The two drank until Tomar passed out"},
    // q 74
    {"In \"Assignment: Earth\", why had the Enterprise",
     "gone back to 1968",
     {"To stop a war", "To rescue Gary Seven", "For historical research", "By accident"},
     "The ship kept well out of sight in orbit"},
    // q 99
    {"In \"Assignment: Earth\", what could", "Isis the cat turn into",
     {"A bird", "A tiger", "A statue", "A woman"},
     "Kirk and Spock saw her only as a cat"},
    // q 25
    {"In \"Assignment: Earth\", to which year does the", "Enterprise travel",
     {"1968", "1930", "1957", "2068"},
     "Gary Seven was beamed aboard from far across space"},
    // q 50
    {"In \"Return to Tomorrow\", whom did Henoch use to poison Kirk's body", "",
     {"Dr. Mulhall", "Nurse Chapel", "Uhura", "Dr. McCoy"},
     "Henoch never meant to give Spock's body back"},
    // q 75
    {"In \"The Ultimate Computer\", which starship did", "Commodore Wesley command",
     {kTheExcalibur, "The Potemkin", kTheLexington, "The Hood"},
     "In the end he chose not to fire on the helpless Enterprise"},
    // q 100
    {"In \"The Omega Glory\", whom did Kirk say the", "Yangs' holy words were for",
     {"Only the Yangs", "Only the chiefs", "Only the Kohms", "Yangs and Kohms alike"},
     "Those words must apply to everyone, he said"},
}}};
// clang-format on

}  // namespace quorble::volume7

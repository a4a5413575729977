/*
 * Builds Bank, the constant table of volume 2's hundred questions, stored in number order. Each
 * entry holds two lines of question text, the second empty when one is enough, then four choices
 * and a closing remark. No entry marks its right answer: that follows from the entry's position,
 * so inserting, removing or swapping entries, or reordering choices, can make a wrong choice count
 * as right. Choices used by several entries come from the shared constants, and changing one
 * alters every entry that names it. In q 68 the literal is split after \x82 because the hex escape
 * would otherwise take in the following e.
 */
#include "volumes/volume2/volume.h"

namespace quorble::volume2 {

namespace {

// Texts that more than one field carries.
constexpr std::string_view kATiger = "A tiger";
// Right in q 71, where it stands in slot 3, and a wrong choice in slot 1 of q 73. The two tunic
// questions share three colors, so a new wording here shows up in both.
constexpr std::string_view kBlue = "Blue";
// Only ever a wrong choice, in q 96 and q 97. It has to stay out of slot 4 there, since both
// entries fall in the q 76-100 range.
constexpr std::string_view kCaptain = "Captain";
// A wrong choice both times: slot 4 of q 7, where slot 1 is right, and slot 1 of q 78, where slot
// 4 is right. Swapping either entry's ends would make it the answer.
constexpr std::string_view kCaptainKirk = "Captain Kirk";
// The answer to q 50 from slot 2 and to q 78 from slot 4, which shows how the same text must move
// with the question number. In q 79 it sits in slot 3 as a wrong choice.
constexpr std::string_view kChristopherPike = "Christopher Pike";
// Offered in five rank questions but right only in q 97, from slot 4. In q 75 it is a safe wrong
// choice because it ranks below captain, as that question requires.
constexpr std::string_view kCommander = "Commander";
// Right in q 75 from slot 3. The other three ranks offered there are all below captain; a second
// higher rank among them would leave the question with two true answers.
constexpr std::string_view kCommodore = "Commodore";
// Right in q 36 from slot 2, wrong in q 79. The navigator question, q 80, lists the bare surname
// as its own literal, so a change here does not reach it.
constexpr std::string_view kDrBoyce = "Dr. Boyce";
// Right only in q 28, from slot 2. In q 29 the same name moves to slot 1, because slot 2 there
// belongs to the therapist; q 7 and q 42 also use it as a wrong choice.
constexpr std::string_view kDrHelenNoel = "Dr. Helen Noel";
// A wrong choice in q 7, q 50 and q 88. The remarks that mention McCoy spell the name out
// themselves and do not follow this constant.
constexpr std::string_view kDrMcCoy = "Dr. McCoy";
// Right in q 77 from slot 4, and a wrong choice in q 75, q 76, q 96 and q 97. In q 75 it also sits
// in slot 4, but there slot 3 is the right one.
constexpr std::string_view kEnsign = "Ensign";
// Second choice in each true-or-false entry, so it is the answer only for those numbered 26-50: q
// 37, 41, 43 and 48. A false statement moved below q 26 would be scored as true.
constexpr std::string_view kFalse = "False";
// Right in q 73 from slot 3 and wrong in q 71 from slot 1, the mirror image of how the blue choice
// is placed in the same two entries.
constexpr std::string_view kGold = "Gold";
// Right in q 40 from slot 2. In q 49 and q 59 he is one of the wrong crewmen, in slots 3 and 2,
// while the answers there are in slots 2 and 3.
constexpr std::string_view kKevinRiley = "Kevin Riley";
// Right in q 42 from slot 2, wrong in q 28 from slot 4. The choice "Lenore" in q 53 is a separate
// literal without the surname.
constexpr std::string_view kLenoreKaridian = "Lenore Karidian";
// Wrong in q 28 from slot 1 and right in q 29 from slot 2. These neighbors share three names, so
// take care to edit the intended entry.
constexpr std::string_view kLethe = "Lethe";
// Right in q 76 from slot 4. In q 77 and q 97 it is a wrong choice and is kept in slots 1 and 2,
// clear of the answer.
constexpr std::string_view kLieutenant = "Lieutenant";
// Right in q 59 from slot 3, since that entry is in the 51-75 range. In q 40 he also stands in
// slot 3 but is wrong, because slot 2 is the right one for q 26-50.
constexpr std::string_view kLieutenantBailey = "Lieutenant Bailey";
// Right in q 96 from slot 4 and wrong in q 75. It is left out of q 97, whose remark gives it as
// Spock's earlier rank, so offering it there would blur the answer.
constexpr std::string_view kLieutenantCommander = "Lieutenant commander";
// Appears in four entries but is right only in q 49, from slot 2. The q 6, q 40 and q 59 uses are
// wrong choices in slots 4, 1 and 1.
constexpr std::string_view kLieutenantStiles = "Lieutenant Stiles";
// Right in q 62 from slot 3, wrong in q 61 from slot 1. The two entries ask for different planets
// of the same story, so their answers must not be exchanged.
constexpr std::string_view kMakusIII = "Makus III";
// The answer to q 21 from slot 1, but a wrong choice in that same slot in q 36, where slot 2
// counts.
constexpr std::string_view kNumberOne = "Number One";
// Right in q 33 from slot 2, wrong in q 95 from slot 1. The q 90 choice that mentions Orion is its
// own literal.
constexpr std::string_view kOrion = "Orion";
// A wrong choice in slot 2 of both q 71 and q 73. Both entries count slot 3, so it can trade
// places with slot 1 or 4 but not with slot 3.
constexpr std::string_view kRed = "Red";
// Wrong in slot 1 of q 33 and right in slot 4 of q 95. It differs from the next constant only in
// its numeral, so a slip between the two is easy to miss.
constexpr std::string_view kRigelVII = "Rigel VII";
// A wrong choice in q 61 and q 62. Using it in q 95 by mistake would leave that question with no
// right answer.
constexpr std::string_view kRigelXII = "Rigel XII";
// A wrong choice in slot 4 of q 40 and q 49. The question text of q 68 names him in its own
// literal and must be edited separately.
constexpr std::string_view kRobertTomlinson = "Robert Tomlinson";
// Right in q 7 from slot 1 and in q 79 from slot 4, and wrong in q 36. The answer to q 88 reads
// "Mr. Spock" and is a separate literal.
constexpr std::string_view kSpock = "Spock";
// Right in q 16 from slot 1, a wrong choice in q 62 and q 66. Choices that need a preposition,
// such as the one in q 83, carry their own text.
constexpr std::string_view kStarbase11 = "Starbase 11";
// A wrong choice in q 4, q 16 and q 33. The place is the answer to q 83, but there it is the
// literal "On Talos IV", which this constant does not feed.
constexpr std::string_view kTalosIV = "Talos IV";
// Right in q 4 from slot 1; in q 16 and q 60 it fills slots 3 and 4 as a wrong choice.
constexpr std::string_view kTantalusV = "Tantalus V";
// A wrong choice in q 4 and q 66. Questions 39, 40, 41 and 84 name the colony inside their own
// text, so renaming it means editing those too.
constexpr std::string_view kTarsusIV = "Tarsus IV";
// Closes the choices of q 4 as a wrong one and is right in q 61 from slot 3.
constexpr std::string_view kTaurusII = "Taurus II";
// A wrong ship in both q 32 and q 67, in slots 3 and 1. The right slots there are 2 and 3, so
// exchanging the two positions would break both.
constexpr std::string_view kTheAntares = "The Antares";
// Right in q 32 from slot 2, wrong in q 67. It is close in spelling to "The Columbus", the shuttle
// that answers q 100, and the two must stay distinct.
constexpr std::string_view kTheColumbia = "The Columbia";
// Right in q 85 from slot 4. It is also a wrong choice in q 56, where the similar "The Caretaker"
// in slot 3 is the answer.
constexpr std::string_view kTheKeeper = "The Keeper";
// A wrong ship in slot 1 of q 32 and slot 2 of q 67; one slot later in either entry, it would
// count as the answer.
constexpr std::string_view kTheValiant = "The Valiant";
// First choice in each true-or-false entry, hence the answer for q 2, 11, 18, 23, 24 and 25. The
// two slots after the pair are empty, so such a question cannot go beyond q 50, where slot 3 or 4
// would be the right one.
constexpr std::string_view kTrue = "True";
// Fills the first question line of ten entries, with the statement to judge on the second. The
// yes-or-no entry, q 3, has the same two-choice shape but its own lead-in.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Wrong in slot 1 of q 79 and right in slot 4 of q 80, the very next entry; the other surnames in
// q 80 are plain literals.
constexpr std::string_view kTyler = "Tyler";
// Slot 3 in all four uses, q 21, 28, 29 and 42, and wrong each time because slot 1 or 2 counts
// there. The same slot would make it right from q 51 to q 75.
constexpr std::string_view kVina = "Vina";
// A wrong choice in q 33 and q 95. The "Romulus and Vulcan" choice in q 46 is a literal of its
// own.
constexpr std::string_view kVulcan = "Vulcan";
// A wrong choice in q 76 and q 77 only. Choices that pair the title with a name, as in q 21 and q
// 58, are written out in full.
constexpr std::string_view kYeoman = "Yeoman";
}  // namespace

// Entry i is question i: slot 1 holds the right answer for q 1-25,
// slot 2 for q 26-50, slot 3 for q 51-75, slot 4 for q 76-100.
// clang-format off
const BankTable Bank = {StoreOrder::NumberOrder, {{
    // q 1
    {"Balok's huge flagship is called the _",
     "",
     {"Fesarius", "Tantalus", "Galileo", "Astral Queen"},
     "It dwarfs the Enterprise many times over"},
    // q 2
    {kTrueOrFalse,
     "The fearsome face Balok shows on the viewscreen is a dummy.",
     {kTrue, kFalse, "", ""},
     "Balok uses it to frighten those who stray into his space"},
    // q 3
    {"Yes or no:",
     "Does Spock take Captain Pike to Talos IV against Starfleet orders",
     {"Yes", "No", "", ""},
     "He risks the death penalty to do it"},
    // q 4
    {"On which planet is the penal colony run",
     "by Dr. Tristan Adams",
     {kTantalusV, kTalosIV, kTarsusIV, kTaurusII},
     "Kirk and Dr. Noel beam down to inspect it"},
    // q 5
    {"What device does Dr. Adams use to empty",
     "and reshape men's minds",
     {"The neural neutralizer", "The mind probe", "The memory beam", "The thought screen"},
     "In the end Adams is left alone in its beam, and dies"},
    // q 6
    {"Which escaped patient hides aboard the",
     "Enterprise in a cargo container",
     {"Dr. Simon van Gelder", "Dr. Tristan Adams", "Dr. Thomas Leighton", kLieutenantStiles},
     "He had worked at the colony alongside Adams"},
    // q 7
    {"Who reaches into the escaped patient's tortured mind",
     "with a Vulcan mind meld",
     {kSpock, kDrMcCoy, kDrHelenNoel, kCaptainKirk},
     "It reveals the truth about Adams's machine"},
    // q 8
    {"Kirk first met Dr. Helen Noel at _",
     "",
     {"a Christmas party", "the Academy", "a wedding", "a court martial"},
     "She joins him to inspect the colony"},
    // q 9
    {"How does Dr. Noel cut the power at the penal colony",
     "",
     {"By crawling through a duct", "With a phaser blast", "With a mind meld", "By bribing a guard"},
     "With the force field down, Spock's party can beam down"},
    // q 10
    {"What imaginary substance does Kirk say will",
     "destroy any ship that attacks his own",
     {"Corbomite", "Dilithium", "Antimatter", "Tranya"},
     "Balok, it turns out, was bluffing too"},
    // q 11
    {kTrueOrFalse,
     "The Romulans in \"Balance of Terror\" look much like Vulcans.",
     {kTrue, kFalse, "", ""},
     "Spock thinks they may be an offshoot of his own race"},
    // q 12
    {"In \"The Galileo Seven\", how does Spock at last draw the Enterprise's notice?",
     "",
     {"He ignites the shuttle's fuel as a flare", "He fires every phaser at once", "He sends a coded radio call", "He lights a huge bonfire"},
     "The flare is seen just as the Enterprise must leave"},
    // q 13
    {"Which organization does Balok claim to speak for",
     "",
     {"The First Federation", "The Romulan Empire", "The Talosian Council", "The Klingon Empire"},
     "He warns that the Enterprise has trespassed on its space"},
    // q 14
    {"Balok gives the crew _ before he will destroy the ship",
     "",
     {"ten minutes", "one hour", "thirty seconds", "one day"},
     "Kirk uses the time to dream up his bluff"},
    // q 15
    {"The real Balok offers his guests a drink called _",
     "",
     {"tranya", "nectar", "mead", "grog"},
     "His hospitality is as warm as his threats were chilling"},
    // q 16
    {"Where is Captain Pike recovering when Spock kidnaps him",
     "",
     {kStarbase11, kTalosIV, kTantalusV, "Earth"},
     "Spock smuggles him aboard and then takes the ship himself"},
    // q 17
    {"How does the crippled Pike answer questions",
     "",
     {"One beep for yes, two for no", "By blinking his eyes", "Through a voice box", "By writing notes"},
     "A light on his chair flashes with each beep"},
    // q 18
    {kTrueOrFalse,
     "The Talosians live in caverns beneath their planet's surface.",
     {kTrue, kFalse, "", ""},
     "A war long ago left its surface nearly lifeless"},
    // q 19
    {"Contact with Talos IV is forbidden by",
     "General Order _",
     {"7", "1", "12", "24"},
     "It is the only death penalty still on the books"},
    // q 20
    {"Which yeoman flies on the shuttle Galileo's last mission",
     "",
     {"Mears", "Lansing", "Thomas", "Barrows"},
     "She is among those who live to be rescued"},
    // q 21
    {"Pike's first officer is a woman known only as _",
     "",
     {kNumberOne, "Yeoman Colt", kVina, kTheKeeper},
     "She sets her weapon to overload rather than be bred by the Talosians"},
    // q 22
    {"What power makes the Talosians so dangerous",
     "",
     {"Creating illusions", "Turning invisible", "Seeing the future", "Changing shape"},
     "Their minds can make a captive see anything"},
    // q 23
    {kTrueOrFalse,
     "The Commodore Mendez aboard the Enterprise is a Talosian illusion.",
     {kTrue, kFalse, "", ""},
     "The real Mendez never left his starbase"},
    // q 24
    {kTrueOrFalse,
     "The Romulan ship in \"Balance of Terror\" can make itself invisible.",
     {kTrue, kFalse, "", ""},
     "Kirk must hunt an enemy he cannot see"},
    // q 25
    {kTrueOrFalse,
     "The shore leave planet brings to life whatever the crew imagine.",
     {kTrue, kFalse, "", ""},
     "It reads their thoughts and builds what it finds there"},
    // q 26
    {"What blocks the Enterprise's path at the",
     "start of \"The Corbomite Maneuver\"",
     {"A wall of energy", "A rotating cube", "A Romulan ship", "A comet"},
     "Kirk destroys it when it gives off deadly radiation"},
    // q 27
    {"Complete Kirk's words to Spock:",
     "'Not chess, Mr. Spock...'*",
     {"Checkers", "Poker", "Go", "Bridge"},
     "Spock had likened their plight to a lost game of chess"},
    // q 28
    {"Adams's machine is used to make Kirk believe",
     "he loves whom",
     {kLethe, kDrHelenNoel, kVina, kLenoreKaridian},
     "The idea is planted while Kirk lies helpless in the chair"},
    // q 29
    {"Which former patient of the colony",
     "now works there as a therapist",
     {kDrHelenNoel, kLethe, kVina, "Andrea"},
     "Her name recalls a river of forgetfulness"},
    // q 30
    {"Pike was crippled by exposure to _",
     "",
     {"gamma rays", "delta rays", "theta radiation", "cosmic rays"},
     "He was saving cadets aboard a training ship"},
    // q 31
    {"How long had Vina lived among the Talosians",
     "when Pike's ship arrived",
     {"Two years", "Eighteen years", "Forty years", "Six months"},
     "The Talosians had kept her as a specimen all that time"},
    // q 32
    {"What was the name of the survey ship",
     "that crashed on Talos IV",
     {kTheValiant, kTheColumbia, kTheAntares, "The Galileo"},
     "Its other survivors, as Pike meets them, are only illusions"},
    // q 33
    {"In one illusion, Vina appears as a green-skinned",
     "slave girl from where",
     {kRigelVII, kOrion, kVulcan, kTalosIV},
     "Pike resists even this temptation"},
    // q 34
    {"Pike's Talosian picnic takes place near his",
     "home town of _",
     {"Tucson", "Mojave", "Cheyenne", "Santa Fe"},
     "The Talosians even conjure up his horse"},
    // q 35
    {"What does Spock show the court martial",
     "in his defense",
     {"Pike's old log tapes", "Images sent from Talos IV", "Vina's sworn statement", "Sealed Starfleet files"},
     "No ship's recorder could have caught such detail"},
    // q 36
    {"Who tells Pike that a man will tell his",
     "bartender things he won't tell his doctor",
     {kNumberOne, kDrBoyce, kSpock, kTheKeeper},
     "He says it while mixing Pike a martini"},
    // q 37
    {kTrueOrFalse,
     "Kirk's ship destroys Balok's huge flagship in the end.",
     {kTrue, kFalse, "", ""},
     "The Enterprise never even fires on it"},
    // q 38
    {"Which actor is suspected of being",
     "Kodos the Executioner",
     {"Thomas Leighton", "Anton Karidian", "Tristan Adams", "Simon van Gelder"},
     "He leads a traveling troupe, the Karidian Players"},
    // q 39
    {"Kodos had about _ Tarsus IV colonists put to death",
     "",
     {"400", "4,000", "40,000", "8,000"},
     "That was about half of the colony"},
    // q 40
    {"Which crewman, another witness from Tarsus IV,",
     "is poisoned in engineering",
     {kLieutenantStiles, kKevinRiley, kLieutenantBailey, kRobertTomlinson},
     "He survives, though the poison was meant to kill"},
    // q 41
    {kTrueOrFalse,
     "Kirk never saw Kodos's face on Tarsus IV.",
     {kTrue, kFalse, "", ""},
     "He was one of the few left who could identify him"},
    // q 42
    {"Who is the daughter secretly killing",
     "the witnesses who saw Kodos",
     {kDrHelenNoel, kLenoreKaridian, kVina, "Angela Martine"},
     "She would do anything to shield her father's past"},
    // q 43
    {kTrueOrFalse,
     "In \"Balance of Terror\", the Romulans fire photon torpedoes.",
     {kTrue, kFalse, "", ""},
     "Their weapon is a deadly bolt of plasma"},
    // q 44
    {"Which play is being staged aboard",
     "when the killer is exposed",
     {"Macbeth", "Hamlet", "King Lear", "Othello"},
     "The troupe keeps to the classics: Macbeth, Hamlet, etc."},
    // q 45
    {"Which border zone do the Romulans cross",
     "to attack Earth's outposts",
     {"The Galactic Barrier", "The Neutral Zone", "The Outer Rim", "The Demilitarized Belt"},
     "It was set by treaty after the war a century ago"},
    // q 46
    {"What are the Romulans' twin home worlds called",
     "",
     {"Romulus and Vulcan", "Romulus and Remus", "Rigel and Regulus", "Castor and Pollux"},
     "Their names recall the twin founders of ancient Rome"},
    // q 47
    {"In the Romulan war a century ago, the two sides",
     "fought without ever _",
     {"firing a weapon", "seeing each other", "using starships", "losing a ship"},
     "They fought with primitive atomic weapons in primitive ships"},
    // q 48
    {kTrueOrFalse,
     "The shuttle Galileo returns safely to its hangar.",
     {kTrue, kFalse, "", ""},
     "It burns up as its orbit decays"},
    // q 49
    {"Which officer distrusts Spock because",
     "his family fought the Romulans",
     {kLieutenantBailey, kLieutenantStiles, kKevinRiley, kRobertTomlinson},
     "Spock later saves his life"},
    // q 50
    {"Besides Kirk and Commodore Mendez, who sits",
     "on the board at Spock's court martial",
     {kDrMcCoy, kChristopherPike, "Commodore Stone", "Mr. Scott"},
     "A court martial needs three command officers"},
    // q 51
    {"What creature does McCoy first see",
     "on the shore leave planet",
     {kATiger, "A unicorn", "A white rabbit", "A white horse"},
     "A little girl, Alice, follows close behind"},
    // q 52
    {"Which of Kirk's old Academy tormentors",
     "turns up on the planet",
     {"Mitchell", "Kelso", "Finnegan", "Stiles"},
     "This time Kirk beats him in a fight"},
    // q 53
    {"Which old flame of Kirk's appears on the shore leave planet",
     "",
     {"Helen", "Lenore", "Ruth", "Janet"},
     "She looks as young as when he knew her"},
    // q 54
    {"What seemingly kills McCoy on the planet",
     "",
     {"A samurai", kATiger, "A knight with a lance", "A fighter plane"},
     "Spock finds that the knight was only a manufactured copy"},
    // q 55
    {"What old-fashioned weapon does Sulu find and try out",
     "",
     {"A musket", "A longbow", "A police revolver", "A crossbow"},
     "Like everything there, it springs from a crewman's thoughts"},
    // q 56
    {"Who runs the shore leave planet",
     "",
     {kTheKeeper, "The Magistrate", "The Caretaker", "The Guardian"},
     "He explains it was all built for play"},
    // q 57
    {"Complete the quote from \"Shore Leave\":",
     "'The more complex the mind, the greater the need for...'*",
     {"the comfort of home", "the peace of sleep", "the simplicity of play", "the order of work"},
     "The planet was made for exactly that purpose"},
    // q 58
    {"Which yeoman is attacked by Don Juan on the planet",
     "",
     {"Yeoman Janice Rand", "Yeoman Mears", "Yeoman Tonia Barrows", "Yeoman Martha Landon"},
     "McCoy stays close by her side afterwards"},
    // q 59
    {"Which young navigator, a prot\x82g\x82 of Kirk's,",
     "cracks under Balok's threats",
     {kLieutenantStiles, kKevinRiley, kLieutenantBailey, "Lieutenant Sulu"},
     "Kirk later sends him to Balok as an envoy"},
    // q 60
    {"The Galileo is dragged off course by _",
     "",
     {"Psi 2000", "Omicron Delta", "Murasaki 312", kTantalusV},
     "Its effects blind the ship's sensors"},
    // q 61
    {"On which planet is the Galileo stranded",
     "",
     {kMakusIII, "Thasus", kTaurusII, kRigelXII},
     "Huge, hairy creatures roam its surface"},
    // q 62
    {"Where is the Enterprise due to deliver",
     "urgent medical supplies",
     {kStarbase11, kRigelXII, kMakusIII, "Exo III"},
     "The supplies are to go on to the plague-struck New Paris colonies"},
    // q 63
    {"Who is the impatient High Commissioner",
     "aboard the Enterprise",
     {"Mendez", "Adams", "Ferris", "Leighton"},
     "He presses Kirk to give up the search and leave on time"},
    // q 64
    {"Scotty refuels the Galileo with power",
     "drawn from the crew's _",
     {"communicators", "tricorders", "phasers", "life-support packs"},
     "It leaves them little to fight the creatures with"},
    // q 65
    {"Which two of the Galileo's crew are killed",
     "by the giant creatures",
     {"Boma and Mears", "Stiles and Tomlinson", "Latimer and Gaetano", "Bailey and Riley"},
     "Latimer is struck down by a giant spear"},
    // q 66
    {"Where are the Karidian Players performing",
     "when Kirk first sees them",
     {kTarsusIV, kStarbase11, "Planet Q", "Rigel II"},
     "Dr. Leighton had called Kirk there on a false pretext"},
    // q 67
    {"Which ship does Kirk hold back, so that the",
     "players must travel on the Enterprise",
     {kTheAntares, kTheValiant, "The Astral Queen", kTheColumbia},
     "Kirk wants a closer look at Karidian"},
    // q 68
    {"What is Angela Martine to Robert Tomlinson",
     "as the Romulans strike",
     {"His sister", "His commanding officer", "His fianc\x82" "e", "His ex-wife"},
     "Kirk was about to marry them in the ship's chapel"},
    // q 69
    {"What does Spock do that nearly gives away",
     "the ship's position",
     {"Sneezes", "Drops a phaser", "Bumps a console", "Opens a channel"},
     "The ship was running silent at the time"},
    // q 70
    {"Complete the Romulan commander's farewell:",
     "'In a different reality, I could have called you _'",
     {"brother", "captain", "friend", "master"},
     "He then destroys his own ship"},
    // q 71
    {"Which color tunic do the science",
     "and medical officers wear",
     {kGold, kRed, kBlue, "Black"},
     "Spock, McCoy and Nurse Chapel all wear it"},
    // q 72
    {"What braid does Kirk wear on his sleeves",
     "",
     {"Three full stripes", "One single stripe", "Two stripes with a broken one between", "Four broken stripes"},
     "It marks his rank of captain"},
    // q 73
    {"Which color tunic do the command",
     "and helm officers wear",
     {kBlue, kRed, kGold, "White"},
     "Kirk and Sulu wear it on duty"},
    // q 74
    {"Pike holds the rank of _ when Spock takes him",
     "",
     {kCommodore, "Admiral", "Fleet Captain", kCommander},
     "His rank on the Enterprise had been captain"},
    // q 75
    {"Which rank is higher than captain",
     "",
     {kCommander, kLieutenantCommander, kCommodore, kEnsign},
     "A commodore often commands a starbase"},
    // q 76
    {"Uhura holds the rank of _",
     "",
     {kEnsign, kCommander, kYeoman, kLieutenant},
     "From her bridge station, she handles every call the ship makes and receives."},
    // q 77
    {"What rank does Pavel Chekov hold",
     "",
     {kLieutenant, kYeoman, kCommander, kEnsign},
     "He is among the youngest officers on the bridge"},
    // q 78
    {"Yeoman J. M. Colt served under which captain",
     "",
     {kCaptainKirk, "Commodore Mendez", "Captain Ramart", kChristopherPike},
     "The Talosians offer her to Pike as a possible mate"},
    // q 79
    {"In the old footage from Talos IV, name the",
     "officer who cries out, 'The women!'*",
     {kTyler, kDrBoyce, kChristopherPike, kSpock},
     "He was Pike's science officer back then"},
    // q 80
    {"Who was navigator aboard Pike's Enterprise",
     "",
     {"Bailey", "Colt", "Boyce", kTyler},
     "He joins Pike's landing party on Talos IV"},
    // q 81
    {"Why do the Talosians let Pike's crew go",
     "",
     {"Spock threatens them", "Starfleet sends ships", "Vina begs them to", "Humans hate captivity too much"},
     "They judge humans too violent to serve them"},
    // q 82
    {"How does Vina truly look, once the Talosians",
     "drop their illusion",
     {"Green-skinned", "Like a Talosian", "Like a small child", "Scarred by the crash"},
     "They had rebuilt her without knowing how a human looks"},
    // q 83
    {"Where does Pike choose to spend",
     "the rest of his life",
     {"At Starbase 11", "On Earth", "Aboard the Enterprise", "On Talos IV"},
     "There he can live free of his crippled body"},
    // q 84
    {"The Tarsus IV famine began when _ destroyed the food supply",
     "",
     {"a drought", "a flood", "a meteor storm", "a fungus"},
     "Kodos chose who would live and who would die"},
    // q 85
    {"Name the Talosian leader who keeps",
     "watch over the captive Pike*",
     {"The Elder", "The Speaker", "The Master", kTheKeeper},
     "The Talosians speak mind to mind, without moving their lips"},
    // q 86
    {"How does Karidian's daughter first try",
     "to kill Kirk",
     {"With poisoned wine", "With a knife", "With a bomb", "By overloading a phaser"},
     "She hopes to silence him as she tried to silence the others"},
    // q 87
    {"What happens to Karidian at the end",
     "",
     {"He is jailed", "He escapes", "He takes his own life", "Lenore's shot meant for Kirk kills him"},
     "Lenore's mind breaks afterwards"},
    // q 88
    {"Who commands the shuttle Galileo on its",
     "ill-fated mission",
     {"Mr. Scott", kDrMcCoy, "Lieutenant Boma", "Mr. Spock"},
     "His cool logic angers the rest of the party"},
    // q 89
    {"Name the commander of Outpost 4, killed on",
     "screen as the Romulans strike*",
     {"Commander Ferris", "Commander Leighton", "Commander Tomlinson", "Commander Hansen"},
     "His outpost is destroyed as the Enterprise watches"},
    // q 90
    {"Where do the showgirls who return with McCoy",
     "come from",
     {"A dance hall on Orion", "A club at Starbase 11", "A saloon in Mojave", "A cabaret on Rigel II"},
     "He comes back from 'death' with one on each arm"},
    // q 91
    {"Which big cat prowls the shore leave planet",
     "",
     {"A lion", "A leopard", "A panther", kATiger},
     "It is one of many dangers born of stray thoughts"},
    // q 92
    {"What badge do Enterprise officers wear",
     "on their chests",
     {"A red cross", "A silver eagle", "A blue globe", "A gold arrowhead"},
     "A symbol inside it shows the wearer's division"},
    // q 93
    {"Which symbol inside Kirk's badge marks",
     "the command division",
     {"A spiral", "A cross", "A circle", "A star"},
     "Other divisions' badges bear other symbols"},
    // q 94
    {"What do most women of the crew wear on duty",
     "",
     {"Trousers and tunics", "Long robes", "Jumpsuits", "Short dresses"},
     "They come in the same division colors as the men's tunics"},
    // q 95
    {"Where did Pike's landing party fight a",
     "battle just before Talos IV",
     {kOrion, kVulcan, "Regulus", kRigelVII},
     "The Talosians later restage the fight as an illusion"},
    // q 96
    {"What is Montgomery Scott's rank",
     "",
     {kCommodore, kCaptain, kEnsign, kLieutenantCommander},
     "His braid: one full stripe and one broken"},
    // q 97
    {"What rank does Spock hold in later episodes",
     "",
     {kCaptain, kLieutenant, kEnsign, kCommander},
     "In early episodes he is a lieutenant commander"},
    // q 98
    {"What does Kirk do when Balok's small ship",
     "calls for help",
     {"Fires on it", "Ignores it", "Calls Starfleet", "Goes to its aid"},
     "It was the test Balok had set all along"},
    // q 99
    {"What does the real Balok look like",
     "",
     {"A giant reptile", "A cloud of gas", "A machine", "A small, childlike alien"},
     "He reveals himself once the Enterprise passes his test"},
    // q 100
    {"Which other shuttle does Kirk send down",
     "to search for the Galileo",
     {"The Copernicus", "The Kepler", "The Magellan", "The Columbus"},
     "Its search party finds no trace of Spock's crew"}
}}};
// clang-format on

}  // namespace quorble::volume2

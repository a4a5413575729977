/*
 * Supplies volume 1's hundred questions as one constant table, with a prompt of one or two lines,
 * four answer slots and a fact for each. A text that several fields carry is named once and the
 * fields use the name, so equal texts share one address; ShapeViolations compares the addresses
 * and reports a second copy. The order of the entries is data too, because a question's number
 * decides which slot holds the right answer. Moving an entry from q 25 to q 26, for example, means
 * reordering its answers as well.
 */
#include "volumes/volume1/volume.h"

namespace quorble::volume1 {

namespace {

// Texts that more than one field carries.
constexpr std::string_view kAlfa177 = "Alfa 177";
// Right answer to q 32, in slot 2, and a wrong choice in q 45. The fact of q 66 has the name
// inside a longer text, which is a string of its own.
constexpr std::string_view kAndrea = "Andrea";
// Right in slot 1 of q 12 and wrong in slot 2 of q 4, so a new wording here must suit both
// questions.
constexpr std::string_view kBones = "Bones";
// Right answer to q 42 and q 44, both from slot 2, and a wrong choice in q 23, 39, 80 and 98.
constexpr std::string_view kCaptainKirk = "Captain Kirk";
// A wrong choice in slot 1 of both q 26 and q 64. For q 26 the right slot is 2, and for q 64 it is
// 3.
constexpr std::string_view kCrewmanDarnell = "Crewman Darnell";
// Right in slot 3 of q 62 and wrong in slot 2 of q 97, where slot 4 is the right one.
constexpr std::string_view kDeflectorShields = "Deflector shields";
// Right answer to q 17, in slot 1. It is a wrong choice in q 3, 8, 31 and 57, and in the last two
// it also stands in slot 1.
constexpr std::string_view kDeltaVega = "Delta Vega";
// Wrong in both of its places, slot 4 of q 4 and slot 2 of q 12, since those questions have their
// right answer in slot 1.
constexpr std::string_view kDoc = "Doc";
// Fills slots of q 10, 40 and 85 and is right in none of them. Prompts and facts that say "Dr.
// Dehner" are separate texts.
constexpr std::string_view kDrElizabethDehner = "Dr. Elizabeth Dehner";
// The full form of the name, a wrong choice in q 38 and q 56. It differs from the short form
// below, so the two do not count as copies.
constexpr std::string_view kDrLeonardMcCoy = "Dr. Leonard McCoy";
// Right answer to q 39, from slot 2. In q 23, 30, 42, 44, 80 and 98 it is a wrong choice, so a new
// wording reaches seven questions.
constexpr std::string_view kDrMcCoy = "Dr. McCoy";
// Right in slot 3 of q 57, and a wrong choice in q 3, 15 and 17, whose right answers stand in slot
// 1.
constexpr std::string_view kExoIII = "Exo III";
// Must read exactly "False" in slot 2, or ShapeViolations would count q 28 and q 47 as other
// pairs. It is the right answer to both, as they lie in the slot 2 range.
constexpr std::string_view kFalse = "False";
// Right in slot 4 of q 76, and a wrong choice in slot 1 of q 41 and slot 3 of q 97.
constexpr std::string_view kImpulseDrive = "Impulse drive";
// Right answer to q 11, in slot 1, and the wrong choice in slot 4 of q 22.
constexpr std::string_view kJahn = "Jahn";
// A wrong choice in q 23, 59 and 88. The prompt of q 90 spells the name out inside a longer text
// and does not use this constant.
constexpr std::string_view kKevinRiley = "Kevin Riley";
// Wrong in all five of its places: q 26, 59, 64, 85 and 88. The prompt of q 51 has the name within
// its own string.
constexpr std::string_view kLeeKelso = "Lee Kelso";
// Right answer to q 30, in slot 2. The other six uses, q 34, 42, 56, 64, 80 and 85, are wrong
// choices.
constexpr std::string_view kLieutenantSulu = "Lieutenant Sulu";
// Right answer to q 34, in slot 2, and a wrong choice in q 10, 30, 40 and 77.
constexpr std::string_view kLieutenantUhura = "Lieutenant Uhura";
// Small first letter because it completes the "_" of q 16 and q 65. It is right in slot 3 of q 65,
// beside the wrong "dilithium", which is a different text.
constexpr std::string_view kLithium = "lithium";
// Right answer to q 3, in slot 1. In q 8 and q 31 it stands in slot 4 as a wrong choice.
constexpr std::string_view kM113 = "M-113";
// A wrong choice in slot 3 of both q 22 and q 32. Prompts that name her, such as q 33, hold longer
// strings of their own.
constexpr std::string_view kMiri = "Miri";
// Right in slot 3 of q 59 and wrong in slot 1 of q 56, where the right slot is also 3.
constexpr std::string_view kMontgomeryScott = "Montgomery Scott";
// A wrong choice in q 30, 44 and 98. Its wording differs from the full name above, so both
// constants are needed.
constexpr std::string_view kMrScott = "Mr. Scott";
// Right in slot 4 of q 80, 85 and 98. In q 34, 39, 42 and 44 it is wrong, although in q 42 it
// stands in slot 4 as well, because slot 2 is right there.
constexpr std::string_view kMrSpock = "Mr. Spock";
// Right answer to q 10, in slot 1. It is also in slot 1 of q 40, but wrong there, and it is a
// wrong choice in q 77.
constexpr std::string_view kNurseChristineChapel = "Nurse Christine Chapel";
// Small first letter, as it goes into the "_" of a sentence. It is wrong in both places, slot 3 of
// q 16 and slot 1 of q 35.
constexpr std::string_view kPlasma = "plasma";
// Right answer to q 7, in slot 1, and a wrong choice in q 8, 17 and 31.
constexpr std::string_view kPsi2000 = "Psi 2000";
// Right answer to q 31, in slot 2. It fills slot 4 of q 7 and q 33 as a wrong choice.
constexpr std::string_view kRigelXII = "Rigel XII";
// Right in slot 3 of q 73 and wrong in slot 1 of q 71. The "sickbay" of q 68 has a small first
// letter, so it is a different text and keeps its own literal.
constexpr std::string_view kSickbay = "Sickbay";
// Right in slot 1 of q 23 and slot 3 of q 56, and wrong in slot 2 of q 22. It is not a copy of
// "Mr. Spock", as only whole texts are compared.
constexpr std::string_view kSpock = "Spock";
// Right in slot 3 of q 64. It is wrong in q 26, though in slot 3 there too, and in q 88.
constexpr std::string_view kTechnicianFisher = "Technician Fisher";
// Right answer to q 15, in slot 1, and a wrong choice in slot 4 of q 57.
constexpr std::string_view kThasus = "Thasus";
// Changes places with the Valiant between two neighbouring questions: right in slot 1 of q 5,
// wrong in slot 2 of q 6.
constexpr std::string_view kTheAntares = "The Antares";
// Right in slot 3 of q 71 and wrong in slot 4 of q 73. Both questions lie in the range whose right
// slot is 3.
constexpr std::string_view kTheBrig = "The brig";
// A wrong choice in slot 3 of both q 5 and q 6, which have their right answer in slot 1.
constexpr std::string_view kTheColumbia = "The Columbia";
// A wrong choice in slot 2 of both q 71 and q 91.
constexpr std::string_view kTheHangarDeck = "The hangar deck";
// Right in slot 4 of q 91, and a wrong choice in slot 1 of q 73.
constexpr std::string_view kTheRecreationRoom = "The recreation room";
// Right in slot 4 of q 97 and wrong in slot 2 of q 61.
constexpr std::string_view kTheTractorBeam = "The tractor beam";
// Right in slot 3 of q 61. It takes slot 1 of q 72 and q 97 as a wrong choice.
constexpr std::string_view kTheTransporter = "The transporter";
// Right in slot 3 of q 72 and wrong in slot 1 of q 61, the reverse of the transporter in those two
// questions.
constexpr std::string_view kTheTurbolift = "The turbolift";
// Right in slot 1 of q 6 and wrong in slot 2 of q 5. The fact of q 6 begins with the same words
// but is a longer, separate text.
constexpr std::string_view kTheValiant = "The Valiant";
// Must read exactly "True" and stay in slot 1, ahead of "False", for ShapeViolations to count the
// pair. It is the wrong choice in q 28 and q 47.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kTrueOrFalse = "True or False:";
// A wrong choice in slot 1 of q 33 and q 43, whose right answers stand in slot 2. Longer texts
// that contain the word are strings of their own.
constexpr std::string_view kVulcan = "Vulcan";
// Right in slot 2 of q 41 and wrong in slot 1 of q 76, where the impulse drive is right; in q 41
// the two change roles.
constexpr std::string_view kWarpDrive = "Warp drive";
// Right in slot 2 of q 40 and slot 4 of q 77, and a wrong choice in q 10 and q 34. Facts that say
// "Yeoman Rand" hold a different text.
constexpr std::string_view kYeomanJaniceRand = "Yeoman Janice Rand";
}  // namespace

// Entry i is question i: slot 1 holds the right answer for q 1-25,
// slot 2 for q 26-50, slot 3 for q 51-75, slot 4 for q 76-100.
// clang-format off
const BankTable Bank = {StoreOrder::NumberOrder, {{
    // q 1
    {"What registry number is painted on the Enterprise's hull",
     "",
     {"NCC-1701", "NCC-1017", "NCC-1710", "NCC-7101"},
     "The ship's name on the hull carries the prefix U.S.S."},
    // q 2
    {"Yes or no:",
     "Does the false Nancy Crater look different to Kirk, to McCoy and to Darnell?",
     {"Yes", "No", "", ""},
     "To McCoy she looks as young as when he courted her"},
    // q 3
    {"On which planet do Professor Crater and his wife",
     "live among ancient ruins",
     {kM113, kExoIII, kDeltaVega, kAlfa177},
     "McCoy has come to give the Craters their routine medical check"},
    // q 4
    {"Nancy Crater's old pet name for Dr. McCoy is _",
     "",
     {"Plum", kBones, "Lenny", kDoc},
     "She and McCoy had been sweethearts years before"},
    // q 5
    {"Which ship brings young Charlie Evans to the Enterprise",
     "",
     {kTheAntares, kTheValiant, kTheColumbia, "The Astral Queen"},
     "Charlie later destroys it with his powers"},
    // q 6
    {"Which lost ship's recorder marker does the",
     "Enterprise find at the edge of the galaxy",
     {kTheValiant, kTheAntares, kTheColumbia, "The Farragut"},
     "The Valiant had been lost some two centuries earlier"},
    // q 7
    {"Which planet is breaking up when the",
     "Enterprise visits it in \"The Naked Time\"",
     {kPsi2000, "Omicron Ceti III", "Taurus II", kRigelXII},
     "The research team on its surface is found dead"},
    // q 8
    {"Which planet was the landing party surveying",
     "when the transporter split Kirk in two",
     {kAlfa177, kPsi2000, kDeltaVega, kM113},
     "Its nights turn deadly cold for the party left below"},
    // q 9
    {"Harry Mudd's full name is _ Fenton Mudd",
     "",
     {"Harcourt", "Harold", "Harrison", "Harvey"},
     "When first rescued, he calls himself Leo Walsh"},
    // q 10
    {"Before he vanished, Dr. Roger Korby was engaged to _",
     "",
     {kNurseChristineChapel, kYeomanJaniceRand, kDrElizabethDehner, kLieutenantUhura},
     "She gave up a career in research to search for him"},
    // q 11
    {"Who leads the gang of children on Miri's planet",
     "",
     {kJahn, "Jimmy", "Eddie", "Tommy"},
     "He turns the other children against Kirk's party"},
    // q 12
    {"What nickname does Kirk use for Dr. McCoy",
     "",
     {kBones, kDoc, "Mac", "Sawbones"},
     "McCoy, in turn, often calls the captain Jim"},
    // q 13
    {"About how many crew does the Enterprise carry",
     "",
     {"About 430", "About 43", "About 1,000", "About 200"},
     "Men and women serve side by side in the crew"},
    // q 14
    {"In \"The Naked Time\", the strange illness",
     "passes from one crewman to the next by _",
     {"touch", "breathing", "the food supply", "the air vents"},
     "Joe Tormolen brings it aboard after taking off a glove"},
    // q 15
    {"Charlie Evans was the only survivor of a crash on which planet",
     "",
     {kThasus, "Talos IV", "Tantalus V", kExoIII},
     "Its bodiless people gave him powers so he could survive"},
    // q 16
    {"The ship's warp engines draw their power",
     "from matter and _",
     {"antimatter", "dark matter", kPlasma, kLithium},
     "Matter and antimatter destroy each other, setting free huge energy"},
    // q 17
    {"Where does Kirk plan to maroon Gary Mitchell",
     "",
     {kDeltaVega, kAlfa177, kPsi2000, kExoIII},
     "It holds an automated lithium cracking station"},
    // q 18
    {"What does the creature in \"The Man Trap\" crave from its victims",
     "",
     {"Salt", "Blood", "Iron", "Sugar"},
     "It drains every trace of it from a victim's body"},
    // q 19
    {"Which drink does Kirk's savage double demand from Dr. McCoy",
     "",
     {"Saurian brandy", "Scotch whisky", "Tranya", "Champagne"},
     "The savage Kirk takes whatever he wants by force"},
    // q 20
    {"What makes Mudd's women so beautiful",
     "",
     {"The Venus drug", "The Eden serum", "The Siren elixir", "Rigel spice"},
     "Without it, their looks soon fade"},
    // q 21
    {"What is the giant android who serves Dr. Korby called",
     "",
     {"Ruk", "Norman", "Balok", "Kodos"},
     "He was built by the Old Ones who once ruled the planet"},
    // q 22
    {"Whom does McCoy inject with his untested vaccine on Miri's world",
     "",
     {"Himself", kSpock, kMiri, kJahn},
     "He collapses, but the vaccine works"},
    // q 23
    {"Whom does Nurse Chapel confess she loves",
     "while in the grip of the infection",
     {kSpock, kCaptainKirk, kDrMcCoy, kKevinRiley},
     "Spock soon catches the infection himself"},
    // q 24
    {"What game does Kirk often play against Spock",
     "",
     {"Three-dimensional chess", "Poker", "Backgammon", "Go"},
     "They are playing it at the start of \"Where No Man Has Gone Before\""},
    // q 25
    {"Which holiday is the crew's dinner meant to mark in \"Charlie X\"",
     "",
     {"Thanksgiving", "Christmas", "New Year's Day", "Midsummer"},
     "Charlie turns the meat loaf into real roast turkeys"},
    // q 26
    {"Which crewman does the creature kill and then",
     "impersonate to get aboard the Enterprise",
     {kCrewmanDarnell, "Crewman Green", kTechnicianFisher, kLeeKelso},
     "In his shape it beams up with the landing party"},
    // q 27
    {"As his powers grow, Gary Mitchell's eyes glow _",
     "",
     {"red", "silver", "green", "gold"},
     "Dr. Dehner's eyes change the same way later"},
    // q 28
    {kTrueOrFalse,
     "Spock is untouched by the infection in \"The Naked Time\".",
     {kTrue, kFalse, "", ""},
     "He breaks down, recalling he never told his mother he loved her"},
    // q 29
    {"What does Charlie do to Uhura as she sings",
     "a teasing song about him",
     {"Turns her to stone", "Takes away her voice", "Makes her vanish", "Ages her"},
     "Spock had been accompanying her on a Vulcan instrument"},
    // q 30
    {"Which officer is left stranded with the landing party",
     "on the freezing planet in \"The Enemy Within\"",
     {kMrScott, kLieutenantSulu, kDrMcCoy, kLieutenantUhura},
     "Sulu's party waits there in bitter cold till the transporter is safe to use."},
    // q 31
    {"On which planet do lonely miners bargain for Mudd's women",
     "",
     {kDeltaVega, kRigelXII, kPsi2000, kM113},
     "Ben Childress leads the miners there"},
    // q 32
    {"Who is Korby's beautiful android companion",
     "",
     {"Eve", kAndrea, kMiri, "Ruth"},
     "Korby built her with the Old Ones' machines"},
    // q 33
    {"Miri's planet is an almost exact double of _",
     "",
     {kVulcan, "Earth", "Mars", kRigelXII},
     "Even the shapes of its continents match"},
    // q 34
    {"Which officer usually sits at the",
     "communications station",
     {kLieutenantSulu, kLieutenantUhura, kMrSpock, kYeomanJaniceRand},
     "Off duty, she likes to sing for the crew"},
    // q 35
    {"Besides its phasers, the Enterprise fires _ torpedoes",
     "",
     {kPlasma, "photon", "proton", "neutron"},
     "Phasers are its main beam weapon"},
    // q 36
    {"In \"The Naked Time\", what does an infected Kirk say",
     "leaves him no life of his own",
     {"His age", "His ship", "Starfleet rules", "His brother"},
     "He grumbles that he has no beach to walk on"},
    // q 37
    {"Uhura's usual report to Kirk:",
     "'Hailing frequencies _, sir'",
     {"ready", "open", "clear", "secured"},
     "Through them she calls other ships and planets"},
    // q 38
    {"Who was the ship's doctor on the voyage",
     "to the galaxy's edge",
     {kDrLeonardMcCoy, "Dr. Mark Piper", "Dr. Boyce", "Dr. Roger Korby"},
     "Dr. McCoy had not yet joined the ship"},
    // q 39
    {"Who at last fires on the creature wearing Nancy Crater's face",
     "",
     {kCaptainKirk, kDrMcCoy, kMrSpock, "Professor Crater"},
     "He holds back until it attacks Kirk before his eyes"},
    // q 40
    {"Whom does Kirk's savage double attack in her quarters",
     "",
     {kNurseChristineChapel, kYeomanJaniceRand, kLieutenantUhura, kDrElizabethDehner},
     "She scratches his face, leaving tell-tale marks"},
    // q 41
    {"Which drive lets the Enterprise travel",
     "faster than light",
     {kImpulseDrive, kWarpDrive, "Ion drive", "Photon drive"},
     "Its speeds are given as warp factors"},
    // q 42
    {"Which officer tries to act as a father to Charlie Evans",
     "",
     {kDrMcCoy, kCaptainKirk, kLieutenantSulu, kMrSpock},
     "Kirk has a man-to-man talk with him about women"},
    // q 43
    {"Kirk's android copy tells Spock he is sick of",
     "Spock's '_ interference'",
     {kVulcan, "half-breed", "endless", "logical"},
     "Kirk had planted the words so Spock would spot the fake"},
    // q 44
    {"Which member of the landing party does",
     "Miri fall for",
     {kMrSpock, kCaptainKirk, kDrMcCoy, kMrScott},
     "Jealous of Yeoman Rand, she helps the children seize her"},
    // q 45
    {"Which of Mudd's women stays with",
     "the miner Ben Childress",
     {"Magda Kovas", "Eve McHuron", "Ruth Bonaventure", kAndrea},
     "She learns that her beauty needs no drug"},
    // q 46
    {"Where on the bridge does Spock usually work",
     "",
     {"The helm", "The science station", "The engineering station", "The navigation console"},
     "He peers into its hooded viewer"},
    // q 47
    {kTrueOrFalse,
     "Harry Mudd's ship survives the chase through the asteroid belt.",
     {kTrue, kFalse, "", ""},
     "The Enterprise beams Mudd and the women off just in time"},
    // q 48
    {"Complete Mitchell's memory of Kirk at the Academy:",
     "'A stack of _ with legs'",
     {"rules", "books", "orders", "bones"},
     "He also recalls that in Kirk's class you 'think or sink'"},
    // q 49
    {"What is the first name of Kirk's brother,",
     "whom Kirk calls Sam",
     {"Peter", "George", "Robert", "Thomas"},
     "His full name is George Samuel Kirk"},
    // q 50
    {"What does the infection in \"The Naked Time\"",
     "strip away",
     {"Memory", "Inhibitions", "", ""},
     "Its victims behave as if they were drunk"},
    // q 51
    {"How does Gary Mitchell kill Lee Kelso at the station",
     "",
     {"With a rockslide", "With a phaser blast", "Strangles him with a cable", "With a fall from a cliff"},
     "Kelso had been at work on the ship's damaged engines"},
    // q 52
    {"What happens to the crewman who laughs at Charlie in the gym",
     "",
     {"He turns to stone", "He loses his voice", "He vanishes", "He grows old"},
     "Kirk had been coaching Charlie in the gym"},
    // q 53
    {"Sulu runs wild through the corridors waving a _",
     "",
     {"phaser rifle", "samurai sword", "fencing foil", "bullwhip"},
     "He has stripped to the waist for the part"},
    // q 54
    {"Sulu cries, 'I'll protect you, fair maiden!'",
     "What is Uhura's reply",
     {"My hero", "Put that down", "Sorry, neither", "Go away, Sulu"},
     "The infection has turned Sulu into a swashbuckler"},
    // q 55
    {"Which animal does the faulty transporter",
     "also split in two",
     {"A horse", "A bird", "A dog-like animal", "A wild cat"},
     "Rejoined, it dies, yet Kirk risks the same process"},
    // q 56
    {"Who is the first officer of the Enterprise",
     "",
     {kMontgomeryScott, kDrLeonardMcCoy, kSpock, kLieutenantSulu},
     "He is also the ship's science officer"},
    // q 57
    {"On which planet does Dr. Korby build his androids",
     "",
     {kDeltaVega, kAlfa177, kExoIII, kThasus},
     "Korby's expedition had been missing for years"},
    // q 58
    {"What happens to the onlies when they grow up",
     "",
     {"They turn to stone", "They vanish", "They sicken and die", "They live forever"},
     "A failed experiment to prolong life caused it"},
    // q 59
    {"Who is the chief engineer of the Enterprise",
     "",
     {kKevinRiley, kLeeKelso, kMontgomeryScott, "Gary Mitchell"},
     "The crew call him Scotty"},
    // q 60
    {"Kirk takes his orders from _ Command",
     "",
     {"Fleet", "Star", "Starfleet", "Galactic"},
     "Messages reach it by subspace radio"},
    // q 61
    {"What device beams people between the ship and a planet",
     "",
     {kTheTurbolift, kTheTractorBeam, kTheTransporter, "The shuttlecraft"},
     "It turns them into energy and back again"},
    // q 62
    {"What protects the Enterprise from enemy fire",
     "",
     {"Armor plating", "A cloaking device", kDeflectorShields, "Escort ships"},
     "Kirk has them raised when trouble looms"},
    // q 63
    {"What is Professor Robert Crater's field",
     "",
     {"Exobiology", "Geology", "Archaeology", "Astrophysics"},
     "He studies the ruins of the planet's dead civilization"},
    // q 64
    {"Whose uniform carried the ore that",
     "caused the transporter fault",
     {kCrewmanDarnell, kLieutenantSulu, kTechnicianFisher, kLeeKelso},
     "He had hurt himself in a fall on the planet"},
    // q 65
    {"Chasing Mudd's ship burns out the",
     "Enterprise's _ crystals",
     {"dilithium", "radium", kLithium, "quartz"},
     "Later voyages speak of dilithium crystals instead"},
    // q 66
    {"Which of Korby's companions turns out to",
     "be an android as well",
     {"Dr. Piper", "Dr. Adams", "Dr. Brown", "Dr. Crater"},
     "Like Andrea, he is one of Korby's machines"},
    // q 67
    {"Rand tells Kirk she used to try to",
     "get him to look at her _",
     {"eyes", "reports", "legs", "hair"},
     "She says it in tears, afraid of the disease"},
    // q 68
    {"The console before the captain's chair",
     "holds the helm and _",
     {"communications", "engineering", "navigation", "sickbay"},
     "The helmsman and the navigator sit there side by side"},
    // q 69
    {"Janice Rand serves as the captain's personal _",
     "",
     {"nurse", "navigator", "yeoman", "bodyguard"},
     "She brings him meals, coffee and reports to sign"},
    // q 70
    {"What happens when the Enterprise's engines",
     "are restarted cold in \"The Naked Time\"",
     {"It explodes", "It leaves the galaxy", "It goes back in time", "It splits in two"},
     "The ship goes back about three days"},
    // q 71
    {"Where are prisoners held aboard the Enterprise",
     "",
     {kSickbay, kTheHangarDeck, kTheBrig, "The cargo hold"},
     "A force field serves as its door"},
    // q 72
    {"What carries the crew from deck to deck",
     "",
     {kTheTransporter, "A grav shaft", kTheTurbolift, "A ladder"},
     "Kirk grips its handle and names his destination"},
    // q 73
    {"Where does Dr. McCoy treat the sick and injured",
     "",
     {kTheRecreationRoom, "Engineering", kSickbay, kTheBrig},
     "The ship's hospital holds wards, an office and a laboratory"},
    // q 74
    {"How does Kirk at last kill Gary Mitchell",
     "",
     {"With a knife", "He blows up the station", "He buries him in a rockslide", "He maroons him on the planet"},
     "Dr. Dehner's last stand leaves Mitchell weak enough to fall"},
    // q 75
    {"Where on the ship is the bridge",
     "",
     {"Inside a warp engine pod", "Deep in the engineering hull", "Atop the saucer section", "Beneath the saucer"},
     "Turbolifts link it with the rest of the ship"},
    // q 76
    {"What drives the ship at speeds below light",
     "",
     {kWarpDrive, "Fusion rockets", "Solar sails", kImpulseDrive},
     "Kirk uses it for short hops within a star system"},
    // q 77
    {"With whom is Charlie Evans infatuated",
     "",
     {kLieutenantUhura, kNurseChristineChapel, "Yeoman Tonia Barrows", kYeomanJaniceRand},
     "He makes her vanish when she turns him away"},
    // q 78
    {"How old is Charlie Evans",
     "",
     {"Fourteen", "Twenty", "Twelve", "Seventeen"},
     "He survived a crash as a small child"},
    // q 79
    {"Spock subdues Kirk's savage double with _",
     "",
     {"a phaser on stun", "a mind meld", "a hypospray", "the Vulcan nerve pinch"},
     "The series shows the pinch here for the first time"},
    // q 80
    {"Who remarks at the end that the impostor",
     "had 'some interesting qualities'",
     {kDrMcCoy, kCaptainKirk, kLieutenantSulu, kMrSpock},
     "The remark earns him a cool look from Yeoman Rand"},
    // q 81
    {"Which song does Kevin Riley sing over",
     "the ship's intercom",
     {"Danny Boy", "Molly Malone", "The Wearing of the Green", "I'll Take You Home Again, Kathleen"},
     "He has taken over engineering and calls himself captain"},
    // q 82
    {"What do the two long pods above the",
     "engineering hull hold",
     {"Fuel tanks", "Shuttlecraft", "Crew quarters", "The warp engines"},
     "Each is mounted on a pylon"},
    // q 83
    {"Scotty protests that he can't change the laws",
     "of physics: he needs _",
     {"ten minutes", "two hours", "a full day", "thirty minutes"},
     "The engines must restart before the ship falls into the planet"},
    // q 84
    {"The grave Mitchell conjures up for Kirk",
     "bears the name 'James _ Kirk'",
     {"T.", "S.", "M.", "R."},
     "Elsewhere Kirk's middle initial is given as T"},
    // q 85
    {"Which officer urges Kirk to kill Gary Mitchell",
     "while he still can",
     {kLieutenantSulu, kLeeKelso, kDrElizabethDehner, kMrSpock},
     "Kirk refuses at first, for Mitchell is his old friend"},
    // q 86
    {"Which alert calls the crew to battle stations",
     "",
     {"Blue alert", "Green alert", "White alert", "Red alert"},
     "A yellow alert is a lesser state of readiness"},
    // q 87
    {"How does Kirk try to shake Spock out of",
     "the infection's grip",
     {"He stuns him", "He sedates him", "He orders him to sickbay", "He slaps him again and again"},
     "Spock hits back, sending Kirk across the table"},
    // q 88
    {"Which security guard does Ruk push",
     "into a deep chasm",
     {kTechnicianFisher, kLeeKelso, kKevinRiley, "Matthews"},
     "The landing party had come to look for Korby's lost expedition"},
    // q 89
    {"What became of the Valiant, according",
     "to its recovered tapes",
     {"It was lost in the barrier", "Its crew abandoned it", "Raiders captured it", "Its captain destroyed it"},
     "One of its crew had gained strange powers at the barrier"},
    // q 90
    {"What does Kevin Riley promise the whole crew over the intercom",
     "",
     {"Double pay", "Shore leave", "A week off duty", "Ice cream for everyone"},
     "He gives the order as the ship's self-styled captain"},
    // q 91
    {"Where does the crew gather to relax and",
     "hear Uhura sing",
     {"The galley", kTheHangarDeck, "The observation deck", kTheRecreationRoom},
     "Crewmen play games and chess there too"},
    // q 92
    {"What does Kirk flip open to call the ship from a planet",
     "",
     {"A tricorder", "A phaser", "A scanner", "A communicator"},
     "He speaks into it: 'Kirk to Enterprise'"},
    // q 93
    {"For how long have the onlies lived on",
     "since the grups died",
     {"About thirty years", "About three years", "About a thousand years", "About three hundred years"},
     "They age only about a month for every hundred years"},
    // q 94
    {"Which phaser setting does Kirk order",
     "when he wants prisoners",
     {"Kill", "Heat", "Disrupt", "Stun"},
     "Other settings can kill or destroy"},
    // q 95
    {"Where does Kirk's command chair stand on the bridge",
     "",
     {"Beside the turbolift", "At the science station", "By the main viewscreen", "In the center"},
     "It faces the main viewscreen"},
    // q 96
    {"What does the gentle half of the split Kirk lack",
     "",
     {"Kindness", "His memory", "Intelligence", "The will to decide"},
     "His savage half holds the strength and drive that command needs"},
    // q 97
    {"What can grip and tow another vessel",
     "",
     {kTheTransporter, kDeflectorShields, kImpulseDrive, kTheTractorBeam},
     "It reaches out as an invisible beam of force"},
    // q 98
    {"Which officer is unmoved by the charms",
     "of Mudd's women",
     {kCaptainKirk, kDrMcCoy, kMrScott, kMrSpock},
     "The other men on the bridge are dazzled"},
    // q 99
    {"What does Charlie use to amaze Janice Rand",
     "with his tricks",
     {"A chess set", "A pocket watch", "A bag of coins", "A deck of cards"},
     "Rand is charmed by his tricks at first"},
    // q 100
    {"How do officers usually question",
     "the ship's computer",
     {"By punched cards", "By written letter", "By hand signals", "By speaking to it"},
     "It replies in a calm female voice"}
}}};
// clang-format on

}  // namespace quorble::volume1

/*
 * Holds volume 3's hundred questions as one constant table marked SlotCycleOrder; it is pure data
 * with no logic of its own. Each entry carries two question lines, four choice slots and a closing
 * remark that fits the right answer. No entry records which slot is right, since that follows from
 * the entry's place, so swapping two choices or two whole entries changes what counts as right
 * while the code still compiles. Entry 82, for example, has 81/4 = 20 and 81%4 = 1, so it is
 * question 1 + 20 + 25 = 46 with its answer in slot 2.
 */
#include "volumes/volume3/volume.h"

namespace quorble::volume3 {

namespace {

// Texts that more than one field carries.
constexpr std::string_view kAMindSifter = "A mind-sifter";
// Stands in q 3, q 7 and q 10, so a new spelling reaches three questions at once. It is right only
// in q 7, which is entry 25: (25-1)%4 = 0 picks slot 1. In the other two it fills slot 3 as a
// wrong choice. Like its neighbours it is a view of a string literal, which lives as long as the
// program, so the view can't dangle.
constexpr std::string_view kBetaIII = "Beta III";
// Right in q 3 (entry 9, slot 1) and wrong in q 72 (entry 87), where it sits in slot 2 while 86%4
// = 2 makes slot 3 the answer.
constexpr std::string_view kCestusIII = "Cestus III";
// Right in q 72, slot 3, and wrong in q 7 and q 10. In q 10 and q 72 it trades roles with
// kOmicronCetiIII: each is the answer to one and a wrong choice in the other, so mixing up the two
// constants in either entry would give a wrong answer that still looks plausible.
constexpr std::string_view kCetiAlphaV = "Ceti Alpha V";
// A wrong choice in both its places, q 21 (slot 3) and q 96 (slot 1). Questions 1 to 25 are
// answered by slot 1 and 76 to 100 by slot 4, so moving this text to the front of q 21 or to the
// end of q 96 would turn it into the answer.
constexpr std::string_view kChiefEngineer = "Chief engineer";
// The right answer to q 28, in slot 2, and a wrong one in q 64. The rank belongs in the text: all
// four choices of q 28 begin with "Commodore", and the answer would stand out if this one did not.
constexpr std::string_view kCommodoreStone = "Commodore Stone";
// Fills slot 4 in both q 3 and q 10. Both numbers lie in 1 to 25, where slot 1 is the answer, so
// it is wrong in each.
constexpr std::string_view kDeneva = "Deneva";
// The full name, kept apart from kSandoval below because the two serve different lists. The
// choices in q 33 and q 64 are full names, while those in q 97 and q 100 are single names, so
// merging the constants would make one choice look unlike its neighbours. It is right in q 33,
// slot 2, and wrong in the same slot of q 64, where slot 3 holds the answer.
constexpr std::string_view kEliasSandoval = "Elias Sandoval";
// Stands in slot 2 behind kTrue in each of the ten true-or-false entries. Slot 2 is the answer for
// questions 26 to 50, so a statement that is false needs a number in that range. Here those are q
// 27, 29, 34, 35, 37 and 48, and their remarks tell what really happened, which is why statement,
// number and remark have to change together.
constexpr std::string_view kFalse = "False";
// A wrong choice in q 7 (slot 2) and q 72 (slot 4). Only these choice fields take their text from
// here: q 1, q 38 and q 49 spell the planet's name inside longer literals, which an edit to this
// constant does not reach.
constexpr std::string_view kGothos = "Gothos";
// Slot 1 of both q 97 and q 100. Questions above 75 are answered by slot 4, so it is wrong in
// each, although slot 1 would be the answer for a question numbered 1 to 25.
constexpr std::string_view kHacom = "Hacom";
// The answer to q 46, in slot 2 of entry 82, and a wrong choice in slot 4 of q 8. The question and
// remark lines that mention only her first name are separate literals.
constexpr std::string_view kLeilaKalomi = "Leila Kalomi";
// Part of a pool of names shared by q 8, q 42 and q 46. It shows how the number alone decides: it
// fills slot 2 in both q 8 and q 42, yet (42-1)/25 = 1 makes slot 2 right there, while (8-1)/25 =
// 0 makes slot 1 right in q 8. In q 46 it is a wrong choice in slot 3.
constexpr std::string_view kLtAreelShaw = "Lt. Areel Shaw";
// Wrong in both q 42 (slot 3) and q 46 (slot 4), since questions 26 to 50 are answered by slot 2.
// All four choices in q 42 begin with a rank or post, so dropping "Lt." here would make this one
// look out of place.
constexpr std::string_view kLtCarolynPalamas = "Lt. Carolyn Palamas";
// Comes first in q 8, q 42 and q 46 but is the answer only to q 8. The other two have their answer
// in slot 2, so giving either of them a number from 1 to 25 without reordering its choices would
// make this name the answer there.
constexpr std::string_view kLtMarlaMcGivers = "Lt. Marla McGivers";
// The answer to q 86, in slot 4, and a wrong choice in q 13 and q 60. The possessive in q 87 and
// the pair of names in q 38 are literals of their own, so a change here leaves them as they are.
constexpr std::string_view kMcCoy = "McCoy";
// Slot 1 in both its questions: right in q 10 (entry 37, 36%4 = 0) and wrong in q 72 (entry 87,
// 86%4 = 2). The statement in q 34 spells the planet's name out inside its sentence, so a
// corrected spelling has to be made there as well.
constexpr std::string_view kOmicronCetiIII = "Omicron Ceti III";
// A wrong choice in q 33 (slot 3) and q 64 (slot 4). The statement in q 48 names him too, but as
// part of a longer literal.
constexpr std::string_view kSamuelTCogley = "Samuel T. Cogley";
// The single-name form, for lists such as q 97 and q 100 whose other choices are single names as
// well. It is wrong in both, in slots 2 and 3, because those numbers are answered by slot 4.
constexpr std::string_view kSandoval = "Sandoval";
// Appears in four questions, once in each slot: q 80 in slot 1, q 60 in slot 2, q 36 in slot 3 and
// q 82 in slot 4. Only q 82 matches its answer slot, as (82-1)/25 + 1 = 4.
constexpr std::string_view kScotty = "Scotty";
// Used in q 13, q 36, q 82 and q 86, and right only in q 13. That entry offers just two names,
// which works because its number calls for slot 1. A question with two choices needs a number from
// 1 to 50, since from 51 on the answer would fall in slot 3 or 4.
constexpr std::string_view kSpock = "Spock";
// The answer to two questions through different slots: q 60 is entry 39, so 38%4 = 2 gives slot 3,
// and q 80 is entry 20, so 19%4 = 3 gives slot 4. In q 82 it is a wrong choice in slot 1.
constexpr std::string_view kSulu = "Sulu";
// The table's first answer and a wrong choice in its last entry. Entry 1 gives 1 + 0 + 25*0 = q 1
// with slot 1 right, and entry 100 gives 1 + 24 + 25*3 = q 100 with slot 4 right, where this name
// sits in slot 2.
constexpr std::string_view kTrelane = "Trelane";
// Keeps slot 1 in the true-or-false entries, so it is the answer only for numbers 1 to 25: q 2, 4,
// 24 and 25. To turn a true statement into a false one, the entry must trade places with one
// numbered 26 to 50. Swapping kTrue and kFalse would also work for the answer slot but would break
// the fixed order that players see in the other entries.
constexpr std::string_view kTrue = "True";
// Fills the first question line of ten entries, colon included, while the statement itself takes
// the second line and ends in its own full stop. The entries built on it are numbered between 2
// and 48, within the range where slot 1 or slot 2 is the answer.
constexpr std::string_view kTrueOrFalse = "True or False:";
// A wrong choice in q 71 (slot 1) and q 85 (slot 2). The prefix keeps its points because the other
// ships in both lists are written that way. The constants are sorted by the bytes of their names,
// which puts this one before kUhura: a capital S sorts ahead of a small h.
constexpr std::string_view kUSSExeter = "U.S.S. Exeter";
// Wrong in all three of its places: slot 4 of q 60, slot 2 of q 82 and slot 3 of q 86. In q 60 the
// answer is in the slot just before it and in q 86 in the slot just after, so exchanging it with
// that neighbour would make it the answer.
constexpr std::string_view kUhura = "Uhura";
// Sits in slot 3 of both q 8 and q 58 but is right only in q 58, where (58-1)/25 = 2 leads to slot
// 3. In q 42 it is a wrong choice in slot 4. The other names in q 58 carry the same title, so the
// title has to stay in the text.
constexpr std::string_view kYeomanRoss = "Yeoman Ross";

}  // namespace

// Volume 3: The Squire of Gothos, Arena, Tomorrow Is Yesterday, Court Martial,
// The Return of the Archons, Space Seed, A Taste of Armageddon, This Side of
// Paradise; with Dr. McCoy, sickbay and the transporter.
// Entry i is question 1 + (i-1)/4 + 25*((i-1)%4): the right answer stands in
// slot 1, 2, 3, 4, 1, 2, ... in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"Who called himself the Squire of Gothos",
     "",
     {kTrelane, "Landru", "Anan 7", "Khan"},
     "He held court for his unwilling guests in a grand, gloomy hall"},
    // q 26
    {"Captain Christopher's son would lead the first probe",
     "from Earth to which planet",
     {"Jupiter", "Saturn", "Mars", "Venus"},
     "The son was to be Colonel Shaun Geoffrey Christopher"},
    // q 51
    {"How did the Enterprise return to its own century",
     "",
     {"Through the Guardian of Forever", "By reversing into the black star",
      "By a slingshot around the sun", "At a Metron's command"},
     "Christopher and the sergeant were beamed back to where they had been"},
    // q 76
    {"What was Khan's full name, as the ship's",
     "library records gave it",
     {"Khan Amar Singh", "Khan Ravi Noor", "Khan Sahib Tarak", "Khan Noonien Singh"},
     "From 1992 to 1996 he ruled more than a quarter of the Earth"},
    // q 2
    {kTrueOrFalse,
     "Trelane's parents appeared only as voices and glowing lights.",
     {kTrue, kFalse, "", ""},
     "They scolded their son like the parents of a naughty child"},
    // q 27
    {kTrueOrFalse,
     "Marla McGivers chose to stay aboard the Enterprise.",
     {kTrue, kFalse, "", ""},
     "She chose exile with Khan rather than a court martial"},
    // q 52
    {"What rank did Ben Finney hold",
     "",
     {"Commander", "Lieutenant", "Lieutenant commander", "Ensign"},
     "Kirk had risen past him in the years since the Republic"},
    // q 77
    {"A Metron told Kirk after the fight:",
     "'You are still half savage. But there is ...'*",
     {"time", "no cure", "a price", "hope"},
     "He said the two races might meet again in a few thousand years"},
    // q 3
    {"Which Federation outpost did the Gorn destroy",
     "",
     {kCestusIII, "Janus VI", kBetaIII, kDeneva},
     "Kirk had been invited there by the outpost's commander"},
    // q 28
    {"Who commanded the starbase where Kirk was tried",
     "",
     {"Commodore Travers", kCommodoreStone, "Commodore Decker", "Commodore Mendez"},
     "He also presided over Kirk's court martial"},
    // q 53
    {"How did Landru attack the Enterprise in orbit",
     "",
     {"With a swarm of small ships", "By jamming all its signals", "With beams that dragged it down", "By absorbing its crew"},
     "Scotty could not break free while the beams held"},
    // q 78
    {"What tore Captain Christopher's jet apart",
     "",
     {"A phaser blast", "The black star's pull", "A Klingon mine", "The Enterprise's tractor beam"},
     "Kirk had the pilot beamed aboard as his aircraft broke up"},
    // q 4
    {kTrueOrFalse,
     "The Gorn saw the Federation outpost as an intrusion.",
     {kTrue, kFalse, "", ""},
     "Kirk came to see that they may have acted in self-defense"},
    // q 29
    {kTrueOrFalse,
     "Anan 7 took Kirk's side from the very start.",
     {kTrue, kFalse, "", ""},
     "He tried to send the Enterprise crew to the disintegration chambers"},
    // q 54
    {"Where did Khan leave Kirk to die",
     "",
     {"In the ship's brig", "In a transporter beam", "In a decompression chamber", "In an airlock"},
     "McGivers freed him before the air ran out"},
    // q 79
    {"What was Finney in when Kirk jettisoned it",
     "",
     {"A shuttlecraft", "A cargo module", "A turbolift", "An ion pod"},
     "He had been taking readings on an ion storm"},
    // q 5
    {"What hurled the Enterprise back in time",
     "to Earth in the 1960s",
     {"A black star", "The Guardian of Forever", "An ion storm", "A Metron weapon"},
     "The ship came out of it high in Earth's atmosphere"},
    // q 30
    {"How did Landru first show himself to Kirk and Spock",
     "",
     {"As a voice from the sky", "As a projected image of a man", "As a hooded Lawgiver", "As a glowing light"},
     "Kirk and Spock were not fooled for long"},
    // q 55
    {"What order did Kirk send to Scotty from",
     "the surface of Eminiar VII",
     {"General Order 1", "General Order 7", "General Order 24", "General Order 12"},
     "It meant: destroy the planet in two hours unless he called"},
    // q 80
    {"Which crewman beamed back from Landru's world",
     "calm, smiling and no longer himself",
     {kScotty, "Kyle", "DeSalle", kSulu},
     "He had been 'absorbed' by the Lawgivers in the town"},
    // q 6
    {"What did the ship's record seem to show Kirk doing in the storm",
     "",
     {"Hitting jettison before red alert", "Leaving orbit without orders", "Firing on a friendly ship", "Lowering the shields too early"},
     "Kirk swore he had waited for the red alert first"},
    // q 31
    {"Which poet did Kirk bring up as Khan accepted his exile",
     "",
     {"Shakespeare", "Milton", "Homer", "Dante"},
     "Khan answered simply that he understood"},
    // q 56
    {"What did Spock do under the spores' influence",
     "when Kirk found him",
     {"Sang Vulcan folk songs", "Painted a portrait of Leila",
      "Hung from a tree branch", "Played the harpsichord"},
     "He lay in the grass with Leila and watched the clouds"},
    // q 81
    {"What did Spock liken Kirk's exile of Khan to",
     "",
     {"Lighting a fuse", "Opening a door", "Casting a net", "Planting a seed"},
     "He wondered what crop would spring from it in a hundred years"},
    // q 7
    {"On which planet does Landru rule",
     "",
     {kBetaIII, kGothos, "Eminiar VII", kCetiAlphaV},
     "Its towns looked much like those of 19th-century Earth"},
    // q 32
    {"What did Kirk destroy to end the war of computers",
     "",
     {"The council chamber", "The war computers", "The planet's power plant", "Vendikar's fleet"},
     "The two worlds now had to face real war, or make peace"},
    // q 57
    {"In sickbay, what does the panel above each bed show",
     "",
     {"The ship's position", "The duty roster",
      "The patient's life signs", "The patient's service record"},
     "Its readings rise and fall with the patient's body"},
    // q 82
    {"Who refused to lower the shields while",
     "Kirk was held on Eminiar VII",
     {kSulu, kUhura, kSpock, kScotty},
     "He saw through a faked message in Kirk's voice"},
    // q 8
    {"Which ship's historian fell under Khan's spell",
     "",
     {kLtMarlaMcGivers, kLtAreelShaw, kYeomanRoss, kLeilaKalomi},
     "Her quarters were hung with portraits of bold men of the past"},
    // q 33
    {"Who led the colony that the spores protected",
     "",
     {"Robert Fox", kEliasSandoval, kSamuelTCogley, "Ben Finney"},
     "Freed of the spores, he saw that his colony had achieved nothing"},
    // q 58
    {"Which yeoman did Trelane dress in a ball gown",
     "so that she could dance with him",
     {"Yeoman Rand", "Yeoman Barrows", kYeomanRoss, "Yeoman Thomas"},
     "Trelane loved to play the gallant host to the ladies"},
    // q 83
    {"What was Spock's mother, as he told Leila",
     "",
     {"A doctor", "A botanist", "An engineer", "A teacher"},
     "His father, he said, was an ambassador"},
    // q 9
    {"How did Spock get a guard on Eminiar VII",
     "to open the cell door",
     {"By a Vulcan mind touch through the wall", "With the nerve pinch", "By bribing him", "With a phaser blast"},
     "It worked even with a wall between them"},
    // q 34
    {kTrueOrFalse,
     "Spock proved immune to the spores of Omicron Ceti III.",
     {kTrue, kFalse, "", ""},
     "The spores made him smile, laugh and fall in love"},
    // q 59
    {"The Metrons said the loser of the fight would be",
     "destroyed, along with what",
     {"His home world", "His rank", "His ship", "His memory"},
     "The winner and his ship were to be set free"},
    // q 84
    {"How did Kirk strike back at Khan's men aboard the ship",
     "",
     {"By cutting the ship's power", "By beaming them into space", "By calling on a starbase", "By filling the decks with gas"},
     "Khan himself escaped the gas in time"},
    // q 10
    {"On which planet did spores keep a colony alive",
     "",
     {kOmicronCetiIII, kCetiAlphaV, kBetaIII, kDeneva},
     "Starfleet had thought the colonists all dead"},
    // q 35
    {kTrueOrFalse,
     "Lt. Lindstrom left Landru's world with the Enterprise.",
     {kTrue, kFalse, "", ""},
     "He stayed behind to help its people learn to live freely"},
    // q 60
    {"Who beamed down with Kirk to take the air base's",
     "records of the Enterprise",
     {kMcCoy, kScotty, kSulu, kUhura},
     "An air policeman was beamed up by accident during the raid"},
    // q 85
    {"On which ship did Kirk and Finney serve together",
     "as young officers",
     {"U.S.S. Constellation", kUSSExeter, "U.S.S. Intrepid", "U.S.S. Republic"},
     "The two were close friends in those days"},
    // q 11
    {"What is Dr. McCoy's first name",
     "",
     {"Leonard", "Lawrence", "Lionel", "Lewis"},
     "Spock usually addresses him simply as 'Doctor'"},
    // q 36
    {"Complete Dr. McCoy's grim verdict:",
     "'He's dead, ...'*",
     {kSpock, "Jim", kScotty, "Bones"},
     "It is news McCoy never likes to give his captain"},
    // q 61
    {"How did Spock prove that the ship's computer",
     "had been tampered with",
     {"He melded minds with it", "He traced a loose wire",
      "He beat it at chess", "He asked it to compute pi"},
     "Properly programmed, it should have played him to a draw"},
    // q 86
    {"Which Enterprise officer was absorbed",
     "by Landru in the town",
     {kSpock, "Kirk", kUhura, kMcCoy},
     "He became himself again once Landru was destroyed"},
    // q 12
    {"What instrument did Trelane play for the landing party",
     "",
     {"A harpsichord", "A pipe organ", "A violin", "A lute"},
     "His idea of Earth came from its distant past"},
    // q 37
    {kTrueOrFalse,
     "Captain Christopher's aircraft was a helicopter.",
     {kTrue, kFalse, "", ""},
     "He flew a jet fighter sent up to chase the Enterprise"},
    // q 62
    {"How did Kirk and Spock break into Landru's hidden chamber",
     "",
     {"They beamed straight into it", "They climbed down a ventilation shaft", "They blasted through a wall with phasers", "They dug under the hall"},
     "Their two phasers together cut a way in"},
    // q 87
    {"Khan held a scalpel to whose throat in sickbay",
     "",
     {"Kirk's", "Spock's", "Chapel's", "McCoy's"},
     "McCoy coolly dared him to get on with it"},
    // q 13
    {"Who told Trelane that he objected to intellect",
     "without discipline",
     {kSpock, kMcCoy, "", ""},
     "He also objected to power without constructive purpose"},
    // q 38
    {"Which two officers were the first to vanish",
     "from the bridge near Gothos",
     {"Spock and Uhura", "Kirk and Sulu", "McCoy and Scotty", "Uhura and Chapel"},
     "Trelane had whisked them down to his castle on the planet"},
    // q 63
    {"What did Khan study to learn how to run the Enterprise",
     "",
     {"Its captain's log", "Its medical files", "Its technical manuals", "Its crew roster"},
     "Kirk granted him access to the ship's library"},
    // q 88
    {"Which council aide learned that she was",
     "a casualty of the war",
     {"Tula", "Lira 5", "Tamar 2", "Mea 3"},
     "She was ready to report to a disintegration chamber"},
    // q 14
    {"What did Kirk roll down onto the Gorn captain,",
     "only to see him get up again",
     {"A huge boulder", "A tree trunk", "A metal beam", "A crystal spear"},
     "Kirk then set about building a weapon of his own"},
    // q 39
    {"Did Kirk kill the Gorn captain",
     "when he had him at his mercy",
     {"Yes", "No", "", ""},
     "His mercy impressed the Metrons more than any victory"},
    // q 64
    {"Which diplomat insisted that the Enterprise",
     "visit Eminiar VII",
     {kCommodoreStone, kEliasSandoval, "Ambassador Robert Fox", kSamuelTCogley},
     "He hoped to open diplomatic relations with the planet"},
    // q 89
    {"What drink did McCoy offer while under",
     "the spell of the spores",
     {"Saurian brandy", "Sherry", "Iced tea", "Mint juleps"},
     "The spores brought out the Southern gentleman in him"},
    // q 15
    {"What did a radio broadcast announce as the ship hung over Earth",
     "",
     {"The first manned moon shot", "A solar eclipse", "A new president", "The start of a war"},
     "Earth's own space age was only beginning"},
    // q 40
    {"Besides sulfur and coal, what did Kirk use",
     "to make his gunpowder",
     {"Sodium chloride", "Potassium nitrate", "Powdered dilithium", "Crushed pergium"},
     "He found every ingredient on the Metrons' chosen planet"},
    // q 65
    {"How did Kirk free Spock from the spores",
     "",
     {"He stunned him", "He burned the spore plants",
      "He made him angry", "He gave him a shot of tri-ox"},
     "Strong emotion destroyed the spores"},
    // q 90
    {"What word usually orders the transporter to beam a party",
     "",
     {"Engage", "Activate", "Launch", "Energize"},
     "The operator slides the controls to send or receive"},
    // q 16
    {"At which starbase was Kirk tried",
     "",
     {"Starbase 11", "Starbase 6", "Starbase 9", "Starbase 2"},
     "The Enterprise had put in for repairs after an ion storm"},
    // q 41
    {"Colonel Fellini threatened to lock Kirk up",
     "for how long",
     {"20 years", "200 years", "90 days", "Life"},
     "Kirk replied that it ought to be just about right"},
    // q 66
    {"What class of old Earth ship was the Botany Bay",
     "",
     {"A J-class", "A DY-500", "A DY-100", "A Daedalus class"},
     "It was a sleeper ship of a type built on 20th-century Earth"},
    // q 91
    {"Where on the Enterprise was Finney hiding",
     "",
     {"In sickbay", "In the brig", "In the shuttle bay", "In engineering"},
     "He had sabotaged the ship, which began to fall out of orbit"},
    // q 17
    {"What was Landru, in truth",
     "",
     {"A computer built by the real Landru", "An immortal man in a tower",
      "A being of pure energy", "A council of elders"},
     "Its maker had died thousands of years before"},
    // q 42
    {"Who prosecuted the case against Kirk",
     "",
     {kLtMarlaMcGivers, kLtAreelShaw, kLtCarolynPalamas, kYeomanRoss},
     "She and Kirk had been in love years before"},
    // q 67
    {"What did McCoy notice about Trelane's banquet",
     "",
     {"It was poisoned", "It was alive", "The food had no taste", "It was centuries old"},
     "The fire in the hearth gave off no heat either"},
    // q 92
    {"How did Kirk defeat Landru",
     "",
     {"He phasered its tower", "He cut its power lines",
      "He had the ship bomb it", "He argued it into destroying itself"},
     "Kirk told it that it was harming the Body it served"},
    // q 18
    {"What was the name of Khan's sleeper ship",
     "",
     {"S.S. Botany Bay", "S.S. Mayflower", "S.S. Valiant", "S.S. Beagle"},
     "It was found adrift with its sleepers still in suspended animation"},
    // q 43
    {"What signals the start of the Festival",
     "",
     {"The Black Bell", "The Red Hour", "The Blue Moon", "The Silver Horn"},
     "At that moment, the whole town went wild"},
    // q 68
    {"What device let Kirk talk with the Gorn captain",
     "",
     {kAMindSifter, "A subspace radio", "A translator", "A tricorder"},
     "Through it Kirk heard the Gorn captain's hissing threats"},
    // q 93
    {"Kirk: 'We can admit that we're killers, but",
     "we're not going to ... today.' Which word is missing",
     {"fight", "die", "run", "kill"},
     "Kirk urged Anan 7 to make peace with Vendikar"},
    // q 19
    {"How was the war between Eminiar and Vendikar fought",
     "",
     {"By computers simulating attacks", "By champions in an arena",
      "By armies of robots", "By fleets of starships"},
     "It spared their cities, but not their people"},
    // q 44
    {"Khan rose to power in which conflict on Earth",
     "",
     {"The Romulan Wars", "The Eugenics Wars", "The Vendikar Wars", "The Klingon Wars"},
     "He and his people were products of selective breeding"},
    // q 69
    {"Why did Spock decide that Christopher",
     "must be sent home after all",
     {"He was too badly injured", "Starfleet ordered his return",
      "His future son would be important", "His jet could be repaired"},
     "At first it seemed that he knew too much to go back"},
    // q 94
    {"How did Kirk free the rest of the crew",
     "from the spores",
     {"With shots of cordrazine", "With ultraviolet light",
      "By venting the ship's air", "With an irritating subsonic signal"},
     "He sent it out over the ship's communication system"},
    // q 20
    {"Which deadly radiation should have killed the colonists",
     "",
     {"Berthold rays", "Delta rays", "Theta radiation", "Gamma rays"},
     "The spores kept the colonists alive and well in spite of it"},
    // q 45
    {"What signal warned ships to keep away",
     "from Eminiar VII",
     {"Code 2", "Code 710", "Code 47", "Code 12"},
     "It meant: do not approach this system under any circumstances"},
    // q 70
    {"What did McCoy use to drown out every heartbeat",
     "aboard but one",
     {"A subsonic transmitter", kAMindSifter, "A white sound device", "A sonic shower"},
     "With the crew ashore, the last heartbeat left was Finney's"},
    // q 95
    {"How many people can the transporter send at one time",
     "",
     {"Four", "Eight", "Ten", "Six"},
     "Each person stands on a pad on the transporter platform"},
    // q 21
    {"What is McCoy's post aboard the Enterprise",
     "",
     {"Chief medical officer", "Chief science officer", kChiefEngineer, "Chief of security"},
     "He often beams down with landing parties"},
    // q 46
    {"Which botanist had long been in love with Spock",
     "",
     {kLtMarlaMcGivers, kLeilaKalomi, kLtAreelShaw, kLtCarolynPalamas},
     "She had first met him on Earth, years before"},
    // q 71
    {"What was the lost ship whose crew",
     "Landru's people still remembered",
     {kUSSExeter, "U.S.S. Defiant", "U.S.S. Archon", "U.S.S. Valiant"},
     "She had been lost there a century before"},
    // q 96
    {"What was Finney's post aboard the Enterprise",
     "",
     {kChiefEngineer, "Navigator", "Security chief", "Records officer"},
     "The post let him doctor the computer's record of the storm"},
    // q 22
    {"Trelane drew his powers from a machine",
     "hidden behind a _",
     {"mirror", "fireplace", "portrait", "tapestry"},
     "With it he could conjure up objects and move people at will"},
    // q 47
    {"What does McCoy use to give injections without a needle",
     "",
     {"A syringe gun", "A hypospray", "A medi-dart", "A pulse injector"},
     "It sends the dose through the skin with a hiss"},
    // q 72
    {"To which planet did Kirk exile Khan and his people",
     "",
     {kOmicronCetiIII, kCestusIII, kCetiAlphaV, kGothos},
     "Khan welcomed the challenge of taming a savage world"},
    // q 97
    {"Which technician helped Kirk and Spock",
     "fake their absorption",
     {kHacom, kSandoval, "Lindstrom", "Marplon"},
     "He worked the absorption chamber and secretly resisted Landru"},
    // q 23
    {"What did Kirk load into his makeshift cannon",
     "as its shot",
     {"Diamonds", "Dilithium crystals", "Iron pellets", "Lumps of pergium"},
     "Kirk found raw diamonds among the rocks of the arena"},
    // q 48
    {kTrueOrFalse,
     "Samuel T. Cogley preferred computers to books.",
     {kTrue, kFalse, "", ""},
     "He loved old books and kept his law library in print"},
    // q 73
    {"The Enterprise was 'destroyed' in the war",
     "by an attack with a _ satellite",
     {"photon", "fusion", "tricobalt", "dilithium"},
     "Its crew were ordered to report for disintegration"},
    // q 98
    {"Complete Spock's last words on the subject:",
     "'For the first time in my life, I was ...'*",
     {"free", "at peace", "in love", "happy"},
     "Kirk said perhaps they were not meant for paradise"},
    // q 24
    {kTrueOrFalse,
     "After its overhaul, the ship's computer called Kirk 'dear'.",
     {kTrue, kFalse, "", ""},
     "The women of Cygnet XIV felt it needed a personality"},
    // q 49
    {"Where did the Enterprise come upon Gothos",
     "",
     {"In orbit around a black star", "In a star desert, empty on the charts", "Inside a cloud of ions", "At the edge of the galaxy"},
     "No planet had been expected anywhere near"},
    // q 74: answer 1 is one character over; the loader drops its full stop
    {"Kirk told Anan 7: 'Death, destruction, disease,",
     "horror...' Choose the words that came next*",
     {"That's the price of peace on Eminiar, Anan, and you have paid it well.",
      "That's what your computers have hidden from you",
      "That's what war is all about, Anan",
      "That's what Vendikar will bring you tomorrow"},
     "He added: 'That's what makes it a thing to be avoided'"},
    // q 99
    {"Why did Finney hate Kirk",
     "",
     {"Kirk had beaten him in a duel", "Kirk had married his sister",
      "Kirk had failed him at the Academy", "Kirk had logged an error of his"},
     "The report sent Finney to the bottom of the promotion list"},
    // q 25
    {kTrueOrFalse,
     "Ben Finney named his daughter Jamie after James Kirk.",
     {kTrue, kFalse, "", ""},
     "At first Jamie blamed Kirk for her father's death"},
    // q 50
    {"What did the Gorn captain look like",
     "",
     {"A rock-like silicon creature", "A huge reptile on two legs",
      "A floating point of light", "A winged insect"},
     "He was far stronger than Kirk, but much slower"},
    // q 75: line 1 ends in a blank before line 2
    {"Kirk jeered that Spock belonged in a circus, next to the ",
     "_ boy",
     {"rubber-limbed", "fire-eating", "dog-faced", "sword-swallowing"},
     "The enraged Spock threw Kirk about the room"},
    // q 100
    {"Which townsman hid the landing party",
     "from Landru's Lawgivers",
     {kHacom, kTrelane, kSandoval, "Reger"},
     "His daughter Tula was caught up in the Festival"},
}}};
// clang-format on

}  // namespace quorble::volume3

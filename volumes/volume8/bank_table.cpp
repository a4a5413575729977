#include "volumes/volume8/volume.h"

#include <string_view>

namespace quorble::volume8 {

namespace {

// Texts used by more than one field.
constexpr std::string_view kTrueOrFalse = "True or False:";
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
constexpr std::string_view kInEnterpriseIncident = "In \"The Enterprise Incident\",";
constexpr std::string_view kInParadiseSyndrome = "In \"The Paradise Syndrome\",";
constexpr std::string_view kInChildrenShallLead = "In \"And the Children Shall Lead\",";
constexpr std::string_view kInTruthNoBeauty = "In \"Is There in Truth No Beauty?\",";
constexpr std::string_view kInSpectreOfTheGun = "In \"Spectre of the Gun\",";
constexpr std::string_view kInDayOfTheDove = "In \"Day of the Dove\",";
constexpr std::string_view kInWorldIsHollow = "In \"For the World Is Hollow and I Have Touched the Sky\",";
constexpr std::string_view kInTholianWeb = "In \"The Tholian Web\",";
constexpr std::string_view kAProtectiveVisor = "A protective visor";
constexpr std::string_view kBeyondTheGalaxysRim = "Beyond the galaxy's rim";
constexpr std::string_view kChapel = "Chapel";
constexpr std::string_view kChekov = "Chekov";
constexpr std::string_view kIntoTholianSpace = "Into Tholian space";
constexpr std::string_view kIntoTheNeutralZone = "Into the Neutral Zone";
constexpr std::string_view kKang = "Kang";
constexpr std::string_view kKirk = "Kirk";
constexpr std::string_view kKirok = "Kirok";
constexpr std::string_view kKlingons = "Klingons";
constexpr std::string_view kKollos = "Kollos";
constexpr std::string_view kLoskene = "Loskene";
constexpr std::string_view kMara = "Mara";
constexpr std::string_view kMarcosXII = "Marcos XII";
constexpr std::string_view kMcCoy = "McCoy";
constexpr std::string_view kMelkotians = "Melkotians";
constexpr std::string_view kMiramanee = "Miramanee";
constexpr std::string_view kMirandaJones = "Miranda Jones";
constexpr std::string_view kNatira = "Natira";
constexpr std::string_view kRomulans = "Romulans";
constexpr std::string_view kScotty = "Scotty";
constexpr std::string_view kSpock = "Spock";
constexpr std::string_view kSulu = "Sulu";
constexpr std::string_view kTal = "Tal";
constexpr std::string_view kTheFabrini = "The Fabrini";
constexpr std::string_view kTheMelkotians = "The Melkotians";
constexpr std::string_view kTheOracle = "The Oracle";
constexpr std::string_view kThePreservers = "The Preservers";
constexpr std::string_view kTheRomulanCommander = "The Romulan Commander";
constexpr std::string_view kTheTholians = "The Tholians";
constexpr std::string_view kTheFriendlyAngel = "The friendly angel";
constexpr std::string_view kTholians = "Tholians";
constexpr std::string_view kTriacus = "Triacus";
constexpr std::string_view kVulcan = "Vulcan";
constexpr std::string_view kVulcans = "Vulcans";
constexpr std::string_view kWithAMindMeld = "With a mind meld";
constexpr std::string_view kWithTheObelisksBeam = "With the obelisk's beam";
constexpr std::string_view kYellowAlert = "Yellow alert";
constexpr std::string_view kYonada = "Yonada";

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
     {kMiramanee, kNatira, kMara, kMirandaJones},
     "McCoy married her under the Oracle's laws"},
    // q 51
    {kInEnterpriseIncident, "where did Kirk take the ship, seemingly on a whim",
     {kIntoTholianSpace, "Into Melkotian space", kIntoTheNeutralZone, kBeyondTheGalaxysRim},
     "Romulan ships soon surrounded him there"},
    // q 76
    {kInEnterpriseIncident, "name the officer the Commander tried to win over*",
     {kKirk, kScotty, kMcCoy, kSpock},
     "Spock played along to gain time"},
    // q 2
    {kInParadiseSyndrome, "give the name the tribe gave the memoryless Kirk*",
     {kKirok, kKang, kKollos, kLoskene},
     "They took him for a god from the sky"},
    // q 27
    {kTrueOrFalse, "In \"Day of the Dove\", Klingons killed Chekov's brother Piotr.",
     {kTrue, kFalse, "", ""},
     "Sulu said Chekov is an only child"},
    // q 52
    {kInParadiseSyndrome, "name the medicine chief who was to wed Miramanee*",
     {kKang, kTal, "Salish", kKirok},
     "He resented the stranger who took his place"},
    // q 77
    {"In \"The Paradise Syndrome\", how did Kirk lose his memory", "",
     {"A fall from a cliff", "A Romulan drug", "A blow from Salish", "A beam inside the obelisk"},
     "He had stumbled on the obelisk's controls"},
    // q 3
    {kInChildrenShallLead, "name the planet where the children's parents died*",
     {kTriacus, kMarcosXII, kYonada, kVulcan},
     "Professor Starnes had led the expedition there"},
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
    {"In \"Is There in Truth No Beauty?\", name the Medusan ambassador*", "",
     {kKollos, kKirok, kLoskene, kKang},
     "Dr. Miranda Jones travelled with him as his aide"},
    // q 29
    {"Who said: \"Only a fool fights in a burning house.\"*", "",
     {kKirk, kKang, kSpock, kMara},
     "He said it once the entity showed itself"},
    // q 54
    {kInTruthNoBeauty, "where did the mad Marvick send the Enterprise",
     {kIntoTheNeutralZone, kIntoTholianSpace, kBeyondTheGalaxysRim, "Into a star"},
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
     "It healed the wounded so the fight could go on"},
    // q 81
    {"In \"Day of the Dove\", name the colony whose false call drew the ship*", "",
     {kTriacus, kMarcosXII, kYonada, "Beta XII-A"},
     "Kirk found no colony there at all"},
    // q 7
    {kInSpectreOfTheGun, "name the old Earth town the Melkotians built*",
     {"Tombstone, Arizona", "Dodge City, Kansas", "Deadwood, Dakota", "Abilene, Kansas"},
     "The half-built town was drawn from Kirk's own mind"},
    // q 32
    {kTrueOrFalse, "In \"The Tholian Web\", a single Tholian ship spins the web.",
     {kTrue, kFalse, "", ""},
     "A second Tholian ship came to join the first"},
    // q 57
    {kInWorldIsHollow, "name the race who built Yonada*",
     {kThePreservers, kTheMelkotians, kTheFabrini, "The Medusans"},
     "Their sun had gone nova"},
    // q 82
    {kInWorldIsHollow, "name the voice that ruled the people of Yonada*",
     {kTheFriendlyAngel, kThePreservers, kKollos, kTheOracle},
     "It was the ship's computer, speaking as a god"},
    // q 8
    {"In \"Day of the Dove\", name the Klingon commander*", "",
     {kKang, kTal, kKirok, kLoskene},
     "He and his crew were beamed aboard the Enterprise"},
    // q 33
    {kInChildrenShallLead, "name the planet the 'angel' planned to rule next*",
     {kTriacus, kMarcosXII, kYonada, kVulcan},
     ""},
    // q 58
    {kInTholianWeb, "name what the Tholians spun around the Enterprise*",
     {"A tractor beam", "A force dome", "An energy web", "A minefield"},
     "Once finished, it would have held the ship fast"},
    // q 83
    {kInTholianWeb, "Spock spoke of \"the renowned Tholian _\"",
     {"temper", "cunning", "hospitality", "punctuality"},
     "He said it as the Tholian ship returned right on time"},
    // q 9
    {kInWorldIsHollow, "name the hollow world that is also a ship*",
     {kYonada, kTriacus, kMarcosXII, kVulcan},
     "Its builders sent it on a long voyage to a new world"},
    // q 34
    {kInTruthNoBeauty, "what did Spock wear to look upon Kollos",
     {"A Romulan helmet", kAProtectiveVisor, "A blindfold", "Dark glasses"},
     "Without it, one glimpse drove him mad"},
    // q 59
    {kInEnterpriseIncident, "Spock claimed he had killed Kirk with the _",
     {"nerve pinch", "phaser", "Vulcan death grip", "mind meld"},
     "Kirk was only stunned and soon woke in sickbay"},
    // q 84
    {"What does a cloaking device do for a ship", "",
     {"Speeds it up", "Blocks transporters", "Jams subspace radio", "Makes it invisible"},
     "Sensors can barely find a cloaked ship"},
    // q 10
    {"In \"The Tholian Web\", name the starship found adrift*", "",
     {"Defiant", "Exeter", "Constellation", "Intrepid"},
     "It faded in and out of our universe"},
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
     {kRomulans, kTholians, kMelkotians, kKlingons},
     "Undiluted, it is deadly"},
    // q 11
    {kInEnterpriseIncident, "name the Romulan Commander's second-in-command*",
     {kTal, kKang, kLoskene, kKollos},
     ""},
    // q 36
    {kInSpectreOfTheGun, "what did the Melkotian buoy tell the Enterprise",
     {"Go to h***", "Leave Melkotian space at once", "Surrender your ship", "Send down your captain"},
     "Kirk had orders to make contact, so he went on"},
    // q 61
    {kInChildrenShallLead, "how did Kirk free the children from the 'angel'",
     {"By stunning them", kWithAMindMeld, "By showing them their parents", "By beaming them up"},
     "As they wept, its face turned hideous"},
    // q 86
    {kInParadiseSyndrome, "how did Spock give Kirk back his memory",
     {"With a hypo", kWithTheObelisksBeam, "With a blow to the head", kWithAMindMeld},
     "It came back in time to save the planet"},
    // q 12
    {"In \"The Paradise Syndrome\", name the priestess Kirk marries*", "",
     {kMiramanee, kNatira, kMara, kMirandaJones},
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
    {kInChildrenShallLead, "name what the children called the being they summoned*",
     {kTheFriendlyAngel, kTheOracle, kThePreservers, kTheMelkotians},
     "The children believed it would help them"},
    // q 38
    {kInParadiseSyndrome, "how did Kirk bring a drowned boy back to life",
     {"With a healing herb", "With mouth-to-mouth breathing", kWithTheObelisksBeam, kWithAMindMeld},
     "The tribe saw it as a miracle"},
    // q 63
    {kInSpectreOfTheGun, "the gunfight was set for _",
     {"July 4, 1876", "January 1, 1900", "October 26, 1881", "May 10, 1869"},
     "The landing party were cast as the losing side"},
    // q 88
    {kInTruthNoBeauty, "what became of Larry Marvick after he saw Kollos",
     {"He became a telepath", "He was cured by McCoy", "He joined the Medusans", "He went mad and died"},
     "Only a Vulcan with a visor may look on a Medusan"},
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
     {kSulu, kScotty, kChekov, kMcCoy},
     "He had sworn revenge for a brother he never had"},
    // q 89
    {kInSpectreOfTheGun, "name the place where the gunfight was to happen*",
     {"Boot Hill", "The Long Branch", "Dead Man's Gulch", "The O.K. Corral"},
     "Spock knew how it had ended in Earth's history"},
    // q 15
    {kTrueOrFalse, "In \"The Paradise Syndrome\", Kirk loses his memory.",
     {kTrue, kFalse, "", ""},
     ""},
    // q 40
    {kTrueOrFalse, "In \"The Enterprise Incident\", Spock truly defects to the Romulans.",
     {kTrue, kFalse, "", ""},
     "It was a ruse to buy time for Kirk"},
    // q 65
    {kInWorldIsHollow, "what did an old man cry out before he died",
     {"Touch not the sky", "I am the Oracle", "For the world is hollow and I have touched the sky", "Hail, hail, fire and snow"},
     "He had climbed a mountain and touched the sky"},
    // q 90
    {kInDayOfTheDove, "Kirk and Kang drove the entity away with _",
     {"phasers", "swords", "a mind meld", "good humour"},
     "Without hatred to feed on, it had to leave"},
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
    {kInWorldIsHollow, "what was Yonada on course to strike",
     {"A starbase", kMarcosXII, kTriacus, "A populated planet"},
     "McCoy chose to stay behind on Yonada for a time"},
    // q 17
    {kTrueOrFalse, "The sight of a Medusan can drive a human mad.",
     {kTrue, kFalse, "", ""},
     "Medusans are said to have the most beautiful thoughts"},
    // q 42
    {kTrueOrFalse, "In \"And the Children Shall Lead\", the \"angel\" is a kindly being.",
     {kTrue, kFalse, "", ""},
     "It used the children to seize the ship"},
    // q 67
    {kInEnterpriseIncident, "name who was brought aboard the Enterprise as it fled*",
     {kTal, kKang, kTheRomulanCommander, kLoskene},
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
     {kNatira, kMara, kMiramanee, kMirandaJones},
     "She came aboard the Enterprise as a prisoner"},
    // q 68
    {"In \"The Paradise Syndrome\", what happened to the ship's warp engines", "",
     {"They were stolen", "They exploded", "They burned out", "They froze"},
     "Spock had pushed them past their limits"},
    // q 93
    {"Name the state of readiness one step below", "red alert*",
     {"Green alert", "Blue alert", "Stand-down", kYellowAlert},
     "It readies the crew short of battle stations"},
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
    {"Shields that take hit after hit will _", "",
     {"grow stronger", "change colour", "turn invisible", "weaken"},
     "Kirk often asks how much shield power remains"},
    // q 20
    {kInSpectreOfTheGun, "name the crew member shot dead who lived again*",
     {kChekov, kScotty, kMcCoy, kSpock},
     "He was shot over a saloon girl named Sylvia"},
    // q 45
    {kTrueOrFalse, "In \"The Paradise Syndrome\", phasers break up the asteroid.",
     {kTrue, kFalse, "", ""},
     "The obelisk's own beam turned it away"},
    // q 70
    {kInTruthNoBeauty, "who saved Spock from madness after he saw Kollos",
     {kMcCoy, kKirk, kMirandaJones, kChapel},
     ""},
    // q 95
    {"Name the enemy famed for ships that can", "turn invisible*",
     {kKlingons, kTholians, kMelkotians, kRomulans},
     "Their ships can strike without warning"},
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
     {kKlingons, kRomulans, kVulcans, kTholians},
     "They guard their territory fiercely"},
    // q 22
    {"In \"The Paradise Syndrome\", name the builders of the obelisk*", "",
     {kThePreservers, kTheFabrini, kTheMelkotians, kTheTholians},
     "They had brought the tribe's ancestors from Earth"},
    // q 47
    {"Name the boundary between the Federation ", "and the Romulan Empire*",
     {"The galactic barrier", "The Neutral Zone", "The Tholian web", "The Klingon border"},
     "Crossing it without leave breaks a treaty"},
    // q 72
    {kInDayOfTheDove, "name who first saw an alien was behind it all*",
     {kKirk, kKang, kSpock, kMara},
     "Kirk then had to win over Kang"},
    // q 97
    {"What does an enemy do to stop a ship calling", "for help",
     {"Cloak it", "Board it", "Hail it", "Jam its signals"},
     "Uhura must then find a way through the noise"},
    // q 23
    {kInDayOfTheDove, "name what the entity turned the crew's weapons into*",
     {"Swords", "Spears", "Clubs", "Bows"},
     "It kept the two sides evenly matched"},
    // q 48
    {"Name the alert that warns of enemies aboard*", "",
     {kYellowAlert, "Intruder alert", "Red alert", "General quarters"},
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
     {kLoskene, kKollos, kTal, kKang},
     "He claimed that region of space for the Tholians"},
    // q 49
    {"Besides phasers, what weapon does the Enterprise", "fire at enemy ships",
     {"Disruptors", "Photon torpedoes", "Plasma bolts", "Tractor beams"},
     "They are fired from the bridge at the captain's order"},
    // q 74
    {kInTholianWeb, "name the power that claims the region, says Loskene*",
     {"The Tholian Empire", "The Tholian Senate", "The Tholian Assembly", "The Tholian Council"},
     "He gave Kirk a deadline to leave"},
    // q 99
    {kInEnterpriseIncident, "name the officer who fitted the stolen device*",
     {kSpock, kMcCoy, kChekov, kScotty},
     "He got it working just in time for the escape"},
    // q 25
    {kInTruthNoBeauty, "what let the blind Miranda Jones 'see'",
     {"A sensor web in her gown", kAProtectiveVisor, "A Vulcan mind meld", "A tricorder implant"},
     "Few aboard knew she was blind"},
    // q 50
    {"What must the Enterprise lower to beam anyone over", "",
     {"Its hull plating", "Its deflector shields", "Its warp field", "Its cloaking device"},
     ""},
    // q 75
    {"With which race do the Romulans share their", "pointed ears and ancestry",
     {kKlingons, "Humans", kVulcans, kTholians},
     "Spock looks much like a Romulan himself"},
    // q 100
    {kInWorldIsHollow, "what did McCoy find in the Fabrini records",
     {"A way home", "A map of the galaxy", "A Romulan secret", "A cure for his disease"},
     "Natira let him go back to the Enterprise"},
}}};
// clang-format on

}  // namespace quorble::volume8

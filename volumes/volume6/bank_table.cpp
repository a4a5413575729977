/*
 * Holds the hundred questions of volume 6 as one constant table, each entry made of two lines of
 * question text, four answers and a closing remark. No entry marks its right answer: position
 * carries it. Counting entries from 0, entry i has its right answer in slot i % 4 + 1 and is
 * question (i % 4) * 25 + i / 4 + 1, so i = 5 gives slot 2 and question 27. Adding, removing or
 * swapping single entries, or reordering the answers inside one, therefore breaks the key. Texts
 * that several entries share are named constants, so their spelling stays the same everywhere.
 */
#include <string_view>

#include "volumes/volume6/volume.h"

namespace quorble::volume6 {

namespace {

// Texts used by more than one field.
constexpr std::string_view kTrueOrFalse = "True or False:";
// Stands in slot 1 of all sixteen true-or-false entries, with kFalse in slot 2 and empty strings
// in slots 3 and 4. A true statement must therefore sit where slot 1 is right, among questions 1
// to 25; ten entries do, such as question 2.
constexpr std::string_view kTrue = "True";
// Right in six entries, all numbered 26 to 50, because those are the questions whose right slot is
// 2. If a statement is reworded so that its truth flips, the entry has to change places too:
// question 27, at index 5, would need an index divisible by 4. Questions 51 to 100 cannot be
// true-or-false, since their right slots, 3 and 4, would be empty.
constexpr std::string_view kFalse = "False";
// Offered in four entries and right only in question 14, where it fills slot 1. It also fills slot
// 1 in question 77, but there slot 4 is right, so the same slot can hold a right answer in one
// entry and a wrong one in another.
constexpr std::string_view kArneDarvin = "Arne Darvin";
// Right in question 90, from slot 4, and a wrong choice in question 92. Questions 17 and 34 write
// the surname inside longer answers of their own, so a change of spelling here does not reach
// them.
constexpr std::string_view kBelaOxmyx = "Bela Oxmyx";
// Right in both entries that use it, questions 53 and 74, and in slot 3 both times, as numbers 51
// to 75 require. The question texts and remarks that mention the name spell it out themselves and
// have to be edited separately.
constexpr std::string_view kChekov = "Chekov";
// The right answer to question 65, from slot 3. That is index 58, and 58 % 4 is 2, which gives the
// third slot. Questions 14 and 24 use it as a wrong choice.
constexpr std::string_view kCyranoJones = "Cyrano Jones";
// Right in question 28, from slot 2. Question 57 also has it in slot 2, but slot 3 is right there,
// and question 98 has it in slot 3 where slot 4 is right.
constexpr std::string_view kGalt = "Galt";
// Forms a pair with kJaris: questions 37 and 39 offer both names, and each name is right in one of
// them. This one is right in question 37. Both questions have slot 2 as the right slot, so the two
// names swap places between the entries.
constexpr std::string_view kHengist = "Hengist";
// Right in question 39, from slot 2, and a wrong choice in slot 1 of question 37. Putting the two
// names in the same order in both entries would make one of the answers wrong.
constexpr std::string_view kJaris = "Jaris";
// Mirrors kBelaOxmyx across questions 90 and 92: each name takes slot 4 where it is right and slot
// 1 where it is not. This one is right in question 92.
constexpr std::string_view kJojoKrako = "Jojo Krako";
// Only ever a wrong choice, in questions 39, 90 and 92. It may trade places with another wrong
// answer in the same entry, but not with the one in the right slot.
constexpr std::string_view kKalo = "Kalo";
// A wrong choice in questions 28 and 57, in slots 3 and 1. The right slots there are 2 and 3, so
// the name must stay out of those.
constexpr std::string_view kKloog = "Kloog";
// Keeps slot 3 in both of its entries, yet is right only in question 68. In question 33 the right
// slot is 2, because that number falls between 26 and 50.
constexpr std::string_view kKoloth = "Koloth";
// Wrong in both questions that use it, 33 and 68. These two entries share three names, this one,
// kKoloth and kKras, so a new spelling of any of them shows up in both.
constexpr std::string_view kKor = "Kor";
// Wrong in slot 1 of question 33 and in slot 4 of question 68. The two entries list their shared
// names in different orders because their right slots differ, 2 and 3.
constexpr std::string_view kKras = "Kras";
// Right in question 33 and wrong in question 79, from slot 2 both times. The remark of question 33
// tells how he hands out the guns without giving this name, which would reveal the answer.
constexpr std::string_view kKrell = "Krell";
// Right in question 57, from slot 3, and wrong in questions 28 and 98. The three entries draw on
// the same small group of names, so the right one moves from entry to entry while the choices look
// alike.
constexpr std::string_view kLars = "Lars";
// The right answer to the last entry, question 100: index 99 gives 99 % 4 = 3, so slot 4. Question
// 81 has it in slot 1 as a wrong choice.
constexpr std::string_view kLieutenantArleneGalway = "Lieutenant Arlene Galway";
// Right in question 81, from slot 4, and a wrong choice in questions 9 and 100. Questions 81 and
// 100 offer the same four names in different orders, and both need their right name last, since
// numbers 76 to 100 have slot 4 as the right slot.
constexpr std::string_view kLieutenantKarenTracy = "Lieutenant Karen Tracy";
// The longest of the shared names at 25 characters, far inside the answer field. That field holds
// 69: the answers noted in questions 59 and 93 as running one past it are 70 characters long. This
// name is wrong in both of its entries, questions 81 and 100.
constexpr std::string_view kLieutenantMarlaMcGivers = "Lieutenant Marla McGivers";
// The apostrophe is an ordinary character of the text and needs no escape in a double-quoted
// literal, so the view is 7 characters long. The name is right in question 55, from slot 3, and
// wrong in question 51.
constexpr std::string_view kMBenga = "M'Benga";
// A wrong choice in slot 4 of questions 1 and 51. Question 52 has a longer answer that contains
// this name, but it is a literal of its own and does not follow a change made here.
constexpr std::string_view kMcCoy = "McCoy";
// The most widely shared of the names, offered in questions 14, 24, 37, 65 and 77. It is right
// only in question 24, from slot 1. Any edit to the text shows in all five entries.
constexpr std::string_view kMrLurry = "Mr. Lurry";
// Right in question 77, from slot 4, and wrong in slot 2 of questions 14 and 24. The remark of
// question 77 gives his office and leaves out the name, so that it does not repeat the answer.
constexpr std::string_view kNilzBaris = "Nilz Baris";
// Only a wrong choice, in questions 1, 53 and 74. The pairs of officers offered in question 40 are
// separate literals, so this name is also written there by hand.
constexpr std::string_view kScotty = "Scotty";
// Right in question 62, from slot 3, and a wrong choice in slot 1 of question 98. Both questions
// ask for a drill thrall, so the wording of each has to make clear whose is meant.
constexpr std::string_view kShahna = "Shahna";
// Wrong in questions 1, 53 and 74. It stands beside kScotty in all three, but in a different slot
// each time: 3, 1 and 4.
constexpr std::string_view kSulu = "Sulu";
// Offered in questions 28, 57, 62 and 98, and right only in the last, from slot 4. It also fills
// slot 4 in questions 28 and 57, where the right slots are 2 and 3.
constexpr std::string_view kTamoon = "Tamoon";
// A wrong choice in all four of its entries, questions 37, 39, 90 and 92. As it is never the key,
// a new spelling cannot make an answer wrong, as long as it does not match another choice in the
// same entry.
constexpr std::string_view kTepo = "Tepo";
// Wrong in questions 51, 53 and 74. In question 57 the name is part of the question text, written
// out there, and is not one of the choices.
constexpr std::string_view kUhura = "Uhura";
// Wrong in questions 81 and 100, from slots 2 and 1. Like the other constants here, it views a
// string literal, which lives as long as the program, so no entry can be left with a dangling view
// of it.
constexpr std::string_view kYeomanMarthaLandon = "Yeoman Martha Landon";

}  // namespace

// Stored in slot-cycle order: entries 1-4 are questions 1, 26, 51, 76.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"Who commands the Enterprise while Kirk",
     "is held on Triskelion",
     {"Spock", kScotty, kSulu, kMcCoy},
     "He follows a faint trail to a distant star system"},
    // q 26
    {"What creature bites Kirk on the planet Neural",
     "",
     {"A sehlat", "A mugato", "A horta", "A tribble"},
     "The white, ape-like beast has a deadly poisonous bite"},
    // q 51
    {"Who slaps Spock to bring him out",
     "of his healing trance",
     {kUhura, kMBenga, "Chapel", kMcCoy},
     "Scotty walks in and is startled to see her at it"},
    // q 76
    {"Name the card game Kirk makes up",
     "to distract his guards*",
     {"Sralk", "Rummy", "Cribbage", "Fizzbin"},
     "Its rules grow wilder each time he explains them"},
    // q 2
    {kTrueOrFalse,
     "Spock is among the officers who age in 'The Deadly Years'.",
     {kTrue, kFalse, "", ""},
     "His Vulcan body ages more slowly than the humans' do"},
    // q 27
    {kTrueOrFalse,
     "Kirk passes the competency hearing in 'The Deadly Years'.",
     {kTrue, kFalse, "", ""},
     "The hearing finds the aged captain unfit for command"},
    // q 52
    {"Complete Spock's thanks in 'The Immunity Syndrome':",
     "\"Why, thank you, ...\"*",
     {"Doctor", "Bones", "Captain McCoy", "Commander Kirk"},
     "McCoy has just shouted at him: Shut up, Spock, we're rescuing you!"},
    // q 77
    {"Which Federation official demands guards",
     "for the grain on Station K-7",
     {kArneDarvin, kMrLurry, "Commodore Stocker", kNilzBaris},
     "He is the Undersecretary for Agricultural Affairs"},
    // q 3
    {kTrueOrFalse,
     "Tribbles are born pregnant.",
     {kTrue, kFalse, "", ""},
     "McCoy finds that half their metabolism goes into breeding"},
    // q 28
    {"Name the master thrall of Triskelion*",
     "",
     {kLars, kGalt, kKloog, kTamoon},
     "His eyes glow when the Providers act through him"},
    // q 53
    {"Which officer must undergo test after test",
     "in 'The Deadly Years'",
     {kSulu, kScotty, kChekov, kUhura},
     "As the one who stayed young, he may hold the key to the cure"},
    // q 78
    {"What sight terrifies Chekov",
     "on Gamma Hydra IV",
     {"A Romulan soldier", "A giant spider", "His own aged face", "The body of a dead colonist"},
     ""},
    // q 4
    {kTrueOrFalse,
     "Argelius II is a pleasure planet known for its hospitality.",
     {kTrue, kFalse, "", ""},
     "Its people gave up violence centuries ago"},
    // q 29
    {kTrueOrFalse,
     "The cloud creature of 'Obsession' smells of rotting fish.",
     {kTrue, kFalse, "", ""},
     "It gives off a sickly sweet smell, like honey"},
    // q 54
    {"Where do the Providers of Triskelion dwell,",
     "unseen by their thralls",
     {"In orbit above the planet", "In a tower by the arena", "Deep below the planet's surface", "On a moon of Triskelion"},
     "Kirk is taken down to face them at last"},
    // q 79
    {"Name Kirk's friend among the hill people of Neural*",
     "",
     {"Apella", kKrell, "Akuta", "Tyree"},
     "Kirk met him on his first planet survey, years before"},
    // q 5
    {"Complete Chekov's claim to Scotty:",
     "\"Scotch was invented by a little old lady from ...\"*",
     {"Leningrad", "Moscow", "Kiev", "Minsk"},
     "He says it over drinks in the station's bar"},
    // q 30
    {"What does the cloud creature drain from its victims",
     "",
     {"Their memories", "The red blood cells", "Their body heat", "The salt in their bodies"},
     "It leads Kirk on to Tycho IV, where he first met it"},
    // q 55
    {"Which doctor, once on a Vulcan ward,",
     "tends the wounded Spock",
     {"Piper", "Boyce", kMBenga, "Sevrin"},
     "He knows a wounded Vulcan can heal himself in a trance"},
    // q 80
    {"Complete Korax's insult about the Enterprise:",
     "\"I meant that it should be hauled away as ...\"*",
     {"scrap", "salvage", "junk", "garbage"},
     "It is the insult that at last makes Scotty throw a punch"},
    // q 6
    {kTrueOrFalse,
     "In 'A Piece of the Action', Kirk drives an old-style motor car.",
     {kTrue, kFalse, "", ""},
     "The planet's cars, like its suits, copy those of 1920s Chicago"},
    // q 31
    {"The cloud creature is made partly of the rare element _",
     "",
     {"dilithium", "dikironium", "tritanium", "kelbonite"},
     "It can change its form and cross space at warp speed"},
    // q 56
    {"Where was the Enterprise heading for rest",
     "when it was sent after the lost Intrepid",
     {"Starbase 11", "Space Station K-7", "Starbase 6", "Babel"},
     "Kirk's crew badly needed rest and recreation"},
    // q 81
    {"Which officer is killed while testing",
     "Scotty's memory with a psychotricorder",
     {kLieutenantArleneGalway,
      kYeomanMarthaLandon,
      kLieutenantMarlaMcGivers,
      kLieutenantKarenTracy},
     "Scotty is found with her body, and remembers nothing"},
    // q 7
    {"What tumbles down on Kirk when he opens",
     "a grain storage compartment",
     {"Hundreds of tribbles", "Sacks of grain", "A Klingon spy", "A dead crewman"},
     "They have got in and eaten the precious grain"},
    // q 32
    {"Why is Scotty glad to be confined to quarters",
     "after the brawl",
     {"He can sleep at last",
      "He can catch up on his technical journals",
      "He can avoid the Klingons",
      "He can brew his own Scotch"},
     "Kirk had meant it as a punishment"},
    // q 57
    {"Which thrall is chosen for Uhura on Triskelion",
     "",
     {kKloog, kGalt, kLars, kTamoon},
     "The Providers choose mates for their thralls"},
    // q 82
    {"What kind of call brings the Enterprise",
     "racing to Space Station K-7",
     {"A routine supply request", "A Klingon challenge", "A message from Starfleet", "A priority-one distress call"},
     "Kirk is angry to find it was about grain"},
    // q 8
    {"The grain guarded on Space Station K-7 is called _",
     "",
     {"quadrotriticale", "hexatriticale", "tetrabarley", "triticorn"},
     "It is a high-yield hybrid of wheat and rye"},
    // q 33
    {"Which Klingon arms the villagers on Neural",
     "",
     {kKras, kKrell, kKoloth, kKor},
     "He hands out his guns through Apella, the village leader"},
    // q 58
    {"What is finally done with the entity",
     "in 'Wolf in the Fold'",
     {"It is locked in the computer",
      "It is sent back to Rigel IV",
      "It is beamed into space at widest dispersal",
      "It is destroyed by phasers"},
     "Scattered through open space, it will have no one to feed on"},
    // q 83
    {"Which distant star system holds Triskelion,",
     "home of the Providers",
     {"Beta Niobe", "Tellun", "Minara", "M24 Alpha"},
     "It is a trinary system, with three suns"},
    // q 9
    {"Who is the first woman killed on Argelius II",
     "",
     {"Kara", "Sybo", kLieutenantKarenTracy, "Yeoman Tankris"},
     "A dancer, she is found dead in the fog after a walk with Scotty"},
    // q 34
    {"What does Kirk finally set up to run Sigma Iotia II",
     "",
     {"A Federation colony",
      "A syndicate of all the bosses",
      "A democracy with elections",
      "A monarchy under Oxmyx"},
     "The Federation takes its own cut, a piece of the action"},
    // q 59 (answer 2 runs one past the field; the loader drops its full stop)
    {"How does Spock drive the entity",
     "out of the ship's computer",
     {"He cuts its power at the main circuit breakers",
      "He orders it to wipe every one of its memory banks and then shut down.",
      "He orders it to compute pi to the last digit",
      "He traps it in a sealed auxiliary computer"},
     "The problem has no end, so the task ties up every bank"},
    // q 84
    {"What weapons do the Klingons give",
     "the villagers of Neural",
     {"Phasers", "Swords", "Crossbows", "Flintlock rifles"},
     "Kirk decides the hill people must have the same, for balance"},
    // q 10
    {kTrueOrFalse,
     "The people of Sigma Iotia II are highly imitative.",
     {kTrue, kFalse, "", ""},
     "One book from Earth was enough to reshape their whole culture"},
    // q 35
    {kTrueOrFalse,
     "Nona survives the events of 'A Private Little War'.",
     {kTrue, kFalse, "", ""},
     "She is killed after stealing Kirk's phaser"},
    // q 60
    {"Which root does Nona use to heal Kirk",
     "",
     {"The kelbo root", "The sorva root", "The mahko root", "The ginseng root"},
     "She is a Kahn-ut-tu woman, a healer of her people"},
    // q 85
    {"Besides tribbles, what does the trader",
     "try to sell at the station bar",
     {"Denebian slime devils", "Saurian brandy", "Romulan ale", "Spican flame gems"},
     "He also offers a bottle of Antarean glow water"},
    // q 11
    {"In what currency do the Providers place their bets",
     "",
     {"Quatloos", "Credits", "Talents", "Ducats"},
     "They wager on the contests fought by their thralls"},
    // q 36
    {"Spock's ears, like those of all Vulcans, end in a _",
     "",
     {"curl", "point", "tuft", "fold"},
     "His upswept eyebrows, too, mark his Vulcan blood"},
    // q 61
    {"Where were Kirk, Uhura and Chekov bound",
     "when the Providers snatched them away",
     {"Gamma Hydra IV", "Tycho IV", "Gamma II", "Argus X"},
     "It is an unmanned station they were sent to look over"},
    // q 86
    {"What does the zone of darkness",
     "do to the Enterprise crew",
     {"It makes them violent",
      "It blinds them",
      "It makes them young",
      "It drains their energy and strength"},
     "It drains the ship's power too"},
    // q 12
    {"Why had Scotty been brought to Argelius",
     "in the first place",
     {"To rest after an injury caused by a woman",
      "To stand trial",
      "To buy engine parts",
      "To visit an old friend"},
     "McCoy feared the injury had left him wary of women"},
    // q 37
    {"Name the administrator whose body",
     "hides the entity in 'Wolf in the Fold'*",
     {kJaris, kHengist, kMrLurry, kTepo},
     "He pretends to lead the hunt for the killer"},
    // q 62
    {"Which drill thrall trains Kirk on Triskelion",
     "",
     {kTamoon, "Nona", kShahna, "Eleen"},
     "Kirk teaches her about love and freedom"},
    // q 87
    {"What has Kirk blamed himself for",
     "ever since his days on the Farragut",
     {"Leaving his captain behind",
      "Losing a shuttlecraft",
      "Failing an exam",
      "Hesitating to fire at the creature"},
     "Spock shows him that firing sooner would have made no difference"},
    // q 13
    {"Scotty says he beamed the tribbles to the Klingons' engine room,",
     "\"where they'll be no ...\"*",
     {"tribble at all", "trouble at all", "use to anyone", "danger to us"},
     "He did it just before the Klingon ship went to warp"},
    // q 38
    {"Does the hill people's leader at first want",
     "firearms, in 'A Private Little War'",
     {"Yes", "No", "", ""},
     "He turns to them only after Nona's death"},
    // q 63
    {"How do Kirk and Spock kill the giant organism",
     "",
     {"With phasers on full power",
      "By starving it of light",
      "With an antimatter charge in its nucleus",
      "By freezing it solid"},
     "The Enterprise tows Spock's shuttle clear as the organism dies"},
    // q 88
    {"How is Spock wounded on the planet Neural",
     "",
     {"A mugato bites him",
      "A Klingon phaser hits him",
      "He falls from a cliff",
      "He is shot with a flintlock"},
     "He must be beamed back to the ship for treatment"},
    // q 14
    {"Whom do the tribbles expose as a Klingon agent",
     "",
     {kArneDarvin, kNilzBaris, kMrLurry, kCyranoJones},
     "Tribbles hate Klingons and screech at any they meet"},
    // q 39
    {"Who is the prefect of Argelius II",
     "",
     {kHengist, kJaris, kTepo, kKalo},
     "He offers his own home for a rite to find the killer"},
    // q 64
    {"What is strange about the colonist Robert Johnson",
     "when Kirk finds him",
     {"He has not aged at all",
      "He is a Romulan in disguise",
      "He looks ancient, though he is a young man",
      "He cannot remember his name"},
     "His wife Elaine has aged just as quickly"},
    // q 89
    {"What does Spock claim about the soothing",
     "trill of a tribble",
     {"That it hurts Vulcan ears",
      "That it is a mating call",
      "That it is a form of speech",
      "That he is immune to its effect"},
     "He says so while stroking one"},
    // q 15
    {"Name the endocrinologist, once Kirk's love,",
     "who helps to find the cure*",
     {"Janet Wallace", "Areel Shaw", "Helen Noel", "Miranda Jones"},
     "She had married a much older man after parting from Kirk"},
    // q 40
    {"Which two officers put on 1920s-style suits",
     "to pass as gangsters on Sigma Iotia II",
     {"Kirk and McCoy", "Kirk and Spock", "Spock and Scotty", "McCoy and Scotty"},
     "They even carry old-style machine guns on their raid"},
    // q 65
    {"Name the trader who brings",
     "tribbles to Space Station K-7*",
     {"Harry Mudd", kArneDarvin, kCyranoJones, kMrLurry},
     "His penalty is to clear every tribble off the station"},
    // q 90
    {"Which boss first takes in the landing party",
     "on Sigma Iotia II",
     {kJojoKrako, kTepo, kKalo, kBelaOxmyx},
     "He wants the Federation's help to rule the whole planet"},
    // q 16
    {kTrueOrFalse,
     "Spock's heart lies where a human's liver would be.",
     {kTrue, kFalse, "", ""},
     "McCoy remarks on it after Spock is shot on Neural"},
    // q 41
    {"How does McCoy protect the crew",
     "once the entity is loose aboard",
     {"He orders them all to sleep",
      "He gives them a tranquilizer to banish fear",
      "He seals them in sickbay",
      "He gives them adrenaline"},
     "The entity feeds on terror, so happy crewmen starve it"},
    // q 66
    {"What weapons do the hill people of Neural carry at first",
     "",
     {"Spears", "Slings", "Bows and arrows", "Clubs"},
     "They hunt with them in the hills"},
    // q 91
    {"What comes out of the food slot when Kirk",
     "orders a chicken sandwich and coffee",
     {"Nothing at all", "Grain", "Plain water", "Tribbles"},
     "The tribbles have got into the food processors"},
    // q 17
    {"How does Kirk force the bosses of Sigma Iotia II",
     "to give in",
     {"He has the ship stun a whole city block", "He beams their guns away", "He holds Oxmyx hostage", "He cuts the planet's power"},
     "Every gunman in the street falls at once"},
    // q 42
    {kTrueOrFalse,
     "In 'A Private Little War', the hill leader's wife is named Eleen.",
     {kTrue, kFalse, "", ""},
     "Her name is Nona, and she is a healer"},
    // q 67
    {"What does Spock find in the records",
     "of Rigel IV and other worlds",
     {"A plague of madness",
      "A lost colony",
      "A string of unsolved murders of women",
      "A stolen starship"},
     "The trail leads all the way back to London in 1888"},
    // q 92
    {"Name the rival boss who kidnaps Kirk",
     "in 'A Piece of the Action'*",
     {kBelaOxmyx, kTepo, kKalo, kJojoKrako},
     "He hopes to force the Federation to back him"},
    // q 18
    {"Through which zone does Stocker take",
     "the Enterprise as a shortcut",
     {"The Romulan Neutral Zone",
      "The Klingon border zone",
      "The Tholian sector",
      "The Gamma Hydra belt"},
     "Romulan ships soon surround the Enterprise"},
    // q 43
    {kTrueOrFalse,
     "The Providers of Triskelion have bodies like humans.",
     {kTrue, kFalse, "", ""},
     "They are three bodiless brains who live for their gambling"},
    // q 68
    {"Which Klingon captain brings his men",
     "to Space Station K-7 for shore leave",
     {kKor, "Kang", kKoloth, kKras},
     "His first officer, Korax, is the one who insults the Enterprise"},
    // q 93 (answers 3 and 4 run one past the field; the loader drops the full stops)
    {"Which past conflict does Kirk cite",
     "to explain arming both sides on Neural",
     {"The Klingon war the Organians ended",
      "The Eugenics Wars of the 1990s",
      "The twentieth-century world wars, fought across the nations of Europe.",
      "The twentieth-century brush wars, on the Asian continent of old Earth."},
     "Two giant powers were involved, he says, much like Klingons and ourselves"},
    // q 19
    {kTrueOrFalse,
     "Sulu's interests include botany.",
     {kTrue, kFalse, "", ""},
     "He has tended a collection of plants aboard ship"},
    // q 44
    {"What does Kirk stake in his wager with the Providers",
     "",
     {"The Enterprise itself",
      "The Enterprise crew, as new thralls",
      "His own life only",
      "A hold full of dilithium"},
     "He wins, and the thralls go free"},
    // q 69
    {"What finally destroys the cloud creature on Tycho IV",
     "",
     {"Phaser fire", "Photon torpedoes", "An antimatter bomb", "A sonic blast"},
     "Kirk and Garrovick are beamed out just before the blast"},
    // q 94
    {"In 'The Trouble with Tribbles', which planet",
     "do the Federation and the Klingons both claim",
     {"Capella IV", "Neural", "Organia", "Sherman's Planet"},
     "Under the Organian treaty, it goes to whoever develops it best"},
    // q 20
    {kTrueOrFalse,
     "In 'The Immunity Syndrome', Spock senses the Intrepid's crew die.",
     {kTrue, kFalse, "", ""},
     "The shock reaches his mind across a great distance"},
    // q 45
    {"How many tribbles did Spock reckon had sprung",
     "from a single one in three days",
     {"About 17,000", "1,771,561", "About 10 million", "About 400"},
     "He assumed an average litter of ten every twelve hours"},
    // q 70
    {"Which substance finally cures the aging sickness",
     "",
     {"Hyronalin", "Cordrazine", "Adrenaline", "Masiform D"},
     "The usual radiation drug, hyronalin, has no effect"},
    // q 95
    {"Name the starbase where the commodore",
     "aboard was bound to take command*",
     {"Starbase 2", "Starbase 9", "Starbase 4", "Starbase 10"},
     "He is anxious to reach it quickly"},
    // q 21
    {"What early sign shows that Kirk's mind is aging",
     "",
     {"He forgets a report he has already signed",
      "He cannot read the viewscreen",
      "He falls asleep in his chair",
      "He calls Spock by the wrong name"},
     "The yeoman has to remind him that he signed it some time ago"},
    // q 46
    {kTrueOrFalse,
     "In 'Wolf in the Fold', the killer turns out to be Scotty.",
     {kTrue, kFalse, "", ""},
     "The true killer is an ancient entity"},
    // q 71
    {"What does McCoy leave behind on Sigma Iotia II",
     "",
     {"His tricorder", "A phaser", "His communicator", "His medical kit"},
     "Spock fears the Iotians will copy its transtator"},
    // q 96
    {"What bluff does the cured Kirk send",
     "to frighten off the Romulans",
     {"That a Federation fleet is near",
      "That the ship carries a plague",
      "That the Klingons are his allies",
      "That the ship carries a deadly corbomite device"},
     "He sends it in a code he knows the Romulans have broken"},
    // q 22
    {kTrueOrFalse,
     "In 'The Immunity Syndrome', the giant organism is about to reproduce.",
     {kTrue, kFalse, "", ""},
     "It would have split in two, and then kept on dividing"},
    // q 47
    {"What is the vast thing that destroys the Intrepid",
     "",
     {"A planet killer", "A giant single-celled organism", "A cloud of dikironium", "A black hole"},
     "It is many thousands of miles long"},
    // q 72
    {"How many Vulcans die aboard the lost starship",
     "in 'The Immunity Syndrome'",
     {"Forty", "Two hundred", "Four hundred", "A thousand"},
     "Spock feels their deaths across the void"},
    // q 97
    {"Which weapon is used in the killings on Argelius II",
     "",
     {"A phaser pistol", "Poison", "A club", "A knife"},
     "The killer strikes at women again and again"},
    // q 23
    {kTrueOrFalse,
     "In 'A Piece of the Action', the Iotians talk like old-time gangsters.",
     {kTrue, kFalse, "", ""},
     "Kirk soon picks up their slang"},
    // q 48
    {"Which book shaped the whole culture of Sigma Iotia II",
     "",
     {"The Prince", "Chicago Mobs of the Twenties", "Gangland Days", "A History of Rome"},
     "A visiting starship left it behind a century before"},
    // q 73
    {"Why does the cloud creature reject Spock's blood",
     "",
     {"It is too cold",
      "It is laced with a drug",
      "It is copper-based, not iron-based",
      "It is too thin"},
     "Spock meets it face to face and is left unharmed"},
    // q 98
    {"Who is Chekov's drill thrall on Triskelion",
     "",
     {kShahna, kLars, kGalt, kTamoon},
     "Chekov is far from pleased by her attentions"},
    // q 24
    {"Who manages Space Station K-7",
     "",
     {kMrLurry, kNilzBaris, kCyranoJones, kArneDarvin},
     "He has to keep the peace when Klingons come aboard"},
    // q 49
    {"Which starship left the book on Sigma Iotia II",
     "",
     {"The Valiant", "The Horizon", "The Archon", "The Exeter"},
     "It called there a hundred years before the Enterprise"},
    // q 74
    {"Who claims the station's precious grain was a Russian invention",
     "",
     {kScotty, kUhura, kChekov, kSulu},
     "Spock points out that it was not"},
    // q 99
    {"What makes the landing party grow old",
     "within days on Gamma Hydra IV",
     {"A virus in the colony's water",
      "A Romulan weapon",
      "Spores from a native plant",
      "Radiation from a passing comet"},
     "The colonists there were already dying of old age"},
    // q 25
    {"Which starship must Kirk keep waiting",
     "while he hunts the creature",
     {"The Yorktown", "The Farragut", "The Potemkin", "The Lexington"},
     "It is to take on vaccines the Enterprise carries for a colony"},
    // q 50
    {"Name the ensign whose father was Kirk's old captain*",
     "",
     {"Rizzo", "Garrovick", "Leslie", "Hendorff"},
     "Like the young Kirk, he blames himself for hesitating"},
    // q 75
    {"What keeps each thrall of Triskelion in obedience",
     "",
     {"A drug in their food",
      "A brain implant",
      "A metal collar that can punish",
      "Chains on their ankles"},
     "The Providers can inflict pain through it from afar"},
    // q 100
    {"Which officer dies of old age in 'The Deadly Years'",
     "",
     {kYeomanMarthaLandon,
      kLieutenantKarenTracy,
      kLieutenantMarlaMcGivers,
      kLieutenantArleneGalway},
     "She ages even faster than the others"},
}}};
// clang-format on

}  // namespace quorble::volume6

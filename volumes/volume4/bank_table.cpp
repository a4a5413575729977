/*
 * Supplies volume 4's hundred questions and their answers as a constant table marked
 * SlotCycleOrder. Reading down it, the question number jumps by 25 from one entry to the next and
 * the right slot moves on by one; after four entries both start over, one question further on.
 * Entry 95 gives 94/4 = 23 and 94%4 = 2, hence question 1 + 23 + 50 = 74 with slot 3, "rice
 * picker", as its answer. The number comments only repeat what the position dictates, so an entry
 * that moves takes on a new number and a new answer slot whatever its comment says.
 */
#include "volumes/volume4/volume.h"

namespace quorble::volume4 {

namespace {

// Texts that more than one field carries.
constexpr std::string_view kADilithiumMine = "A dilithium mine";
// Right in q 94, which as (94-1)/25 = 3 is answered by slot 4, and wrong in slot 1 of q 61 and q
// 77. The pair of names offered in q 27 is a separate literal and does not follow a change made
// here.
constexpr std::string_view kChekov = "Chekov";
// Slot 1 in both its questions, with opposite results: q 25 has (25-1)/25 = 0, so slot 1 is right,
// while q 68 has (68-1)/25 = 2, so slot 3 is. As q 25 is the last number answered by slot 1, the
// same entry numbered 26 would have "Tri-ox" as its answer.
constexpr std::string_view kCordrazine = "Cordrazine";
// Shares q 1 and q 45 with kPergium, kKironide and kTopaline, and the four stand in the same order
// in both. Only the number separates the answers: q 1 takes slot 1, kPergium, and q 45 takes slot
// 2, this one. Reordering the list in one question changes its answer, even though the two lists
// look interchangeable. Longer texts about the crystals or a mine are separate strings.
constexpr std::string_view kDilithium = "Dilithium";
// The answer to q 28, 30, 36, 41, 43, 44 and 49, all within 26 to 50, where slot 2 is right.
// Volume 3 has a constant with the same name and text, but each belongs to its own volume's
// namespace, so the two don't clash and an edit to one leaves the other volume unchanged.
constexpr std::string_view kFalse = "False";
// The answer to q 63, which is entry 51: 50/4 = 12 and 50%4 = 2 give 1 + 12 + 50 = 63 and slot 3.
// In q 7 it is a wrong choice in slot 2. It shares both lists with kKroykah and kKoonUt, so these
// three spellings are best checked side by side.
constexpr std::string_view kKalIfFee = "Kal-if-fee";
// Used in five questions and right only in q 87, slot 4. Four of them ask for a person, but in q
// 64 it is a word that Spock might have cried out. Lengthening the text to a full name or adding a
// rank would therefore suit the lists of officers and read oddly in q 64.
constexpr std::string_view kKirk = "Kirk";
// Wrong in all three of its places: slot 3 of q 1 and q 45, and slot 4 of q 25. It serves both as
// a mineral and as a drug, so a text that fits only one of these senses, such as one with
// "crystals" added, would give itself away in the other list.
constexpr std::string_view kKironide = "Kironide";
// Offered in q 7 (slot 4) and q 63 (slot 1) and wrong in both, as q 7 is answered by slot 1 and q
// 63 by slot 3. The two slots are the reverse of what each question needs, so copying the list of
// one question into the other would not carry a correct answer with it.
constexpr std::string_view kKoonUt = "Koon-ut";
// A wrong choice in q 7 (slot 3) and q 63 (slot 4). In q 63 it follows directly after the answer,
// kKalIfFee, and swapping the two would make it the answer. Nothing in the entry would show the
// change, because no field names the right slot.
constexpr std::string_view kKroykah = "Kroykah";
// Offered in q 32, 56, 77 and 87 and right in none of them: it sits in slots 4, 1, 2 and 2, while
// the answers are in slots 2, 3, 4 and 4. The choice in q 52 that adds his title is a literal of
// its own, so it keeps its form if this text changes.
constexpr std::string_view kMcCoy = "McCoy";
// Right in q 1, entry 1, and wrong in q 45, entry 78, although it stands in slot 1 of both. For
// entry 78, 77/4 = 19 and 77%4 = 1, which gives 1 + 19 + 25 = 45 and slot 2.
constexpr std::string_view kPergium = "Pergium";
// A wrong choice in q 65 (slot 4) and q 79 (slot 1). Both lists give a bare name without rank or
// first name, and this text follows suit. In q 65 the answer is the slot before it, and in q 79 it
// is at the other end of the list.
constexpr std::string_view kSandoval = "Sandoval";
// The answer to three questions through three different slots: q 32 by slot 2, q 61 by slot 3 and
// q 77 by slot 4. It also fills slot 3 in q 84 and q 87, where slot 4 is right. That makes it the
// text with the most answers resting on it among the officers' names, so a change of wording here
// touches five lists.
constexpr std::string_view kScotty = "Scotty";
// Right in q 56 (slot 3) and q 84 (slot 4), two questions about joining minds whose other choices
// overlap. It is wrong in q 87 (slot 1) and q 94 (slot 3). The remark in q 94 explains his absence
// from the party, so it would no longer fit if he became the answer there.
constexpr std::string_view kSpock = "Spock";
// Wrong wherever it is offered: slot 1 of q 32 and q 94, and slot 2 of q 61. In q 32 the answer is
// in slot 2, so renumbering that entry into 1 to 25 without reordering its choices would put this
// name in the answer slot.
constexpr std::string_view kSulu = "Sulu";
// Closes the lists of q 1 and q 45 in slot 4 and is wrong in both. A last choice is the answer
// only from q 76 on.
constexpr std::string_view kTopaline = "Topaline";
// The answer to q 3, 14 and 16, which are entries 9, 53 and 61. Each of those leaves 0 when (i-1)
// is divided by 4, which is what makes slot 1 right. A new true statement therefore has to take
// the place of an entry in such a position, and the one it replaces can't simply move one place
// down, where slot 2 is the answer.
constexpr std::string_view kTrue = "True";
// Forms the whole first line of ten entries, and the statement to be judged follows on the second.
// Three of these statements are true and seven false. Rewording one so that its truth changes
// leaves the answer slot as it was, so the entry must then trade places with one in the other
// range: 1 to 25 for true, 26 to 50 for false.
constexpr std::string_view kTrueOrFalse = "True or False:";
// A wrong choice in q 32 (slot 3), q 84 (slot 1) and q 94 (slot 2). The remark in q 37 and the
// questions in q 62 and q 70 mention her inside their own literals. In q 94 the wording "which of
// these" limits the question to the four names listed, so a replacement choice has to be checked
// against the story and not just against the other slots.
constexpr std::string_view kUhura = "Uhura";
// Slot 4 in both its questions: right in q 79, where (79-1)/25 = 3, and wrong in q 56, where
// (56-1)/25 = 2 points to slot 3. The other names in q 79 are bare surnames, and so is this one.
constexpr std::string_view kVanderberg = "Vanderberg";

}  // namespace

// Volume 4: The Devil in the Dark, Errand of Mercy, The Alternative Factor,
// The City on the Edge of Forever, Operation -- Annihilate!, Amok Time,
// Who Mourns for Adonais?, The Changeling; with Scotty and the engines.
// Entry i is question 1 + (i-1)/4 + 25*((i-1)%4): the right answer stands in
// slot 1, 2, 3, 4, 1, 2, ... in turn.
// clang-format off
const BankTable Bank = {StoreOrder::SlotCycleOrder, {{
    // q 1
    {"What precious mineral was mined",
     "on Janus VI",
     {kPergium, kDilithium, kKironide, kTopaline},
     "Trouble began when the miners opened up a new level"},
    // q 26
    {"What was the name of Kirk's sister-in-law",
     "",
     {"Edith", "Aurelan", "Leila", "T'Pring"},
     "She died aboard the Enterprise after warning Kirk"},
    // q 51
    {"What did the Denevan parasites look like",
     "",
     {"Glowing spheres", "Tiny stinging insects", "Flying jelly-like blobs", "Small gray lizards"},
     "They flew at their victims and stung them"},
    // q 76
    {"When Spock called his joy at finding Kirk alive mere relief,",
     "McCoy answered dryly: 'In a ...'*",
     {"word, nonsense", "blue moon", "million years", "pig's eye"},
     "Moments before, Spock had cried out 'Jim!' on seeing him"},
    // q 2
    {"Why did the Federation and the Klingons",
     "both want Organia",
     {"It lay in a strategic spot between them", "It was rich in dilithium",
      "It held an ancient weapon", "It was the Klingon home world"},
     "Kirk was sent to keep the Klingons from seizing it"},
    // q 27
    {"Which two crewmates go down to Vulcan with Spock",
     "",
     {"Kirk and Scotty", "Kirk and McCoy", "McCoy and Chapel", "Sulu and Chekov"},
     "Spock asks for them as his closest friends"},
    // q 52
    {"Whom did Spock's bride choose as her champion",
     "",
     {"Stonn", "Dr. McCoy", "Captain Kirk", "T'Pau"},
     "Stonn had expected to be chosen himself"},
    // q 77
    {"Which officer did Apollo strike down",
     "with a bolt from his hand",
     {kChekov, kMcCoy, kKirk, kScotty},
     "Apollo's bolt left him stunned and hurt"},
    // q 3
    {kTrueOrFalse,
     "The Horta is a silicon-based life form.",
     {kTrue, kFalse, "", ""},
     "Its body is more like living stone than flesh"},
    // q 28
    {kTrueOrFalse,
     "The Organians begged Kirk to defend them.",
     {kTrue, kFalse, "", ""},
     "They said they needed no protection from anyone"},
    // q 53
    {"What was Lt. Palamas's field of study",
     "",
     {"Exobiology", "Astrophysics", "Ancient civilizations", "Engineering"},
     "She was the ship's archaeology and anthropology officer"},
    // q 78
    {"What did Nomad call human beings",
     "",
     {"Organic forms", "Flesh machines", "Lesser beings", "Biological units"},
     "To Nomad, people were just one more kind of unit"},
    // q 4
    {"What sign showed Kirk that Lazarus was",
     "really two men",
     {"His wound came and went", "His voice kept changing",
      "His clothes changed color", "He cast two shadows"},
     "One Lazarus was a raving madman, the other sane"},
    // q 29
    {"Name the planet where Apollo held the Enterprise*",
     "",
     {"Omicron Ceti III", "Pollux IV", "Cestus III", "Beta III"},
     "The landing party found his temple there"},
    // q 54
    {"Which star system's four billion people",
     "did Nomad destroy",
     {"The Cestus system", "The Eminiar system", "The Malurian system", "The Gothos system"},
     "The Enterprise had come to find out why the system was silent"},
    // q 79
    {"Who was the chief engineer of",
     "the Janus VI mining colony",
     {kSandoval, "Travers", "Stone", kVanderberg},
     "At first he wanted the creature hunted down and killed"},
    // q 5
    {"Where did Kirk and Spock get their first 1930s clothes",
     "",
     {"From a clothesline", "From a store", "From Edith Keeler", "From their uniforms"},
     "A passing policeman soon caught them at it"},
    // q 30
    {kTrueOrFalse,
     "Edith Keeler ran a hospital in the 1930s.",
     {kTrue, kFalse, "", ""},
     "She ran a mission for the poor on 21st Street"},
    // q 55
    {"What did Spock wear in 1930s New York to hide his ears",
     "",
     {"A fedora", "Earmuffs", "A knitted cap", "A bandage"},
     "It kept his pointed ears out of sight of passers-by"},
    // q 80
    {"What did Kirk and Spock blow up to rouse",
     "the Organians",
     {"Kor's flagship", "The council chamber", kADilithiumMine, "A Klingon munitions dump"},
     "They hoped to stir the Organians to resist"},
    // q 6
    {"How did the Denevan creatures force",
     "their victims to obey",
     {"With unbearable pain", "By hypnosis", "With drugs", "By threats to their families"},
     "The pain drove many Denevans mad"},
    // q 31
    {"Which alien probe merged with Nomad",
     "",
     {"Landru", "Tan Ru", "Vaal", "Archon"},
     "After the two damaged probes met, they became one new machine"},
    // q 56
    {"Who joined minds with the Horta",
     "to learn its story",
     {kMcCoy, kKirk, kSpock, kVanderberg},
     "He learned that she was the mother of her race"},
    // q 81
    {"Finish the Guardian's words: 'Since before your sun",
     "burned hot in space ... I have awaited a ...'*",
     {"master", "traveler", "sign", "question"},
     "It showed Earth's past racing by like a film"},
    // q 7
    {"What do Vulcans call the time when",
     "a male must mate or die",
     {"Pon farr", kKalIfFee, kKroykah, kKoonUt},
     "It comes upon a Vulcan male every seven years"},
    // q 32
    {"Who commands the ship when both Kirk",
     "and Spock are away",
     {kSulu, kScotty, kUhura, kMcCoy},
     "He often does so while the two are on a landing party"},
    // q 57
    {"How did the Organians halt the fighting",
     "",
     {"They froze both fleets in ice", "They moved both fleets far away",
      "They made all weapons too hot to touch", "They put every soldier to sleep"},
     "It happened in both fleets at the same moment"},
    // q 82
    {"Complete Spock's words to Stonn: 'After a time, you may find",
     "that having is not so pleasing a thing, after all, as ...'*",
     {"giving", "waiting", "winning", "wanting"},
     "He added: 'It is not logical, but it is often true'"},
    // q 8
    {"What did Apollo want from",
     "the Enterprise crew",
     {"Their worship", "Their ship", "Their dilithium", "Their captain's life"},
     "In return he promised them a simple, happy life"},
    // q 33
    {"What words did the Horta burn into the rock",
     "for Kirk and Spock to read",
     {"Go away", "No kill I", "Help us", "Leave now"},
     "The words were etched with the Horta's own acid"},
    // q 58
    {"How did Edith Keeler die",
     "",
     {"A fire swept the mission", "A policeman shot her",
      "She was struck by a truck", "She caught a fever"},
     "Kirk held McCoy back from saving her"},
    // q 83
    {"How did Apollo finally leave",
     "",
     {"He was beamed aboard", "He flew back to Olympus",
      "He turned to stone", "He faded away on the wind"},
     "He called on his fellow gods to take him"},
    // q 9
    {"When was Nomad launched from Earth",
     "",
     {"Early in the 21st century", "In the 1960s", "In the 23rd century", "In the 1990s"},
     "It had been thought lost in space long before"},
    // q 34
    {"What Klingon device drew facts from",
     "a prisoner's mind",
     {"The agonizer", "The mind-sifter", "The neural neutralizer", "The psychotricorder"},
     "At full power it could leave a mind an empty shell"},
    // q 59
    {"What finally killed the Denevan parasites",
     "",
     {"Extreme cold", "Sound waves", "Ultraviolet light", "Berthold rays"},
     "Satellites bathed the whole planet in it"},
    // q 84
    {"Who joined minds with Nomad",
     "to read its memory",
     {kUhura, kKirk, kScotty, kSpock},
     "He learned how it had merged with an alien probe"},
    // q 10
    {"Which drink does Scotty favour",
     "",
     {"Scotch whisky", "Saurian brandy", "Tranya", "Irish coffee"},
     "He keeps a bottle handy for a good occasion"},
    // q 35
    {"What did Lazarus claim the other Lazarus was",
     "",
     {"His long-lost brother", "A thing that destroyed his people", "A Klingon spy", "A ghost of himself"},
     "The other Lazarus told a very different story"},
    // q 60
    {"Which two weapons were used in the fight at Spock's rite",
     "",
     {"Sabers and daggers", "Spears and nets", "The lirpa and the ahn-woon", "Bows and arrows"},
     "The lirpa has a blade at one end and a club at the other"},
    // q 85
    {"What bargain ended the troubles on Janus VI",
     "",
     {"The miners left the planet", "The Horta left for a new world",
      "Starfleet bought the mine", "The Horta's young would dig for the miners"},
     "Both the miners and the Horta stood to gain"},
    // q 11
    {"What did McCoy use to patch",
     "the Horta's wound",
     {"Thermoconcrete", "A hypospray", "A silicon graft", "A laser scalpel"},
     "It was a building material, not a medicine"},
    // q 36
    {kTrueOrFalse,
     "At the rite, Spock's bride chose to marry him.",
     {kTrue, kFalse, "", ""},
     "She called for a challenge instead, with a champion to fight"},
    // q 61
    {"Which officer was sweet on Lt. Palamas",
     "",
     {kChekov, kSulu, kScotty, "Kyle"},
     "Apollo's attentions to her filled him with jealousy"},
    // q 86
    {"By what title did Nomad address Kirk,",
     "whom it took for its maker",
     {"The Master", "The Builder", "The Father", "The Creator"},
     "Kirk let it go on believing so, to keep the ship alive"},
    // q 12
    {"Spock said the Organians were as far above humans as humans are above what",
     "",
     {"The amoeba", "The ant", "The ape", "The worm"},
     "The Organians had ended the war without a shot"},
    // q 37
    {"What became of the Enterprise once McCoy",
     "had leapt into the past",
     {"It was destroyed by Klingons", "It vanished from orbit", "It was flung across space", "It fell into the planet"},
     "Uhura lost contact with it as history changed"},
    // q 62
    {"What was Uhura doing when Nomad",
     "first took an interest in her",
     {"Sleeping", "Dancing", "Singing", "Weeping"},
     "Nomad could not grasp the point of her music"},
    // q 87
    {"Who closed the adventure by saying:",
     "'Let's get the hell out of here.'*",
     {kSpock, kMcCoy, kScotty, kKirk},
     "Moments before, he had let Edith Keeler die"},
    // q 13
    {"What is the other Lazarus's universe made of",
     "",
     {"Antimatter", "Dark matter", "Pure energy", "Silicon"},
     "If the two men met outside the corridor, both universes would die"},
    // q 38
    {"Which nephew of Kirk's survived on Deneva",
     "",
     {"Michael", "Peter", "Thomas", "Robert"},
     "He was cured when the creatures were destroyed"},
    // q 63
    {"What word did T'Pring call out at the rite",
     "to demand a challenge",
     {kKoonUt, "Plak tow", kKalIfFee, kKroykah},
     "T'Pau ruled that the combat would be to the death"},
    // q 88
    {"What soup did Nurse Chapel bring to Spock",
     "",
     {"Chicken soup", "Onion soup", "Vegetable broth", "Plomeek soup"},
     "Spock hurled it out into the corridor"},
    // q 14
    {kTrueOrFalse,
     "Nomad killed Scotty and then brought him back to life.",
     {kTrue, kFalse, "", ""},
     "McCoy found every organ in perfect working order"},
    // q 39
    {"What did Spock mean to do after",
     "Kirk's seeming death",
     {"To marry T'Pring after all", "To give himself up to Starfleet", "To take command of the ship", "To return to the Science Academy"},
     "He had not known that Kirk was still alive"},
    // q 64
    {"What word did Spock cry out while his mind",
     "was joined with the Horta's",
     {"Peace", kKirk, "Pain", "Water"},
     "He felt the wounded creature's agony as his own"},
    // q 89
    {"Apollo said his kind had visited Earth",
     "about how long ago",
     {"500 years", "50,000 years", "A million years", "5,000 years"},
     "The ancient Greeks worshipped them as gods"},
    // q 15
    {"What did Spock use to learn of Edith Keeler's two fates",
     "",
     {"His tricorder's recordings", "A newspaper archive", "A mind meld with McCoy", "A radio broadcast"},
     "One future showed her death, the other her fame"},
    // q 40
    {"How did Kirk plan to wear Apollo down",
     "",
     {"By praying to him", "By making him use his powers", "By hiding from him", "By flattering him"},
     "Each outburst seemed to cost Apollo some strength"},
    // q 65
    {"Which Organian was the head of the council",
     "",
     {"Marplon", "Anan 7", "Ayelborne", kSandoval},
     "He and Trefayne welcomed Kirk and Spock politely"},
    // q 90
    {"Complete Nomad's retort:",
     "'Non sequitur. Your facts are ...'*",
     {"incorrect", "insufficient", "illogical", "uncoordinated"},
     "Nomad was sure that it could not be wrong"},
    // q 16
    {kTrueOrFalse,
     "Spock was stung by one of the Denevan creatures.",
     {kTrue, kFalse, "", ""},
     "He mastered the pain with Vulcan self-control"},
    // q 41
    {kTrueOrFalse,
     "Apollo drew his power from a golden lyre.",
     {kTrue, kFalse, "", ""},
     "It came from his temple, which the ship's phasers destroyed"},
    // q 66
    {"Spock complained he was building a memory circuit",
     "with stone knives and _",
     {"wooden spoons", "bone needles", "bearskins", "clay pots"},
     "He needed 1930s radio parts, bought with their wages"},
    // q 91
    {"How did the Organians first seem to Kirk",
     "",
     {"A warlike tribe", "A race of robots", "A nation of traders", "A simple, peaceful people"},
     "Their calm in the face of invasion baffled him"},
    // q 17
    {"Which of Kirk's relatives died on Deneva",
     "",
     {"His brother Sam", "His father", "His sister", "His uncle"},
     "Kirk found his body in his laboratory"},
    // q 42
    {"What was Nomad's original mission",
     "",
     {"To map the galaxy", "To seek out new life",
      "To find a new home for mankind", "To carry a message of peace"},
     "Damaged and merged, it came to destroy imperfect life instead"},
    // q 67
    {"How did Apollo show his might when",
     "the landing party defied him",
     {"He turned into a bull", "He vanished", "He grew to giant size", "He split into three"},
     "He towered over the landing party"},
    // q 92
    {"Kirk told Edith a future writer would rank",
     "which three words above 'I love you'",
     {"Peace be yours", "I forgive you", "Be not afraid", "Let me help"},
     "He said the writer would come a hundred years or so after her"},
    // q 18
    {"Edith Keeler paid Kirk and Spock _ an hour",
     "",
     {"fifteen cents", "a dollar", "fifty cents", "five cents"},
     "The work ran ten hours a day"},
    // q 43
    {kTrueOrFalse,
     "Nomad was built by the Klingons.",
     {kTrue, kFalse, "", ""},
     "It was a probe launched from Earth"},
    // q 68
    {"What did McCoy claim he was injecting",
     "into Kirk before the fight",
     {kCordrazine, "A Vulcan sedative", "A tri-ox compound", "Plain salt water"},
     "It was really a neural paralyzer that faked Kirk's death"},
    // q 93
    {"Where was the Enterprise bound when Spock",
     "fell ill",
     {"Deneva", "Organia", "Janus VI", "Altair VI"},
     "The ship was to attend a presidential inauguration there"},
    // q 19
    {"What seized the Enterprise as it neared",
     "Apollo's planet",
     {"A giant hand of energy", "An ion storm", "A black star", "A cloud of spores"},
     "It held the ship fast in orbit"},
    // q 44
    {kTrueOrFalse,
     "The Denevan parasites attacked only animals.",
     {kTrue, kFalse, "", ""},
     "They took over and tormented Deneva's people"},
    // q 69
    {"Kirk told Apollo that mankind had no need for gods:",
     "'We find the _ quite adequate'",
     {"stars", "ship", "one", "law"},
     "Apollo did not take the rebuff kindly"},
    // q 94
    {"Which of these bridge officers was in the landing",
     "party held on Apollo's planet",
     {kSulu, kUhura, kSpock, kChekov},
     "Spock worked from the ship to break through Apollo's force field"},
    // q 20
    {"Who built Nomad",
     "",
     {"Jackson Roykirk", "Richard Daystrom", "Zefram Cochrane", "Ben Finney"},
     "Nomad confused Kirk's name with his"},
    // q 45
    {"Which crystals control the power of",
     "the warp engines",
     {kPergium, kDilithium, kKironide, kTopaline},
     "Without them the ship cannot go to warp"},
    // q 70
    {"What did Nomad do to Uhura",
     "",
     {"Turned her to stone", "Took her voice", "Wiped her memory", "Froze her in time"},
     "She had to be taught again from the very beginning"},
    // q 95
    {"How did Kirk destroy Nomad",
     "",
     {"He fired every photon torpedo", "He beamed it into a sun",
      "He rammed it with a shuttlecraft", "He proved it had made an error"},
     "It was beamed into space just before it exploded"},
    // q 21
    {"Which country is Scotty from",
     "",
     {"Scotland", "Ireland", "Wales", "Canada"},
     "His accent leaves no doubt of it"},
    // q 46
    {"What did the Horta steal from the colony's",
     "reactor",
     {"Its control rods", "Its main circulating pump", "Its fuel core", "Its dilithium crystals"},
     "Scotty rigged a makeshift substitute that could not last"},
    // q 71
    {"Nomad said that anything imperfect must be _",
     "without delay",
     {"repaired", "recorded", "sterilized", "destroyed"},
     "It judged its own errors by the same rule in the end"},
    // q 96
    {"Kirk admitted that he had been angry with",
     "the Organians for doing what",
     {"Siding with the Klingons", "Turning down his help",
      "Holding his ship", "Stopping a war he didn't want"},
     "Humans, he said, were not the most powerful beings after all"},
    // q 22
    {"Which miner is killed by the Horta as",
     "\"The Devil in the Dark\" opens",
     {"Schmitter", "Appel", "Giotto", "Lewis"},
     "He was on guard near the colony's reactor"},
    // q 47
    {"What were the Organians, in truth",
     "",
     {"Androids", "Beings of pure energy", "Klingon exiles", "Shape-shifters"},
     "They had left their physical bodies behind long ago"},
    // q 72
    {"Complete McCoy's protest as he treats the Horta:",
     "'I'm a doctor, not a ...'*",
     {"stonemason", "miner", "bricklayer", "plumber"},
     "He healed the Horta's phaser wound all the same"},
    // q 97
    {"What became of the derelict who stole",
     "McCoy's phaser",
     {"He sold it to a pawnshop", "He was arrested with it",
      "He gave it to Edith Keeler", "He vaporized himself by accident"},
     "He took it from McCoy as the doctor lay senseless"},
    // q 23
    {"What disguise did Kirk take on",
     "to fool Kor's Klingons",
     {"A trader named Baroner", "A Klingon deserter", "A Vulcan scholar", "An Organian farmer"},
     "He claimed to deal in kevas and trillium"},
    // q 48
    {"What did the Enterprise's phasers destroy",
     "to seal the corridor forever",
     {"The planet", "Lazarus's ship", "The other universe", kADilithiumMine},
     "Kirk gave the order once the two men were inside"},
    // q 73
    {"Complete Kor's words at the end:",
     "'A pity, Captain. It would have been ...'*",
     {"a massacre", "an honor", "glorious", "a victory"},
     "He meant the war that the Organians had forbidden"},
    // q 98
    {"Which Starfleet admiral refused to let",
     "the Enterprise go to Vulcan",
     {"Admiral Decker", "Admiral Mendez", "Admiral Stone", "Admiral Komack"},
     "Kirk went to Vulcan in defiance of his orders"},
    // q 24
    {"What did Lazarus steal from the Enterprise",
     "",
     {"Dilithium crystals", "A shuttlecraft", "A phaser rifle", "Its warp coils"},
     "He needed them to repair his own craft"},
    // q 49
    {kTrueOrFalse,
     "The miners of Janus VI killed the last Horta.",
     {kTrue, kFalse, "", ""},
     "She lived, and made her peace with the miners"},
    // q 74: line 1 ends in a blank before line 2
    {"Kirk told a policeman Spock had caught his head in a ",
     "mechanical _",
     {"corn husker", "cotton gin", "rice picker", "threshing machine"},
     "The policeman was not convinced"},
    // q 99
    {"What were the Denevan parasites, on close study",
     "",
     {"Machines", "Insects", "Plants", "Cells of one great creature"},
     "Each one looked like a giant brain cell"},
    // q 25
    {"Which drug did McCoy accidentally inject",
     "into himself",
     {kCordrazine, "Tri-ox", "Theragen", kKironide},
     "The overdose left him wildly paranoid"},
    // q 50
    {"Why did Edith Keeler have to die",
     "",
     {"She would invent a deadly weapon", "Her peace movement would alter history",
      "She would kill McCoy", "She was a Klingon agent"},
     "In the changed history, Germany won the Second World War"},
    // q 75
    {"The Denevan pilot flew his ship into the sun.",
     "Pick the words he cried out*",
     {"Forgive me", "Help me", "I'm free", "It burns"},
     "The sun's light had killed the creature inside him"},
    // q 100
    {"What saved Kirk's career after his unauthorized",
     "trip to Vulcan",
     {"Spock took the blame", "McCoy declared Kirk unfit",
      "The admiral never found out", "T'Pau asked Starfleet to allow it"},
     "Starfleet approved the diversion to Vulcan after the fact"},
}}};
// clang-format on

}  // namespace quorble::volume4

/*
 * Makes characters from their type numbers and checks the class and the values they start with. A
 * table holds the expected class, side, strength, range and sprite set for types 2 to 123, and one
 * test runs through it; the settler is checked apart because its look is drawn at random. The
 * fixture writes unusual tuning numbers before the board is made and puts the global state back
 * afterwards. Other tests follow what characters do to board lists, herd numbers, cities and
 * spawners when they are made or destroyed. The last test covers the enabled texture sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/enumbers.h"
#include "app/esettings.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "buildings/markers/espawner.h"
#include "characters/heroes/eachilles.h"
#include "characters/citizens/eactor.h"
#include "characters/soldiers/eamazon.h"
#include "characters/gods/eaphrodite.h"
#include "characters/gods/eapollo.h"
#include "characters/soldiers/earcher.h"
#include "characters/soldiers/earcherbase.h"
#include "characters/soldiers/earcherkoralith.h"
#include "characters/gods/eares.h"
#include "characters/soldiers/eareswarrior.h"
#include "characters/gods/eartemis.h"
#include "characters/citizens/eartisan.h"
#include "characters/citizens/eastronomer.h"
#include "characters/heroes/eatalanta.h"
#include "characters/gods/eathena.h"
#include "characters/soldiers/eatlanteanarcher.h"
#include "characters/soldiers/eatlanteanchariot.h"
#include "characters/soldiers/eatlanteanhoplite.h"
#include "characters/gods/eatlas.h"
#include "characters/gods/ebasicgod.h"
#include "characters/heroes/ebasichero.h"
#include "characters/monsters/ebasicmonster.h"
#include "characters/citizens/ebasicpatroler.h"
#include "characters/heroes/ebellerophon.h"
#include "characters/animals/eboar.h"
#include "characters/boats/eboatbase.h"
#include "characters/citizens/ebronzeminer.h"
#include "characters/citizens/ebutcher.h"
#include "characters/monsters/ecalydonianboar.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/animals/ecattle.h"
#include "characters/soldiers/ecentaurarcher.h"
#include "characters/soldiers/ecentaurhorseman.h"
#include "characters/monsters/ecerberus.h"
#include "characters/echaracterfactory.h"
#include "characters/soldiers/echariot.h"
#include "characters/soldiers/echariotbase.h"
#include "characters/soldiers/echariotkoralith.h"
#include "characters/monsters/echimera.h"
#include "characters/citizens/ecompetitor.h"
#include "characters/citizens/ecurator.h"
#include "characters/monsters/ecyclops.h"
#include "characters/animals/edeer.h"
#include "characters/gods/edemeter.h"
#include "characters/gods/edionysus.h"
#include "characters/citizens/edisgruntled.h"
#include "characters/animals/edomesticatedanimal.h"
#include "characters/animals/edonkey.h"
#include "characters/monsters/edragon.h"
#include "characters/monsters/eechidna.h"
#include "characters/soldiers/eegyptianarcher.h"
#include "characters/soldiers/eegyptianchariot.h"
#include "characters/soldiers/eegyptianhoplite.h"
#include "characters/citizens/eelitecitizen.h"
#include "characters/boats/eenemyboat.h"
#include "characters/gods/eextendedgod.h"
#include "characters/efightingcharacter.h"
#include "characters/citizens/efightingpatroler.h"
#include "characters/citizens/efirefighter.h"
#include "characters/boats/efishingboat.h"
#include "characters/animals/egoat.h"
#include "characters/citizens/egoatherd.h"
#include "characters/gods/egod.h"
#include "characters/soldiers/egreekhoplite.h"
#include "characters/soldiers/egreekhorseman.h"
#include "characters/soldiers/egreekrockthrower.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/egymnast.h"
#include "characters/gods/ehades.h"
#include "characters/monsters/eharpies.h"
#include "characters/citizens/ehealer.h"
#include "characters/heroes/ehector.h"
#include "characters/gods/ehephaestus.h"
#include "characters/gods/ehera.h"
#include "characters/heroes/ehercules.h"
#include "characters/gods/ehermes.h"
#include "characters/heroes/ehero.h"
#include "characters/citizens/ehomeless.h"
#include "characters/soldiers/ehoplite.h"
#include "characters/soldiers/ehoplitebase.h"
#include "characters/soldiers/ehoplitekoralith.h"
#include "characters/animals/ehorse.h"
#include "characters/soldiers/ehorseman.h"
#include "characters/soldiers/ehorsemanbase.h"
#include "characters/citizens/ehunter.h"
#include "characters/monsters/ehydra.h"
#include "characters/citizens/einventor.h"
#include "characters/heroes/ejason.h"
#include "characters/gods/ekoralith.h"
#include "characters/monsters/ekraken.h"
#include "characters/citizens/elumberjack.h"
#include "characters/monsters/emaenads.h"
#include "characters/citizens/emarbleminer.h"
#include "characters/soldiers/emayanarcher.h"
#include "characters/soldiers/emayanhoplite.h"
#include "characters/monsters/emedusa.h"
#include "characters/monsters/eminotaur.h"
#include "characters/monsters/emonster.h"
#include "characters/soldiers/eoceanidhoplite.h"
#include "characters/soldiers/eoceanidspearthrower.h"
#include "characters/heroes/eodysseus.h"
#include "characters/citizens/eorichalcminer.h"
#include "characters/animals/eox.h"
#include "characters/citizens/epeddler.h"
#include "characters/heroes/eperseus.h"
#include "characters/soldiers/epersianarcher.h"
#include "characters/soldiers/epersianhoplite.h"
#include "characters/soldiers/epersianhorseman.h"
#include "characters/citizens/ephilosopher.h"
#include "characters/soldiers/ephoenicianarcher.h"
#include "characters/soldiers/ephoenicianhorseman.h"
#include "characters/citizens/eporter.h"
#include "characters/soldiers/erangesoldier.h"
#include "characters/citizens/eresourcecollector.h"
#include "characters/soldiers/erockthrower.h"
#include "characters/soldiers/erockthrowerbase.h"
#include "characters/monsters/esatyr.h"
#include "characters/citizens/escholar.h"
#include "characters/monsters/escylla.h"
#include "characters/citizens/esettler.h"
#include "characters/animals/esheep.h"
#include "characters/citizens/eshepherd.h"
#include "characters/citizens/esick.h"
#include "characters/citizens/esilverminer.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/espearthrowerbase.h"
#include "characters/monsters/esphinx.h"
#include "characters/monsters/etalos.h"
#include "characters/citizens/etaxcollector.h"
#include "characters/gods/etesk.h"
#include "characters/heroes/etheseus.h"
#include "characters/boats/etradeboat.h"
#include "characters/citizens/etrader.h"
#include "characters/citizens/etrailer.h"
#include "characters/boats/etrireme.h"
#include "characters/soldiers/etrojanhoplite.h"
#include "characters/soldiers/etrojanhorseman.h"
#include "characters/soldiers/etrojanspearthrower.h"
#include "characters/citizens/eurchingatherer.h"
#include "characters/citizens/ewatchman.h"
#include "characters/citizens/ewaterdistributor.h"
#include "characters/monsters/ewatermonster.h"
#include "characters/animals/ewildanimal.h"
#include "characters/animals/ewolf.h"
#include "support/charactertestutil.h"
#include "textures/egametextures.h"

namespace {
using eSet = eCharacterSpriteSet;

// Tuning values that differ from every default, so that a constructor that
// does not read the tuning numbers shows.
constexpr int kHopliteHp = 511;
// The values also differ between the kinds of soldier, so a class that reads another kind's number
// is noticed: hoplites have 0.52 where horsemen have 0.63.
constexpr double kHopliteAttack = 0.52;
constexpr int kHorsemanHp = 522;
constexpr double kHorsemanAttack = 0.63;
constexpr double kHorsemanSpeed = 1.7;
constexpr int kArcherHp = 333;
constexpr int kArcherRange = 5;
// Used by the archer classes and by an amazon with a bow, but not by type 43, which has its own
// attack value below.
constexpr double kArcherAttack = 0.07;
constexpr int kSpearHp = 344;
constexpr int kSpearRange = 6;
constexpr double kSpearAttack = 0.08;
constexpr int kChariotHp = 555;
constexpr double kChariotSpeed = 1.8;
constexpr double kChariotAttack = 0.66;
// The rabble numbers belong to the two rock throwers, types 44 and 72.
constexpr int kRabbleHp = 366;
constexpr int kRabbleRange = 7;
constexpr double kRabbleAttack = 0.09;
// How many groomings a sheep or a goat needs; the two differ so that they cannot be mixed up.
constexpr int kSheepGrooms = 17;
constexpr int kGoatGrooms = 12;
constexpr int kWatchmanHp = 222;
constexpr double kWatchmanAttack = 0.56;
// Type 43 takes its attack from here. It keeps the usual 100 hit points and is not a fighting
// character with a range.
constexpr double kWallArcherAttack = 0.44;

// Writes global numbers that the constructors read, so it has to run before a character is made. A
// character that already exists keeps what it has read.
void setTuning() {
    eNumbers::hoplite_hp_i = kHopliteHp;
    eNumbers::hoplite_attack_d = kHopliteAttack;
    eNumbers::horseman_hp_i = kHorsemanHp;
    eNumbers::horseman_attack_d = kHorsemanAttack;
    eNumbers::horseman_speed_d = kHorsemanSpeed;
    eNumbers::archer_hp_i = kArcherHp;
    eNumbers::archer_range_i = kArcherRange;
    eNumbers::archer_attack_d = kArcherAttack;
    eNumbers::spearthrower_hp_i = kSpearHp;
    eNumbers::spearthrower_range_i = kSpearRange;
    eNumbers::spearthrower_attack_d = kSpearAttack;
    eNumbers::chariot_hp_i = kChariotHp;
    eNumbers::chariot_speed_d = kChariotSpeed;
    eNumbers::chariot_attack_d = kChariotAttack;
    eNumbers::rabble_hp_i = kRabbleHp;
    eNumbers::rabble_range_i = kRabbleRange;
    eNumbers::rabble_attack_d = kRabbleAttack;
    eNumbers::sheep_max_groom_i = kSheepGrooms;
    eNumbers::goat_max_groom_i = kGoatGrooms;
    eNumbers::watchman_hp_i = kWatchmanHp;
    eNumbers::watchman_attack_d = kWatchmanAttack;
    eNumbers::wall_archer_attack_d = kWallArcherAttack;
}

// The sprite set a character's class holds, when it holds one.
std::optional<eSet> spriteSetOf(eCharacter* c) {
    // The classes that hold a sprite set share no common way to ask for it, so they are tried one
    // after the other and the first match answers. Gods are left out on purpose of the table,
    // since their spriteSet() gives a god type and not a value of this enum.
    if(auto p = dynamic_cast<eBasicPatroler*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eFightingPatroler*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eAnimal*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eResourceCollector*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eBoatBase*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eBasicMonster*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eWaterMonster*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eBasicHero*>(c)) return p->spriteSet();
    if(auto p = dynamic_cast<eFireFighter*>(c)) return p->spriteSet();
    // No set at all, which is different from a class that holds eSet::none, as the type 51 row
    // expects.
    return std::nullopt;
}

// Turns a class into a plain function, so that a table row can store the test for its base as an
// ordinary pointer.
template <typename T>
bool isA(eCharacter* c) {
    return dynamic_cast<T*>(c) != nullptr;
}

// One type number: the exact class, the intermediate base it must reach,
// side, hit points, attack, speed, range (-1: not a fighting character) and
// sprite set (nullopt: the class holds none).
struct eTypeRow {
    // The number passed to the factory, which the finished character must also report as its type.
    int type;
    // The class itself and not a base of it. A type_index is used because, unlike a type_info, it
    // can be copied into a table.
    std::type_index cls;
    // Answers whether the character can be cast to the intermediate class named in the row.
    bool (*base)(eCharacter*);
    // The side a new character starts on: -1, or -2 for the wolf.
    int cityId;
    double hp;
    double attack;
    double speed;
    // 0 and -1 are different: 0 is a fighting character without reach, such as a hoplite, while -1
    // says that the cast to a fighting character must fail.
    int range;
    std::optional<eSet> set;
};

// Takes the class and the base by name and makes the type_index and the base test from them, so
// that neither can drift apart from what the row says.
#define ROW(t, C, B, city, hp, att, spd, rng, set) \
    eTypeRow{t, std::type_index(typeid(C)), &isA<B>, city, hp, att, spd, rng, set}

// The expected values come from the constants above and not from eNumbers, so the table stays
// right even if a test changes the tuning numbers.
std::vector<eTypeRow> typeTable() {
    const std::optional<eSet> noSet;
    // Short names for the pairs that many rows repeat. They are doubles because the row keeps hit
    // points as a double.
    const double H = kHopliteHp, HA = kHopliteAttack;
    const double HO = kHorsemanHp, HOA = kHorsemanAttack, HOS = kHorsemanSpeed;
    const double AR = kArcherHp, ARA = kArcherAttack;
    const double SP = kSpearHp, SPA = kSpearAttack;
    const double CH = kChariotHp, CHA = kChariotAttack, CHS = kChariotSpeed;
    const double RB = kRabbleHp, RBA = kRabbleAttack;
    // Some rows leave the pattern of their group. The wolf has 300 hit points and an attack of
    // 0.25, the centaur archer moves at 1.5 where the other archers move at 1, and the elite
    // citizen has 200 hit points. The trireme is a fighting character with a range of 5 that does
    // not come from the tuning constants. Chariots and rock throwers are listed with the hoplite
    // set, as that is what their soldier part holds.
    return {
        // Citizens, animals and workers.
        ROW(2, eHomeless, eBasicPatroler, -1, 100, 0, 1, -1, eSet::homeless),
        ROW(3, eBoar, eWildAnimal, -1, 100, 0, 1, -1, eSet::boar),
        ROW(4, eDeer, eWildAnimal, -1, 100, 0, 1, -1, eSet::deer),
        ROW(5, eWolf, eWildAnimal, -2, 300, 0.25, 1, -1, eSet::wolf),
        ROW(6, eShepherd, eResourceCollector, -1, 100, 0, 1, -1, eSet::shepherd),
        ROW(7, eGoatherd, eResourceCollector, -1, 100, 0, 1, -1, eSet::goatherd),
        ROW(8, eSheep, eDomesticatedAnimal, -1, 100, 0, 1, -1, eSet::fleecedSheep),
        ROW(9, eGoat, eDomesticatedAnimal, -1, 100, 0, 1, -1, eSet::goat),
        ROW(10, eCattle, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(11, eCattle, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(12, eCattle, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(13, eCattle, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(14, eHorse, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(15, eChariot, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(16, eGrower, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(17, ePeddler, eBasicPatroler, -1, 100, 0, 1, -1, eSet::peddler),
        ROW(18, eTrailer, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(19, eOx, eBasicPatroler, -1, 100, 0, 1, -1, eSet::ox),
        ROW(20, eMarbleMiner, eResourceCollector, -1, 100, 0, 1, -1, eSet::marbleMiner),
        ROW(21, eLumberjack, eResourceCollector, -1, 100, 0, 1, -1, eSet::lumberjack),
        ROW(22, eBronzeMiner, eResourceCollector, -1, 100, 0, 1, -1, eSet::bronzeMiner),
        ROW(23, eSilverMiner, eResourceCollector, -1, 100, 0, 1, -1, eSet::silverMiner),
        ROW(24, eTrader, eBasicPatroler, -1, 100, 0, 1, -1, eSet::trader),
        ROW(25, eDonkey, eBasicPatroler, -1, 100, 0, 1, -1, eSet::donkey),
        ROW(26, eArtisan, eCharacter, -1, 100, 0, 1, -1, noSet),
        ROW(27, eHunter, eResourceCollector, -1, 100, 0.2, 1, -1, eSet::hunter),
        ROW(28, eButcher, eBasicPatroler, -1, 100, 0, 1, -1, eSet::butcher),
        ROW(29, eGymnast, eBasicPatroler, -1, 100, 0, 1, -1, eSet::gymnast),
        ROW(30, ePhilosopher, eBasicPatroler, -1, 100, 0, 1, -1, eSet::philosopher),
        ROW(31, eActor, eBasicPatroler, -1, 100, 0, 1, -1, eSet::actor),
        ROW(32, eCompetitor, eBasicPatroler, -1, 100, 0, 1, -1, eSet::competitor),
        ROW(33, eScholar, eBasicPatroler, -1, 100, 0, 1, -1, eSet::scholar),
        ROW(34, eAstronomer, eBasicPatroler, -1, 100, 0, 1, -1, eSet::astronomer),
        ROW(35, eInventor, eBasicPatroler, -1, 100, 0, 1, -1, eSet::inventor),
        ROW(36, eCurator, eBasicPatroler, -1, 100, 0, 1, -1, eSet::curator),
        ROW(37, eTaxCollector, eBasicPatroler, -1, 100, 0, 1, -1, eSet::taxCollector),
        ROW(38, eWatchman, eFightingPatroler, -1, kWatchmanHp, kWatchmanAttack, 1, -1, eSet::watchman),
        ROW(39, eWaterDistributor, eBasicPatroler, -1, 100, 0, 1, -1, eSet::waterDistributor),
        ROW(40, eFireFighter, eCharacter, -1, 100, 0, 1, -1, eSet::fireFighter),
        ROW(41, eDisgruntled, eFightingPatroler, -1, 100, 0, 1, -1, eSet::disgruntled),
        ROW(42, eSick, eFightingPatroler, -1, 100, 0, 1, -1, eSet::sick),
        // The player's soldiers.
        ROW(43, eArcher, eCharacter, -1, 100, kWallArcherAttack, 1, -1, noSet),
        ROW(44, eRockThrower, eRockThrowerBase, -1, RB, RBA, 1, kRabbleRange, eSet::hoplite),
        ROW(45, eHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::hoplite),
        ROW(46, eHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::horseman),
        ROW(47, eHopliteKoralith, eHopliteBase, -1, H, HA, 1, 0, eSet::hopliteKoralith),
        ROW(48, eChariotKoralith, eChariotBase, -1, CH, CHA, CHS, 0, eSet::hoplite),
        ROW(49, eArcherKoralith, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::archerKoralith),
        ROW(50, eAmazon, eSoldier, -1, H, HA, 1, 0, eSet::amazonSpear),
        ROW(51, eAresWarrior, eSoldier, -1, H, HA, 1, 0, eSet::none),
        // Foreign soldiers.
        ROW(52, eTrojanHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::trojanHoplite),
        ROW(53, eTrojanSpearthrower, eSpearthrowerBase, -1, SP, SPA, 1, kSpearRange, eSet::trojanSpearthrower),
        ROW(54, eTrojanHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::trojanHorseman),
        ROW(55, eCentaurHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::centaurHorseman),
        ROW(56, eCentaurArcher, eArcherBase, -1, AR, ARA, 1.5, kArcherRange, eSet::centaurArcher),
        ROW(57, ePersianHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::persianHoplite),
        ROW(58, ePersianArcher, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::persianArcher),
        ROW(59, ePersianHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::persianHorseman),
        ROW(60, eOceanidHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::oceanidHoplite),
        ROW(61, eOceanidSpearthrower, eSpearthrowerBase, -1, SP, SPA, 1, kSpearRange, eSet::oceanidSpearthrower),
        ROW(62, eEgyptianHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::egyptianHoplite),
        ROW(63, eEgyptianArcher, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::egyptianArcher),
        ROW(64, eEgyptianChariot, eChariotBase, -1, CH, CHA, CHS, 0, eSet::hoplite),
        ROW(65, eAtlanteanHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::atlanteanHoplite),
        ROW(66, eAtlanteanArcher, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::atlanteanArcher),
        ROW(67, eAtlanteanChariot, eChariotBase, -1, CH, CHA, CHS, 0, eSet::hoplite),
        ROW(68, ePhoenicianHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::phoenicianHorseman),
        ROW(69, ePhoenicianArcher, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::phoenicianArcher),
        ROW(70, eMayanHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::mayanHoplite),
        ROW(71, eMayanArcher, eArcherBase, -1, AR, ARA, 1, kArcherRange, eSet::mayanArcher),
        ROW(72, eGreekRockThrower, eRockThrowerBase, -1, RB, RBA, 1, kRabbleRange, eSet::hoplite),
        ROW(73, eGreekHoplite, eHopliteBase, -1, H, HA, 1, 0, eSet::greekHoplite),
        ROW(74, eGreekHorseman, eHorsemanBase, -1, HO, HOA, HOS, 0, eSet::greekHorseman),
        // Special walkers and boats.
        ROW(75, eHealer, eBasicPatroler, -1, 100, 0, 1, -1, eSet::healer),
        ROW(76, eCartTransporter, eBasicPatroler, -1, 100, 0, 1, -1, eSet::transporter),
        ROW(77, ePorter, eBasicPatroler, -1, 100, 0, 1, -1, eSet::porter),
        ROW(78, eUrchinGatherer, eResourceCollector, -1, 100, 0, 1, -1, eSet::urchinGatherer),
        ROW(79, eFishingBoat, eResourceCollector, -1, 100, 0, 1, -1, eSet::fishingBoat),
        ROW(80, eTradeBoat, eBoatBase, -1, 100, 0, 1, -1, eSet::tradeBoat),
        // Gods.
        ROW(81, eAphrodite, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(82, eApollo, eExtendedGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(83, eAres, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(84, eArtemis, eExtendedGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(85, eAthena, eExtendedGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(86, eAtlas, eExtendedGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(87, eDemeter, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(88, eDionysus, eGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(89, eHades, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(90, eHephaestus, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(91, eHera, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(92, eHermes, eGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(93, eKoralith, eBasicGod, -1, 100, 0.5, 1, -1, noSet),
        ROW(94, eTesk, eExtendedGod, -1, 100, 0.5, 1, -1, noSet),
        // Monsters.
        ROW(95, eCalydonianBoar, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::calydonianBoar),
        ROW(96, eCerberus, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::cerberus),
        ROW(97, eChimera, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::chimera),
        ROW(98, eCyclops, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::cyclops),
        ROW(99, eDragon, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::dragon),
        ROW(100, eEchidna, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::echidna),
        ROW(101, eHarpies, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::harpie),
        ROW(102, eHector, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::hector),
        ROW(103, eHydra, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::hydra),
        ROW(104, eKraken, eWaterMonster, -1, 100, 0.5, 1, -1, eSet::kraken),
        ROW(105, eMaenads, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::maenads),
        ROW(106, eMedusa, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::medusa),
        ROW(107, eMinotaur, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::minotaur),
        ROW(108, eScylla, eWaterMonster, -1, 100, 0.5, 1, -1, eSet::scylla),
        ROW(109, eSphinx, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::sphinx),
        ROW(110, eTalos, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::talos),
        ROW(111, eSatyr, eBasicMonster, -1, 100, 0.5, 1, -1, eSet::satyr),
        // Heroes.
        ROW(112, eAchilles, eBasicHero, -1, 100, 0.5, 1, -1, eSet::achilles),
        ROW(113, eAtalanta, eBasicHero, -1, 100, 0.5, 1, -1, eSet::atalanta),
        ROW(114, eBellerophon, eBasicHero, -1, 100, 0.5, 1, -1, eSet::bellerophon),
        ROW(115, eHercules, eBasicHero, -1, 100, 0.5, 1, -1, eSet::heracles),
        ROW(116, eJason, eBasicHero, -1, 100, 0.5, 1, -1, eSet::jason),
        ROW(117, eOdysseus, eBasicHero, -1, 100, 0.5, 1, -1, eSet::odysseus),
        ROW(118, ePerseus, eBasicHero, -1, 100, 0.5, 1, -1, eSet::perseus),
        ROW(119, eTheseus, eBasicHero, -1, 100, 0.5, 1, -1, eSet::theseus),
        // Others.
        ROW(120, eEliteCitizen, eFightingPatroler, -1, 200, 0.5, 1, -1, eSet::eliteCitizen),
        ROW(121, eTrireme, eBoatBase, -1, 100, 0, 1, 5, eSet::trireme),
        ROW(122, eEnemyBoat, eBoatBase, -1, 100, 0, 1, -1, eSet::enemyBoat),
        ROW(123, eOrichalcMiner, eResourceCollector, -1, 100, 0, 1, -1, eSet::orichalcMiner),
    };
}

#undef ROW

// Looks for the same object by its address and does not touch what the pointer points to.
bool listed(const std::vector<eCharacter*>& list, const eCharacter* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Takes a plain number so that tests can also ask for types that do not exist. The caller gets the
// one pointer that keeps an unplaced character alive; the board's lists hold plain pointers.
std::shared_ptr<eCharacter> make(eGameBoard& board, int type) {
    return createCharacter(static_cast<eCharacterType>(type), &board);
}

// Gives each test a fresh 8 x 8 board with the tuning numbers of this file in force.
class FactoryTest : public ::testing::Test {
protected:
    // The tuning numbers come first, so nothing made on the board can have read the defaults.
    void SetUp() override {
        setTuning();
        mBoard = makeCharacterTestBoard(8, 8);
    }
    // The tuning numbers and the settings are global and would leak into other tests of the same
    // program, so both are put back to their defaults here.
    void TearDown() override {
        mBoard.reset();
        eNumbers::setDefaults();
        currentSettings = eSettings();
    }

    // A character takes itself off the board's lists when it is destroyed, so the board has to
    // outlive it. The local pointers of a test body are gone before TearDown() releases the board.
    std::shared_ptr<eGameBoard> mBoard;
};

// Runs the whole table. For each number it makes a character, compares it with the row, and checks
// that it is in the lists it belongs to and in no state that needs a tile or an action.
TEST_F(FactoryTest, EveryTypeGivesItsClassWithItsValues) {
    const auto table = typeTable();
    // The settler is the only type whose set is drawn; it has its own test.
    ASSERT_EQ(table.size(), 122u);
    // The rows cover types 2 to 123, which makes 122; a row added or lost is caught by the count
    // above before the loop starts.
    for(const auto& row : table) {
        SCOPED_TRACE(row.type);
        // Making the character and asking for its own references must print nothing. The output is
        // taken back before the first ASSERT, since leaving the test with the capture still open
        // would disturb the next one.
        testing::internal::CaptureStdout();
        const auto c = make(*mBoard, row.type);
        // Tests the pointer first, because a factory that gave nothing is reported further down
        // and must not crash here.
        const bool refOk = c && c->ref().get() == c.get() && !c->weakRef().expired();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(refOk);
        EXPECT_TRUE(c->selfRefIsSet());
        // The class names are compared as text, so a mismatch shows both names in the test output.
        EXPECT_EQ(std::string(typeid(*c).name()), std::string(row.cls.name()));
        EXPECT_TRUE(row.base(c.get()));
        EXPECT_EQ(c->type(), row.type);
        EXPECT_EQ(c->cityId(), row.cityId);
        // The side and the city on the board are separate values: the wolf starts with -2 for the
        // first, but here -1 holds for all types.
        EXPECT_EQ(c->boardCityId(), -1);
        EXPECT_DOUBLE_EQ(c->hp(), row.hp);
        EXPECT_DOUBLE_EQ(c->attack(), row.attack);
        EXPECT_DOUBLE_EQ(c->speed(), row.speed);
        // The fighting part is a class of its own beside the character, so it is reached by a cast
        // from the character and can be absent.
        const auto fighter = dynamic_cast<eFightingCharacter*>(c.get());
        if(row.range < 0) {
            EXPECT_EQ(fighter, nullptr);
        } else {
            ASSERT_NE(fighter, nullptr);
            EXPECT_EQ(fighter->range(), row.range);
            // The fighting part must lead back to the very character it belongs to.
            EXPECT_EQ(fighter->character(), c.get());
        }
        // As numbers (-2 for no set) so that a mismatch reads plainly.
        const auto number = [](std::optional<eSet> s) { return s ? static_cast<int>(*s) : -2; };
        EXPECT_EQ(number(spriteSetOf(c.get())), number(row.set));
        // Made, registered, not placed, not driven.
        EXPECT_EQ(c->tile(), nullptr);
        EXPECT_EQ(c->action(), nullptr);
        EXPECT_EQ(c->time(), 0);
        EXPECT_EQ(c->actionType(), eCharacterActionType::none);
        EXPECT_TRUE(listed(mBoard->characters(), c.get()));
        // Soldiers are types 44 to 74. The wall archer, 43, lies outside, and so does the trireme,
        // although it is a fighting character. Being in the soldiers list and being of the soldier
        // class must agree.
        const bool soldier = row.type >= 44 && row.type <= 74;
        EXPECT_EQ(listed(mBoard->soldiers(), c.get()), soldier);
        EXPECT_EQ(dynamic_cast<eSoldier*>(c.get()) != nullptr, soldier);
        // Gods, monsters and heroes each fill one unbroken run of numbers, and the class has to
        // agree with the run in both directions. Type 102, Hector, therefore counts as a monster
        // and not as a hero.
        EXPECT_EQ(dynamic_cast<eGod*>(c.get()) != nullptr, row.type >= 81 && row.type <= 94);
        EXPECT_EQ(dynamic_cast<eMonster*>(c.get()) != nullptr, row.type >= 95 && row.type <= 111);
        EXPECT_EQ(dynamic_cast<eHero*>(c.get()) != nullptr, row.type >= 112 && row.type <= 119);
    }
}

// The numbers just outside the range, 0 and 124, are tried with the extreme values of int. The
// factory must return null without printing, and must not leave a half-made character in the
// board's lists.
TEST_F(FactoryTest, NumbersThatNameNoClassGiveNothing) {
    for(const int t : {0, -1, -2, 124, 125, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(t);
        testing::internal::CaptureStdout();
        const auto c = make(*mBoard, t);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(c, nullptr);
        EXPECT_TRUE(mBoard->characters().empty());
        EXPECT_TRUE(mBoard->soldiers().empty());
    }
}

// The board is told of a character's end by its destructor. Two soldiers and a healer show that
// the two lists are kept apart: the healer is in the characters list alone.
TEST_F(FactoryTest, CharactersLeaveTheBoardListsWhenDestroyed) {
    auto hoplite = make(*mBoard, 45);
    auto healer = make(*mBoard, 75);
    auto horseman = make(*mBoard, 46);
    ASSERT_EQ(mBoard->soldiers().size(), 2u);
    // The test holds the last pointer, so this destroys the hoplite at once. One soldier and two
    // characters must remain.
    hoplite.reset();
    EXPECT_EQ(mBoard->soldiers(), std::vector<eCharacter*>{horseman.get()});
    EXPECT_EQ(mBoard->characters().size(), 2u);
    horseman.reset();
    healer.reset();
    EXPECT_TRUE(mBoard->soldiers().empty());
    EXPECT_TRUE(mBoard->characters().empty());
}

TEST_F(FactoryTest, CattleTypesShareOneClassAndNumberTheirHeads) {
    // The counter is shared by all cattle of the program, so it is set to a known value before the
    // first one is made.
    eCattle::setCattleCounter(40);
    for(const int t : {10, 11, 12, 13}) {
        SCOPED_TRACE(t);
        const auto c = make(*mBoard, t);
        const auto cattle = std::dynamic_pointer_cast<eCattle>(c);
        ASSERT_NE(cattle, nullptr);
        EXPECT_EQ(cattle->type(), t);
        // Each new head takes the counter's value and raises it by one, whatever its type: type 10
        // gets 40 and type 12 gets 42. After four heads the counter stands at 44.
        EXPECT_EQ(cattle->cattleId(), 40 + (t - 10));
        EXPECT_EQ(cattle->age(), 0);
    }
    EXPECT_EQ(eCattle::cattleCounter(), 44);
    // A restored counter goes on from the restored value.
    eCattle::setCattleCounter(7);
    const auto next = std::dynamic_pointer_cast<eCattle>(make(*mBoard, 10));
    ASSERT_NE(next, nullptr);
    // The next head takes the restored value as it is, without skipping one or going on from 44.
    EXPECT_EQ(next->cattleId(), 7);
}

// The gods' type numbers and their god types run side by side. Type 81 is god type 0 and type 94
// is god type 13, so the one is the other less 81.
TEST_F(FactoryTest, GodsKnowTheirGodTypeAndStartVisiting) {
    for(int t = 81; t <= 94; t++) {
        SCOPED_TRACE(t);
        const auto c = make(*mBoard, t);
        const auto god = dynamic_cast<eGod*>(c.get());
        ASSERT_NE(god, nullptr);
        EXPECT_EQ(static_cast<int>(god->godType()), t - 81);
        EXPECT_EQ(god->role(), 0);
        // Two god classes hold a sprite set of their own and both must name the god itself. A god
        // that belongs to neither passes both tests without a comparison.
        if(const auto b = dynamic_cast<eBasicGod*>(god)) {
            EXPECT_EQ(b->spriteSet(), god->godType());
        }
        if(const auto e = dynamic_cast<eExtendedGod*>(god)) {
            EXPECT_EQ(e->spriteSet(), god->godType());
        }
    }
    // The loop proves the numbers alone. Here the last two types are tied to their classes, so
    // that two gods with exchanged numbers would be found.
    const auto koralithChar = make(*mBoard, 93);
    const auto koralith = dynamic_cast<eKoralith*>(koralithChar.get());
    ASSERT_NE(koralith, nullptr);
    EXPECT_EQ(koralith->godType(), eGodType::koralith);
    EXPECT_EQ(static_cast<int>(koralith->godType()), 12);
    const auto tesk = make(*mBoard, 94);
    ASSERT_NE(dynamic_cast<eTesk*>(tesk.get()), nullptr);
    EXPECT_EQ(static_cast<int>(static_cast<eGod*>(tesk.get())->godType()), 13);
}

// These units hold two sets. spriteSet() gives the one kept by the soldier part, which is the
// hoplite's, and ownSpriteSet() the one that belongs to the unit. Drawing code that asks for the
// wrong one would get a hoplite.
TEST_F(FactoryTest, ChariotsAndRockThrowersHandTheHopliteSetToTheSoldier) {
    // own is the set ownSpriteSet() must return. The soldier's set is the same for all three and
    // is checked in the loop.
    const struct {
        int type;
        eSet own;
    } cases[] = {{48, eSet::chariotKoralith}, {64, eSet::egyptianChariot},
                 {67, eSet::atlanteanChariot}};
    for(const auto& k : cases) {
        SCOPED_TRACE(k.type);
        const auto c = make(*mBoard, k.type);
        const auto chariot = dynamic_cast<eChariotBase*>(c.get());
        ASSERT_NE(chariot, nullptr);
        EXPECT_EQ(chariot->spriteSet(), eSet::hoplite);
        EXPECT_EQ(chariot->ownSpriteSet(), k.own);
    }
    // The two rock throwers follow the same rule as the chariots and differ from each other in
    // their own set.
    const auto rockChar = make(*mBoard, 44);
    const auto rock = dynamic_cast<eRockThrowerBase*>(rockChar.get());
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->ownSpriteSet(), eSet::rockThrower);
    // A rock thrower is also a range soldier, so code that handles soldiers with a reach includes
    // it.
    EXPECT_NE(dynamic_cast<eRangeSoldier*>(rock), nullptr);
    const auto greekChar = make(*mBoard, 72);
    const auto greek = dynamic_cast<eRockThrowerBase*>(greekChar.get());
    ASSERT_NE(greek, nullptr);
    EXPECT_EQ(greek->spriteSet(), eSet::hoplite);
    EXPECT_EQ(greek->ownSpriteSet(), eSet::greekRockThrower);
}

// The values are copied when a character is made. A change of the tuning numbers reaches
// characters made later and leaves the existing ones as they are.
TEST_F(FactoryTest, TuningValuesAreReadWhenTheCharacterIsMade) {
    const auto first = make(*mBoard, 45);
    // Changed between the two hoplites: the first keeps 511 hit points and the second starts with
    // 900.
    eNumbers::hoplite_hp_i = 900;
    eNumbers::hoplite_attack_d = 0.9;
    const auto second = make(*mBoard, 45);
    const auto warrior = make(*mBoard, 51);
    EXPECT_DOUBLE_EQ(first->hp(), kHopliteHp);
    EXPECT_DOUBLE_EQ(second->hp(), 900.);
    EXPECT_DOUBLE_EQ(second->attack(), 0.9);
    // The war god's warrior fights with the hoplite's values.
    EXPECT_DOUBLE_EQ(warrior->hp(), 900.);
    EXPECT_DOUBLE_EQ(warrior->attack(), 0.9);
}

// An amazon is one object with two ways to fight. Changing the weapon replaces the sprite set, the
// range, the attack and the hit points together.
TEST_F(FactoryTest, AmazonSwitchesBetweenSpearAndBow) {
    const auto amazon = std::dynamic_pointer_cast<eAmazon>(make(*mBoard, 50));
    ASSERT_NE(amazon, nullptr);
    EXPECT_FALSE(amazon->archer());
    amazon->setArcher(true);
    EXPECT_TRUE(amazon->archer());
    // With the bow she takes the archer's numbers, here a range of 5, an attack of 0.07 and 333
    // hit points.
    EXPECT_EQ(amazon->spriteSet(), eSet::amazonArcher);
    EXPECT_EQ(amazon->range(), kArcherRange);
    EXPECT_DOUBLE_EQ(amazon->attack(), kArcherAttack);
    EXPECT_DOUBLE_EQ(amazon->hp(), kArcherHp);
    // Wounds do not survive the change: with 3 hit points left she goes back to the spear and has
    // the hoplite's full 511 again.
    amazon->setHp(3.);
    amazon->setArcher(false);
    EXPECT_EQ(amazon->spriteSet(), eSet::amazonSpear);
    EXPECT_EQ(amazon->range(), 0);
    EXPECT_DOUBLE_EQ(amazon->attack(), kHopliteAttack);
    EXPECT_DOUBLE_EQ(amazon->hp(), kHopliteHp);
}

// Sheep and goats share a base that counts the groomings and the product, but each reads its own
// target from the tuning numbers.
TEST_F(FactoryTest, HerdAnimalsGroomTowardsTheirProduct) {
    const auto sheep = std::dynamic_pointer_cast<eSheep>(make(*mBoard, 8));
    const auto goat = std::dynamic_pointer_cast<eGoat>(make(*mBoard, 9));
    ASSERT_NE(sheep, nullptr);
    ASSERT_NE(goat, nullptr);
    EXPECT_EQ(sheep->groomsNeeded(), kSheepGrooms);
    EXPECT_EQ(goat->groomsNeeded(), kGoatGrooms);
    // The pointers are cast to the shared base first, because the list in the loop needs elements
    // of one type.
    for(const eDomesticatedAnimal* a : {static_cast<eDomesticatedAnimal*>(sheep.get()),
                                        static_cast<eDomesticatedAnimal*>(goat.get())}) {
        EXPECT_EQ(a->groomCount(), 0);
        EXPECT_EQ(a->resource(), 0);
    }
    // A new sheep shows its fleece; shorn it shows the shorn set, and the
    // fleece grows back.
    EXPECT_EQ(sheep->spriteSet(), eSet::fleecedSheep);
    // The look follows the two calls directly; no grooming has to be counted in between for the
    // set to change.
    sheep->resourceTaken();
    EXPECT_EQ(sheep->spriteSet(), eSet::nudeSheep);
    sheep->resourceGrown();
    EXPECT_EQ(sheep->spriteSet(), eSet::fleecedSheep);
    goat->resourceTaken();
    // A goat has a single set, so giving its product leaves its look unchanged.
    EXPECT_EQ(goat->spriteSet(), eSet::goat);
}

// The settler draws two random numbers when it is made, and their order matters: the first picks
// the sprite set and the second becomes its seed. With the draws exchanged, the same starting seed
// would give other settlers.
TEST_F(FactoryTest, SettlerSetFollowsTheDrawBeforeItsSeed) {
    for(uint32_t seed = 1; seed <= 8; seed++) {
        SCOPED_TRACE(seed);
        // The draws are taken once by the test and then repeated by the settler from the same
        // start. Nothing else may draw between the second seeding and the making of the settler,
        // or the two would no longer match.
        seedRandom(seed);
        const int setDraw = randomInt();
        const int seedDraw = randomInt();
        seedRandom(seed);
        const auto settler = std::dynamic_pointer_cast<eSettler>(make(*mBoard, 1));
        ASSERT_NE(settler, nullptr);
        // An odd first draw gives the first set and an even one the second. Eight starting seeds
        // are tried so that the check does not rest on a single draw.
        EXPECT_EQ(settler->spriteSet(),
                  setDraw % 2 == 1 ? eSet::settlers1 : eSet::settlers2);
        EXPECT_EQ(settler->seed(), seedDraw);
        EXPECT_FALSE(settler->leaving());
        EXPECT_DOUBLE_EQ(settler->hp(), 100.);
        EXPECT_EQ(settler->cityId(), -1);
    }
}

// Walkers that provide something have a kind and an amount from the start, before any building has
// set them. The homeless and the cart provide nothing and must have 0 for both.
TEST_F(FactoryTest, WalkersCarryTheirServiceAndCartersTheirDefaults) {
    // Types 37 and 40 have the largest int as their amount, and types 38 and 75 have 100000 where
    // the other providers have 10000.
    const struct {
        int type;
        int kind;
        int count;
    } cases[] = {{17, 8, 10000},  {29, 5, 10000},  {30, 3, 10000},         {31, 4, 10000},
                 {32, 6, 10000},  {33, 5, 10000},  {34, 4, 10000},         {35, 3, 10000},
                 {36, 6, 10000},  {37, 2, INT_MAX}, {38, 16, 100000},      {39, 7, 10000},
                 {40, 1, INT_MAX}, {75, 15, 100000}, {2, 0, 0},            {76, 0, 0}};
    for(const auto& k : cases) {
        SCOPED_TRACE(k.type);
        const auto c = make(*mBoard, k.type);
        EXPECT_EQ(c->provideKind(), k.kind);
        EXPECT_EQ(c->provideCount(), k.count);
    }
    const auto cart = std::dynamic_pointer_cast<eCartTransporter>(make(*mBoard, 76));
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->hasOverlay());
    EXPECT_EQ(cart->count(), 0);
    EXPECT_EQ(cart->supportKind(), 0);
    EXPECT_EQ(cart->resourceType(), eResourceType::none);
    // The mask has its lowest 22 bits set and no others.
    EXPECT_EQ(cart->resourceMask(), 0x3fffff);
    EXPECT_EQ(cart->tasks(), 3);
    EXPECT_TRUE(cart->atHome());
    EXPECT_FALSE(cart->spread());
    EXPECT_FALSE(cart->quarryCart());
    EXPECT_EQ(cart->maxFindDistance(), 10000);
    // A new cart is alone: its ox, trailer and followers have to be attached by someone else
    // later.
    EXPECT_EQ(cart->ox(), nullptr);
    EXPECT_EQ(cart->trailer(), nullptr);
    EXPECT_TRUE(cart->followers().empty());
    const auto trailer = std::dynamic_pointer_cast<eTrailer>(make(*mBoard, 18));
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->cart(), nullptr);
    EXPECT_FALSE(trailer->quarryTrailer());
    EXPECT_EQ(trailer->lastCount(), 0);
    // The trailer remembers marble as its last resource although its last count is 0, so the
    // resource type alone does not tell whether it is loaded.
    EXPECT_EQ(trailer->lastResourceType(), eResourceType::marble);
    // Links the trailer to the cart by a plain pointer. The cart is declared first here and so is
    // destroyed after the trailer.
    trailer->setCart(cart.get());
    EXPECT_EQ(trailer->cart(), cart.get());
}

// A monster is also listed by the city it is in, and its destructor must take it out there. Hydra
// and kraken are used because they come from the two different monster bases.
TEST_F(FactoryTest, MonsterLeavesItsBoardCityMonsterList) {
    auto own = std::make_shared<eBoardCity>(3, mBoard.get());
    auto other = std::make_shared<eBoardCity>(4, mBoard.get());
    // The destructor finds a city by its number through the board, so the cities have to be in the
    // board's list.
    mBoard->cities().push_back(own);
    mBoard->cities().push_back(other);
    auto hydra = make(*mBoard, 103);
    auto kraken = make(*mBoard, 104);
    hydra->setBoardCityId(3);
    kraken->setBoardCityId(3);
    // The lists are filled by hand. The hydra is put into both, although its city number names the
    // first one alone, to show which list is cleaned.
    own->monsters() = {hydra.get(), kraken.get()};
    other->monsters() = {hydra.get()};
    hydra.reset();
    EXPECT_EQ(own->monsters(), std::vector<eCharacter*>{kraken.get()});
    // Only the city of its board city id is touched.
    EXPECT_EQ(other->monsters().size(), 1u);
    // The second list still holds the address of the destroyed hydra. It is cleared without being
    // read.
    other->monsters().clear();
    // No city has the number 9, so the kraken's destructor finds none and must still take it off
    // the board's own list.
    kraken->setBoardCityId(9);
    kraken.reset();
    EXPECT_TRUE(mBoard->characters().empty());
    // The board lets go of both cities before the test's own pointers do, so nothing is left for
    // TearDown() to deal with.
    mBoard->cities().clear();
}

// A spawner that never adds an animal, so its count changes just by the calls in the test and by
// animals that die.
class eTestSpawner : public eSpawner {
public:
    explicit eTestSpawner(eGameBoard* board) : eSpawner(0, 0, nullptr, 8, 1000, board) {}
    void spawn(eTile*) override {}
};

// A wild animal knows the spawner it came from and lowers its count when destroyed, which makes
// room for another. The animal holds a plain pointer, so it first has to find the spawner in the
// board's list.
TEST_F(FactoryTest, WildAnimalLowersItsSpawnersCount) {
    auto spawner = std::make_unique<eTestSpawner>(mBoard.get());
    // The count is raised by hand, once for each of the two animals, because setSpawner() is not
    // expected to do it.
    spawner->incCount();
    spawner->incCount();
    auto boar = std::dynamic_pointer_cast<eWildAnimal>(make(*mBoard, 3));
    auto wolf = std::dynamic_pointer_cast<eWildAnimal>(make(*mBoard, 5));
    ASSERT_NE(boar, nullptr);
    ASSERT_NE(wolf, nullptr);
    // The factory gives an animal no spawner; whoever places it has to set one.
    EXPECT_EQ(boar->spawner(), nullptr);
    boar->setSpawner(spawner.get());
    wolf->setSpawner(spawner.get());
    boar.reset();
    // The boar's end takes the count from 2 to 1.
    EXPECT_EQ(spawner->count(), 1);
    // A spawner the board no longer lists is left alone.
    auto& list = mBoard->spawners();
    // The spawner has entered itself in the board's list when it was made, so the search is sure
    // to find it.
    list.erase(std::find(list.begin(), list.end(), spawner.get()));
    // The wolf still points to the spawner, but as the board no longer lists it the count must
    // stay at 1.
    wolf.reset();
    EXPECT_EQ(spawner->count(), 1);
    // Put back before the spawner is destroyed at the end of the test, so that the list is again
    // as its constructor left it.
    list.push_back(spawner.get());
}

// One hunter class serves both kinds of hunter, and the flag changes the sprite set at once and in
// both directions.
TEST_F(FactoryTest, HunterSwitchesToTheDeerHuntersSet) {
    const auto hunter = std::dynamic_pointer_cast<eHunter>(make(*mBoard, 27));
    ASSERT_NE(hunter, nullptr);
    EXPECT_FALSE(hunter->deerHunter());
    hunter->setDeerHunter(true);
    EXPECT_EQ(hunter->spriteSet(), eSet::deerHunter);
    hunter->setDeerHunter(false);
    EXPECT_EQ(hunter->spriteSet(), eSet::hunter);
}

// Runs without the fixture and works on the global settings, so it saves them first and restores
// them itself. It uses EXPECT and no ASSERT, so a failed check does not leave before the restoring
// line.
TEST(TextureSizesTest, SheetsLoadForTheEnabledSizesOnly) {
    const eSettings saved = currentSettings;
    // Collects the sizes in the order in which they are visited, so the comparisons below check
    // the order too.
    const auto visited = [] {
        std::vector<int> sizes;
        eGameTextures::forEachEnabledSize([&sizes](int s) { sizes.push_back(s); });
        return sizes;
    };
    currentSettings = eSettings();
    // The default settings have all four sizes switched on.
    EXPECT_EQ(visited(), (std::vector<int>{0, 1, 2, 3}));
    currentSettings.tinyTextures = false;
    currentSettings.smallTextures = false;
    currentSettings.largeTextures = false;
    // With the medium textures alone left on, the one size visited is number 2. The list of
    // available sizes must agree with the visit.
    EXPECT_EQ(visited(), std::vector<int>{2});
    EXPECT_EQ(currentSettings.availableSizes(), std::vector<int>{2});
    currentSettings.mediumTextures = false;
    currentSettings.smallTextures = true;
    currentSettings.largeTextures = true;
    // Small and large are sizes 1 and 3. The gap between them shows that a size that is switched
    // off is skipped and does not end the visit.
    EXPECT_EQ(visited(), (std::vector<int>{1, 3}));
    currentSettings.smallTextures = false;
    currentSettings.largeTextures = false;
    // With all four switched off the visit makes no call and the list is empty; there is no size
    // to fall back to.
    EXPECT_TRUE(visited().empty());
    EXPECT_TRUE(currentSettings.availableSizes().empty());
    // Sizes run from 0 to 3. The numbers on either side must give false and not reach past the
    // known sizes.
    EXPECT_FALSE(currentSettings.sizeEnabled(-1));
    EXPECT_FALSE(currentSettings.sizeEnabled(4));
    // With no size enabled, making a character still works.
    auto board = makeCharacterTestBoard(2, 2);
    // The character is a temporary and is gone at the end of this statement, before the board it
    // was registered with.
    EXPECT_NE(createCharacter(eCharacterType::boar, board.get()), nullptr);
    // Restores the settings found at the start, whatever they were, and not the defaults.
    currentSettings = saved;
}
}

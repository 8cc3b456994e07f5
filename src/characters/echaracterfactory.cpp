/*
 * Turns a character type number into a live object of the matching class, so that callers holding
 * just a number need not know the character classes. Control goes through one switch: a type picks
 * a case, the case calls that class's maker with the board, and the new object goes back as a
 * shared pointer to the common base eCharacter. Nothing is kept between calls, so the function may
 * be called in any order and gives a fresh object each time a case matches. The long include list
 * is needed because a class must be fully defined here to be constructed and converted to its
 * base.
 */
#include "characters/echaracterfactory.h"

#include "characters/heroes/eachilles.h"
#include "characters/citizens/eactor.h"
#include "characters/soldiers/eamazon.h"
#include "characters/gods/eaphrodite.h"
#include "characters/gods/eapollo.h"
#include "characters/soldiers/earcher.h"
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
#include "characters/heroes/ebellerophon.h"
#include "characters/animals/eboar.h"
#include "characters/citizens/ebronzeminer.h"
#include "characters/citizens/ebutcher.h"
#include "characters/monsters/ecalydonianboar.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/animals/ecattle.h"
#include "characters/soldiers/ecentaurarcher.h"
#include "characters/soldiers/ecentaurhorseman.h"
#include "characters/monsters/ecerberus.h"
#include "characters/soldiers/echariot.h"
#include "characters/soldiers/echariotkoralith.h"
#include "characters/monsters/echimera.h"
#include "characters/citizens/ecompetitor.h"
#include "characters/citizens/ecurator.h"
#include "characters/monsters/ecyclops.h"
#include "characters/animals/edeer.h"
#include "characters/gods/edemeter.h"
#include "characters/gods/edionysus.h"
#include "characters/citizens/edisgruntled.h"
#include "characters/animals/edonkey.h"
#include "characters/monsters/edragon.h"
#include "characters/monsters/eechidna.h"
#include "characters/soldiers/eegyptianarcher.h"
#include "characters/soldiers/eegyptianchariot.h"
#include "characters/soldiers/eegyptianhoplite.h"
#include "characters/citizens/eelitecitizen.h"
#include "characters/boats/eenemyboat.h"
#include "characters/citizens/efirefighter.h"
#include "characters/boats/efishingboat.h"
#include "characters/animals/egoat.h"
#include "characters/citizens/egoatherd.h"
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
#include "characters/citizens/ehomeless.h"
#include "characters/soldiers/ehoplite.h"
#include "characters/soldiers/ehoplitekoralith.h"
#include "characters/animals/ehorse.h"
#include "characters/soldiers/ehorseman.h"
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
#include "characters/soldiers/erockthrower.h"
#include "characters/monsters/esatyr.h"
#include "characters/citizens/escholar.h"
#include "characters/monsters/escylla.h"
#include "characters/citizens/esettler.h"
#include "characters/animals/esheep.h"
#include "characters/citizens/eshepherd.h"
#include "characters/citizens/esick.h"
#include "characters/citizens/esilverminer.h"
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
#include "characters/animals/ewolf.h"

// The result is shared by reference count, and the caller gets the pointer straight from the
// maker. The board is passed on unchanged and is not looked at here. The compiler does not check
// that a label and its class belong together: all these classes convert to eCharacter, so two
// swapped classes would still build. A character saved under one type would then be rebuilt as
// another class and read its saved body with the wrong layout. When adding a type, add its
// include, its label and its class together.
std::shared_ptr<eCharacter> createCharacter(eCharacterType type, eGameBoard* board) {
    switch(type) {
    // The labels share one body, so the class alone no longer tells which animal was asked for.
    // That is why the number goes along as a second argument, unlike in the other cases. For the
    // bull it is 13, the value cattleRule in the sprite code tests to choose the bull's own attack
    // group. Without the argument a bull and a cow could not be told apart.
    case eCharacterType::cattle1:
    case eCharacterType::cattle2:
    case eCharacterType::cattle3:
    case eCharacterType::bull:
        // One class for the four cattle types: the type is the constructor's.
        return makeSelfRef<eCattle>(board, static_cast<int>(type));
    // Some types, like this one, go through a free function that takes the board instead of
    // calling makeSelfRef directly. Keep the function when editing such a case: calling the
    // template here instead would bypass whatever setup the function does, now or later.
    case eCharacterType::settler: return makeSettler(board);
    case eCharacterType::homeless: return makeSelfRef<eHomeless>(board);
    case eCharacterType::boar: return makeSelfRef<eBoar>(board);
    case eCharacterType::deer: return makeSelfRef<eDeer>(board);
    case eCharacterType::wolf: return makeSelfRef<eWolf>(board);
    case eCharacterType::shepherd: return makeSelfRef<eShepherd>(board);
    case eCharacterType::goatherd: return makeSelfRef<eGoatherd>(board);
    case eCharacterType::sheep: return makeSelfRef<eSheep>(board);
    case eCharacterType::goat: return makeSelfRef<eGoat>(board);
    // Horse and chariot are both made by their own functions, while the chariotKoralith case
    // further down uses the template. Similar names therefore do not mean the same way of making,
    // so check the case itself before copying a line.
    case eCharacterType::horse: return makeHorse(board);
    case eCharacterType::chariot: return makeChariot(board);
    case eCharacterType::grower: return makeSelfRef<eGrower>(board);
    case eCharacterType::peddler: return makeSelfRef<ePeddler>(board);
    // Trailer and ox are separate types with a case each, and one call makes one character. Code
    // that wants both must ask for both and join them itself if this function is its source.
    case eCharacterType::trailer: return makeTrailer(board);
    case eCharacterType::ox: return makeOx(board);
    // Each kind of miner has its own type and its own function, and so has the lumberjack. The
    // type fixes the material from the start: no resource is passed here as an argument. The
    // orichalc miner follows the same pattern near the end of the switch.
    case eCharacterType::marbleMiner: return makeMarbleMiner(board);
    case eCharacterType::lumberjack: return makeLumberjack(board);
    case eCharacterType::bronzeMiner: return makeBronzeMiner(board);
    case eCharacterType::silverMiner: return makeSilverMiner(board);
    // From here down to the sick citizen each case is a plain template call with the board as the
    // sole argument. Anything else such a character needs, such as a home building or an action,
    // has to be given to it by the caller afterwards.
    case eCharacterType::trader: return makeSelfRef<eTrader>(board);
    case eCharacterType::donkey: return makeSelfRef<eDonkey>(board);
    case eCharacterType::artisan: return makeSelfRef<eArtisan>(board);
    case eCharacterType::hunter: return makeSelfRef<eHunter>(board);
    case eCharacterType::butcher: return makeSelfRef<eButcher>(board);
    case eCharacterType::gymnast: return makeSelfRef<eGymnast>(board);
    case eCharacterType::philosopher: return makeSelfRef<ePhilosopher>(board);
    case eCharacterType::actor: return makeSelfRef<eActor>(board);
    case eCharacterType::competitor: return makeSelfRef<eCompetitor>(board);
    case eCharacterType::scholar: return makeSelfRef<eScholar>(board);
    case eCharacterType::astronomer: return makeSelfRef<eAstronomer>(board);
    case eCharacterType::inventor: return makeSelfRef<eInventor>(board);
    case eCharacterType::curator: return makeSelfRef<eCurator>(board);
    case eCharacterType::taxCollector: return makeSelfRef<eTaxCollector>(board);
    case eCharacterType::watchman: return makeSelfRef<eWatchman>(board);
    case eCharacterType::waterDistributor: return makeSelfRef<eWaterDistributor>(board);
    case eCharacterType::fireFighter: return makeSelfRef<eFireFighter>(board);
    case eCharacterType::disgruntled: return makeSelfRef<eDisgruntled>(board);
    case eCharacterType::sick: return makeSelfRef<eSick>(board);
    // The basic soldier types come first, then the Koralith variants as classes of their own. A
    // variant is chosen by its type number and not by a flag on the soldier, so code that handles
    // archer does not cover archerKoralith by itself.
    case eCharacterType::archer: return makeSelfRef<eArcher>(board);
    case eCharacterType::rockThrower: return makeSelfRef<eRockThrower>(board);
    case eCharacterType::hoplite: return makeSelfRef<eHoplite>(board);
    case eCharacterType::horseman: return makeSelfRef<eHorseman>(board);
    case eCharacterType::hopliteKoralith: return makeSelfRef<eHopliteKoralith>(board);
    case eCharacterType::chariotKoralith: return makeSelfRef<eChariotKoralith>(board);
    case eCharacterType::archerKoralith: return makeSelfRef<eArcherKoralith>(board);
    case eCharacterType::amazon: return makeSelfRef<eAmazon>(board);
    case eCharacterType::aresWarrior: return makeSelfRef<eAresWarrior>(board);
    // Foreign troops have one class per people and weapon, and the mix differs. Trojans, Persians,
    // Egyptians, Atlanteans and Greeks have three types here, while centaurs, Oceanids,
    // Phoenicians and Mayans have two. Code that goes over peoples should therefore not assume a
    // fixed number of types, or the same weapons, for each.
    case eCharacterType::trojanHoplite: return makeSelfRef<eTrojanHoplite>(board);
    case eCharacterType::trojanSpearthrower: return makeSelfRef<eTrojanSpearthrower>(board);
    case eCharacterType::trojanHorseman: return makeSelfRef<eTrojanHorseman>(board);
    case eCharacterType::centaurHorseman: return makeSelfRef<eCentaurHorseman>(board);
    case eCharacterType::centaurArcher: return makeSelfRef<eCentaurArcher>(board);
    case eCharacterType::persianHoplite: return makeSelfRef<ePersianHoplite>(board);
    case eCharacterType::persianArcher: return makeSelfRef<ePersianArcher>(board);
    case eCharacterType::persianHorseman: return makeSelfRef<ePersianHorseman>(board);
    case eCharacterType::oceanidHoplite: return makeSelfRef<eOceanidHoplite>(board);
    case eCharacterType::oceanidSpearthrower: return makeSelfRef<eOceanidSpearthrower>(board);
    case eCharacterType::egyptianHoplite: return makeSelfRef<eEgyptianHoplite>(board);
    case eCharacterType::egyptianArcher: return makeSelfRef<eEgyptianArcher>(board);
    case eCharacterType::egyptianChariot: return makeSelfRef<eEgyptianChariot>(board);
    case eCharacterType::atlanteanHoplite: return makeSelfRef<eAtlanteanHoplite>(board);
    case eCharacterType::atlanteanArcher: return makeSelfRef<eAtlanteanArcher>(board);
    case eCharacterType::atlanteanChariot: return makeSelfRef<eAtlanteanChariot>(board);
    case eCharacterType::phoenicianHorseman: return makeSelfRef<ePhoenicianHorseman>(board);
    case eCharacterType::phoenicianArcher: return makeSelfRef<ePhoenicianArcher>(board);
    case eCharacterType::mayanHoplite: return makeSelfRef<eMayanHoplite>(board);
    case eCharacterType::mayanArcher: return makeSelfRef<eMayanArcher>(board);
    // These three are distinct from rockThrower, hoplite and horseman above, although the weapons
    // are the same. Asking for greekHoplite gives an eGreekHoplite, while hoplite gives an
    // eHoplite.
    case eCharacterType::greekRockThrower: return makeSelfRef<eGreekRockThrower>(board);
    case eCharacterType::greekHoplite: return makeSelfRef<eGreekHoplite>(board);
    case eCharacterType::greekHorseman: return makeSelfRef<eGreekHorseman>(board);
    case eCharacterType::healer: return makeSelfRef<eHealer>(board);
    // Transporter and porter return to the free functions, in the middle of template cases. What
    // they carry is not an argument, so the caller has to set it on the character afterwards.
    case eCharacterType::cartTransporter: return makeCartTransporter(board);
    case eCharacterType::porter: return makePorter(board);
    case eCharacterType::urchinGatherer: return makeSelfRef<eUrchinGatherer>(board);
    // Two of the boats stand here, and trireme and enemyBoat come near the end. The place of a
    // case has no effect, since the labels are distinct constants and each body returns at once.
    // Cases can be moved, but a label may appear just once or the switch will not compile.
    case eCharacterType::fishingBoat: return makeSelfRef<eFishingBoat>(board);
    case eCharacterType::tradeBoat: return makeSelfRef<eTradeBoat>(board);
    case eCharacterType::aphrodite: return makeSelfRef<eAphrodite>(board);
    case eCharacterType::apollo: return makeSelfRef<eApollo>(board);
    case eCharacterType::ares: return makeSelfRef<eAres>(board);
    case eCharacterType::artemis: return makeSelfRef<eArtemis>(board);
    case eCharacterType::athena: return makeSelfRef<eAthena>(board);
    case eCharacterType::atlas: return makeSelfRef<eAtlas>(board);
    case eCharacterType::demeter: return makeSelfRef<eDemeter>(board);
    case eCharacterType::dionysus: return makeSelfRef<eDionysus>(board);
    case eCharacterType::hades: return makeSelfRef<eHades>(board);
    case eCharacterType::hephaestus: return makeSelfRef<eHephaestus>(board);
    case eCharacterType::hera: return makeSelfRef<eHera>(board);
    case eCharacterType::hermes: return makeSelfRef<eHermes>(board);
    case eCharacterType::koralith: return makeSelfRef<eKoralith>(board);
    case eCharacterType::tesk: return makeSelfRef<eTesk>(board);
    case eCharacterType::calydonianBoar: return makeSelfRef<eCalydonianBoar>(board);
    case eCharacterType::cerberus: return makeSelfRef<eCerberus>(board);
    case eCharacterType::chimera: return makeSelfRef<eChimera>(board);
    case eCharacterType::cyclops: return makeSelfRef<eCyclops>(board);
    case eCharacterType::dragon: return makeSelfRef<eDragon>(board);
    case eCharacterType::echidna: return makeSelfRef<eEchidna>(board);
    case eCharacterType::harpies: return makeSelfRef<eHarpies>(board);
    // Hector stands between monsters here, although his class is included from the heroes
    // directory. Do not read a character's family from its position in this switch.
    case eCharacterType::hector: return makeSelfRef<eHector>(board);
    case eCharacterType::hydra: return makeSelfRef<eHydra>(board);
    case eCharacterType::kraken: return makeSelfRef<eKraken>(board);
    case eCharacterType::maenads: return makeSelfRef<eMaenads>(board);
    case eCharacterType::medusa: return makeSelfRef<eMedusa>(board);
    case eCharacterType::minotaur: return makeSelfRef<eMinotaur>(board);
    case eCharacterType::scylla: return makeSelfRef<eScylla>(board);
    case eCharacterType::sphinx: return makeSelfRef<eSphinx>(board);
    // Talos and the satyr come from functions named create rather than make. They are called like
    // the others, with the board alone, and their result is returned as it is.
    case eCharacterType::talos: return createTalos(board);
    case eCharacterType::satyr: return createSatyr(board);
    case eCharacterType::achilles: return makeSelfRef<eAchilles>(board);
    case eCharacterType::atalanta: return makeSelfRef<eAtalanta>(board);
    case eCharacterType::bellerophon: return makeSelfRef<eBellerophon>(board);
    case eCharacterType::hercules: return makeSelfRef<eHercules>(board);
    case eCharacterType::jason: return makeSelfRef<eJason>(board);
    case eCharacterType::odysseus: return makeSelfRef<eOdysseus>(board);
    case eCharacterType::perseus: return makeSelfRef<ePerseus>(board);
    case eCharacterType::theseus: return makeSelfRef<eTheseus>(board);
    case eCharacterType::eliteCitizen: return makeSelfRef<eEliteCitizen>(board);
    case eCharacterType::trireme: return makeSelfRef<eTrireme>(board);
    case eCharacterType::enemyBoat: return makeSelfRef<eEnemyBoat>(board);
    // This case matches the marble, bronze and silver miners above, so a change to how miners are
    // made has four cases to look at.
    case eCharacterType::orichalcMiner: return makeOrichalcMiner(board);
    // A scoped enum can hold a number that has no enumerator, for instance after a cast from a
    // saved integer, and such a value lands here. Callers must test the pointer before using it.
    // The default also keeps compilers from warning about an enumerator without a case, so a new
    // type that is forgotten above builds cleanly and shows up just as an empty pointer at run
    // time.
    default: return nullptr;
    }
}

#include "characters/echaracterfactory.h"

#include "characters/eachilles.h"
#include "characters/eactor.h"
#include "characters/eamazon.h"
#include "characters/eaphrodite.h"
#include "characters/eapollo.h"
#include "characters/earcher.h"
#include "characters/earcherkoralith.h"
#include "characters/eares.h"
#include "characters/eareswarrior.h"
#include "characters/eartemis.h"
#include "characters/eartisan.h"
#include "characters/eastronomer.h"
#include "characters/eatalanta.h"
#include "characters/eathena.h"
#include "characters/eatlanteanarcher.h"
#include "characters/eatlanteanchariot.h"
#include "characters/eatlanteanhoplite.h"
#include "characters/eatlas.h"
#include "characters/ebellerophon.h"
#include "characters/eboar.h"
#include "characters/ebronzeminer.h"
#include "characters/ebutcher.h"
#include "characters/ecalydonianboar.h"
#include "characters/ecarttransporter.h"
#include "characters/ecattle.h"
#include "characters/ecentaurarcher.h"
#include "characters/ecentaurhorseman.h"
#include "characters/ecerberus.h"
#include "characters/echariot.h"
#include "characters/echariotkoralith.h"
#include "characters/echimera.h"
#include "characters/ecompetitor.h"
#include "characters/ecurator.h"
#include "characters/ecyclops.h"
#include "characters/edeer.h"
#include "characters/edemeter.h"
#include "characters/edionysus.h"
#include "characters/edisgruntled.h"
#include "characters/edonkey.h"
#include "characters/edragon.h"
#include "characters/eechidna.h"
#include "characters/eegyptianarcher.h"
#include "characters/eegyptianchariot.h"
#include "characters/eegyptianhoplite.h"
#include "characters/eelitecitizen.h"
#include "characters/eenemyboat.h"
#include "characters/efirefighter.h"
#include "characters/efishingboat.h"
#include "characters/egoat.h"
#include "characters/egoatherd.h"
#include "characters/egreekhoplite.h"
#include "characters/egreekhorseman.h"
#include "characters/egreekrockthrower.h"
#include "characters/egrower.h"
#include "characters/egymnast.h"
#include "characters/ehades.h"
#include "characters/eharpies.h"
#include "characters/ehealer.h"
#include "characters/ehector.h"
#include "characters/ehephaestus.h"
#include "characters/ehera.h"
#include "characters/ehercules.h"
#include "characters/ehermes.h"
#include "characters/ehomeless.h"
#include "characters/ehoplite.h"
#include "characters/ehoplitekoralith.h"
#include "characters/ehorse.h"
#include "characters/ehorseman.h"
#include "characters/ehunter.h"
#include "characters/ehydra.h"
#include "characters/einventor.h"
#include "characters/ejason.h"
#include "characters/ekoralith.h"
#include "characters/ekraken.h"
#include "characters/elumberjack.h"
#include "characters/emaenads.h"
#include "characters/emarbleminer.h"
#include "characters/emayanarcher.h"
#include "characters/emayanhoplite.h"
#include "characters/emedusa.h"
#include "characters/eminotaur.h"
#include "characters/eoceanidhoplite.h"
#include "characters/eoceanidspearthrower.h"
#include "characters/eodysseus.h"
#include "characters/eorichalcminer.h"
#include "characters/eox.h"
#include "characters/epeddler.h"
#include "characters/eperseus.h"
#include "characters/epersianarcher.h"
#include "characters/epersianhoplite.h"
#include "characters/epersianhorseman.h"
#include "characters/ephilosopher.h"
#include "characters/ephoenicianarcher.h"
#include "characters/ephoenicianhorseman.h"
#include "characters/eporter.h"
#include "characters/erockthrower.h"
#include "characters/esatyr.h"
#include "characters/escholar.h"
#include "characters/escylla.h"
#include "characters/esettler.h"
#include "characters/esheep.h"
#include "characters/eshepherd.h"
#include "characters/esick.h"
#include "characters/esilverminer.h"
#include "characters/esphinx.h"
#include "characters/etalos.h"
#include "characters/etaxcollector.h"
#include "characters/etesk.h"
#include "characters/etheseus.h"
#include "characters/etradeboat.h"
#include "characters/etrader.h"
#include "characters/etrailer.h"
#include "characters/etrireme.h"
#include "characters/etrojanhoplite.h"
#include "characters/etrojanhorseman.h"
#include "characters/etrojanspearthrower.h"
#include "characters/eurchingatherer.h"
#include "characters/ewatchman.h"
#include "characters/ewaterdistributor.h"
#include "characters/ewolf.h"

std::shared_ptr<eCharacter> createCharacter(eCharacterType type, eGameBoard* board) {
    switch(type) {
    case eCharacterType::cattle1:
    case eCharacterType::cattle2:
    case eCharacterType::cattle3:
    case eCharacterType::bull:
        // One class for the four cattle types: the type is the constructor's.
        return makeSelfRef<eCattle>(board, static_cast<int>(type));
    case eCharacterType::settler: return makeSettler(board);
    case eCharacterType::homeless: return makeSelfRef<eHomeless>(board);
    case eCharacterType::boar: return makeSelfRef<eBoar>(board);
    case eCharacterType::deer: return makeSelfRef<eDeer>(board);
    case eCharacterType::wolf: return makeSelfRef<eWolf>(board);
    case eCharacterType::shepherd: return makeSelfRef<eShepherd>(board);
    case eCharacterType::goatherd: return makeSelfRef<eGoatherd>(board);
    case eCharacterType::sheep: return makeSelfRef<eSheep>(board);
    case eCharacterType::goat: return makeSelfRef<eGoat>(board);
    case eCharacterType::horse: return makeHorse(board);
    case eCharacterType::chariot: return makeChariot(board);
    case eCharacterType::grower: return makeSelfRef<eGrower>(board);
    case eCharacterType::peddler: return makeSelfRef<ePeddler>(board);
    case eCharacterType::trailer: return makeTrailer(board);
    case eCharacterType::ox: return makeOx(board);
    case eCharacterType::marbleMiner: return makeSelfRef<eMarbleMiner>(board);
    case eCharacterType::lumberjack: return makeSelfRef<eLumberjack>(board);
    case eCharacterType::bronzeMiner: return makeSelfRef<eBronzeMiner>(board);
    case eCharacterType::silverMiner: return makeSelfRef<eSilverMiner>(board);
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
    case eCharacterType::archer: return makeSelfRef<eArcher>(board);
    case eCharacterType::rockThrower: return makeSelfRef<eRockThrower>(board);
    case eCharacterType::hoplite: return makeSelfRef<eHoplite>(board);
    case eCharacterType::horseman: return makeSelfRef<eHorseman>(board);
    case eCharacterType::hopliteKoralith: return makeSelfRef<eHopliteKoralith>(board);
    case eCharacterType::chariotKoralith: return makeSelfRef<eChariotKoralith>(board);
    case eCharacterType::archerKoralith: return makeSelfRef<eArcherKoralith>(board);
    case eCharacterType::amazon: return makeSelfRef<eAmazon>(board);
    case eCharacterType::aresWarrior: return makeSelfRef<eAresWarrior>(board);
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
    case eCharacterType::greekRockThrower: return makeSelfRef<eGreekRockThrower>(board);
    case eCharacterType::greekHoplite: return makeSelfRef<eGreekHoplite>(board);
    case eCharacterType::greekHorseman: return makeSelfRef<eGreekHorseman>(board);
    case eCharacterType::healer: return makeSelfRef<eHealer>(board);
    case eCharacterType::cartTransporter: return makeCartTransporter(board);
    case eCharacterType::porter: return makePorter(board);
    case eCharacterType::urchinGatherer: return makeSelfRef<eUrchinGatherer>(board);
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
    case eCharacterType::hector: return makeSelfRef<eHector>(board);
    case eCharacterType::hydra: return makeSelfRef<eHydra>(board);
    case eCharacterType::kraken: return makeSelfRef<eKraken>(board);
    case eCharacterType::maenads: return makeSelfRef<eMaenads>(board);
    case eCharacterType::medusa: return makeSelfRef<eMedusa>(board);
    case eCharacterType::minotaur: return makeSelfRef<eMinotaur>(board);
    case eCharacterType::scylla: return makeSelfRef<eScylla>(board);
    case eCharacterType::sphinx: return makeSelfRef<eSphinx>(board);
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
    case eCharacterType::orichalcMiner: return makeSelfRef<eOrichalcMiner>(board);
    default: return nullptr;
    }
}

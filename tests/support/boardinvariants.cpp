/*
 * Checks that a running board still agrees with itself. The checker notes the goods held at
 * construction; each run then compares goods, people, the links between characters, buildings and
 * tiles, numbers at int limits, and the workers' copies of the board. The checks report mismatches
 * as text into one capped list, which the run returns. The ledger's totals are added to the goods
 * noted at the start, so the checker has to be made while the ledger still stands at zero.
 */
#include "support/boardinvariants.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etask.h"
#include "board/ethreadboard.h"
#include "board/ethreadpool.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/production/eprocessingbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

namespace {


using eGoods = std::map<int, int64_t>;

// What the city's stores, workshops and carts hold, per good, and what the
// city records as carried by its carts.
struct eHeld {
    eGoods held;
    eGoods carried;
    eGoods transit;
};

// Buildings and carts are taken from the whole board, and only the transit figures come from the
// city. A cart's load goes to carried and not to held, so the two can be added without counting it
// twice.
eHeld goodsHeld(eGameBoard& board, eBoardCity& city) {
    eHeld h;
    for(eBuilding* const b : board.buildings()) {
        if(b->deleted()) continue;
        // The four casts are separate tests, not alternatives: a building that matches more than
        // one adds its amounts under each, so finished goods and raw stock in the same place are
        // both counted.
        if(const auto s = dynamic_cast<const eStorageBuilding*>(b)) {
            for(int i = 0; i < s->spaceCount(); i++) h.held[s->resources()[i]] += s->counts()[i];
        }
        if(const auto r = dynamic_cast<const eResourceBuildingBase*>(b)) {
            h.held[r->resourceType()] += r->resourceCount();
        }
        if(const auto p = dynamic_cast<const eProcessingBuilding*>(b)) {
            h.held[p->rawResource()] += p->rawCount();
        }
        if(const auto w = dynamic_cast<const eBuildingWithResource*>(b)) {
            for(const auto& g : w->returnedGoods()) h.held[g.resource] += g.count;
        }
    }
    for(eCharacter* const c : board.characters()) {
        const auto cart = dynamic_cast<const eCartTransporter*>(c);
        if(!cart || cart->resourceType() == eResourceType::none) continue;
        h.carried[cart->resourceType()] += cart->count();
    }
    for(const auto& [r, n] : city.goodsInTransit()) h.transit[r] += n;
    // Slots and buildings without a good may have added entries under none; they are dropped so
    // that none is not compared as a good.
    h.held.erase(eResourceType::none);
    h.carried.erase(eResourceType::none);
    h.transit.erase(eResourceType::none);
    return h;
}

// How many int32 fields of the object's saved form are at an int limit.
// The stream has no buffer: it only records the ints, which keeps the
// monthly check of every object cheap.
template <typename T>
int64_t savedIntsAtLimit(const T& o, std::vector<const eTileIntListMap*>* seenMaps = nullptr) {
    // Static so that its storage is reused from call to call. It is cleared first and counted
    // before returning, so no result depends on an earlier call, but two threads must not run this
    // for the same type at once.
    static std::vector<int32_t> ints;
    ints.clear();
    eWriteStream dst(nullptr, 0);
    dst.setLimitRecord(&ints);
    dst.setSeenMaps(seenMaps);
    o.write(dst);
    return std::count_if(ints.begin(), ints.end(),
                         [](int32_t v) { return v == INT_MAX || v == INT_MIN; });
}

// Where a character's saved ints sit at a limit, and its chain of actions
// by type id, for the fault message.
std::string limitDetails(const eCharacter& c) {
    // Takes every saved int, not only those at a limit, because the message gives positions. Saved
    // ints of 3 and INT_MAX read as ": of 2 ints, #1 = 2147483647".
    std::vector<int32_t> ints;
    eWriteStream dst(nullptr, 0);
    dst.setIntRecord(&ints);
    c.write(dst);
    std::string d = ": of " + std::to_string(ints.size()) + " ints,";
    for(size_t i = 0; i < ints.size(); i++) {
        if(ints[i] == INT_MAX || ints[i] == INT_MIN) {
            d += " #" + std::to_string(i) + " = " + std::to_string(ints[i]);
        }
    }
    // Follows the current action of each complex action and ends at a simple action or where there
    // is no current one. A null start adds nothing.
    const auto chain = [&d](const eCharacterAction* a) {
        for(; a;) {
            d += " " + std::to_string(static_cast<int>(a->type()));
            const auto complex = dynamic_cast<const eComplexAction*>(a);
            a = complex ? complex->currentAction().get() : nullptr;
        }
    };
    d += "; actions";
    chain(c.action().get());
    for(const auto& s : c.savedActions()) {
        d += "; saved";
        chain(s.action.get());
    }
    return d;
}

// Waits without end in the character's chains of actions: a walker that
// waits for its path search waits with the int maximum, which only goes
// down. A walker interrupted by a fight keeps its chain among its saved
// actions, the wait still at the maximum, until the fight ends.
int64_t endlessWaits(const eCharacterAction* a) {
    int64_t n = 0;
    while(a) {
        // The comparison adds 1 or 0. A wait that has gone down by even one, to 2147483646, no
        // longer counts, so only waits still at the maximum are excused in limits().
        if(const auto w = dynamic_cast<const eWaitAction*>(a)) n += w->time() == INT_MAX;
        const auto complex = dynamic_cast<const eComplexAction*>(a);
        a = complex ? complex->currentAction().get() : nullptr;
    }
    return n;
}

int64_t endlessWaits(const eCharacter& c) {
    int64_t n = endlessWaits(c.action().get());
    for(const auto& s : c.savedActions()) n += endlessWaits(s.action.get());
    return n;
}

// Compares a worker's copy, on the worker, with a full copy the main thread
// made of the board when the task was queued.
class eCopyCheckTask : public eTask {
public:
    eCopyCheckTask(eCityId city, std::shared_ptr<const eThreadBoard> full,
                   std::shared_ptr<std::vector<std::string>> faults)
        : eTask(city), mFull(std::move(full)), mFaults(std::move(faults)) {}

    // Findings go into the task's own list; the shared one is touched only in finish(). Both loops
    // test the count, so a task stops at its fifth differing tile and a broken copy does not
    // report the whole board.
    void run(eThreadBoard& copy) override {
        for(int c = 0; c < mFull->columns() && mFound.size() < 5; c++) {
            for(int r = 0; r < mFull->rows() && mFound.size() < 5; r++) {
                const eThreadTile* const a = copy.dtile(c, r);
                const eThreadTile* const b = mFull->dtile(c, r);
                if(!a || !b) continue;
                const std::string d = difference(*a, *b);
                if(!d.empty()) {
                    mFound.push_back("tile (" + std::to_string(b->x()) + ", " +
                                     std::to_string(b->y()) + "): " + d);
                }
            }
        }
    }
    void finish() override {
        for(const auto& f : mFound) mFaults->push_back("worker copy: " + f);
    }

private:
    // Names the first field that differs, or returns an empty string when the tiles agree. Tile
    // fields come first and the building record last.
    static std::string difference(const eThreadTile& a, const eThreadTile& b) {
        if(a.busy() != b.busy()) return "busy";
        if(a.resource() != b.resource()) return "resource";
        if(a.terrain() != b.terrain()) return "terrain";
        if(a.buildingFlag() != b.buildingFlag()) return "fire";
        if(a.characters().size() != b.characters().size()) return "character count";
        // The sizes were found equal above, so one index is valid in both lists. Characters are
        // paired by position, so two of different types in swapped order count as a difference.
        for(size_t i = 0; i < a.characters().size(); i++) {
            const auto& p = a.characters()[i];
            const auto& q = b.characters()[i];
            if(p.type() != q.type() || p.actionType() != q.actionType() ||
               p.cityId() != q.cityId() || p.boardCityId() != q.boardCityId() ||
               p.busy() != q.busy() || p.hp() != q.hp()) {
                return "character " + std::to_string(i);
            }
        }
        // The tile keeps its record's type beside the record.
        if(a.buildingType() != a.building().type()) return "kept building type";
        if(a.buildingType() != b.buildingType()) return "building type";
        const eThreadBuilding& x = a.building();
        const eThreadBuilding& y = b.building();
        // Both copies take the building's shared record: one record is
        // equal to itself, and the field by field comparison below (32
        // per-good limits among them) is left for records that differ.
        if(&x == &y) return {};
        if(x.type() != y.type()) return "building type";
        const SDL_Rect& rx = x.rect();
        const SDL_Rect& ry = y.rect();
        if(rx.x != ry.x || rx.y != ry.y || rx.w != ry.w || rx.h != ry.h) return "rectangle";
        if(x.vacancies() != y.vacancies()) return "vacancies";
        if(x.flagA() != y.flagA() || x.flagB() != y.flagB()) return "flags";
        if(x.slotCount() != y.slotCount()) return "slot count";
        for(int i = 0; i < x.slotCount(); i++) {
            if(x.slot(i).count != y.slot(i).count || x.slot(i).type != y.slot(i).type) {
                return "slot " + std::to_string(i);
            }
        }
        if(x.acceptedMask() != y.acceptedMask() || x.getMask() != y.getMask() ||
           x.emptyMask() != y.emptyMask()) {
            return "masks";
        }
        for(int bit = 0; bit < 32; bit++) {
            // Shifted as unsigned because bit 31 does not fit a positive int32; the cast then
            // gives the signed resource value with the same bits.
            const eResourceType r = static_cast<int32_t>(1u << bit);
            if(x.maxCount(r) != y.maxCount(r)) return "maximum";
        }
        return {};
    }

    std::shared_ptr<const eThreadBoard> mFull;
    std::shared_ptr<std::vector<std::string>> mFaults;
    std::vector<std::string> mFound;
};

} // namespace

// Keeps what outlasts a single check: the goods at the start, the reused full copy and the faults
// of the current run. Board and city are held by reference and must outlive it.
class eBoardInvariants::eImpl {
public:
    // The board and the city checked.
    struct eCityRef {
        eGameBoard& boardRef;
        eBoardCity& cityRef;
        eGameBoard& board() const { return boardRef; }
        eBoardCity& city() const { return cityRef; }
    };

    // The start is held plus carried: 40 in a store and 10 on a cart make 50, and unloading the
    // cart into the store leaves that sum unchanged.
    eImpl(eGameBoard& board, eBoardCity& city) : mCity{board, city} {
        const eHeld h = goodsHeld(board, city);
        mStart = h.held;
        for(const auto& [r, n] : h.carried) mStart[r] += n;
    }

    // Faults of an earlier run are cleared, while mStart and mFull stay. The cap is shared by all
    // checks, so when there are many faults the earlier checks fill the report first.
    std::vector<std::string> run() {
        mFaults.clear();
        goods();
        people();
        characters();
        buildings();
        limits();
        copies();
        return mFaults;
    }

private:
    void fault(const std::string& f) {
        // Keeps the first 20 faults and drops the rest, so one broken rule cannot flood the
        // report.
        if(mFaults.size() < 20) mFaults.push_back(f);
    }

    // Goods are counted per good; the foods, which carts may load mixed
    // as one load of food, only together.
    static int group(int r) { return (r & eResourceType::food) ? eResourceType::food : r; }

    // What is held now, carts included, must equal the start plus produced minus consumed minus
    // lost: 50 at the start, 20 produced, 12 consumed and 5 lost must leave 53. The loads on carts
    // are then compared with the city's own transit count.
    void goods() {
        const eHeld h = goodsHeld(mCity.board(), mCity.city());
        const eGoodsLedger& ledger = mCity.city().goodsLedger();
        eGoods now;
        eGoods expected;
        eGoods carried;
        eGoods transit;
        for(const auto& [r, n] : h.held) now[group(r)] += n;
        for(const auto& [r, n] : h.carried) {
            now[group(r)] += n;
            carried[group(r)] += n;
        }
        for(const auto& [r, n] : h.transit) transit[group(r)] += n;
        for(const auto& [r, n] : mStart) expected[group(r)] += n;
        std::vector<int> kinds;
        for(int bit = 0; bit < 32; bit++) kinds.push_back(1 << bit);
        // The combined food value is asked for as a kind of its own beside the single bits;
        // group() then brings the changes of both into one food total.
        kinds.push_back(eResourceType::food);
        for(const int r : kinds) {
            const int64_t change = ledger.produced(r) - ledger.consumed(r) - ledger.lost(r);
            if(change != 0) expected[group(r)] += change;
        }
        // Goods from all four tables are compared, not just those held now: a good expected at 4
        // that nobody holds has no entry in now, reads as 0 there and is reported.
        std::set<int> groups;
        for(const eGoods* m : {&now, &expected, &carried, &transit}) {
            for(const auto& [g, n] : *m) groups.insert(g);
        }
        const auto get = [](const eGoods& m, int g) {
            const auto it = m.find(g);
            return it == m.end() ? int64_t(0) : it->second;
        };
        for(const int g : groups) {
            if(get(now, g) != get(expected, g)) {
                fault("good " + std::to_string(g) + ": held " + std::to_string(get(now, g)) +
                      ", expected " + std::to_string(get(expected, g)));
            }
            if(get(carried, g) != get(transit, g)) {
                fault("good " + std::to_string(g) + ": carts carry " +
                      std::to_string(get(carried, g)) + ", the city counts " +
                      std::to_string(get(transit, g)) + " in transit");
            }
        }
    }

    // Residents and free places are summed afresh from the houses and compared with the totals the
    // city keeps. Deleted buildings and those of other cities are left out.
    void people() {
        const eBoardCity& city = mCity.city();
        int64_t residents = 0;
        int64_t room = 0;
        for(eBuilding* const b : mCity.board().buildings()) {
            if(b->deleted() || b->cityId() != city.id()) continue;
            if(const auto house = dynamic_cast<const eHouseBase*>(b)) {
                residents += house->people();
                room += house->vacancies();
            }
        }
        if(residents != city.population()) {
            fault("population " + std::to_string(city.population()) + ", houses hold " +
                  std::to_string(residents));
        }
        if(room != city.vacancies()) {
            fault("free places " + std::to_string(city.vacancies()) + ", houses have " +
                  std::to_string(room));
        }
        // The entry point sends settlers only for the places that the
        // settlers already on their way do not fill; a settler in a fight
        // keeps its walk among its interrupted actions.
        int64_t underWay = 0;
        // Looks only at the given action, not down its chain; any other kind of action, or none,
        // carries 0 people.
        const auto carried = [](const std::shared_ptr<eCharacterAction>& a) {
            const auto settler = dynamic_cast<const eSettlerAction*>(a.get());
            return settler ? settler->people() : 0;
        };
        for(eCharacter* const c : mCity.board().characters()) {
            if(c->cityId() != city.id()) continue;
            underWay += carried(c->action());
            for(const auto& saved : c->savedActions()) underWay += carried(saved.action);
        }
        if(underWay != city.houseCounter()) {
            fault("people under way " + std::to_string(city.houseCounter()) + ", settlers carry " +
                  std::to_string(underWay));
        }
    }

    // Follows the link between character and tile from both ends: first each tile's list against
    // the characters, then each character against the list of its tile.
    void characters() {
        eGameBoard& board = mCity.board();
        std::set<const eCharacter*> registered;
        for(eCharacter* const c : board.characters()) {
            if(!registered.insert(c).second) fault("a character is listed twice by the board");
        }
        size_t onTiles = 0;
        for(int col = 0; col < board.width(); col++) {
            for(int row = 0; row < board.height(); row++) {
                const eTile* const t = board.tileAtCell(col, row);
                // A new set for each tile finds repeats within one list. A character listed by two
                // tiles is caught below instead, since its own tile can equal only one of them.
                std::set<const eCharacter*> here;
                for(const auto& c : t->characters()) {
                    onTiles++;
                    if(!here.insert(c.get()).second) {
                        fault("a tile lists a character twice");
                    }
                    if(c->tile() != t) fault("a tile lists a character standing elsewhere");
                    if(!registered.count(c.get())) fault("a tile lists an unknown character");
                }
            }
        }
        size_t standing = 0;
        for(eCharacter* const c : board.characters()) {
            eTile* const t = c->tile();
            // A character may stand on no tile. It is then left out of the count, and a tile that
            // still lists it was already reported above.
            if(!t) continue;
            standing++;
            const auto& list = t->characters();
            const bool listed = std::any_of(list.begin(), list.end(),
                                            [c](const auto& p) { return p.get() == c; });
            if(!listed) fault("a character stands on a tile that does not list it");
        }
        if(standing != onTiles) {
            fault(std::to_string(standing) + " characters stand on tiles, the tiles list " +
                  std::to_string(onTiles));
        }
    }

    // A building and its tiles must name each other. The first pass cannot see a tile that holds a
    // building which does not list it; the second cannot see a listed tile that holds no building.
    void buildings() {
        eGameBoard& board = mCity.board();
        for(eBuilding* const b : board.buildings()) {
            if(b->deleted()) continue;
            for(eTile* const t : b->tiles()) {
                if(t->building().get() != b) {
                    fault("building of type " + std::to_string(static_cast<int>(b->type())) +
                          " lists a tile that holds another");
                }
            }
        }
        for(int col = 0; col < board.width(); col++) {
            for(int row = 0; row < board.height(); row++) {
                eTile* const t = board.tileAtCell(col, row);
                const auto& b = t->building();
                if(!b) continue;
                const auto& tiles = b->tiles();
                if(std::find(tiles.begin(), tiles.end(), t) == tiles.end()) {
                    fault("a tile holds a building of type " +
                          std::to_string(static_cast<int>(b->type())) + " that does not list it");
                }
            }
        }
    }

    void limits() {
        eGameBoard& board = mCity.board();
        // A patrol building's exit memory is shared with its walkers: its
        // entries are scanned once, with the building, which then holds any
        // limit found there.
        std::vector<const eTileIntListMap*> seenMaps;
        for(eBuilding* const b : board.buildings()) {
            if(b->deleted() || savedIntsAtLimit(*b, &seenMaps) == 0) continue;
            fault("building of type " + std::to_string(static_cast<int>(b->type())) +
                  " holds an int limit");
        }
        for(eCharacter* const c : board.characters()) {
            // Tax collectors and firefighters serve without limit: their
            // allowance starts at the int maximum and only goes down.
            const int64_t allowed = (c->provideCount() == INT_MAX ? 1 : 0) + endlessWaits(*c);
            // A character with an unlimited allowance and one endless wait may show two limits; a
            // third is a fault. limitDetails saves the character again, so it runs only once a
            // fault is certain.
            if(savedIntsAtLimit(*c, &seenMaps) <= allowed) continue;
            fault("character of type " + std::to_string(c->type()) + " holds an int limit" +
                  limitDetails(*c));
        }
        for(const auto& p : board.players()) {
            if(savedIntsAtLimit(*p) > 0) fault("the player holds an int limit");
        }
        // The board's clock reaches its limit after about seventeen years
        // by design; its other timers restart.
        for(const int t : {board.dayTime(), board.employmentTime(), board.cityUpdateTime(),
                           board.goalsTime(), board.earthquakeTime(), board.tidalWaveTime(),
                           board.lavaTime(), board.landslideTime()}) {
            if(t == INT_MAX || t == INT_MIN) fault("a board timer is at an int limit");
        }
        const eBoardCity& city = mCity.city();
        for(const int v : {city.population(), city.vacancies(), city.houseCounter(),
                           city.statsTimer(), city.recountTimer(), city.staffingTimer()}) {
            if(v == INT_MAX || v == INT_MIN) fault("a city counter is at an int limit");
        }
    }

    // Each worker's copy, brought up to date by the changes since its last
    // task, equals a full copy of the board.
    void copies() {
        eGameBoard& board = mCity.board();
        // No task may still be at work when the counter moves on and the full copy is taken. The
        // board must then stay unchanged until the checks are done, or a correct worker copy would
        // differ.
        board.waitForWorkers();
        board.incStateCounter();
        // One full copy serves every month: copyAll takes every tile again.
        if(!mFull) {
            mFull = std::make_shared<eThreadBoard>();
            mFull->initialize(board.width(), board.height());
        }
        mFull->copyAll(board, &mCity.city(), board.stateCounter());
        const std::shared_ptr<const eThreadBoard> full = mFull;
        auto faults = std::make_shared<std::vector<std::string>>();
        eThreadPool& pool = board.threadPool();
        // Queues as many tasks as the pool has workers, all sharing one full copy and one fault
        // list. Each task is handed over as a raw pointer, and nothing here deletes it.
        for(int i = 0; i < pool.workerCount(); i++) {
            pool.queueTask(new eCopyCheckTask(mCity.city().id(), full, faults));
        }
        // Must come before the faults are read, since the tasks add them in finish(), and before
        // the next run refills the full copy they compare with.
        board.waitForWorkers();
        for(const auto& f : *faults) fault(f);
    }

    eCityRef mCity;
    std::shared_ptr<eThreadBoard> mFull;
    // Set once at construction and keyed by single goods; goods() groups the foods each time it
    // builds the expected amounts.
    eGoods mStart;
    std::vector<std::string> mFaults;
};

eBoardInvariants::eBoardInvariants(eGameBoard& board, eBoardCity& city)
    : mImpl(std::make_unique<eImpl>(board, city)) {}

eBoardInvariants::~eBoardInvariants() = default;

std::vector<std::string> eBoardInvariants::run() { return mImpl->run(); }

// Each fault begins with a line break and two spaces, so the text can directly follow a message.
// Without faults it is empty, which a test can compare against.
std::string eBoardInvariants::runAndDescribe() {
    std::string all;
    for(const std::string& f : run()) all += "\n  " + f;
    return all;
}

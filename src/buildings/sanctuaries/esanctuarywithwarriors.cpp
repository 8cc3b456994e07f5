/*
 * Gives the sanctuaries of Ares and Artemis their own soldier banners. Once the sanctuary is
 * complete, the passing of time creates the banners, registers them with the city and later
 * refills their losses. A save holds only the banners' ids; loading resolves them and puts them
 * back through the same addBanner step that names new ones.
 */
#include "buildings/sanctuaries/esanctuarywithwarriors.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"

eAresSanctuary::eAresSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuaryWithWarriors(board, eBuildingType::sanctuaryAres, width, height, 60, cityId) {}

eArtemisSanctuary::eArtemisSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuaryWithWarriors(board, eBuildingType::sanctuaryArtemis, width, height, 60,
                             cityId) {}

std::string eSanctuaryWithWarriors::bannerName(int index) const {
    // Each god has two names in a row, 30 and 31 for Artemis, 32 and 33 otherwise. The clamp keeps
    // a larger index on the second name.
    const int first = godType() == eGodType::artemis ? 30 : 32;
    return gameText(138, first + std::clamp(index, 0, 1));
}

void eSanctuaryWithWarriors::addBanner(const std::shared_ptr<eSoldierBanner>& banner) {
    // The name comes from the list size before the push, so the first banner gets index 0. Pushing
    // first would shift the names by one.
    banner->setName(bannerName(static_cast<int>(mBanners.size())));
    mBanners.push_back(banner);
}

void eSanctuaryWithWarriors::timeChanged(int ms) {
    eGameBoard* const board = getBoard();
    if(board && completed()) {
        const int perBanner = eNumbers::soldiers_per_ares_artemis_banner_i;
        const auto type = godType() == eGodType::artemis ? eSoldierBannerType::amazon
                                                          : eSoldierBannerType::aresWarrior;
        // Banners restored by read count towards the limit, so a loaded sanctuary only makes the
        // ones it lacks.
        while(mBanners.size() < sMaxBanners) {
            const auto banner = makeSelfRef<eSoldierBanner>(type, board);
            banner->setCityId(cityId());
            banner->setCurrentCityId(cityId());
            for(int i = 0; i < perBanner; i++) {
                banner->setCount(banner->count() + 1);
                banner->update();
            }
            addBanner(banner);
            if(eBoardCity* const city = board->boardCity(cityId())) city->registerBanner(banner);
            banner->placeAtPalace();
        }
        mBannerTime = clampedAdd(mBannerTime, ms);
        // The surplus is kept: 20,050 leaves 50. The timer also runs while the banners are full,
        // so a loss may be refilled in less than 20 seconds.
        if(mBannerTime > 20000) {
            mBannerTime -= 20000;
            for(const auto& b : mBanners) {
                if(b && b->count() < perBanner) {
                    b->setCount(b->count() + 1);
                    b->update();
                    // One soldier per period: a later banner waits until those before it are full.
                    break;
                }
            }
        }
    }
    eSanctuary::timeChanged(ms);
}

void eSanctuaryWithWarriors::erase() {
    eSanctuary::erase();
    eGameBoard* const board = getBoard();
    eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
    if(!city) return;
    for(const auto& b : mBanners) {
        // The city keeps banners in two lists, and a banner left in either would outlast its
        // sanctuary there.
        std::erase(city->banners(), b);
        std::erase(city->ownBanners(), b);
    }
}

void eSanctuaryWithWarriors::write(eWriteStream& dst) const {
    eSanctuary::write(dst);
    dst.writeInt(static_cast<int>(mBanners.size()));
    // An empty entry is written as -1, so the number of ids still matches the count.
    for(const auto& b : mBanners) dst.writeInt(b ? b->ioId() : -1);
}

void eSanctuaryWithWarriors::read(eReadStream& src) {
    eSanctuary::read(src);
    if(src.failed()) return;
    int32_t n = 0;
    src.readIntInRange(n, 0, sMaxBanners, "sanctuary banner count");
    if(src.failed()) return;
    mBanners.clear();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eReadStream* const stream = &src;
    const auto wanted = godType() == eGodType::artemis ? eSoldierBannerType::amazon
                                                        : eSoldierBannerType::aresWarrior;
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        // The callback holds the sanctuary weakly and tests that before touching this. It keeps a
        // plain pointer to the stream, so the stream must outlive it.
        src.readSoldierBannerRef(getBoard(), [this, self, stream, wanted](
                                                 const std::shared_ptr<eSoldierBanner>& b) {
            if(self.expired() || !b) return;
            if(b->type() != wanted) {
                stream->fail("sanctuary banner names another kind of banner");
                return;
            }
            if(mBanners.size() >= sMaxBanners) return;
            // Names follow the order in which the references are resolved.
            addBanner(b);
        });
    }
}
